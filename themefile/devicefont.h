#ifndef CORVANE_DEVICEFONT_H
#define CORVANE_DEVICEFONT_H

#include <QFont>
#include <QTextOption>

// The display cannot render fonts: every text it shows is drawn on the PC
// from a theme's font at 96 dots per inch, so that a point is 96/72 of the
// display's pixels whatever the PC's screen (its font dpi, its scale factor).
// The build draws texts so, and the canvas shows them at that size.
class DeviceFont
{
public:
    DeviceFont() = delete;

    // The resolution at which the display's texts are drawn.
    static constexpr qreal dotsPerInch = 96.0;

    // font, set up to draw as the display's texts are drawn: light hinting
    // and grey antialiasing whatever the desktop asks (a scale factor turns
    // hinting off, a font setting may ask for coloured subpixels). A font
    // configuration that turns antialiasing off altogether still does so:
    // Qt lets fontconfig have the last word there.
    static QFont drawing(const QFont &font);

    // drawing(font), sized so that on a paint device of dpi dots per inch
    // its texts take the pixels they take on the display. A font sized in
    // pixels keeps its size.
    static QFont shownAt(const QFont &font, qreal dpi);

    // How a line of a text is laid out wherever it is drawn for the display
    // or shown as it will look there: on one line, left to right, a tab
    // reaching to the next tab stop (every 80 pixels).
    static QTextOption lineOption();
};

#endif
