#ifndef CORVANE_FINDWIDGETBYNAME_H
#define CORVANE_FINDWIDGETBYNAME_H

#include <QString>

class QObject;
class QWidget;

// The widget named name among root and its direct children: root itself when
// it carries the name, else the first child (in child order) that does, when
// that child is a widget. Null when none matches; grandchildren are not
// searched. Opening and previewing a theme find each element's parent by it.
QWidget *findWidgetByName(QObject *root, const QString &name);

#endif
