#include "themebuild.h"
#include "wholefile.h"
#include "themebuildlogging.h"

#include "devicerecord.h"
#include "elementkinds.h"
#include "fontmaker.h"
#include "imagedata.h"
#include "settingsstore.h"
#include "themefile.h"
#include "themepaths.h"
#include "themerecord.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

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

// A font size the designer would not take is refused rather than built in
// another size than the file says.
bool holdsFontSize(const QDomElement &record, QString *error)
{
    const ThemeRecord::FontFields font = ThemeRecord::readFont(record.lastChildElement(QStringLiteral("font")));
    if (!font.hasSize || font.pointSize <= ThemeRecord::maxFontPointSize)
        return true;
    *error = QCoreApplication::translate("ThemeBuild", "The font size %1 of \"%2\" is larger than %3 points.")
                 .arg(font.pointSize)
                 .arg(record.attribute(QStringLiteral("objectName")))
                 .arg(ThemeRecord::maxFontPointSize);
    return false;
}

// The theme's records: startup picture first, then the document's nodes. A
// theme that cannot be read gives *error instead. A startup picture that the
// settings name but is not there goes to *missingStartup.
QList<DeviceRecord> readRecords(const QString &themeFilePath, const QString &themeFolder, QString *error,
                                QString *missingStartup)
{
    QList<DeviceRecord> records;
    QDomDocument document;
    ThemeFile::ReadError readError;
    if (!ThemeFile::read(themeFilePath, document, &readError)) {
        *error = readError.message();
        return records;
    }
    if (const auto startup = startupPictureParams(themeFolder, missingStartup))
        records.append(*startup);
    const QDomElement root = document.documentElement();
    // The theme's background is the record the designer and the preview
    // show; a further one is kept in the file, not sent.
    const QDomElement background = ThemeFile::canvasRecord(document);
    for (QDomElement element = root.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        const int type = ThemeRecord::toInt(element.attribute(QStringLiteral("type")));
        if (element.tagName() == QLatin1String("widgetParent")) {
            if (element == background)
                records.append(canvasParamsFromXml(element, themeFolder));
            continue;
        }
        if (element.tagName() != QLatin1String("widget"))
            continue;
        // A hidden element is left out: the display, knowing no isHide,
        // would show it.
        if (ThemeRecord::isHidden(element))
            continue;
        if ((type == TextKind || type == NumberKind || type == DateTimeKind)
            && !holdsFontSize(element, error)) {
            records.clear();
            return records;
        }
        switch (type) {
        case TextKind: records.append(textParamsFromXml(element)); break;
        case ProgressBarKind: records.append(progressBarParamsFromXml(element)); break;
        case ImageKind: records.append(imageParamsFromXml(element, themeFolder)); break;
        case NumberKind: records.append(numberParamsFromXml(element)); break;
        case DateTimeKind: records.append(dateTimeParamsFromXml(element)); break;
        default: break;
        }
    }
    return records;
}

// A picture as the records name it, and the files stored for it: the picture
// itself, or every frame of its sequence, so that the frames lie back to back
// whatever else names one of them.
struct PictureRun
{
    QString name;
    QStringList files; // expanded
};

// Every picture the records name, each once, in order of first mention.
QList<PictureRun> pictureRuns(const QList<DeviceRecord> &records, const QString &themeFolder)
{
    QList<PictureRun> runs;
    QHash<QString, int> byName;
    const auto add = [&](const QString &path, bool sequence) {
        PictureRun run{path, {}};
        const QStringList stored = sequence ? imageSequenceFiles(path, themeFolder) : QStringList{path};
        for (const QString &file : stored)
            run.files << toAbsolutePath(file, themeFolder);
        const int at = byName.value(path, -1);
        if (at < 0) {
            byName.insert(path, runs.size());
            runs.append(run);
        } else if (run.files.size() > runs[at].files.size()) {
            runs[at] = run; // the whole sequence also serves its first frame alone
        }
    };
    for (const DeviceRecord &record : records) {
        if (const auto *background = std::get_if<BackgroundRecord>(&record)) {
            if (!background->colourOnly)
                add(background->imagePath, true);
        } else if (const auto *image = std::get_if<ImageRecord>(&record)) {
            add(image->imagePath, true);
        } else if (const auto *startup = std::get_if<StartupPictureRecord>(&record)) {
            add(startup->imagePath, true);
        } else if (const auto *bar = std::get_if<ProgressBarRecord>(&record)) {
            add(bar->backgroundImagePath, false);
            add(bar->foregroundImagePath, false);
        }
    }
    return runs;
}

// The data block, bounded by the display's image area: a build stops as soon
// as the next bitmap or picture would pass it, before drawing or decoding it.
class DataBlock
{
public:
    static constexpr qint64 maxSize = themeImageMaxFileSize - themeImageHeaderSize;

