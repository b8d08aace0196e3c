/*
 * Turns nodes of a saved theme's XML, and its startup-picture settings, into per-kind device
 * records, then encodes any such record into a 64-byte header. Builders read child elements by tag
 * and clamp values to the widths of the device fields. encodeDeviceRecord dispatches on the
 * variant: RecordWriter zero-fills the record and writes big-endian fields, and each encode
 * overload looks up its stored pictures or glyph sets by name in the asset list. Builders take no
 * asset list, so records can be built before the assets are placed.
 */
#include "devicerecord.h"

#include "devicedateformat.h"
#include "imagedata.h"
#include "picturefile.h"
#include "themepaths.h"
#include "themerecord.h"
#include "themesettings.h"
#include "wholefile.h"

#include <QDomElement>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>

namespace {

using namespace ThemeRecord;

// A coordinate as the device's 16-bit field: negative values keep their two's
// complement, values beyond the field saturate.
quint16 coordinate16(qlonglong value)
{
    // For example, -1 becomes 0xFFFF, -40000 clamps to -0x8000 and so becomes 0x8000, and 70000
    // clamps to 0xFFFF; values from 0x8000 to 0xFFFF pass through unchanged, so a large positive
    // coordinate and a negative one can share a bit pattern.
    return quint16(std::clamp<qlonglong>(value, -0x8000, 0xFFFF));
}

quint16 size16(qlonglong value)
{
    // Negative sizes become 0, and anything above 0xFFFF saturates.
    return quint16(std::clamp<qlonglong>(value, 0, 0xFFFF));
}

quint8 frameCount8(int count)
{
    // Counts above 255 saturate at 255, and negative counts become 0.
    return quint8(std::clamp(count, 0, 255));
}

QDomElement childOf(const QDomNode &node, const char *tag)
{
    // When a tag repeats, the last one wins; a missing tag gives a null element.
    return node.toElement().lastChildElement(QLatin1String(tag));
}

int numberOf(const QDomNode &node, const char *tag)
{
    return toInt(childText(node.toElement(), QLatin1String(tag)));
}

quint32 colourOf(const QDomNode &node, const char *tag)
{
    return toColour(childText(node.toElement(), QLatin1String(tag))).rgba();
}

int elementNumber(const QDomNode &node)
{
    // For example, globalID 300 gives (300 & 255) + 1 = 45, and globalID 255 gives 256, whose low
    // byte put8 stores as 0.
    return (toInt(node.toElement().attribute(QStringLiteral("globalID"))) & 255) + 1;
}

RecordGeometry geometryFieldsOf(const QDomNode &node)
{
    const QRect rect = geometryOf(childOf(node, "geometry"));
    return {coordinate16(rect.x()), coordinate16(rect.y()), size16(rect.width()), size16(rect.height())};
}

// A font child's colour as the records hold it.
quint32 rgbOf(quint32 argb)
{
    // Drops the alpha byte: 0x80FF0000 gives 0xFF0000, while alphaOf gives 0x80.
    return argb & 0xFFFFFF;
}

quint8 alphaOf(quint32 argb)
{
    return quint8(argb >> 24);
}

QString withoutTrailingSlash(const QString &folder)
{
    QString trimmed = folder;
    // Keeps a lone "/" so a root folder is not emptied; "a//" becomes "a".
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed;
}

// Fills a zeroed 64-byte header record.
class RecordWriter
{
public:
    // Unwritten bytes stay zero; byte 0 holds 0x80 plus the kind's code, for example 0x92 for a
    // number record (code 18).
    explicit RecordWriter(int code) : m_bytes(deviceRecordSize, '\0') { put8(0, 0x80 + code); }

