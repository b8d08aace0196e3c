#ifndef CORVANE_IMAGEDATA_H
#define CORVANE_IMAGEDATA_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Pixel data as the display draws it, and the frames of picture sequences.
//
// Image data: for files whose suffix is "png" (any case) an alpha plane of one
// byte a pixel, then always the colour plane of RGB565 values, low byte first;
// both row by row from the top, left to right, without padding.
//
// What a picture sequence is, and which frames it holds, is PictureSequence's
// (themefile/): the designer copies sequences by the same definition.

// Converts the picture at path (already expanded) into image data and sets
// width and height. A missing or undecodable file, anything but a regular
// file, or a picture wider or taller than 65535 or of more than
// PictureFile::maxPixels pixels gives empty data, a size of 0 x 0 and *error
// (when given) saying why.
QByteArray imageToRgb565(const QString &path, quint16 &width, quint16 &height,
                         QString *error = nullptr);

// True when imageToRgb565 gives the picture at path an alpha plane (its
// records carry the png flag).
bool storesAlpha(const QString &path);

// The number of bytes imageToRgb565 gives the picture at path, from the size
// the file's header tells without decoding it; -1 when it tells none.
qint64 rgb565Size(const QString &path);

// The RGB565 value of an 0xRRGGBB colour.
quint16 rgb565(quint32 rgb);

// Frame count of the picture stored as path ("./" paths expand against
// themeFolder): 1 for a single picture, else the length of its sequence (0
// when frame 0 is unusable).
int imageFrameCount(const QString &path, const QString &themeFolder);
int imageFrameCount(const QString &path);

// The files of the picture stored as path: the path itself, unchanged, for a
// single picture; else the frames of its sequence in stored form (empty when
// frame 0 is unusable).
QStringList imageSequenceFiles(const QString &path, const QString &themeFolder);
QStringList imageSequenceFiles(const QString &path);

#endif
