#ifndef CORVANE_THEMEPREVIEW_H
#define CORVANE_THEMEPREVIEW_H

#include <QPixmap>
#include <QSize>
#include <QString>

// The picture of a theme as the display shows it: its background (colour or
// picture) with every element drawn over it. The theme is laid out on a
// preview canvas that lives only for the drawing; the open theme's folder is
// borrowed for it and given back. It is painted at the size it is shown at,
// and each text only as far as it shows in its box, so that a theme at the
// limits of what a theme may hold costs the window little more than any
// other.
class ThemePreview
{
public:
    // At the theme's own size, at the application's device pixel ratio (the
    // highest of its screens'). A null pixmap when the theme cannot be read;
    // *error (when given) says why. A background picture that cannot be
    // shown leaves the background black under the elements (the display
    // gets none either), and *error says why.
    static QPixmap render(const QString &themeFile, QString *error = nullptr);
    // Scaled into size, keeping its aspect ratio.
    static QPixmap render(const QString &themeFile, QSize size, QString *error = nullptr);
};

#endif