    quint32 nextAddress() const { return quint32(themeImageHeaderSize + m_bytes.size()); }
    bool holds(qint64 bytes) const { return bytes >= 0 && bytes <= maxSize - m_bytes.size(); }
    void append(const QByteArray &bytes) { m_bytes.append(bytes); }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Why a theme whose pictures and texts pass the display's image area is
// refused.
QString areaExceeded()
{
    return QCoreApplication::translate("ThemeBuild", "The theme's pictures and texts do not fit the display's image area of %1 bytes.")
        .arg(themeImageMaxFileSize);
}

// The size of text's bitmap in font, when the record fields can describe it.
std::optional<QSize> recordableSize(const QFont &font, const QString &text)
{
    const QSize size = FontMaker::measure(text, font);
    if (size.width() > 0xFFFF || size.height() > 0xFFFF)
        return std::nullopt;
    return size;
}

// Draws and stores the glyphs of the records of one kind: the first element
// of a font key supplies them for every later one, whatever its weight or
// italic setting, and a key's glyphs lie together in character-set order.
template <typename GlyphTextRecord>
bool storeGlyphs(const QList<DeviceRecord> &records, const QStringList &characters,
                 DataBlock &data, QList<PlacedGlyph> &placed, QString *error)
{
    QSet<QString> stored; // font keys
    for (const DeviceRecord &record : records) {
        const auto *text = std::get_if<GlyphTextRecord>(&record);
        if (!text)
            continue;
        const QString key = fontKey(text->font);
        if (stored.contains(key))
            continue;
        stored.insert(key);
        for (const QString &character : characters) {
            const std::optional<QSize> size = recordableSize(text->font, character);
            if (!size) {
                *error = QCoreApplication::translate("ThemeBuild", "The font %1 at %2 points is too large to store its characters.")
                             .arg(text->font.family())
                             .arg(text->font.pointSize());
                return false;
            }
            if (!data.holds(qint64(size->width()) * size->height())) {
                *error = areaExceeded();
                return false;
            }
            const TextBitmap bitmap = renderTextGray(text->font, character);
            placed.append({key, character, data.nextAddress(), saturated16(bitmap.width),
                           saturated16(bitmap.height)});
            data.append(bitmap.bytes);
        }
    }
    return true;
}

// A text in a message, cut to what a message can show.
QString quoted(const QString &text)
{
    constexpr int shown = 40;
    return text.size() <= shown ? text : text.left(shown - 1) + QChar(0x2026);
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
    if (displayDirection < 0 || displayDirection > 3) {
        image.error = QCoreApplication::translate("ThemeBuild", "The display direction %1 is not 0 to 3.").arg(displayDirection);
        return image;
    }
    const QFileInfo themeInfo(themeFilePath);
    const QString themeFolder = themeInfo.absolutePath() + QLatin1Char('/');

    QString missingStartup;
    const QList<DeviceRecord> records = readRecords(themeFilePath, themeFolder, &image.error, &missingStartup);
    if (!image.isValid())
        return image;
    // The display would lose its startup screen without a word.
    if (!missingStartup.isEmpty())
        image.missingPictures << missingStartup;
    // The startup picture is named in the folder's settings: settings that
    // are there but cannot be read (a fifo, a folder, no permission) would
    // otherwise leave it out without a word.
    const QString settings = themeFolder + QStringLiteral("config.ini");
    QString unreadable;
    if (QFileInfo::exists(settings) && !WholeFile::canRead(settings, &unreadable))
        image.missingPictures << QCoreApplication::translate("ThemeBuild", "the startup picture (%1 cannot be read: %2)")
                                     .arg(QDir::toNativeSeparators(settings), unreadable);
    if (records.size() > themeImageMaxRecords) {
        image.error = QCoreApplication::translate("ThemeBuild", "The theme has %1 device records; at most %2 fit the image header.")
                          .arg(records.size())
                          .arg(themeImageMaxRecords);
        return image;
    }

    AssetList assets;
    DataBlock data;

    const auto refuseArea = [&image] {
        image.error = areaExceeded();
        return image;
    };
    const auto refusePicture = [&image](const QString &file, const QString &reason) {
        image.error = QCoreApplication::translate("ThemeBuild", "The picture %1 cannot be stored: %2.")
                          .arg(QDir::toNativeSeparators(file), reason);
        return image;
    };
    const QList<PictureRun> runs = pictureRuns(records, themeFolder);
    for (const PictureRun &run : runs) {
        const QString named = toAbsolutePath(run.name, themeFolder);
        if (run.files.isEmpty() && QFileInfo(named).isFile())
            return refusePicture(named, QCoreApplication::translate("ThemeBuild", "it cannot be read as a picture"));
        // Named once, also when the startup picture is the same missing file.
        if (!run.name.isEmpty() && (run.files.isEmpty() || !QFileInfo(run.files.first()).isFile())
            && !image.missingPictures.contains(run.name))
            image.missingPictures << run.name;
        AssetEntry asset{run.name, {data.nextAddress()}, {}, {}};
        for (const QString &file : run.files) {
            if (!QFileInfo(file).isFile())
                break; // a single picture that is missing: its records get address 0
            if (!data.holds(std::max<qint64>(rgb565Size(file), 0)))
                return refuseArea();
            quint16 width = 0;
            quint16 height = 0;
            QString reason;
            const QByteArray pixels = imageToRgb565(file, width, height, &reason);
            if (pixels.isEmpty())
                return refusePicture(file, reason);
            if (!data.holds(pixels.size()))
                return refuseArea(); // its header told another size
            if (asset.widths.isEmpty()) {
                asset.widths.append(width);
                asset.heights.append(height);
            }
            data.append(pixels);
        }
        if (!asset.widths.isEmpty())
            assets.append(asset);
    }

    for (const DeviceRecord &record : records) {
        const auto *text = std::get_if<StaticTextRecord>(&record);
        if (!text || text->text.isEmpty())
            continue;
        const std::optional<QSize> size = recordableSize(text->font, text->text);
        if (!size) {
            image.error = QCoreApplication::translate("ThemeBuild", "The text \"%1\" in %2 at %3 points is too large for the display.")
                              .arg(quoted(text->text), text->font.family())
                              .arg(text->font.pointSize());
            return image;
        }
        if (!data.holds(qint64(size->width()) * size->height()))
            return refuseArea();
        const TextBitmap bitmap = renderTextGray(text->font, text->text);
        if (bitmap.bytes.isEmpty())
            continue; // nothing to show: no address into someone else's bytes
        assets.append({text->text + fontKey(text->font),
                       {data.nextAddress()},
                       {saturated16(bitmap.width)},
                       {saturated16(bitmap.height)}});
        data.append(bitmap.bytes);
    }

    const QStringList numberSet = numberCharacterSet();
    const QStringList dateTimeSet = dateTimeCharacterSet();
    QList<PlacedGlyph> placedNumbers;
    QList<PlacedGlyph> placedDateTimes;
    if (!storeGlyphs<NumberRecord>(records, numberSet, data, placedNumbers, &image.error)
        || !storeGlyphs<DateTimeRecord>(records, dateTimeSet, data, placedDateTimes, &image.error))
        return image;

    for (const DeviceRecord &record : records) {
        if (const auto *dateTime = std::get_if<DateTimeRecord>(&record)) {
            const QString key = fontKey(dateTime->font);
            assets.append(glyphSetAsset(key + QStringLiteral("DateTime"), key, dateTimeSet, placedDateTimes));
        } else if (const auto *number = std::get_if<NumberRecord>(&record)) {
            const QString key = fontKey(number->font);
            assets.append(glyphSetAsset(key + QStringLiteral("Number"), key, numberSet, placedNumbers));
        }
    }

    QByteArray header(deviceRecordSize, '\0');
    header[0] = char(0x96);
    header[1] = char(displayDirection);
    qCDebug(lcThemeBuild) << "build dir:" << displayDirection;
    for (const DeviceRecord &record : records)
        header.append(encodeDeviceRecord(record, assets));
    header.append(QByteArray(themeImageHeaderSize - header.size(), '\0'));

    image.bytes = header + data.bytes();
    return image;
}

bool writeThemeImage(const QString &themeFilePath, const QString &imageFile,
                     int displayDirection, QString *error, QStringList *missingPictures)
{
    const ThemeImage image = buildThemeImage(themeFilePath, displayDirection);
    if (missingPictures)
        *missingPictures = image.missingPictures;
    QString reason = image.error;
    if (image.isValid()) {
        QString why;
        if (WholeFile::write(imageFile, image.bytes, &why))
            return true;
        reason = QCoreApplication::translate("ThemeBuild", "Cannot write %1: %2").arg(QDir::toNativeSeparators(imageFile), why);
    }
    // Never leave an older image behind for a download to pick up.
    if (QFileInfo::exists(imageFile) && !QFile::remove(imageFile))
        reason += QLatin1Char(' ') + QCoreApplication::translate("ThemeBuild", "The old %1 could not be removed.").arg(QDir::toNativeSeparators(imageFile));
    if (error)
        *error = reason;
    return false;
}

bool textFitsDisplay(const QFont &font, const QString &text)
{
    if (text.isEmpty())
        return true;
    const std::optional<QSize> size = recordableSize(font, text);
    return size && DataBlock().holds(qint64(size->width()) * size->height());
}

QString themeImageFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/img.dat");
}

bool buildTheme(const QString &themeFilePath, const QString &buildFolder, QString *error,
                QStringList *missingPictures)
{
    Q_UNUSED(buildFolder)
    return writeThemeImage(themeFilePath, themeImageFile(), displayDirection(), error,
                           missingPictures);
}
