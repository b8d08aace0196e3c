#ifndef CORVANE_FONTMAKER_H
#define CORVANE_FONTMAKER_H

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>

// A text rendered for the display: one ink byte a pixel (0 background, 255
// fully covered), rows top to bottom, left to right, no padding.
struct TextBitmap
{
    int width = 0;
    int height = 0;
    QByteArray bytes;
};

// Renders texts into grey bitmaps from the PC's fonts, in the display's
// pixels (DeviceFont): the same theme gives the same bitmaps on every
// desktop.
//
// The bitmap takes the size the font measures: the widest line's advance by
// the lines' height. A line break ("\n", or the stored two characters
// backslash and "n") starts a new line.
class FontMaker
{
public:
    FontMaker() = delete;

    // The size of the bitmap of text in font, measured without drawing it:
    // callers bound what they have drawn by it. An empty text has width 0
    // and the height of one line.
    static QSize measure(const QString &text, const QFont &font);

    // Draws text in font into out. A bitmap whose pixels cannot be had
    // (no memory for them) comes back with width and height 0.
    static void renderTextLattice(const QString &text, const QFont &font, TextBitmap &out);
};

// Renders text in font.
TextBitmap renderTextGray(const QFont &font, const QString &text);

#endif
