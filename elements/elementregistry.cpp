/*
 * Maps kind numbers and names onto the five element classes and sends creation, loading, saving
 * and property pages through the DisplayElement interface. construct holds the single switch. make
 * returns one object in three views (QWidget, widgetBase and DisplayElement), so callers need no
 * casts. An existing widget is recognised by its widgetType property, and widgetKindIcons supplies
 * the widget box rows and the drag pixmaps.
 */
#include "elementregistry.h"

#include "corvaneresources.h"
#include "displayelement.h"
#include "elementcanvas.h"
#include "elementkinds.h"
#include "elementsupport.h"
#include "propertybrowser.h"
#include "unknownparts.h"
#include "vodatetime.h"
#include "voimage.h"
#include "vonumber.h"
#include "voprogressbar.h"
#include "votext.h"

#include <QCoreApplication>

namespace {

struct NewElement
{
    QWidget *widget = nullptr;
    widgetBase *base = nullptr;
    DisplayElement *element = nullptr;
};

template <class Element>
NewElement make(QWidget *parent)
{
    auto *element = new Element(parent);
    // Each class derives from QWidget, widgetBase and DisplayElement, and the one pointer converts
    // implicitly to each base.
    return {element, element, element};
}

NewElement construct(int type, QWidget *parent)
{
    switch (type) {
    case TextKind: return make<voText>(parent);
    case ProgressBarKind: return make<voProgressBar>(parent);
    case ImageKind: return make<voImage>(parent);
    case NumberKind: return make<voNumber>(parent);
    case DateTimeKind: return make<voDateTime>(parent);
    // For an unknown type all three pointers are null; callers test only widget.
    default: return {};
    }
}

int kindOf(QObject *widget)
{
    // An object without a widgetType property gives an invalid QVariant, so this yields 0.
    return widgetPropertyValue(widget, QStringLiteral("widgetType")).toInt();
}

DisplayElement *elementOf(QObject *widget)
{
    // The widget counts as an element only when its kind number is an element kind and the cast
    // also succeeds.
    return isElementKind(kindOf(widget)) ? qobject_cast<DisplayElement *>(widget) : nullptr;
}

QStringList iconRow(const char *kind, const char *picture)
{
    const QString path = QStringLiteral("://images/newDesigner/") + QLatin1String(picture);
    // Columns 1 and 2, the palette icon and the drag pixmap, name the same resource file.
    return {QLatin1String(kind), path, path};
}

} // namespace

const QList<QStringList> widgetKindIcons = {
    iconRow("StaticText", "plaintextedit.png"),
    iconRow("Number", "lcdnumber.png"),
    iconRow("Image", "insertimage.png"),
    iconRow("ProgressBar", "progress.png"),
    iconRow("DateTime", "datetimeedit.png"),
};

QWidget *createWidgetByName(const QString &kindName, QObject *canvas, QPoint position,
                            QWidget *parent, bool *flag)
{
    // An unknown name makes QMap::value return 0, which falls to construct's default and yields
    // null before anything is numbered.
    const NewElement created = construct(widgetKindTypes.value(kindName), parent);
    if (!created.widget)
        return nullptr;
    // canvasOf yields null for anything that is not a canvas, which leaves the numbers as
    // constructed and installs no filter.
    ElementCanvas *numbering = canvasOf(canvas);
    if (numbering) {
        created.base->globalID = numbering->nextFreeNumber(globalIdKey);
        created.base->sameTypeID = numbering->nextFreeNumber(kindName);
    }
    // initDefault receives sameTypeID only after numbering, so the default look and name use the
    // canvas's number.
    created.element->initDefault(created.base->sameTypeID, position);
    if (numbering)
        created.widget->installEventFilter(canvas);
    if (flag)
        *flag = false;
    return created.widget;
}

QWidget *createWidgetFromXml(int type, QWidget *parent, const QDomNode &node, bool fresh,
                             bool preview)
{
    const NewElement created = construct(type, parent);
    if (!created.widget)
        return nullptr;
    created.element->loadXml(node, fresh);
    // A preview shows what the display shows.
    if (preview && created.base->isHide)
        created.widget->hide();
    // Only the label kinds get the translucent background.
    const bool labelKind = type == TextKind || type == NumberKind || type == DateTimeKind;
    if (preview && labelKind
        && widgetPropertyValue(created.widget, QStringLiteral("isTransparent")).toBool())
        created.widget->setAttribute(Qt::WA_TranslucentBackground);
    return created.widget;
}

QDomElement saveWidgetXml(QObject *widget, QDomDocument &doc, QDomNode &parent)
{
    DisplayElement *element = elementOf(widget);
    const widgetBase *base = dynamic_cast<const widgetBase *>(widget);
    if (!element || !base)
        return QDomElement();
    element->saveXml(doc, parent);
    // Relies on saveXml having appended its record as parent's last child; that record then
    // receives what storedRecord held beyond it.
    QDomElement written = parent.lastChild().toElement();
    UnknownParts::keepInRecord(written, base->storedRecord);
    return written;
}

void showWidgetProperties(PropertyBrowser *browser, QWidget *widget)
{
    // The canvas builds its own page; an element gets its own rows first and then the isHide row,
    // so that row ends the page.
    if (kindOf(widget) == CanvasKind) {
        if (ElementCanvas *canvas = canvasOf(widget))
            canvas->showProperty(browser, widget);
    } else if (DisplayElement *element = elementOf(widget)) {
        element->setupProperties(browser, widget);
        browser->addWidgetProperty(nullptr, widget, QStringLiteral("isHide"),
                                   QCoreApplication::translate("ElementRegistry", "Hidden on the display"));
    }
}

QPixmap dragPixmapForType(const QString &kindName)
{
    // The resources are registered before a pixmap is loaded from a resource path.
    initCorvaneResources();
    for (const QStringList &row : widgetKindIcons) {
        if (row.value(0) == kindName)
            return QPixmap(row.value(2));
    }
    return QPixmap();
}
