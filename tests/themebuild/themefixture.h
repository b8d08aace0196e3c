/*
 * Builds theme XML documents one element at a time and writes them enciphered, or writes plain
 * one-colour pictures, for the theme build tests. Each ...Xml helper returns one XML fragment.
 * themeDocument wraps a list of fragments in a ui root, writeTheme hands that to writeCipherFile,
 * and writeThemeFolder puts a canvas in front and lays out the theme_<name>/<name>.ui path.
 * readTheme reverses writeTheme through readCipherFile. loadTestFont should run before any text is
 * measured, so that testFamily names a font that is actually present.
 */
#ifndef CORVANE_THEMEFIXTURE_H
#define CORVANE_THEMEFIXTURE_H

// Theme documents and pictures written by the tests, in the form the
// designer saves them.

#include "devicerecord.h"
#include "themecipher.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QStringList>

namespace fixture {

// The family every text helper defaults to; it only matches a real font once loadTestFont has
// added the file at its fixed path.
inline const QString testFamily = QStringLiteral("DejaVu Sans");

// Loads DejaVu Sans so that text bitmaps do not depend on the machine.
inline bool loadTestFont()
{
    // addApplicationFont returns a font id, or -1 when the file is missing or cannot be loaded, so
    // any id of 0 or more counts as loaded.
    return QFontDatabase::addApplicationFont(
               QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) >= 0;
}

// The application font in the test family, as a theme's text asks for it.
inline QFont testFont(int pointSize, bool bold = false)
{
    // Starts from the application font, so everything except family, size and weight stays as the
    // application has set it.
    QFont font = QGuiApplication::font();
    font.setFamily(testFamily);
    font.setPointSize(pointSize);
    // 50 and 75 are Qt's normal and bold weights on its 0 to 99 weight scale.
    font.setWeight(bold ? 75 : 50);
    return font;
}

// A 64-byte header record from its fields in hex, zero-padded.
inline QByteArray recordBytes(const QString &hexFields)
{
    // fromHex skips characters that are not hex digits, so the spaces between fields only aid
    // reading: "01e0 0140" gives four bytes.
    const QByteArray bytes = QByteArray::fromHex(hexFields.toLatin1());
    // Pads with zeros up to deviceRecordSize, so a row need only spell out the bytes up to its
    // last non-zero field.
    return bytes + QByteArray(deviceRecordSize - bytes.size(), '\0');
}

// The geometry block shared by the canvas and every element; the numbers are written as given,
// negatives included.
inline QString geometryXml(int x, int y, int width, int height)
{
    return QStringLiteral("<geometry><x>%1</x><y>%2</y><width>%3</width><height>%4</height></geometry>")
        .arg(x).arg(y).arg(width).arg(height);
}

// The opening tag of an element, always parented to the background canvas; each caller appends the
// body and the closing widget tag.
inline QString head(int type, int globalId, const QString &name)
{
    return QStringLiteral("<widget objectName=\"%1\" parentName=\"background\" type=\"%2\" globalID=\"%3\" sameTypeID=\"0\">")
        .arg(name).arg(type).arg(globalId);
}

// Only the text is HTML-escaped; family and colour go in as given, and italic is always written as
// 0.
inline QString fontXml(const QString &text, const QString &family, int size, bool bold,
                       const QString &colour)
{
    return QStringLiteral("<font><text>%1</text><fontName>%2</fontName><fontColor>%3</fontColor>"
                          "<fontSize>%4</fontSize><bold>%5</bold><italic>0</italic></font>")
        .arg(text.toHtmlEscaped(), family, colour).arg(size).arg(bold ? 1 : 0);
}

// The canvas is a widgetParent rather than a widget and always sits at 0,0; the image path and
// delay are written even when a colour background is chosen.
inline QString canvasXml(int width, int height, int backgroundType, const QString &colour,
                         const QString &imagePath = QString(), int delay = 0)
{
    return QStringLiteral("<widgetParent objectName=\"background\" type=\"1\">") + geometryXml(0, 0, width, height)
        + QStringLiteral("<backgroundType>%1</backgroundType><backgroundColor>%2</backgroundColor>"
                         "<backgroundImagePath>%3</backgroundImagePath><imageDelay>%4</imageDelay></widgetParent>")
              .arg(backgroundType).arg(colour, imagePath).arg(delay);
}

// A type-2 element with a fixed 80 x 30 size, named after its globalID; only position, text, font
// and colour vary.
inline QString textXml(int globalId, int x, int y, const QString &text, const QString &family = testFamily,
                       int size = 12, const QString &colour = QStringLiteral("ffffffff"), bool bold = false)
{
    return head(2, globalId, QStringLiteral("StaticText %1").arg(globalId)) + geometryXml(x, y, 80, 30)
        + QStringLiteral("<isHide>0</isHide>") + fontXml(text, family, size, bold, colour)
        + QStringLiteral("<characterSet>0</characterSet><isTransparent>1</isTransparent>"
                         "<isAutoLineBreak>0</isAutoLineBreak><backgroundColor>ffffffff</backgroundColor>"
                         "<hAlign>0</hAlign><vAlign>0</vAlign><isEnable>1</isEnable></widget>");
}

// A type-5 element whose font text is always 42; fastSensor and div1024 fill its sensor block, and
// div1024 sets the isDiv1204 tag.
inline QString numberXml(int globalId, int x, int y, const QString &family = testFamily, int size = 12,
                         bool bold = false, int fastSensor = 1, const QString &colour = QStringLiteral("ffffffff"),
                         int hAlign = 0, bool div1024 = false)
{
    return head(5, globalId, QStringLiteral("Number %1").arg(globalId)) + geometryXml(x, y, 80, 30)
        + QStringLiteral("<isHide>0</isHide>") + fontXml(QStringLiteral("42"), family, size, bold, colour)
        + QStringLiteral("<characterSet>0</characterSet><isTransparent>1</isTransparent>"
                         "<isAutoLineBreak>0</isAutoLineBreak><backgroundColor>ffffffff</backgroundColor>"
                         "<hAlign>%1</hAlign><vAlign>0</vAlign><isEnable>1</isEnable>"
                         "<sensor><fastSensor>%2</fastSensor><sensorTypeName>Usage</sensorTypeName>"
                         "<sensorName>CPU</sensorName><readingName>Total</readingName>"
                         "<isDiv1204>%3</isDiv1204></sensor></widget>")
              .arg(hAlign).arg(fastSensor).arg(div1024 ? 1 : 0);
}

// The colour is written twice, inside the font block and again after it; the format is
// HTML-escaped because it may hold characters such as & or <.
inline QString dateTimeXml(int globalId, int x, int y, const QString &format,
                           const QString &family = testFamily, int size = 12,
                           const QString &colour = QStringLiteral("ffffffff"), int hAlign = 0)
{
    return head(6, globalId, QStringLiteral("DateTime %1").arg(globalId)) + geometryXml(x, y, 160, 30)
        + QStringLiteral("<isEnable>1</isEnable><isHide>0</isHide>")
        + fontXml(QStringLiteral("2026-01-01"), family, size, false, colour)
        + QStringLiteral("<fontColor>%1</fontColor><backgroundColor>ffffffff</backgroundColor>"
                         "<isTransparent>1</isTransparent><dateTimeFormat>%2</dateTimeFormat>"
                         "<hAlign>%3</hAlign><vAlign>0</vAlign></widget>")
              .arg(colour, format.toHtmlEscaped()).arg(hAlign);
}

// The picture path goes in unescaped; the tests pass relative paths such as ./images/pic.png.
inline QString imageXml(int globalId, int x, int y, int width, int height, const QString &path,
                        int delay = 0)
{
    return head(4, globalId, QStringLiteral("Image %1").arg(globalId)) + geometryXml(x, y, width, height)
        + QStringLiteral("<isHide>0</isHide><imagePath>%1</imagePath><isEnable>1</isEnable>"
                         "<imageDelay>%2</imageDelay></widget>")
              .arg(path).arg(delay);
}

// Colours are fixed and the sensor names are empty tags; the tests use showType 0 for a bar drawn
// in colours and 1 for one drawn from pictures.
inline QString progressBarXml(int globalId, int x, int y, int width, int height, int showType,
                              const QString &bgImage = QString(), const QString &fgImage = QString(),
                              int fastSensor = 2)
{
    return head(3, globalId, QStringLiteral("ProgressBar %1").arg(globalId)) + geometryXml(x, y, width, height)
        + QStringLiteral("<isHide>0</isHide><style><showType>%1</showType><bgColor>ffe6e6e6</bgColor>"
                         "<fgColor>ff06b025</fgColor><frameColor>ffbcbcbc</frameColor>"
                         "<bgImagePath>%2</bgImagePath><fgImagePath>%3</fgImagePath></style>"
                         "<sensor><fastSensor>%4</fastSensor><sensorTypeName/><sensorName/>"
                         "<readingName/></sensor></widget>")
              .arg(showType).arg(bgImage, fgImage).arg(fastSensor);
}

// Joins the fragments one per line inside the ui root, as UTF-8 after an XML declaration.
inline QByteArray themeDocument(const QStringList &nodes)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui>\n")
        + nodes.join(QLatin1Char('\n')).toUtf8() + QByteArray("\n</ui>\n");
}

