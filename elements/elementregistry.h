#ifndef CORVANE_ELEMENTREGISTRY_H
#define CORVANE_ELEMENTREGISTRY_H

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>

class PropertyBrowser;
class QObject;
class QWidget;

// The one place that knows the five element classes. The canvas, its
// interaction and the property pane create, save and show elements through
// these, by kind name or by widgetType.

// A new element of the kind (exact, case-sensitive name) dropped at position:
// numbered on canvas, given its default look, filtered by canvas. Null for an
// unknown kind (nothing numbered, flag untouched); otherwise *flag (when
// given) becomes false. A canvas argument that is no canvas yields an
// element that is neither numbered nor filtered.
QWidget *createWidgetByName(const QString &kindName, QObject *canvas, QPoint position,
                            QWidget *parent, bool *flag);

// An element of kind type (2..6, else null) restored from its "widget" record:
// fresh for a paste (new numbers, default name), not fresh for a theme being
// opened or previewed. preview gives transparent label kinds a translucent
// widget background and leaves a hidden element (isHide) hidden, as the
// display does.
QWidget *createWidgetFromXml(int type, QWidget *parent, const QDomNode &node, bool fresh,
                             bool preview);

// Appends widget's record under parent, with what the record it was read
// from holds beyond what the element writes (UnknownParts), and returns it.
// Anything that is no element (the canvas, a selection handle) writes
// nothing and gives a null element.
QDomElement saveWidgetXml(QObject *widget, QDomDocument &doc, QDomNode &parent);

// Lets widget build its page in browser: the canvas's page for kind 1, the
// element's own for 2..6 with a last row "Hidden on the display" (isHide),
// nothing otherwise.
void showWidgetProperties(PropertyBrowser *browser, QWidget *widget);

// The widget box rows, in palette order: kind name, palette icon, drag pixmap.
extern const QList<QStringList> widgetKindIcons;

// The widget-box drag pixmap of a kind; null for an unknown name.
QPixmap dragPixmapForType(const QString &kindName);

#endif