    void put8(int at, uint value) { m_bytes[at] = char(value & 0xFF); }
    void put16(int at, uint value)
    {
        // High byte first; values above 0xFFFF saturate instead of losing their high bits.
        const uint saturated = std::min<uint>(value, 0xFFFF);
        put8(at, saturated >> 8);
        put8(at + 1, saturated);
    }
    void put32(int at, quint32 value)
    {
        // Big-endian, so 0x11223344 is written as the bytes 11 22 33 44.
        put8(at, value >> 24);
        put8(at + 1, value >> 16);
        put8(at + 2, value >> 8);
        put8(at + 3, value);
    }
    void putColour(int at, quint32 rgb) { put16(at, rgb565(rgb)); }
    // x, y, width and height at bytes 3 to 10, as every element writes them.
    void putGeometry(const RecordGeometry &geometry)
    {
        put16(3, geometry.x);
        put16(5, geometry.y);
        put16(7, geometry.width);
        put16(9, geometry.height);
    }

    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Linear search that returns the first entry with that name; no match gives null, which the
// first-value helpers below turn into zeros.
const AssetEntry *findAsset(const AssetList &assets, const QString &name)
{
    for (const AssetEntry &asset : assets) {
        if (asset.name == name)
            return &asset;
    }
    return nullptr;
}

quint32 firstAddress(const AssetEntry *asset)
{
    return asset && !asset->addresses.isEmpty() ? asset->addresses.first() : 0;
}

quint16 firstWidth(const AssetEntry *asset)
{
    return asset && !asset->widths.isEmpty() ? asset->widths.first() : 0;
}

quint16 firstHeight(const AssetEntry *asset)
{
    return asset && !asset->heights.isEmpty() ? asset->heights.first() : 0;
}

quint16 widthAt(const AssetEntry *asset, int index)
{
    // An index beyond the stored widths gives 0, so a glyph set shorter than its character set
    // leaves its remaining widths zero.
    return asset && index < asset->widths.size() ? asset->widths.at(index) : 0;
}

uint pngFlag(const QString &path)
{
    return storesAlpha(path) ? 1 : 0;
}

} // namespace

QStringList numberCharacterSet()
{
    // This order is the stored glyph order: the number encoder writes widths for indexes 0 to 11
    // from it.
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
            QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("."), QStringLiteral("-")};
}

QStringList dateTimeCharacterSet()
{
    // Extends the number set, so indexes 0 to 11 match it, and 10 to 20 are ".", "-", "/", " ",
    // ":" and the six date words, which the date-time encoder reads; the full size, 21, goes into
    // byte 2.
    QStringList set = numberCharacterSet();
    set << QStringLiteral("/") << QStringLiteral(" ") << QStringLiteral(":")
        << QString::fromUtf8("年") << QString::fromUtf8("月") << QString::fromUtf8("日")
        << QString::fromUtf8("时") << QString::fromUtf8("分") << QString::fromUtf8("秒");
    return set;
}

QString fontKey(const QFont &font)
{
    // Family and size run together, so a 12-point "Sans" gives "Sans12"; a font sized in pixels
    // has pointSize -1 and gives "Sans-1".
    return font.family() + QString::number(font.pointSize());
}

BackgroundRecord canvasParamsFromXml(const QDomNode &node, const QString &themeFolder)
{
    const QRect size = geometryOf(childOf(node, "geometry"));
    BackgroundRecord record;
    record.width = size16(size.width());
    record.height = size16(size.height());
    // Any backgroundType other than 0 keeps the picture.
    record.colourOnly = numberOf(node, "backgroundType") == 0;
    record.colour = rgbOf(colourOf(node, "backgroundColor"));
    record.imagePath = childText(node.toElement(), QStringLiteral("backgroundImagePath"));
    record.frameCount = frameCount8(imageFrameCount(record.imagePath, themeFolder));
    record.frameDelay = size16(numberOf(node, "imageDelay"));
    return record;
}

