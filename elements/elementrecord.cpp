/*
 * Writes and reads the parts of a "widget" record that every element kind shares. appendHead
 * writes the attributes and the geometry, and the kind then appends its own children to the
 * element it returns. On load, readIdentity sets the name and numbers and finds the canvas,
 * readLabelField takes one child at a time, and handOver runs last with the hidden flag gathered
 * while reading. The storedRecord kept by readIdentity is what appendHead consults for parentName
 * on the next save.
 */
#include "elementrecord.h"

#include "elementcanvas.h"
#include "elementkinds.h"
#include "elementslogging.h"
#include "elementsupport.h"
#include "hiddenmark.h"
#include "widgetbase.h"

#include <QWidget>

namespace ElementRecord {

using namespace ThemeRecord;

QDomElement appendHead(QDomDocument &doc, QDomNode &parent, const QWidget *element,
                       const widgetBase &base)
{
    QDomElement record = doc.createElement(QStringLiteral("widget"));
    const QWidget *holder = element->parentWidget();
    record.setAttribute(QStringLiteral("objectName"), element->objectName());
    // Every element stands on the canvas here; a parent the file named
    // otherwise is written back as it was, not rewritten.
    const QString parentName = QStringLiteral("parentName");
    // A stored parentName wins even when its value is empty; without one the holder's name is
    // written, and with no holder an empty string.
    record.setAttribute(parentName, base.storedRecord.hasAttribute(parentName)
                                        ? base.storedRecord.attribute(parentName)
                                        : holder ? holder->objectName() : QString());
    // The numbers are written as decimal text, which readIdentity reads back with toInt.
    record.setAttribute(QStringLiteral("type"), QString::number(base.widgetType));
    record.setAttribute(QStringLiteral("globalID"), QString::number(base.globalID));
    record.setAttribute(QStringLiteral("sameTypeID"), QString::number(base.sameTypeID));
    parent.appendChild(record);

    QDomElement geometry = doc.createElement(QStringLiteral("geometry"));
    // QWidget::geometry is in the parent's coordinates, so x and y are relative to the canvas, not
    // the screen.
    const QRect rect = element->geometry();
    appendNumber(doc, geometry, QStringLiteral("x"), rect.x());
    appendNumber(doc, geometry, QStringLiteral("y"), rect.y());
    appendNumber(doc, geometry, QStringLiteral("width"), rect.width());
    appendNumber(doc, geometry, QStringLiteral("height"), rect.height());
    record.appendChild(geometry);
    return record;
}

bool readLabelField(QWidget *label, widgetBase &base, LabelStyle &style, LabelRead &read,
                    const QDomElement &child)
{
    const QString tag = child.tagName();
    const QString value = child.text();
    if (tag == QLatin1String("geometry")) {
        label->setGeometry(geometryOf(child));
    } else if (tag == QLatin1String("font")) {
        // A font child may carry the colour and the text as well; a colour named here always
        // replaces any set from a fontColor child.
        const FontFields font = readFont(child);
        label->setFont(fontOf(font, label->font()));
        if (font.hasColour)
            style.fontColor = font.colour;
        if (font.hasText)
            read.text = font.text;
    } else if (tag == QLatin1String("fontColor")) {
        // The display takes the font's colour; one beside the font (which a
        // save keeps as it was) counts only where the font names none.
        if (!read.fontNamesColour)
            read.fontNamesColour =
                readFont(child.parentNode().toElement().lastChildElement(QStringLiteral("font"))).hasColour;
        // The lookup runs once per record and takes the record's last "font" child, so the result
        // is the same whether fontColor comes before or after the font.
        if (!*read.fontNamesColour)
            style.fontColor = toColour(value);
    } else if (tag == QLatin1String("backgroundColor")) {
        style.backgroundColor = toColour(value);
    } else if (tag == QLatin1String("isTransparent")) {
        style.isTransparent = toFlag(value);
    } else if (tag == QLatin1String("hAlign")) {
        style.hAlign = toInt(value);
    } else if (tag == QLatin1String("vAlign")) {
        style.vAlign = toInt(value);
    } else if (tag == QLatin1String("isEnable")) {
        base.isEnable = toFlag(value);
    } else if (tag == QLatin1String("isHide")) {
        read.hidden = toFlag(value);
    } else {
        // An unknown tag changes nothing, so the calling kind can handle its own tags after this
        // returns false.
        return false;
    }
    return true;
}

QWidget *readIdentity(QWidget *element, widgetBase &base, const QDomElement &record, bool fresh)
{
    QWidget *canvasWidget = canvasAbove(element);
    ElementCanvas *canvas = canvasOf(canvasWidget);
    const QString kind = kindNameOf(base.widgetType);
    // Off a canvas a fresh element keeps the numbers its base already held, and its name is built
    // from that sameTypeID.
    if (fresh) {
        if (canvas) {
            base.globalID = canvas->nextFreeNumber(globalIdKey);
            base.sameTypeID = canvas->nextFreeNumber(kind);
        }
        element->setObjectName(defaultName(base.widgetType, base.sameTypeID));
    } else {
        element->setObjectName(record.attribute(QStringLiteral("objectName")));
        base.globalID = toInt(record.attribute(QStringLiteral("globalID")));
        base.sameTypeID = toInt(record.attribute(QStringLiteral("sameTypeID")));
        // Numbers outside 0..maxNumber still stay on the base but are not reserved, so the canvas
        // may later hand them out again.
        const auto reservable = [](int number) {
            return number >= 0 && number <= ElementCanvas::maxNumber;
        };
        if (canvas && reservable(base.globalID))
            canvas->reserveNumber(globalIdKey, base.globalID);
        if (canvas && reservable(base.sameTypeID))
            canvas->reserveNumber(kind, base.sameTypeID);
        // Without a name the element could never be selected or deleted: it
        // is named as a new element of its kind would be.
        if (element->objectName().isEmpty()) {
            // Off a canvas the stored sameTypeID is used, which may repeat the name of another
            // element.
            const int number = canvas ? canvas->nextFreeNumber(kind) : base.sameTypeID;
            element->setObjectName(defaultName(base.widgetType, number));
        }
    }
    // The whole record is kept for both fresh and opened elements; appendHead reads parentName
    // from it later.
    base.storedRecord = record;
    if (!canvas)
        qCDebug(lcElements) << "element" << element->objectName() << "stands on no canvas";
    // The canvas is returned only when canvasOf recognises it, so handOver installs no filter on a
    // plain parent.
    return canvas ? canvasWidget : nullptr;
}

void handOver(QWidget *element, widgetBase &base, QWidget *canvas, bool hidden)
{
    // The filter is installed before the element is shown, so the canvas sees the element's events
    // from the first show.
    if (canvas)
        element->installEventFilter(canvas);
    markHidden(element, base, hidden);
    element->update();
    element->show();
}

void markHidden(QWidget *element, widgetBase &base, bool hidden)
{
    base.isHide = hidden;
    // HiddenMark::mark adds or removes the hatched overlay, so the designer still shows the
    // element while the display leaves it out.
    HiddenMark::mark(element, hidden);
}

QString defaultName(int widgetType, int sameTypeID)
{
    return kindNameOf(widgetType) + QLatin1Char(' ') + QString::number(sameTypeID);
}

} // namespace ElementRecord
