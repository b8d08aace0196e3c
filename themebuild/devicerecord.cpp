#include "devicerecord.h"

#include "elementsupport.h"
#include "imagedata.h"
#include "themesettings.h"

#include <QDomElement>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace {

// The child elements of a node by name; a later child of a name wins.
QHash<QString, QDomElement> childrenOf(const QDomNode &node)
{
    QHash<QString, QDomElement> children;
    for (QDomElement child = node.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        children.insert(child.tagName(), child);
    return children;
}

QString textOf(const QHash<QString, QDomElement> &children, const QString &name)
{
    return children.value(name).text();
}

qlonglong numberOf(const QHash<QString, QDomElement> &children, const QString &name)
{
    bool ok = false;
    const qlonglong value = textOf(children, name).trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

quint32 colourOf(const QHash<QString, QDomElement> &children, const QString &name)
{
    bool ok = false;
    const uint value = textOf(children, name).trimmed().toUInt(&ok, 16);
    return ok ? value : 0;
}

bool flagOf(const QHash<QString, QDomElement> &children, const QString &name)
{
    return numberOf(children, name) != 0;
}

// A coordinate as the device's 16-bit field: negative values keep their two's
// complement, values beyond the field saturate.
uint coordinate16(qlonglong value)
{
    return uint(quint16(std::clamp<qlonglong>(value, -0x8000, 0xFFFF)));
}

uint size16(qlonglong value)
{
    return uint(std::clamp<qlonglong>(value, 0, 0xFFFF));
}

uint frameCount8(int count)
{
    return uint(std::clamp(count, 0, 255));
}

uint elementNumber(const QDomNode &node)
{
    bool ok = false;
    const int globalId = node.toElement().attribute(QStringLiteral("globalID")).trimmed().toInt(&ok);
    return uint(((ok ? globalId : 0) & 255) + 1);
}

void appendGeometry(DeviceRecord &record, const QHash<QString, QDomElement> &children)
{
    const auto geometry = childrenOf(children.value(QStringLiteral("geometry")));
    record << coordinate16(numberOf(geometry, QStringLiteral("x")))
           << coordinate16(numberOf(geometry, QStringLiteral("y")))
           << size16(numberOf(geometry, QStringLiteral("width")))
           << size16(numberOf(geometry, QStringLiteral("height")));
}

QFont fontOf(const QHash<QString, QDomElement> &fontChildren)
{
    QFont font = QGuiApplication::font();
    if (fontChildren.contains(QStringLiteral("fontName")))
        font.setFamily(textOf(fontChildren, QStringLiteral("fontName")));
    if (fontChildren.contains(QStringLiteral("fontSize"))) {
        const qlonglong size = numberOf(fontChildren, QStringLiteral("fontSize"));
        if (size > 0) // QFont keeps its size for anything else
            font.setPointSize(int(std::min<qlonglong>(size, 0xFFFF)));
    }
    if (fontChildren.contains(QStringLiteral("bold")))
        font.setWeight(flagOf(fontChildren, QStringLiteral("bold")) ? 75 : 50);
    if (fontChildren.contains(QStringLiteral("italic")))
        font.setItalic(flagOf(fontChildren, QStringLiteral("italic")));
    return font;
}

QString withoutTrailingSlash(const QString &folder)
{
    QString trimmed = folder;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed;
}

// Fills a zeroed 64-byte header record.
class RecordWriter
{
public:
    explicit RecordWriter(int code) : m_bytes(deviceRecordSize, '\0') { put8(0, 0x80 + code); }

    void put8(int at, uint value) { m_bytes[at] = char(value & 0xFF); }
    void put16(int at, uint value)
    {
        const uint saturated = std::min<uint>(value, 0xFFFF);
        put8(at, saturated >> 8);
        put8(at + 1, saturated);
    }
    void put32(int at, quint32 value)
    {
        put8(at, value >> 24);
        put8(at + 1, value >> 16);
        put8(at + 2, value >> 8);
        put8(at + 3, value);
    }
    void putColour(int at, quint32 rgb) { put16(at, rgb565(rgb)); }

    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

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
    return asset && index < asset->widths.size() ? asset->widths.at(index) : 0;
}

uint pngFlag(const QString &path)
{
    return QFileInfo(path).suffix().toLower() == QLatin1String("png") ? 1 : 0;
}

uint item(const DeviceRecord &record, int index)
{
    return index < record.size() ? record.at(index).toUInt() : 0;
}

QString textItem(const DeviceRecord &record, int index)
{
    return index < record.size() ? record.at(index).toString() : QString();
}

QFont fontItem(const DeviceRecord &record, int index)
{
    return index < record.size() ? record.at(index).value<QFont>() : QFont();
}

} // namespace

QStringList numberCharacterSet()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
            QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("."), QStringLiteral("-")};
}

