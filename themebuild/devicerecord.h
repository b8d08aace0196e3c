#ifndef CORVANE_DEVICERECORD_H
#define CORVANE_DEVICERECORD_H

#include <QByteArray>
#include <QDomNode>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// What the theme build makes of each element of a saved theme, of its
// background and of its startup picture: a flat list of values whose item 0
// is the record code, and from it one 64-byte record of the img.dat header.
//
// Codes: 1 background, 4 image, 11 progress bar, 14 date-time, 18 number,
// 19 static text, 20 startup picture. Item 1 of an element is
// (globalID & 255) + 1. Coordinates and sizes are held as their 16-bit
// device values: a negative coordinate as its two's complement, anything
// beyond the 16-bit range saturated. Colours are 0xRRGGBB with the alpha as
// an item of its own; texts and paths stand as stored in the theme.
using DeviceRecord = QVariantList;

enum DeviceRecordCode {
    BackgroundRecord = 1,
    ImageRecord = 4,
    ProgressBarRecord = 11,
    DateTimeRecord = 14,
    NumberRecord = 18,
    StaticTextRecord = 19,
    StartupPictureRecord = 20,
};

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
DeviceRecord canvasParamsFromXml(const QDomNode &node, const QString &themeFolder);
DeviceRecord textParamsFromXml(const QDomNode &node);
DeviceRecord progressBarParamsFromXml(const QDomNode &node);
DeviceRecord imageParamsFromXml(const QDomNode &node, const QString &themeFolder);
DeviceRecord numberParamsFromXml(const QDomNode &node);
DeviceRecord dateTimeParamsFromXml(const QDomNode &node);

// The startup picture of the theme in themeFolder, or an empty record when
// its picture file does not exist.
DeviceRecord startupPictureParams(const QString &themeFolder);

// The 19 format bytes of a date-time record.
QByteArray encodeDateTimeFormat(const QString &format);

// The header record of a device record, its assets looked up by name in
// assets (the first match; none gives zeros). Empty for an unknown code.
QByteArray encodeDeviceRecord(const DeviceRecord &record, const AssetList &assets);

#endif
