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
// A picture whose base name (up to its first dot) ends in "0" is frame 0 of a
// sequence: bg0.png, bg1.png, ... beside it. The sequence runs while the next
// frame exists, decodes and has frame 0's size, and holds at most
// maxSequenceFrames frames, so its length fits the device's one-byte count.

constexpr int maxSequenceFrames = 255;

// Converts the picture at path (already expanded) into image data and sets
// width and height. A missing or undecodable file, or one wider or taller than
// 65535 or of more than 16 Mi pixels, gives empty data, a size of 0 x 0 and
// *error (when given) saying why.
QByteArray imageToRgb565(const QString &path, quint16 &width, quint16 &height,
                         QString *error = nullptr);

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
