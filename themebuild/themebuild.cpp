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
    for (QDomElement element = root.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        const int type = ThemeRecord::toInt(element.attribute(QStringLiteral("type")));
        if (element.tagName() == QLatin1String("widgetParent")) {
            if (type == CanvasKind)
                records.append(canvasParamsFromXml(element, themeFolder));
            continue;
        }
        if (element.tagName() != QLatin1String("widget"))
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

// A bitmap the record fields can describe; refused ones were not drawn.
bool fitsRecord(const TextBitmap &bitmap)
{
    return !bitmap.tooLarge && bitmap.width <= 0xFFFF && bitmap.height <= 0xFFFF;
}

template <typename GlyphTextRecord>
bool renderGlyphs(const QList<DeviceRecord> &records, const QStringList &characters,
                  QList<GlyphRecord> &glyphs, QString *error)
{
    QSet<QString> rendered; // font key + character: the first element's style wins
    for (const DeviceRecord &record : records) {
        const auto *text = std::get_if<GlyphTextRecord>(&record);
        if (!text)
            continue;
        const QString key = fontKey(text->font);
        for (const QString &character : characters) {
            const QString id = key + QLatin1Char('\0') + character;
            if (rendered.contains(id))
                continue;
            rendered.insert(id);
            const TextBitmap bitmap = renderTextGray(text->font, character);
            if (!fitsRecord(bitmap)) {
                *error = QCoreApplication::translate("ThemeBuild", "The font %1 at %2 points is too large to store its characters.")
                             .arg(text->font.family())
                             .arg(text->font.pointSize());
                return false;
            }
            glyphs.append({key, character, bitmap});
        }
    }
    return true;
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
        if (!run.name.isEmpty() && (run.files.isEmpty() || !QFileInfo(run.files.first()).isFile()))
            image.missingPictures << run.name;
        AssetEntry asset{run.name, {data.nextAddress()}, {}, {}};
        for (const QString &file : run.files) {
            if (!QFileInfo(file).isFile())
                break; // a single picture that is missing: its records get address 0
            quint16 width = 0;
            quint16 height = 0;
            QString reason;
            const QByteArray pixels = imageToRgb565(file, width, height, &reason);
            if (pixels.isEmpty())
                return refusePicture(file, reason);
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
        const TextBitmap bitmap = renderTextGray(text->font, text->text);
        if (!fitsRecord(bitmap)) {
            image.error = QCoreApplication::translate("ThemeBuild", "The text \"%1\" in %2 at %3 points is too large for the display.")
                              .arg(text->text, text->font.family())
                              .arg(text->font.pointSize());
            return image;
        }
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
    QList<GlyphRecord> numberGlyphs;
    QList<GlyphRecord> dateTimeGlyphs;
    if (!renderGlyphs<NumberRecord>(records, numberSet, numberGlyphs, &image.error)
        || !renderGlyphs<DateTimeRecord>(records, dateTimeSet, dateTimeGlyphs, &image.error))
        return image;
    QList<PlacedGlyph> placedNumbers;
    QList<PlacedGlyph> placedDateTimes;
    placeGlyphs(numberGlyphs, data, placedNumbers);
    placeGlyphs(dateTimeGlyphs, data, placedDateTimes);

    for (const DeviceRecord &record : records) {
        if (const auto *dateTime = std::get_if<DateTimeRecord>(&record)) {
            const QString key = fontKey(dateTime->font);
            assets.append(glyphSetAsset(key + QStringLiteral("DateTime"), key, dateTimeSet, placedDateTimes));
        } else if (const auto *number = std::get_if<NumberRecord>(&record)) {
            const QString key = fontKey(number->font);
            assets.append(glyphSetAsset(key + QStringLiteral("Number"), key, numberSet, placedNumbers));
        }
    }

    if (data.overflowed()) {
        image.error = QCoreApplication::translate("ThemeBuild", "The theme's pictures and texts need more than %1 MiB.")
                          .arg(DataBlock::maxSize / (1024 * 1024));
        return image;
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
    return text.isEmpty() || fitsRecord(renderTextGray(font, text));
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