// Writes the enciphered theme document; false when it could not be written.
inline bool writeTheme(const QString &path, const QStringList &nodes)
{
    QByteArray document = themeDocument(nodes);
    return writeCipherFile(path, document);
}

// Writes folder/theme_<name>/<name>.ui: a 320 x 240 canvas of one colour
// and the given element records. The path, or empty when it failed.
inline QString writeThemeFolder(const QString &folder, const QString &name,
                                const QStringList &elements = {})
{
    // Both %1 take the name: folder /tmp/t and name dark give /tmp/t/theme_dark/dark.ui.
    const QString path = folder + QStringLiteral("/theme_%1/%1.ui").arg(name);
    // Creates the theme_<name> folder first; mkpath's result is not checked, so a failure only
    // shows as a failed write.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The canvas always comes first, ahead of the caller's elements.
    return writeTheme(path, QStringList{canvasXml(320, 240, 0, QStringLiteral("ff102030"))} + elements)
        ? path
        : QString();
}

// The deciphered theme document at path; "<unreadable>" when it cannot be read.
inline QByteArray readTheme(const QString &path)
{
    QByteArray plain;
    // Returns a marker instead of an empty array, so a comparison with expected content fails
    // plainly rather than matching an empty document.
    return readCipherFile(path, plain) ? plain : QByteArray("<unreadable>");
}

// A picture of one colour, in the format its suffix names.
inline bool writePicture(const QString &path, const QSize &size, const QColor &colour)
{
    // Creates any missing folders, such as images/, before saving.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // ARGB32 keeps the colour's alpha.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    // QImage::save picks the format from the suffix and returns false for a suffix it does not
    // know.
    return image.save(path);
}

} // namespace fixture

#endif