QStringList dateTimeCharacterSet()
{
    QStringList set = numberCharacterSet();
    set << QStringLiteral("/") << QStringLiteral(" ") << QStringLiteral(":")
        << QString::fromUtf8("年") << QString::fromUtf8("月") << QString::fromUtf8("日")
        << QString::fromUtf8("时") << QString::fromUtf8("分") << QString::fromUtf8("秒");
    return set;
}

QString fontKey(const QFont &font)
{
    return font.family() + QString::number(font.pointSize());
}

DeviceRecord canvasParamsFromXml(const QDomNode &node, const QString &themeFolder)
{
    const auto children = childrenOf(node);
    const auto geometry = childrenOf(children.value(QStringLiteral("geometry")));
    const QString imagePath = textOf(children, QStringLiteral("backgroundImagePath"));
    DeviceRecord record;
    record << uint(BackgroundRecord) << 0u << 0u << 0u
           << size16(numberOf(geometry, QStringLiteral("width")))
           << size16(numberOf(geometry, QStringLiteral("height")))
           << uint(numberOf(children, QStringLiteral("backgroundType")) == 0 ? 1 : 0)
           << (colourOf(children, QStringLiteral("backgroundColor")) & 0xFFFFFF)
           << imagePath
           << frameCount8(imageFrameCount(imagePath, themeFolder))
           << size16(numberOf(children, QStringLiteral("imageDelay")));
    return record;
}

DeviceRecord textParamsFromXml(const QDomNode &node)
{
    const auto children = childrenOf(node);
    const auto font = childrenOf(children.value(QStringLiteral("font")));
    const quint32 colour = colourOf(font, QStringLiteral("fontColor"));
    DeviceRecord record;
    record << uint(StaticTextRecord) << elementNumber(node);
    appendGeometry(record, children);
    record << QVariant::fromValue(fontOf(font)) << (colour & 0xFFFFFF)
           << textOf(font, QStringLiteral("text")) << (colour >> 24);
    return record;
}

DeviceRecord progressBarParamsFromXml(const QDomNode &node)
{
    const auto children = childrenOf(node);
    const auto style = childrenOf(children.value(QStringLiteral("style")));
    const auto sensor = childrenOf(children.value(QStringLiteral("sensor")));
    DeviceRecord record;
    record << uint(ProgressBarRecord) << elementNumber(node)
           << uint(numberOf(sensor, QStringLiteral("fastSensor")) & 255);
    appendGeometry(record, children);
    record << uint(numberOf(style, QStringLiteral("showType")) == 0 ? 1 : 0)
           << (colourOf(style, QStringLiteral("bgColor")) & 0xFFFFFF)
           << (colourOf(style, QStringLiteral("fgColor")) & 0xFFFFFF)
           << (colourOf(style, QStringLiteral("frameColor")) & 0xFFFFFF)
           << textOf(style, QStringLiteral("bgImagePath"))
           << textOf(style, QStringLiteral("fgImagePath"));
    return record;
}

DeviceRecord imageParamsFromXml(const QDomNode &node, const QString &themeFolder)
{
    const auto children = childrenOf(node);
    const QString imagePath = textOf(children, QStringLiteral("imagePath"));
    DeviceRecord record;
    record << uint(ImageRecord) << elementNumber(node);
    appendGeometry(record, children);
    record << imagePath << frameCount8(imageFrameCount(imagePath, themeFolder))
           << size16(numberOf(children, QStringLiteral("imageDelay")));
    return record;
}

