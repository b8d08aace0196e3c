#ifndef CORVANE_DISPLAYELEMENT_H
#define CORVANE_DISPLAYELEMENT_H

#include <QDomDocument>
#include <QDomNode>
#include <QObject>
#include <QPoint>

class PropertyBrowser;
class QWidget;

// The four operations every display element class provides, and one that
// kinds showing pictures provide. The registry reaches them after reading the
// element's widgetType (elementregistry.h).
class DisplayElement
{
public:
    virtual ~DisplayElement() = default;

    // The look of a new element dropped on the canvas: number is its new
    // sameTypeID, position the drop point.
    virtual void initDefault(int number, QPoint position) = 0;
    // Appends the element's "widget" record as the last child of parent.
    virtual void saveXml(QDomDocument &doc, QDomNode &parent) = 0;
    // Restores the element from its "widget" record. fresh (a paste) draws new
    // numbers and the kind's default name instead of the stored ones.
    virtual void loadXml(const QDomNode &node, bool fresh) = 0;
    // Builds the element's property page; self is the element itself.
    virtual void setupProperties(PropertyBrowser *browser, QWidget *self) = 0;
    // The picture file (absolute path) changed on disk: an element showing
    // it shows it as it now is. Kinds without pictures do nothing.
    virtual void pictureFileChanged(const QString &file) { Q_UNUSED(file) }
};

#define DisplayElement_iid "org.corvane.DisplayElement/1.0"
Q_DECLARE_INTERFACE(DisplayElement, DisplayElement_iid)

#endif
