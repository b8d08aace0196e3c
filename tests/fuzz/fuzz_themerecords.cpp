// Element records built from the input, with any Unicode text in their names,
// texts, fonts, sensor names, formats and paths, saved as a theme file and
// opened again: the file always opens, and every field reads back as it was
// written, but for the characters XML cannot hold, which are left out. A
// canvas larger than a display can be is refused, with its reason.

#include "fuzzinput.h"
#include "themefile.h"
#include "themerecord.h"

#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// Draws values from the input; past its end every value is 0.
class Draw
{
public:
    // Keeps a pointer to the input rather than a copy, so the input must outlive the Draw; reading
    // starts at the first byte.
    Draw(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    // Each call uses up one byte. Once m_at reaches m_size it stays there and every later call
    // answers 0, so a short input still yields a full record of zeros and empty texts.
    quint8 byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // Four draws make one 32-bit value, so a number costs four input bytes.
    quint32 word() { return quint32(byte()) << 24 | quint32(byte()) << 16 | quint32(byte()) << 8 | byte(); }
    // Reinterprets the 32-bit word as int, so words from 0x80000000 up come out negative. This
    // feeds the negative and oversized coordinates that the bounds in checkRecord are there for.
    int number() { return int(word()); }
    // Only the lowest bit counts: 0x03 gives true and 0x02 gives false.
    bool flag() { return byte() & 1; }

    // Up to 23 UTF-16 units: often ASCII and control characters, else any
    // unit at all, unpaired surrogates included.
    QString text()
    {
        // Characters past the end of the input draw high and low bytes of 0, so a length drawn
        // before the input ran out still adds that many U+0000 units.
        QString text;
        // byte() % 24 gives a length from 0 to 23 units.
        for (int length = byte() % 24; length > 0; --length) {
            const quint8 high = byte();
            const quint8 low = byte();
            // A high byte below 0x60 (96 of the 256 values) keeps only the low byte's seven bits,
            // giving U+0000 to U+007F. Any other high byte forms the whole unit, for example 0xD8
            // then 0x00 gives an unpaired U+D800.
            text += high < 0x60 ? QChar(low & 0x7F) : QChar(ushort(high << 8 | low));
        }
        return text;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// The values one widget element is written from, kept so that the reopened element can be compared
// with them field by field.
struct Record
{
    int kind = 0;
    QString name;
    int x = 0, y = 0, width = 0, height = 0; // as drawn: a QRect of them may overflow
    QString text;
    QString family;
    int pointSize = 1;
    bool bold = false;
    bool italic = false;
    QRgb colour = 0;
    // Uses ThemeRecord's own type, so the read-back comparison in checkRecord is field for field
    // against what readSensor returns.
    ThemeRecord::SensorFields sensor;
    QString format;
    QString imagePath;
};

// Draws the fields in a fixed order. Reordering these lines changes which input bytes feed which
// field, so saved seeds would then exercise different records.
Record drawRecord(Draw &draw)
{
    Record record;
    record.kind = draw.byte() % 8;
    record.name = draw.text();
    record.x = draw.number();
    record.y = draw.number();
    record.width = draw.number();
    record.height = draw.number();
    record.text = draw.text();
    record.family = draw.text();
    // word() % 20000 gives 0 to 19999, so the size runs from 1 to 20000. It may exceed
    // maxFontPointSize, which checkRecord expects fontOf to cap.
    record.pointSize = 1 + int(draw.word() % 20000); // QFont takes no size below 1
    record.bold = draw.flag();
    record.italic = draw.flag();
    // All 32 bits, alpha included, so transparent colours are written too and must read back with
    // the same rgba.
    record.colour = draw.word();
    record.sensor.fastSensor = draw.number();
    record.sensor.typeName = draw.text();
    record.sensor.sensorName = draw.text();
    record.sensor.readingName = draw.text();
    record.sensor.divide1024 = draw.flag();
    record.format = draw.text();
    record.imagePath = draw.text();
    return record;
}

// Builds one widget element with geometry, font, sensor, date-time format and image path children,
// in the layout that checkRecord reads back.
void appendRecord(QDomDocument &document, QDomElement &ui, const Record &record)
{
    using namespace ThemeRecord;
    QDomElement widget = document.createElement(QStringLiteral("widget"));
    // Text goes in unfiltered; checkRecord expects it back with withoutForbiddenCharacters
    // applied.
    widget.setAttribute(QStringLiteral("objectName"), record.name);
    widget.setAttribute(QStringLiteral("type"), QString::number(record.kind));
    ui.appendChild(widget);
    QDomElement geometry = document.createElement(QStringLiteral("geometry"));
    // Coordinates are written as drawn, unbounded; the bounding is expected on the way back.
    appendNumber(document, geometry, QStringLiteral("x"), record.x);
    appendNumber(document, geometry, QStringLiteral("y"), record.y);
    appendNumber(document, geometry, QStringLiteral("width"), record.width);
    appendNumber(document, geometry, QStringLiteral("height"), record.height);
    widget.appendChild(geometry);
    QFont font;
    font.setFamily(record.family);
    font.setPointSize(record.pointSize);
    font.setBold(record.bold);
    font.setItalic(record.italic);
    appendFont(document, widget, record.text, font, record.colour);
    QDomElement sensor = document.createElement(QStringLiteral("sensor"));
    appendNumber(document, sensor, QStringLiteral("fastSensor"), record.sensor.fastSensor);
    appendText(document, sensor, QStringLiteral("sensorTypeName"), record.sensor.typeName);
    appendText(document, sensor, QStringLiteral("sensorName"), record.sensor.sensorName);
    appendText(document, sensor, QStringLiteral("readingName"), record.sensor.readingName);
    appendFlag(document, sensor, QStringLiteral("isDiv1204"), record.sensor.divide1024);
    widget.appendChild(sensor);
    appendText(document, widget, QStringLiteral("dateTimeFormat"), record.format);
    appendText(document, widget, QStringLiteral("imagePath"), record.imagePath);
}

// The text as it should read back from the reopened file.
QString kept(const QString &text)
{
    return ThemeRecord::withoutForbiddenCharacters(text);
}

void checkRecord(const QDomElement &widget, const Record &record)
{
    using namespace ThemeRecord;
    FUZZ_CHECK(widget.attribute(QStringLiteral("objectName")) == kept(record.name));
    FUZZ_CHECK(toInt(widget.attribute(QStringLiteral("type"))) == record.kind);
    // appendRecord writes a single geometry child per widget, so the last one is that one.
    const QRect geometry = geometryOf(widget.lastChildElement(QStringLiteral("geometry")));
    // Position is bounded to ±maxExtent and size to 0..maxExtent, so a drawn width of -5 reads
    // back as 0.
    FUZZ_CHECK(geometry.x() == qBound(-maxExtent, record.x, maxExtent));
    FUZZ_CHECK(geometry.y() == qBound(-maxExtent, record.y, maxExtent));
    FUZZ_CHECK(geometry.width() == qBound(0, record.width, maxExtent));
    FUZZ_CHECK(geometry.height() == qBound(0, record.height, maxExtent));
    const FontFields font = readFont(widget.lastChildElement(QStringLiteral("font")));
    // Each font field must be present and must equal what was written.
    FUZZ_CHECK(font.hasText && font.text == kept(record.text));
    FUZZ_CHECK(font.hasFamily && font.family == kept(record.family));
    FUZZ_CHECK(font.hasSize && font.pointSize == record.pointSize);
    FUZZ_CHECK(font.hasBold && font.bold == record.bold);
    FUZZ_CHECK(font.hasItalic && font.italic == record.italic);
    FUZZ_CHECK(font.hasColour && font.colour.rgba() == record.colour);
    const QFont opened = fontOf(font, QFont());
    // The stored size is returned exactly, but the opened QFont is capped: a drawn 20000 opens at
    // maxFontPointSize, while sizes under the cap stay as they were.
    FUZZ_CHECK(opened.pointSize() == qMin(record.pointSize, maxFontPointSize));
    const SensorFields sensor = readSensor(widget.lastChildElement(QStringLiteral("sensor")));
    // fastSensor is compared unbounded, negative values included.
    FUZZ_CHECK(sensor.fastSensor == record.sensor.fastSensor);
    FUZZ_CHECK(sensor.typeName == kept(record.sensor.typeName));
    FUZZ_CHECK(sensor.sensorName == kept(record.sensor.sensorName));
    FUZZ_CHECK(sensor.readingName == kept(record.sensor.readingName));
    FUZZ_CHECK(sensor.divide1024 == record.sensor.divide1024);
    FUZZ_CHECK(childText(widget, QStringLiteral("dateTimeFormat")) == kept(record.format));
    FUZZ_CHECK(childText(widget, QStringLiteral("imagePath")) == kept(record.imagePath));
}

} // namespace

// The offscreen platform lets the QGuiApplication start without a display, and the QFont use in
// appendRecord needs that application.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Static, so one temporary folder serves the whole run and theme.ui is overwritten for each
    // input.
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("theme.ui"));
    Draw draw(data, size);

