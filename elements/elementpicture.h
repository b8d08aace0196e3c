#ifndef CORVANE_ELEMENTPICTURE_H
#define CORVANE_ELEMENTPICTURE_H

#include <QCoreApplication>
#include <QImage>
#include <QString>

class QWidget;

// A picture chosen for an element (an image element's picture, a progress
// bar's background or foreground, the canvas background). Pictures live in
// the open theme's "images" folder: a file from elsewhere is copied there and
// the element stores the "./images/<name>" form.
struct ElementPicture
{
    Q_DECLARE_TR_FUNCTIONS(ElementPicture)

public:
    enum class Outcome {
        Cleared,   // an empty path: the element drops its picture
        Missing,   // names no file: the element keeps what it had
        Refused,   // no regular file, does not decode, is larger than
                   // PictureFile::maxSide on a side, or cannot be copied
                   // into the theme: the element keeps what it had;
                   // problem says why
        Adopted    // a picture, now in the theme: storedPath and image are set
    };

    Outcome outcome = Outcome::Cleared;
    QString storedPath;
    QImage image;
    QString problem; // file and reason, for Missing and Refused

    // Finds path (stored "./" form or absolute), checks its size and that it
    // decodes, copies it into the theme when it lies elsewhere, and loads it.
    static ElementPicture adopt(const QString &path);

    // The file a stored picture path names, absolute and clean: what a
    // canvas watches and names in DisplayElement::pictureFileChanged.
    static QString fileOf(const QString &storedPath);
    // Asks the canvas element stands on to watch the picture at storedPath
    // (none for an empty path or off a canvas).
    static void watch(QWidget *element, const QString &storedPath);

    // Tells the user, through the canvas that element stands on, why its
    // picture was not taken (Missing, Refused), or that an adopted picture
    // is larger than the canvas. Nothing for other outcomes or off a canvas.
    void report(QWidget *element) const;
};

#endif