DeviceRecord numberParamsFromXml(const QDomNode &node)
{
    const auto children = childrenOf(node);
    const auto font = childrenOf(children.value(QStringLiteral("font")));
    const auto sensor = childrenOf(children.value(QStringLiteral("sensor")));
    const quint32 colour = colourOf(font, QStringLiteral("fontColor"));
    DeviceRecord record;
    record << uint(NumberRecord) << elementNumber(node)
           << uint(numberOf(sensor, QStringLiteral("fastSensor")) & 255);
    appendGeometry(record, children);
    record << QVariant::fromValue(fontOf(font))
           << uint(numberOf(children, QStringLiteral("hAlign")) & 255) << (colour & 0xFFFFFF)
           << uint(flagOf(sensor, QStringLiteral("isDiv1204")) ? 1 : 0) << (colour >> 24);
    return record;
}

DeviceRecord dateTimeParamsFromXml(const QDomNode &node)
{
    const auto children = childrenOf(node);
    const auto font = childrenOf(children.value(QStringLiteral("font")));
    const quint32 colour = colourOf(font, QStringLiteral("fontColor"));
    QString format = textOf(children, QStringLiteral("dateTimeFormat"));
    format.replace(QLatin1String("\\n"), QLatin1String("\n"));
    DeviceRecord record;
    record << uint(DateTimeRecord) << elementNumber(node) << 21u;
    appendGeometry(record, children);
    record << QVariant::fromValue(fontOf(font))
           << uint(numberOf(children, QStringLiteral("hAlign")) & 255) << (colour & 0xFFFFFF)
           << (colour >> 24) << format;
    return record;
}

DeviceRecord startupPictureParams(const QString &themeFolder)
{
    const QString folder = withoutTrailingSlash(themeFolder);
    QString path;
    quint16 totalMs = 0;
    quint16 delayMs = 0;
    QColor background;
    loadStartupPicConfig(folder, path, totalMs, delayMs, background);
    const QString folderWithSlash = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QString expanded = toAbsolutePath(path, folderWithSlash);
    if (path.isEmpty() || !QFileInfo(expanded).isFile())
        return DeviceRecord();
    QSize size = QImageReader(expanded).size();
    if (!size.isValid()) // a format that tells its size only by decoding
        size = QImage(expanded).size();
    DeviceRecord record;
    record << uint(StartupPictureRecord) << 0u << 0u << 0u
           << size16(std::max(size.width(), 0)) << size16(std::max(size.height(), 0)) << path
           << frameCount8(imageFrameCount(path, folderWithSlash)) << uint(totalMs)
           << uint(delayMs) << quint32(0xFF000000u | (background.rgb() & 0xFFFFFF));
    return record;
}

QByteArray encodeDateTimeFormat(const QString &format)
{
    static const char *const tokens[][2] = {
        {"dd", "3"}, {"hh", "4"}, {"mm", "2"}, {"nn", "5"}, {"ss", "6"}, {"yyyy", "1"},
        {"分", "b"}, {"年", "7"}, {"日", "9"}, {"时", "a"}, {"月", "8"}, {"秒", "c"},
    };
    QString encoded = format;
    for (const auto &token : tokens)
        encoded.replace(QString::fromUtf8(token[0]), QString::fromUtf8(token[1]));
    QByteArray bytes(19, '\0');
    for (int i = 0; i < std::min(19, int(encoded.size())); ++i) {
        const ushort code = encoded.at(i).unicode();
        bytes[i] = code < 256 ? char(code) : '\0';
    }
    return bytes;
}

// Numbers and date-times open their records alike: ids, geometry, then the
// text's size, colour and alignment.
static void putGlyphTextHead(RecordWriter &out, const DeviceRecord &record)
{
    out.put8(1, item(record, 1));
    out.put8(2, item(record, 2));
    for (int i = 0; i < 4; ++i)
        out.put16(3 + 2 * i, item(record, 3 + i));
    out.put8(11, item(record, 8));
    out.putColour(12, item(record, 9));
    out.put8(14, item(record, 10));
}