    QDomDocument document;
    QDomElement ui = document.createElement(QStringLiteral("ui"));
    document.appendChild(ui);
    QDomElement canvas = document.createElement(QStringLiteral("widgetParent"));
    canvas.setAttribute(QStringLiteral("objectName"), QStringLiteral("background"));
    canvas.setAttribute(QStringLiteral("type"), QStringLiteral("1"));
    QDomElement geometry = document.createElement(QStringLiteral("geometry"));
    // byte() * 20 gives 0 to 5100 per side, for example 255 gives 5100; whether that fits depends
    // on maxCanvasSide.
    const int width = draw.byte() * 20;
    const int height = draw.byte() * 20;
    ThemeRecord::appendNumber(document, geometry, QStringLiteral("width"), width);
    ThemeRecord::appendNumber(document, geometry, QStringLiteral("height"), height);
    canvas.appendChild(geometry);
    ui.appendChild(canvas);
    // Records are kept in the same order as their elements, so the check loop can walk the widgets
    // in step with them.
    QList<Record> records;
    // From 0 to 7 records. An empty input gives a 0×0 canvas and no records.
    for (int count = draw.byte() % 8; count > 0; --count) {
        records.append(drawRecord(draw));
        appendRecord(document, ui, records.last());
    }

    QString writeError;
    // Writing must succeed for any text, including characters that XML cannot hold.
    FUZZ_CHECK(ThemeFile::write(path, document, &writeError));
    QDomDocument opened;
    ThemeFile::ReadError error;
    const bool fits = width <= ThemeRecord::maxCanvasSide && height <= ThemeRecord::maxCanvasSide;
    // The read must succeed exactly when both sides are within maxCanvasSide.
    FUZZ_CHECK(ThemeFile::read(path, opened, &error) == fits);
    if (!fits) {
        // A refused read must name CanvasTooLarge and give a message; the records are not checked
        // in that case.
        FUZZ_CHECK(error.fault == ThemeFile::Fault::CanvasTooLarge && !error.message().isEmpty());
        return 0;
    }
    // Walks widget elements only, so the widgetParent canvas element is skipped.
    QDomElement widget = opened.documentElement().firstChildElement(QStringLiteral("widget"));
    for (const Record &record : qAsConst(records)) {
        FUZZ_CHECK(!widget.isNull());
        checkRecord(widget, record);
        widget = widget.nextSiblingElement(QStringLiteral("widget"));
    }
    // After the last record no widget may remain, so the file neither gains elements nor loses
    // any.
    FUZZ_CHECK(widget.isNull());
    return 0;
}
