#ifndef CORVANE_PICTUREFILE_H
#define CORVANE_PICTUREFILE_H

#include "themerecord.h"

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

// Every picture a user, a theme or the settings name is read through here:
// element pictures, the canvas background, the startup picture, the preview
// and the build. Only regular files are opened: a fifo, a device or a folder
// in a picture's place counts as unreadable (opening a fifo waits for a
// writer without end). The size is taken from the file's header before
// anything is decoded, so a picture far beyond what a display shows never
// takes its gigabyte of memory.
class PictureFile
{
    Q_DECLARE_TR_FUNCTIONS(PictureFile)

public:
    PictureFile() = delete;

    // The largest side of a picture on the canvas: the canvas's own limit.
    static constexpr int maxSide = ThemeRecord::maxCanvasSide;
    // No picture of more pixels is decoded, whatever side limit applies.
    static constexpr qint64 maxPixels = qint64(maxSide) * maxSide;

    // The picture's size as the file's header gives it, without decoding;
    // an invalid size for anything but a regular file holding a picture.
    static QSize size(const QString &path);
    // True when size() gives a picture of at most sideLimit pixels on a side
    // and maxPixels in all: one that may be handed to code that loads it on
    // its own (a style sheet's url()).
    static bool fitsLimits(const QString &path, int sideLimit = maxSide);
    // size() of a picture that fitsLimits(); an invalid size otherwise. The
    // header is read once.
    static QSize sizeWithinLimits(const QString &path, int sideLimit = maxSide);

    // Reads the picture at path when it is a regular file whose picture is
    // at most sideLimit pixels on a side and maxPixels in all. Otherwise a
    // null image, and *reason (when given) says why, as words that follow a
    // file name: "the file does not exist".
    static QImage read(const QString &path, QString *reason = nullptr, int sideLimit = maxSide);
};

#endif
