/*
 * Reads record fields leniently and writes them so they can be read back. Text that cannot be read
 * becomes 0, black or the base font rather than an error. Positions and sizes are clamped to
 * maxExtent, and each text written has characters XML cannot hold removed. Where a tag occurs more
 * than once, the last occurrence wins, both through lastChildElement and in the loops of readFont
 * and readSensor.
 */
#include "themerecord.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace ThemeRecord {

namespace {

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
int clampedInt(qlonglong value)
{
    return int(qBound<qlonglong>(std::numeric_limits<int>::min(), value,
                                 std::numeric_limits<int>::max()));
}

// C0 control characters other than tab, line feed and carriage return, plus U+FFFE and U+FFFF,
// which XML 1.0 does not allow. Surrogates are judged by the caller.
bool isForbidden(uint code)
{
    if (code < 0x20)
        return code != 0x9 && code != 0xA && code != 0xD;
    return code == 0xFFFE || code == 0xFFFF;
}

} // namespace

// The element may move until only kept pixels, at most its whole extent, remain inside the area.
// An element no wider than keptOnCanvas must lie wholly inside: its span runs from 0 to areaExtent
// - extent.
Span reachablePositions(int extent, int areaExtent)
{
    const int kept = qMin(keptOnCanvas, extent);
    return {kept - extent, areaExtent - kept};
}

QRect reachableGeometry(const QRect &rect, const QSize &area)
{
    // A zero or negative size is raised to 1 so that the element has something to select.
    const int width = qBound(1, rect.width(), maxExtent);
    const int height = qBound(1, rect.height(), maxExtent);
    const Span alongX = reachablePositions(width, area.width());
    const Span alongY = reachablePositions(height, area.height());
    // When the area is smaller than the part to keep, high falls below low. qMax then pins the
    // position at low instead of letting the bounds cross.
    return QRect(qBound(alongX.low, rect.x(), qMax(alongX.low, alongX.high)),
                 qBound(alongY.low, rect.y(), qMax(alongY.low, alongY.high)), width, height);
}

QRect openedGeometry(const QRect &rect, const QSize &area)
{
    // On an empty area nothing intersects, so every rectangle goes through reachableGeometry.
    const bool shows = rect.width() > 0 && rect.height() > 0 && rect.intersects(QRect(QPoint(0, 0), area));
    return shows ? rect : reachableGeometry(rect, area);
}

bool holdsForbiddenCharacters(const QString &text)
{
    // Removal can only shorten the text, so a change in length means something was removed.
    return withoutForbiddenCharacters(text).size() != text.size();
}

QString withoutForbiddenCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is kept whole; a lone surrogate of either kind is dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
        } else if (!c.isSurrogate() && !isForbidden(c.unicode())) {
            kept += c;
        }
    }
    // A null text stays null: it means "no text node".
    return kept.size() == text.size() ? text : kept;
}

QDomElement createTextElement(QDomDocument &doc, const QString &tagName, const QString &text)
{
    QDomElement element = doc.createElement(tagName);
    // A null text gives an element with no text node, while an empty non-null text gives an empty
    // one.
    if (!text.isNull())
        element.appendChild(doc.createTextNode(withoutForbiddenCharacters(text)));
    return element;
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
    // Eight lowercase hex digits of ARGB, zero-padded: opaque red 0xFFFF0000 becomes "ffff0000".
    return QStringLiteral("%1").arg(argb, 8, 16, QLatin1Char('0'));
}

void appendFont(QDomDocument &doc, QDomElement &parent, const QString &text, const QFont &font,
                QRgb colour)
{
    QDomElement element = doc.createElement(QStringLiteral("font"));
    appendText(doc, element, QStringLiteral("text"), text);
    appendText(doc, element, QStringLiteral("fontName"), font.family());
    appendText(doc, element, QStringLiteral("fontColor"), colourText(colour));
    appendNumber(doc, element, QStringLiteral("fontSize"), font.pointSize());
    // Bold only above QFont::Medium (57), so DemiBold and heavier are stored as bold.
    appendFlag(doc, element, QStringLiteral("bold"), font.weight() > 57);
    appendFlag(doc, element, QStringLiteral("italic"), font.style() != QFont::StyleNormal);
    parent.appendChild(element);
}

int toInt(const QString &text)
{
    bool ok = false;
    // Trimmed text that is not a number, or that overflows qlonglong, reads as 0; large values are
    // saturated.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? clampedInt(value) : 0;
}

int toPointSize(const QString &text)
{
    QString number = text.trimmed();
    // A trailing "pt" in any case is dropped, so "12pt" gives 12. A fraction is rounded half away
    // from zero: "10.5" gives 11. Anything else gives 0.
    if (number.endsWith(QLatin1String("pt"), Qt::CaseInsensitive))
        number = number.chopped(2).trimmed();
    bool ok = false;
    const qlonglong whole = number.toLongLong(&ok);
    if (ok)
        return clampedInt(whole);
    const double value = number.toDouble(&ok);
    return ok ? truncatedToInt(std::round(value)) : 0;
}

