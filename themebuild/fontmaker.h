#ifndef CORVANE_FONTMAKER_H
#define CORVANE_FONTMAKER_H

#include <QByteArray>
#include <QFont>
#include <QString>

// A text rendered for the display: one ink byte a pixel (0 background, 255
// fully covered), rows top to bottom, left to right, no padding.
struct TextBitmap
{
    int width = 0;
    int height = 0;
    QByteArray bytes;
    bool tooLarge = false; // measured beyond what is drawn: width 0, no bytes
};

// Renders texts into grey bitmaps from the PC's fonts.
//
// The bitmap takes the size the font measures at the given resolution: the
// widest line's advance by the lines' height. The text itself is drawn at the
// point size that gives it its 96-dpi pixel size, so glyphs look the same on
// the display whatever the PC's screen resolution. A line break ("\n", or the
// stored two characters backslash and "n") starts a new line. A bitmap of more
// than 16 Mi pixels is not drawn: it comes back too large, with width 0 and no
// bytes.
class FontMaker
{
public:
    FontMaker() = delete;

    // Renders at the logical resolution of the primary screen (96 without one).
    static void renderTextLattice(const QString &text, const QFont &font, TextBitmap &out);
    static void renderTextLattice(const QString &text, const QFont &font, TextBitmap &out,
                                  qreal logicalDpi);

    // The primary screen's logical dots per inch, or 96 without a screen.
    static qreal screenLogicalDpi();
};

// Renders text in font at the screen's resolution.
TextBitmap renderTextGray(const QFont &font, const QString &text);

#endif
