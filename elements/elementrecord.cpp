#include "elementrecord.h"

#include "elementcanvas.h"
#include "elementkinds.h"
#include "elementslogging.h"
#include "elementsupport.h"
#include "widgetbase.h"

#include <QWidget>

#include <cmath>
#include <limits>

namespace ElementRecord {

namespace {

// Qt's own bound on widget sizes (QWIDGETSIZE_MAX); positions are kept within
// the same distance either way so that no corner computation overflows.
constexpr int maxExtent = (1 << 24) - 1;

int clampedInt(qlonglong value)
{
    return int(qBound<qlonglong>(std::numeric_limits<int>::min(), value,
                                 std::numeric_limits<int>::max()));
}

int childInt(const QDomElement &parent, const char *tag)
{
    return toInt(textOf(parent.firstChildElement(QLatin1String(tag))));
}

struct FontFields
{
    bool hasText = false;
    QString text;
    bool hasColour = false;
    QColor colour;
};

// The fields of a "font" child, applied to font as they come.
FontFields readFont(const QDomElement &fontElement, QFont &font)
{
    FontFields fields;
    for (QDomElement child = fontElement.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        const QString text = textOf(child);
        if (tag == QLatin1String("fontName")) {
            font.setFamily(text);
        } else if (tag == QLatin1String("fontSize")) {
            const int size = toInt(text);
            if (size > 0 && size <= maxFontPointSize)
                font.setPointSize(size);
        } else if (tag == QLatin1String("bold")) {
            font.setWeight(toFlag(text) ? QFont::Bold : QFont::Normal);
        } else if (tag == QLatin1String("italic")) {
            font.setStyle(toFlag(text) ? QFont::StyleItalic : QFont::StyleNormal);
        } else if (tag == QLatin1String("fontColor")) {
            fields.hasColour = true;
            fields.colour = toColour(text);
        } else if (tag == QLatin1String("text")) {
            fields.hasText = true;
            fields.text = text;
        }
    }
    return fields;
}

} // namespace

QDomElement appendHead(QDomDocument &doc, QDomNode &parent, const QWidget *element,
                       const widgetBase &base)
{
    QDomElement record = doc.createElement(QStringLiteral("widget"));
    const QWidget *holder = element->parentWidget();
    record.setAttribute(QStringLiteral("objectName"), element->objectName());
    record.setAttribute(QStringLiteral("parentName"), holder ? holder->objectName() : QString());
    record.setAttribute(QStringLiteral("type"), QString::number(base.widgetType));
    record.setAttribute(QStringLiteral("globalID"), QString::number(base.globalID));
    record.setAttribute(QStringLiteral("sameTypeID"), QString::number(base.sameTypeID));
    parent.appendChild(record);

    QDomElement geometry = doc.createElement(QStringLiteral("geometry"));
    const QRect rect = element->geometry();
    appendNumber(doc, geometry, QStringLiteral("x"), rect.x());
    appendNumber(doc, geometry, QStringLiteral("y"), rect.y());
    appendNumber(doc, geometry, QStringLiteral("width"), rect.width());
    appendNumber(doc, geometry, QStringLiteral("height"), rect.height());
    record.appendChild(geometry);
    return record;
}

void appendText(QDomDocument &doc, QDomElement &parent, const QString &tag, const QString &text)
{
    // An empty text read from a record is not null; writing every empty text
    // alike keeps a record's bytes through opening and saving.
    parent.appendChild(createTextElement(doc, tag, text.isEmpty() ? QString() : text));
}

void appendNumber(QDomDocument &doc, QDomElement &parent, const QString &tag, int value)
{
    appendText(doc, parent, tag, QString::number(value));
}

void appendFlag(QDomDocument &doc, QDomElement &parent, const QString &tag, bool value)
{
    appendText(doc, parent, tag, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString colourText(QRgb argb)
{
    return QString::number(argb, 16);
}

void appendFont(QDomDocument &doc, QDomElement &parent, const QString &text, const QFont &font,
                QRgb colour)
{
    QDomElement element = doc.createElement(QStringLiteral("font"));
    appendText(doc, element, QStringLiteral("text"), text);
    appendText(doc, element, QStringLiteral("fontName"), font.family());
    appendText(doc, element, QStringLiteral("fontColor"), colourText(colour));
    appendNumber(doc, element, QStringLiteral("fontSize"), font.pointSize());
    appendFlag(doc, element, QStringLiteral("bold"), font.weight() > 57);
    appendFlag(doc, element, QStringLiteral("italic"), font.style() != QFont::StyleNormal);
    parent.appendChild(element);
}

int toInt(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? clampedInt(value) : 0;
}

int toUnsigned(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    return ok ? int(qMin<qulonglong>(value, std::numeric_limits<int>::max())) : 0;
}

bool toFlag(const QString &text)
{
    return toInt(text) != 0;
}

QColor toColour(const QString &text)
{
    bool ok = false;
    const uint argb = text.trimmed().toUInt(&ok, 16);
    return QColor::fromRgba(ok ? argb : 0u);
}

QString textOf(const QDomElement &element)
{
    return element.text();
}

int truncatedToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double bounded = qBound(double(std::numeric_limits<int>::min()), value,
                                  double(std::numeric_limits<int>::max()));
    return int(bounded);
}

QRect geometryOf(const QDomElement &geometry)
{
    const int x = qBound(-maxExtent, childInt(geometry, "x"), maxExtent);
    const int y = qBound(-maxExtent, childInt(geometry, "y"), maxExtent);
    const int width = qBound(0, childInt(geometry, "width"), maxExtent);
    const int height = qBound(0, childInt(geometry, "height"), maxExtent);
    return QRect(x, y, width, height);
}

bool readLabelField(QWidget *label, widgetBase &base, LabelStyle &style, LabelRead &read,
                    const QDomElement &child)
{
    const QString tag = child.tagName();
    const QString value = child.text();
    if (tag == QLatin1String("geometry")) {
        label->setGeometry(geometryOf(child));
    } else if (tag == QLatin1String("font")) {
        QFont changed = label->font();
        const FontFields font = readFont(child, changed);
        label->setFont(changed);
        if (font.hasColour)
            style.fontColor = font.colour;
        if (font.hasText)
            read.text = font.text;
    } else if (tag == QLatin1String("fontColor")) {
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
        return false;
    }
    return true;
}

QWidget *readIdentity(QWidget *element, widgetBase &base, const QDomElement &record, bool fresh)
{
    QWidget *canvasWidget = canvasAbove(element);
    ElementCanvas *canvas = canvasOf(canvasWidget);
    const QString kind = kindNameOf(base.widgetType);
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
        const auto reservable = [](int number) {
            return number >= 0 && number <= ElementCanvas::maxNumber;
        };
        if (canvas && reservable(base.globalID))
            canvas->reserveNumber(globalIdKey, base.globalID);
        if (canvas && reservable(base.sameTypeID))
            canvas->reserveNumber(kind, base.sameTypeID);
    }
    if (!canvas)
        qCDebug(lcElements) << "element" << element->objectName() << "stands on no canvas";
    return canvas ? canvasWidget : nullptr;
}

void handOver(QWidget *element, QWidget *canvas, bool hidden)
{
    if (canvas)
        element->installEventFilter(canvas);
    element->update();
    element->show();
    if (hidden)
        element->hide();
}

QString defaultName(int widgetType, int sameTypeID)
{
    return kindNameOf(widgetType) + QLatin1Char(' ') + QString::number(sameTypeID);
}

} // namespace ElementRecord
