#ifndef CORVANE_THEMEBUILD_H
#define CORVANE_THEMEBUILD_H

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

// Builds a saved theme into the device image file "img.dat": a 4096-byte
// header of 64-byte records (record 0, the startup picture's, the
// background's, then one per element in document order, hidden ones (isHide)
// left out), then a data block of
// images, static-text bitmaps, number glyphs and date-time glyphs, back to
// back. Header fields address the data block by absolute file offset.
//
// Stored "./" picture paths resolve against the folder of the theme being
// built, whichever theme is open elsewhere. A picture sequence is stored as
// one run of its frames, even where one frame is also named alone.
//
// A build that cannot give a correct image fails with a reason: a theme file
// that is missing, cannot be read or deciphered to a theme document with its
// background, a display direction outside 0..3, more records than the header
// holds, a picture, text or glyph font too large to store, or pictures and
// bitmaps that together pass the display's image area (the build stops
// before it decodes or draws the one that would pass it). A missing
// picture file only leaves address 0 in the records that name it (a missing
// startup picture leaves its record out), and settings that cannot be read
// only leave the startup picture out; both are named in the result.

constexpr int themeImageHeaderSize = 4096;
constexpr int themeImageMaxRecords = 63; // besides record 0
// The device's image area: a larger image file is never downloaded.
constexpr qint64 themeImageMaxFileSize = 0x3FF000;

// The result of building a theme in memory.
struct ThemeImage
{
    QByteArray bytes;   // the whole file; empty when it could not be built
    QString error;      // why it could not be built (empty when it could)
    // What the image is built without: the pictures the theme names that
    // are not there (as stored), and a line for the startup picture when the
    // theme folder's config.ini, which names it, is there but cannot be read.
    QStringList missingPictures;

    bool isValid() const { return error.isEmpty(); }
};

// Builds the image of the theme document at themeFilePath for a display
// turned by displayDirection (0..3: 0, 90, 180 and 270 degrees).
ThemeImage buildThemeImage(const QString &themeFilePath, int displayDirection);

// Builds the theme and writes the image to imageFile atomically. When the
// image cannot be built or written, no stale image is left behind at
// imageFile, *error (when given) says why and false is returned. The
// pictures built without go to *missingPictures (when given).
bool writeThemeImage(const QString &themeFilePath, const QString &imageFile,
                     int displayDirection, QString *error = nullptr,
                     QStringList *missingPictures = nullptr);

// True when text in font renders within what a device record can describe
// and the display's image area holds; the build refuses a static text that
// does not. Measured, not drawn. An empty text fits.
bool textFitsDisplay(const QFont &font, const QString &text);

// The image file the program downloads: "img.dat" in the program's folder.
QString themeImageFile();

// Builds the theme into themeImageFile() with the display direction the
// program holds (displayDirection() of the settings). buildFolder does not
// change where the image goes; callers pass the folder they work in.
bool buildTheme(const QString &themeFilePath, const QString &buildFolder,
                QString *error = nullptr, QStringList *missingPictures = nullptr);

#endif