QByteArray encodeDeviceRecord(const DeviceRecord &record, const AssetList &assets)
{
    const int code = int(item(record, 0));
    RecordWriter out(code);
    switch (code) {
    case BackgroundRecord: {
        const QString path = textItem(record, 8);
        out.put8(1, item(record, 1));
        out.put16(7, item(record, 4));
        out.put16(9, item(record, 5));
        out.put8(11, item(record, 6));
        out.putColour(12, item(record, 7));
        out.put32(14, firstAddress(findAsset(assets, path)));
        out.put8(18, item(record, 9));
        out.put8(19, pngFlag(path));
        out.put16(20, item(record, 10));
        break;
    }
    case ImageRecord: {
        const QString path = textItem(record, 6);
        out.put8(1, item(record, 1));
        for (int i = 0; i < 4; ++i)
            out.put16(3 + 2 * i, item(record, 2 + i));
        out.put32(11, firstAddress(findAsset(assets, path)));
        out.put8(15, item(record, 7));
        out.put8(16, pngFlag(path));
        out.put16(17, item(record, 8));
        break;
    }
    case ProgressBarRecord: {
        out.put8(1, item(record, 1));
        out.put8(2, item(record, 2));
        for (int i = 0; i < 4; ++i)
            out.put16(3 + 2 * i, item(record, 3 + i));
        out.put8(11, item(record, 7));
        out.putColour(12, item(record, 8));
        out.putColour(14, item(record, 9));
        out.putColour(16, item(record, 10));
        const AssetEntry *background = findAsset(assets, textItem(record, 11));
        out.put16(18, firstWidth(background));
        out.put16(20, firstHeight(background));
        out.put32(22, firstAddress(background));
        const AssetEntry *foreground = findAsset(assets, textItem(record, 12));
        out.put16(26, firstWidth(foreground));
        out.put16(28, firstHeight(foreground));
        out.put32(30, firstAddress(foreground));
        break;
    }
    case DateTimeRecord: {
        putGlyphTextHead(out, record);
        const AssetEntry *glyphs =
            findAsset(assets, fontKey(fontItem(record, 7)) + QStringLiteral("DateTime"));
        out.put32(15, firstAddress(glyphs));
        out.put16(19, firstHeight(glyphs));
        out.put16(21, firstWidth(glyphs));
        for (int i = 0; i < 11; ++i) // ".", "-", "/", " ", ":" and the six date words
            out.put16(23 + 2 * i, widthAt(glyphs, 10 + i));
        const QByteArray format = encodeDateTimeFormat(textItem(record, 11));
        for (int i = 0; i < format.size(); ++i)
            out.put8(45 + i, uchar(format.at(i)));
        break;
    }
    case NumberRecord: {
        putGlyphTextHead(out, record);
        out.put8(15, item(record, 11));
        const AssetEntry *glyphs =
            findAsset(assets, fontKey(fontItem(record, 7)) + QStringLiteral("Number"));
        out.put32(16, firstAddress(glyphs));
        out.put16(20, firstHeight(glyphs));
        for (int i = 0; i < 12; ++i)
            out.put16(22 + 2 * i, widthAt(glyphs, i));
        break;
    }
    case StaticTextRecord: {
        out.put8(1, item(record, 1));
        out.put16(3, item(record, 2));
        out.put16(5, item(record, 3));
        const AssetEntry *bitmap =
            findAsset(assets, textItem(record, 8) + fontKey(fontItem(record, 6)));
        out.put16(7, firstWidth(bitmap));
        out.put16(9, firstHeight(bitmap));
        out.put32(11, firstAddress(bitmap));
        out.putColour(15, item(record, 7));
        out.put8(17, item(record, 9));
        break;
    }
    case StartupPictureRecord: {
        const QString path = textItem(record, 6);
        out.put16(3, item(record, 2));
        out.put16(5, item(record, 3));
        out.put16(7, item(record, 4));
        out.put16(9, item(record, 5));
        out.put32(11, firstAddress(findAsset(assets, path)));
        out.put8(15, item(record, 7));
        out.put16(16, item(record, 8));
        out.put16(18, item(record, 9));
        out.putColour(20, item(record, 10) & 0xFFFFFF);
        break;
    }
    default:
        return QByteArray();
    }
    return out.bytes();
}
