#ifndef CORVANE_DEVICERECORD_H
#define CORVANE_DEVICERECORD_H

#include <QByteArray>
#include <QDomNode>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// What the theme build makes of each element of a saved theme, of its
// background and of its startup picture: one record per kind, holding the
// values read from the saved node, and from it one 64-byte record of the
// img.dat header (byte 0 = 0x80 + the kind's code). Each kind's header layout
// lives in one encoder beside its fields, so builders and encoder read the
// same names.
//
// Values are held as their device fields: coordinates and sizes as 16 bits (a
// negative coordinate as its two's complement, anything beyond the field
// saturated), colours as 0xRRGGBB with the alpha on its own, texts and paths
// as stored in the theme. An element's number is (globalID & 255) + 1, 1 to
// 256; the header keeps its low byte.

// Position and size of an element.
struct RecordGeometry
{
    quint16 x = 0;
    quint16 y = 0;
    quint16 width = 0;
    quint16 height = 0;
};

struct BackgroundRecord
{
    static constexpr int code = 1;
    quint16 width = 0;
    quint16 height = 0;
    bool colourOnly = false; // backgroundType 0: the colour, no picture stored
    quint32 colour = 0;
    QString imagePath;       // a sequence names its first frame
    quint8 frameCount = 0;
    quint16 frameDelay = 0;
};

struct ImageRecord
{
    static constexpr int code = 4;
    int number = 0;
    RecordGeometry geometry;
    QString imagePath;
    quint8 frameCount = 0;
    quint16 frameDelay = 0;
};

struct ProgressBarRecord
{
    static constexpr int code = 11;
    int number = 0;
    quint8 sensor = 0;       // the fast-sensor key
    RecordGeometry geometry;
    bool colourStyle = false; // showType 0: drawn in colours, no pictures
    quint32 backgroundColour = 0;
    quint32 foregroundColour = 0;
    quint32 frameColour = 0;
    QString backgroundImagePath;
    QString foregroundImagePath;
};

struct DateTimeRecord
{
    static constexpr int code = 14;
    int number = 0;
    RecordGeometry geometry;
    QFont font;
    quint8 hAlign = 0;
    quint32 colour = 0;
    quint8 alpha = 0;
    QString format;          // each stored backslash-"n" made a line feed
};

struct NumberRecord
{
    static constexpr int code = 18;
    int number = 0;
    quint8 sensor = 0;
    RecordGeometry geometry;
    QFont font;
    quint8 hAlign = 0;
    quint32 colour = 0;
    bool divide1024 = false;
    quint8 alpha = 0;
};

struct StaticTextRecord
{
    static constexpr int code = 19;
    int number = 0;
    RecordGeometry geometry; // the device takes the bitmap's size instead
    QFont font;
    quint32 colour = 0;
    QString text;
    quint8 alpha = 0;
};

struct StartupPictureRecord
{
    static constexpr int code = 20;
    quint16 width = 0;
    quint16 height = 0;
    QString imagePath;
    quint8 frameCount = 0;
    quint16 totalMs = 0;
    quint16 frameDelay = 0;
    quint32 backgroundColour = 0; // 0xAARRGGBB, alpha 255
};

using DeviceRecord = std::variant<BackgroundRecord, ImageRecord, ProgressBarRecord, DateTimeRecord,
                                  NumberRecord, StaticTextRecord, StartupPictureRecord>;

constexpr int deviceRecordSize = 64;

// One placed piece of the data block: an image or a text (one address, width
// and height) or a glyph set (one per character of its set). Addresses are
// absolute file offsets.
struct AssetEntry
{
    QString name;
    QList<quint32> addresses;
    QList<quint16> widths;
    QList<quint16> heights;
};
using AssetList = QList<AssetEntry>;

// The characters of the number and date-time glyph sets, in stored order.
QStringList numberCharacterSet();
QStringList dateTimeCharacterSet();

// The key under which a font's glyphs are stored: family then point size.
QString fontKey(const QFont &font);

// Builders, each reading one saved node (paths in it expand against
// themeFolder, which ends in "/").
BackgroundRecord canvasParamsFromXml(const QDomNode &node, const QString &themeFolder);
StaticTextRecord textParamsFromXml(const QDomNode &node);
ProgressBarRecord progressBarParamsFromXml(const QDomNode &node);
ImageRecord imageParamsFromXml(const QDomNode &node, const QString &themeFolder);
NumberRecord numberParamsFromXml(const QDomNode &node);
DateTimeRecord dateTimeParamsFromXml(const QDomNode &node);

// The startup picture of the theme in themeFolder; none when its picture
// file does not exist, which then goes to *missingPicture (as the settings
// name it) when given.
std::optional<StartupPictureRecord> startupPictureParams(const QString &themeFolder,
                                                         QString *missingPicture = nullptr);

// The header record of a device record, its assets looked up by name in
// assets (the first match; none gives zeros). A background, image or startup
// picture whose pixels are stored gives the size of those pixels, so that the
// display reads them as they are even where the picture file changed since
// the theme was saved.
QByteArray encodeDeviceRecord(const DeviceRecord &record, const AssetList &assets);

#endif
