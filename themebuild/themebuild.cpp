#include "themebuild.h"
#include "themebuildlogging.h"

#include "devicerecord.h"
#include "elementsupport.h"
#include "fontmaker.h"
#include "imagedata.h"
#include "settingsstore.h"
#include "themecipher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace {

struct GlyphRecord
{
    QString fontKey;
    QString character;
    TextBitmap bitmap;
};

struct PlacedGlyph
{
    QString fontKey;
    QString character;
    quint32 address = 0;
    quint16 width = 0;
    quint16 height = 0;
};

quint16 saturated16(int value)
{
    return quint16(qBound(0, value, 0xFFFF));
}

int recordCode(const DeviceRecord &record)
{
    return record.isEmpty() ? 0 : record.first().toInt();
}

// The theme's records: startup picture first, then the document's nodes.
QList<DeviceRecord> readRecords(const QString &themeFilePath, const QString &themeFolder)
{
    QList<DeviceRecord> records;
    if (!QFileInfo(themeFilePath).isFile())
        return records;
    const DeviceRecord startup = startupPictureParams(themeFolder);
    if (!startup.isEmpty())
        records.append(startup);

    QByteArray content;
    if (!readCipherFile(themeFilePath, content) || content.isEmpty())
        return records;
    QDomDocument document;
    document.setContent(content);
    const QDomElement root = document.documentElement();
    if (root.isNull())
        return records;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        const int type = element.attribute(QStringLiteral("type")).trimmed().toInt();
        if (element.tagName() == QLatin1String("widgetParent")) {
            if (type == 1)
                records.append(canvasParamsFromXml(node, themeFolder));
        } else if (element.tagName() == QLatin1String("widget")) {
            switch (type) {
            case 2: records.append(textParamsFromXml(node)); break;
            case 3: records.append(progressBarParamsFromXml(node)); break;
            case 4: records.append(imageParamsFromXml(node, themeFolder)); break;
            case 5: records.append(numberParamsFromXml(node)); break;
            case 6: records.append(dateTimeParamsFromXml(node)); break;
            default: break;
            }
        }
    }
    return records;
}

// Every picture the records name, each once, in order of first mention.
QStringList imagePaths(const QList<DeviceRecord> &records, const QString &themeFolder)
{
    QStringList paths;
    for (const DeviceRecord &record : records) {
        switch (recordCode(record)) {
        case BackgroundRecord:
            if (record.value(6).toUInt() == 0)
                paths += imageSequenceFiles(record.value(8).toString(), themeFolder);
            break;
        case ImageRecord:
        case StartupPictureRecord:
            paths += imageSequenceFiles(record.value(6).toString(), themeFolder);
            break;
        case ProgressBarRecord:
            paths << record.value(11).toString() << record.value(12).toString();
            break;
        default:
            break;
        }
    }
    paths.removeDuplicates();
    return paths;
}

// The data block, bounded far above anything a display holds so that a
// damaged theme cannot exhaust memory or overflow the 32-bit addresses.
class DataBlock
{
public:
    static constexpr int maxSize = 256 * 1024 * 1024;

    quint32 nextAddress() const { return quint32(themeImageHeaderSize + m_bytes.size()); }
    void append(const QByteArray &bytes)
    {
        if (m_overflow || bytes.size() > maxSize - m_bytes.size()) {
            m_overflow = true;
            return;
        }
        m_bytes.append(bytes);
    }
    bool overflowed() const { return m_overflow; }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    bool m_overflow = false;
};

void renderGlyphs(const QList<DeviceRecord> &records, int code, const QStringList &characters,
                  QList<GlyphRecord> &glyphs)
{
    QSet<QString> rendered; // font key + character: the first element's style wins
    for (const DeviceRecord &record : records) {
        if (recordCode(record) != code)
            continue;
        const QFont font = record.value(7).value<QFont>();
        const QString key = fontKey(font);
        for (const QString &character : characters) {
            const QString id = key + QLatin1Char('\0') + character;
            if (rendered.contains(id))
                continue;
            rendered.insert(id);
            glyphs.append({key, character, renderTextGray(font, character)});
        }
    }
}

void placeGlyphs(const QList<GlyphRecord> &glyphs, DataBlock &data, QList<PlacedGlyph> &placed)
{
    for (const GlyphRecord &glyph : glyphs) {
        placed.append({glyph.fontKey, glyph.character, data.nextAddress(),
                       saturated16(glyph.bitmap.width), saturated16(glyph.bitmap.height)});
        data.append(glyph.bitmap.bytes);
    }
}

AssetEntry glyphSetAsset(const QString &name, const QString &key, const QStringList &characters,
                         const QList<PlacedGlyph> &placed)
{
    AssetEntry asset;
    asset.name = name;
    for (const QString &character : characters) {
        for (const PlacedGlyph &glyph : placed) {
            if (glyph.fontKey == key && glyph.character == character) {
                asset.addresses.append(glyph.address);
                asset.widths.append(glyph.width);
                asset.heights.append(glyph.height);
                break;
            }
        }
    }
    return asset;
}

} // namespace