StaticTextRecord textParamsFromXml(const QDomNode &node)
{
    const FontFields font = readFont(childOf(node, "font"));
    // A font with no colour gives 0, so both the stored RGB value and the alpha are 0.
    const quint32 colour = font.hasColour ? font.colour.rgba() : 0;
    StaticTextRecord record;
    record.number = elementNumber(node);
    record.geometry = geometryFieldsOf(node);
    record.font = fontOf(font, QGuiApplication::font());
    record.colour = rgbOf(colour);
    record.text = font.text;
    record.alpha = alphaOf(colour);
    return record;
}

ProgressBarRecord progressBarParamsFromXml(const QDomNode &node)
{
    const QDomElement style = childOf(node, "style");
    const SensorFields sensor = readSensor(childOf(node, "sensor"));
    ProgressBarRecord record;
    record.number = elementNumber(node);
    // Only the low byte of the fast-sensor key fits the field.
    record.sensor = quint8(sensor.fastSensor & 255);
    record.geometry = geometryFieldsOf(node);
    record.colourStyle = numberOf(style, "showType") == 0;
    record.backgroundColour = rgbOf(colourOf(style, "bgColor"));
    record.foregroundColour = rgbOf(colourOf(style, "fgColor"));
    record.frameColour = rgbOf(colourOf(style, "frameColor"));
    record.backgroundImagePath = childText(style, QStringLiteral("bgImagePath"));
    record.foregroundImagePath = childText(style, QStringLiteral("fgImagePath"));
    return record;
}

ImageRecord imageParamsFromXml(const QDomNode &node, const QString &themeFolder)
{
    ImageRecord record;
    record.number = elementNumber(node);
    record.geometry = geometryFieldsOf(node);
    record.imagePath = childText(node.toElement(), QStringLiteral("imagePath"));
    record.frameCount = frameCount8(imageFrameCount(record.imagePath, themeFolder));
    record.frameDelay = size16(numberOf(node, "imageDelay"));
    return record;
}

NumberRecord numberParamsFromXml(const QDomNode &node)
{
    const FontFields font = readFont(childOf(node, "font"));
    const SensorFields sensor = readSensor(childOf(node, "sensor"));
    const quint32 colour = font.hasColour ? font.colour.rgba() : 0;
    NumberRecord record;
    record.number = elementNumber(node);
    record.sensor = quint8(sensor.fastSensor & 255);
    record.geometry = geometryFieldsOf(node);
    record.font = fontOf(font, QGuiApplication::font());
    record.hAlign = quint8(numberOf(node, "hAlign") & 255);
    record.colour = rgbOf(colour);
    record.divide1024 = sensor.divide1024;
    record.alpha = alphaOf(colour);
    return record;
}

DateTimeRecord dateTimeParamsFromXml(const QDomNode &node)
{
    const FontFields font = readFont(childOf(node, "font"));
    const quint32 colour = font.hasColour ? font.colour.rgba() : 0;
    DateTimeRecord record;
    record.number = elementNumber(node);
    record.geometry = geometryFieldsOf(node);
    record.font = fontOf(font, QGuiApplication::font());
    record.hAlign = quint8(numberOf(node, "hAlign") & 255);
    record.colour = rgbOf(colour);
    record.alpha = alphaOf(colour);
    record.format = childText(node.toElement(), QStringLiteral("dateTimeFormat"));
    // Each literal backslash followed by n becomes a line feed before DeviceDateFormat encodes the
    // format.
    record.format.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return record;
}