int toUnsigned(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    // Values above the largest int are held at it; text that is not an unsigned number gives 0.
    return ok ? int(qMin<qulonglong>(value, std::numeric_limits<int>::max())) : 0;
}

bool toFlag(const QString &text)
{
    return toInt(text) != 0;
}

QColor toColour(const QString &text)
{
    // One to eight hex digits with an optional 0x. Seven or eight digits carry their own alpha
    // ("80ff0000" is half-transparent red); six or fewer are made opaque ("ff0000" becomes
    // ffff0000).
    static const QRegularExpression hexadecimal(QStringLiteral("^(?:0[xX])?([0-9a-fA-F]{1,8})$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch digits = hexadecimal.match(trimmed);
    if (digits.hasMatch()) {
        const uint value = digits.captured(1).toUInt(nullptr, 16);
        return QColor::fromRgba(digits.capturedLength(1) > 6 ? value : 0xFF000000u | value);
    }
    // Otherwise any name or notation QColor accepts, such as "red" or "#ff0000"; anything else is
    // black.
    if (QColor::isValidColor(trimmed))
        return QColor(trimmed);
    return QColor(Qt::black);
}

bool isReadAsAnotherColour(const QString &text)
{
    bool ok = false;
    const uint plain = text.trimmed().toUInt(&ok, 16);
    // Compares with the plain hexadecimal value, or 0 for text that is not hex. "ff0000" is
    // plainly 0x00ff0000 but reads as 0xffff0000, so it counts; "ffff0000" does not.
    return toColour(text).rgba() != (ok ? plain : 0u);
}

QString textOf(const QDomElement &element)
{
    return element.text();
}

QString childText(const QDomElement &parent, const QString &tag)
{
    return parent.lastChildElement(tag).text();
}

bool isHidden(const QDomElement &record)
{
    return toFlag(childText(record, QStringLiteral("isHide")));
}

int truncatedToInt(double value)
{
    // NaN gives 0; infinities and out-of-range values saturate at the int limits.
    if (std::isnan(value))
        return 0;
    const double bounded = qBound(double(std::numeric_limits<int>::min()), value,
                                  double(std::numeric_limits<int>::max()));
    return int(bounded);
}

QRect geometryOf(const QDomElement &geometry)
{
    const auto field = [&geometry](const char *tag) {
        return toInt(childText(geometry, QLatin1String(tag)));
    };
    // Missing or unreadable fields give 0. Sizes cannot go negative, while positions may lie up to
    // maxExtent on either side.
    const int x = qBound(-maxExtent, field("x"), maxExtent);
    const int y = qBound(-maxExtent, field("y"), maxExtent);
    const int width = qBound(0, field("width"), maxExtent);
    const int height = qBound(0, field("height"), maxExtent);
    return QRect(x, y, width, height);
}

FontFields readFont(const QDomElement &font)
{
    FontFields fields;
    // Each known tag sets its has-flag, which fontOf uses to tell an absent field from a stored
    // default. Tags it does not know are ignored.
    for (QDomElement child = font.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        const QString text = textOf(child);
        if (tag == QLatin1String("fontName")) {
            fields.hasFamily = true;
            fields.family = text;
        } else if (tag == QLatin1String("fontSize")) {
            fields.hasSize = true;
            fields.pointSize = toPointSize(text);
            fields.sizeText = text;
        } else if (tag == QLatin1String("bold")) {
            fields.hasBold = true;
            fields.bold = toFlag(text);
        } else if (tag == QLatin1String("italic")) {
            fields.hasItalic = true;
            fields.italic = toFlag(text);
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

bool isHeldFontSize(int pointSize)
{
    // The sizes a record can hold: 1 to maxFontPointSize points.
    return pointSize >= 1 && pointSize <= maxFontPointSize;
}

QFont fontOf(const FontFields &fields, const QFont &base)
{
    QFont font = base;
    if (fields.hasFamily)
        font.setFamily(fields.family);
    // A size above the maximum is clamped. A size of 0 or less leaves the base font's size.
    if (fields.hasSize && fields.pointSize > maxFontPointSize)
        font.setPointSize(maxFontPointSize);
    else if (fields.hasSize && isHeldFontSize(fields.pointSize))
        font.setPointSize(fields.pointSize);
    if (fields.hasBold)
        font.setWeight(fields.bold ? QFont::Bold : QFont::Normal);
    if (fields.hasItalic)
        font.setStyle(fields.italic ? QFont::StyleItalic : QFont::StyleNormal);
    return font;
}

SensorFields readSensor(const QDomElement &sensor)
{
    SensorFields fields;
    // Tags it does not know are ignored, and absent ones keep their SensorFields defaults.
    for (QDomElement child = sensor.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("fastSensor"))
            fields.fastSensor = toInt(child.text());
        else if (tag == QLatin1String("sensorTypeName"))
            fields.typeName = child.text();
        else if (tag == QLatin1String("sensorName"))
            fields.sensorName = child.text();
        else if (tag == QLatin1String("readingName"))
            fields.readingName = child.text();
        else if (tag == QLatin1String("isDiv1204"))
            fields.divide1024 = toFlag(child.text());
    }
    return fields;
}

} // namespace ThemeRecord
