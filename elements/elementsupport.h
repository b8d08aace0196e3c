#ifndef CORVANE_ELEMENTSUPPORT_H
#define CORVANE_ELEMENTSUPPORT_H

#include "themepaths.h"

#include <QString>
#include <QVariant>

class QObject;
class QWidget;

// Small routines shared by the display elements, the canvas and the designer.
// Picture paths come in the stored form of themepaths.h.

// Reads a Q_PROPERTY by name; a name the object does not declare gives an
// invalid QVariant.
QVariant widgetPropertyValue(QObject *object, const QString &name);

// The canvas (the widget named "background") that holds widget, climbing from
// widget itself; null when there is none.
QWidget *findCanvasOf(QObject *widget);

// Lets the widget's canvas announce it as the selected widget, so that its
// property page is built afresh. Does nothing off a canvas.
void selectWidgetOnCanvas(QWidget *widget);

// Gives the place of source inside the open theme's "images/" folder, absolute
// and in stored "./" form, and copies it there unless it already lies there.
// An existing file of that name is never replaced.
void copyImageToProject(const QString &source, QString &absolutePath, QString &relativePath);

#endif