std::optional<StartupPictureRecord> startupPictureParams(const QString &themeFolder, QString *missingPicture)
{
    // Trailing slashes are dropped for loadStartupPicConfig, and one is added back below for
    // expanding the picture path.
    const QString folder = withoutTrailingSlash(themeFolder);
    QString path;
    quint16 totalMs = 0;
    quint16 delayMs = 0;
    QColor background;
    loadStartupPicConfig(folder, path, totalMs, delayMs, background);
    const QString folderWithSlash = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QString expanded = toAbsolutePath(path, folderWithSlash);
    // An empty path means there is no startup picture; missingPicture is then left untouched.
    if (path.isEmpty())
        return std::nullopt;
    // The reported name is the path as the settings hold it, not the expanded one.
    if (!WholeFile::isRegularFile(expanded)) {
        if (missingPicture)
            *missingPicture = path;
        return std::nullopt;
    }
    QSize size = PictureFile::size(expanded);
    if (!size.isValid()) // a format that tells its size only by decoding
        size = PictureFile::read(expanded, nullptr, 0xFFFF).size();
    StartupPictureRecord record;
    // A size still invalid after decoding has negative sides, which become 0 here.
    record.width = size16(std::max(size.width(), 0));
    record.height = size16(std::max(size.height(), 0));
    record.imagePath = path;
    record.frameCount = frameCount8(imageFrameCount(path, folderWithSlash));
    record.totalMs = totalMs;
    record.frameDelay = delayMs;
    // Forces alpha to 255 whatever the configured colour held; the encoder strips it again with
    // rgbOf.
    record.backgroundColour = 0xFF000000u | rgbOf(background.rgb());
    return record;
}

