#ifndef CORVANE_ELEMENTPICTURE_H
#define CORVANE_ELEMENTPICTURE_H

#include <QImage>
#include <QString>

// A picture chosen for an element (an image element's picture, a progress
// bar's background or foreground). Pictures live in the open theme's
// "images" folder: a file from elsewhere is copied there and the element
// stores the "./images/<name>" form.
struct ElementPicture
{
    enum class Outcome {
        Cleared,   // an empty path: the element drops its picture
        Missing,   // names no file: the element keeps what it had
        Adopted    // a file, now in the theme: storedPath and image are set
    };

    Outcome outcome = Outcome::Cleared;
    QString storedPath;
    QImage image;          // null when the file does not decode as a picture

    // Finds path (stored "./" form or absolute), copies it into the theme
    // when it lies elsewhere, and loads it.
    static ElementPicture adopt(const QString &path);
};

#endif