ThemeImage buildThemeImage(const QString &themeFilePath, int displayDirection)
{
    ThemeImage image;
    const QFileInfo themeInfo(themeFilePath);
    const QString themeFolder = themeInfo.absolutePath() + QLatin1Char('/');

    const QList<DeviceRecord> records = readRecords(themeFilePath, themeFolder);
    if (records.size() > themeImageMaxRecords) {
        image.error = QCoreApplication::translate("ThemeBuild", "The theme has %1 device records; at most %2 fit the image header.")
                          .arg(records.size())
                          .arg(themeImageMaxRecords);
        return image;
    }

    AssetList assets;
    DataBlock data;

    for (const QString &path : imagePaths(records, themeFolder)) {
        const QString file = toAbsolutePath(path, themeFolder);
        if (!QFileInfo(file).isFile())
            continue;
        quint16 width = 0;
        quint16 height = 0;
        const QByteArray pixels = imageToRgb565(file, width, height);
        if (pixels.isEmpty())
            continue; // undecodable: an address here would point at the next asset
        assets.append({path, {data.nextAddress()}, {width}, {height}});
        data.append(pixels);
    }

    for (const DeviceRecord &record : records) {
        if (recordCode(record) != StaticTextRecord)
            continue;
        const QString text = record.value(8).toString();
        if (text.isEmpty())
            continue;
        const QFont font = record.value(6).value<QFont>();
        const TextBitmap bitmap = renderTextGray(font, text);
        // Nothing to show, or a size the record cannot describe: no address
        // into someone else's bytes.
        if (bitmap.bytes.isEmpty() || bitmap.width > 0xFFFF || bitmap.height > 0xFFFF)
            continue;
        assets.append({text + fontKey(font),
                       {data.nextAddress()},
                       {saturated16(bitmap.width)},
                       {saturated16(bitmap.height)}});
        data.append(bitmap.bytes);
    }

    const QStringList numberSet = numberCharacterSet();
    const QStringList dateTimeSet = dateTimeCharacterSet();
    QList<GlyphRecord> numberGlyphs;
    QList<GlyphRecord> dateTimeGlyphs;
    renderGlyphs(records, NumberRecord, numberSet, numberGlyphs);
    renderGlyphs(records, DateTimeRecord, dateTimeSet, dateTimeGlyphs);
    QList<PlacedGlyph> placedNumbers;
    QList<PlacedGlyph> placedDateTimes;
    placeGlyphs(numberGlyphs, data, placedNumbers);
    placeGlyphs(dateTimeGlyphs, data, placedDateTimes);

    for (const DeviceRecord &record : records) {
        const int code = recordCode(record);
        if (code != DateTimeRecord && code != NumberRecord)
            continue;
        const QString key = fontKey(record.value(7).value<QFont>());
        if (code == DateTimeRecord)
            assets.append(glyphSetAsset(key + QStringLiteral("DateTime"), key, dateTimeSet,
                                        placedDateTimes));
        else
            assets.append(glyphSetAsset(key + QStringLiteral("Number"), key, numberSet,
                                        placedNumbers));
    }

    if (data.overflowed()) {
        image.error = QCoreApplication::translate("ThemeBuild", "The theme's pictures and texts need more than %1 MiB.")
                          .arg(DataBlock::maxSize / (1024 * 1024));
        return image;
    }

    QByteArray header(deviceRecordSize, '\0');
    header[0] = char(0x96);
    header[1] = char(displayDirection & 0xFF);
    qCDebug(lcThemeBuild) << "build dir:" << displayDirection;
    for (const DeviceRecord &record : records)
        header.append(encodeDeviceRecord(record, assets));
    header.append(QByteArray(themeImageHeaderSize - header.size(), '\0'));

    image.bytes = header + data.bytes();
    return image;
}

bool writeThemeImage(const QString &themeFilePath, const QString &imageFile,
                     int displayDirection, QString *error)
{
    const ThemeImage image = buildThemeImage(themeFilePath, displayDirection);
    QString reason = image.error;
    if (image.isValid()) {
        QSaveFile file(imageFile);
        if (file.open(QIODevice::WriteOnly) && file.write(image.bytes) == image.bytes.size()
            && file.commit())
            return true;
        reason = QCoreApplication::translate("ThemeBuild", "Cannot write %1: %2").arg(QDir::toNativeSeparators(imageFile), file.errorString());
        file.cancelWriting();
    }
    // Never leave an older image behind for a download to pick up.
    if (QFileInfo::exists(imageFile) && !QFile::remove(imageFile))
        reason += QLatin1Char(' ') + QCoreApplication::translate("ThemeBuild", "The old %1 could not be removed.").arg(QDir::toNativeSeparators(imageFile));
    if (error)
        *error = reason;
    return false;
}

QString themeImageFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/img.dat");
}

bool buildTheme(const QString &themeFilePath, const QString &buildFolder, QString *error)
{
    Q_UNUSED(buildFolder)
    return writeThemeImage(themeFilePath, themeImageFile(), configDisplay(), error);
}