namespace {

// Numbers and date-times open their records alike: ids, geometry, then the
// text's alignment and colour.
template <typename GlyphTextRecord>
void putGlyphTextHead(RecordWriter &out, const GlyphTextRecord &record, uint byte2)
{
    out.put8(1, uint(record.number));
    // Byte 2 holds the sensor for a number but the glyph count for a date-time.
    out.put8(2, byte2);
    out.putGeometry(record.geometry);
    out.put8(11, record.hAlign);
    out.putColour(12, record.colour);
}

// The size a record gives its picture: that of the pixels stored for it,
// whatever the theme recorded before the file changed; the stored one where
// no pixels are.
void putPictureSize(RecordWriter &out, int at, const AssetEntry *picture, quint16 width, quint16 height)
{
    // picture is null for a colour-only background or when no asset matches, and the record's own
    // size is written instead.
    out.put16(at, picture ? firstWidth(picture) : width);
    out.put16(at + 2, picture ? firstHeight(picture) : height);
}

// A picture as backgrounds and images describe it from byte at on: its first
// frame's address, frame count, png flag and frame delay.
template <typename PictureRecord>
void putPicture(RecordWriter &out, int at, const PictureRecord &record, const AssetList &assets)
{
    // The address is 0 when the picture was not placed; the png flag depends only on the path.
    out.put32(at, firstAddress(findAsset(assets, record.imagePath)));
    out.put8(at + 4, record.frameCount);
    out.put8(at + 5, pngFlag(record.imagePath));
    out.put16(at + 6, record.frameDelay);
}

void encode(RecordWriter &out, const BackgroundRecord &record, const AssetList &assets)
{
    // A colour-only background ignores any stored picture for its size, but putPicture still looks
    // the path up for the address.
    putPictureSize(out, 7, record.colourOnly ? nullptr : findAsset(assets, record.imagePath), record.width,
                   record.height);
    out.put8(11, record.colourOnly ? 1 : 0);
    out.putColour(12, record.colour);
    putPicture(out, 14, record, assets);
}

void encode(RecordWriter &out, const ImageRecord &record, const AssetList &assets)
{
    out.put8(1, uint(record.number));
    out.putGeometry(record.geometry);
    // putGeometry already wrote the size at bytes 7 to 10; these are overwritten by the stored
    // picture's size when one exists, or rewritten unchanged otherwise.
    putPictureSize(out, 7, findAsset(assets, record.imagePath), record.geometry.width, record.geometry.height);
    putPicture(out, 11, record, assets);
}

void encode(RecordWriter &out, const ProgressBarRecord &record, const AssetList &assets)
{
    out.put8(1, uint(record.number));
    out.put8(2, record.sensor);
    out.putGeometry(record.geometry);
    out.put8(11, record.colourStyle ? 1 : 0);
    out.putColour(12, record.backgroundColour);
    out.putColour(14, record.foregroundColour);
    out.putColour(16, record.frameColour);
    // Each picture takes its width, height and address in turn; a missing one leaves its eight
    // bytes zero.
    const AssetEntry *background = findAsset(assets, record.backgroundImagePath);
    out.put16(18, firstWidth(background));
    out.put16(20, firstHeight(background));
    out.put32(22, firstAddress(background));
    const AssetEntry *foreground = findAsset(assets, record.foregroundImagePath);
    out.put16(26, firstWidth(foreground));
    out.put16(28, firstHeight(foreground));
    out.put32(30, firstAddress(foreground));
}

void encode(RecordWriter &out, const DateTimeRecord &record, const AssetList &assets)
{
    putGlyphTextHead(out, record, uint(dateTimeCharacterSet().size()));
    out.put8(14, record.alpha);
    const AssetEntry *glyphs = findAsset(assets, fontKey(record.font) + QStringLiteral("DateTime"));
    // Here the height comes before the width, unlike in the other records.
    out.put32(15, firstAddress(glyphs));
    out.put16(19, firstHeight(glyphs));
    out.put16(21, firstWidth(glyphs));
    for (int i = 0; i < 11; ++i) // ".", "-", "/", " ", ":" and the six date words
        out.put16(23 + 2 * i, widthAt(glyphs, 10 + i));
    // The encoded format bytes follow from byte 45.
    const QByteArray format = DeviceDateFormat::encode(record.format);
    for (int i = 0; i < format.size(); ++i)
        out.put8(45 + i, uchar(format.at(i)));
}

void encode(RecordWriter &out, const NumberRecord &record, const AssetList &assets)
{
    putGlyphTextHead(out, record, record.sensor);
    out.put8(14, record.divide1024 ? 1 : 0);
    out.put8(15, record.alpha);
    const AssetEntry *glyphs = findAsset(assets, fontKey(record.font) + QStringLiteral("Number"));
    out.put32(16, firstAddress(glyphs));
    out.put16(20, firstHeight(glyphs));
    // Twelve widths, one per character of numberCharacterSet, fill bytes 22 to 45.
    for (int i = 0; i < 12; ++i)
        out.put16(22 + 2 * i, widthAt(glyphs, i));
}

void encode(RecordWriter &out, const StaticTextRecord &record, const AssetList &assets)
{
    out.put8(1, uint(record.number));
    out.put16(3, record.geometry.x);
    out.put16(5, record.geometry.y);
    // The bitmap is keyed by the text followed by the font key, so "Hi" in a 12-point "Sans" gives
    // "HiSans12"; its stored size takes the place of the element's own width and height.
    const AssetEntry *bitmap = findAsset(assets, record.text + fontKey(record.font));
    out.put16(7, firstWidth(bitmap));
    out.put16(9, firstHeight(bitmap));
    out.put32(11, firstAddress(bitmap));
    out.putColour(15, record.colour);
    out.put8(17, record.alpha);
}

void encode(RecordWriter &out, const StartupPictureRecord &record, const AssetList &assets)
{
    const AssetEntry *picture = findAsset(assets, record.imagePath);
    putPictureSize(out, 7, picture, record.width, record.height);
    // Unlike putPicture, this layout has no png flag, and totalMs sits between the frame count and
    // the delay.
    out.put32(11, firstAddress(picture));
    out.put8(15, record.frameCount);
    out.put16(16, record.totalMs);
    out.put16(18, record.frameDelay);
    // The alpha that startupPictureParams forced is dropped, since a colour field holds only two
    // bytes.
    out.putColour(20, rgbOf(record.backgroundColour));
}

} // namespace

QByteArray encodeDeviceRecord(const DeviceRecord &record, const AssetList &assets)
{
    // Each kind's static code sets byte 0, and overload resolution picks the matching encode.
    return std::visit([&assets](const auto &kind) {
        RecordWriter out(std::decay_t<decltype(kind)>::code);
        encode(out, kind, assets);
        return out.bytes();
    }, record);
}
