#ifndef CORVANE_THEMEPREVIEW_H
#define CORVANE_THEMEPREVIEW_H

#include <QPixmap>
#include <QSize>
#include <QString>

// The picture of a theme as the display shows it: its background (colour or
// picture) with every element drawn over it, at the theme's own size. The
// theme is laid out on a preview canvas that lives only for the drawing;
// the open theme's folder is borrowed for it and given back.
class ThemePreview
{
public:
    // A null pixmap when the theme cannot be read; *error (when given) says why.
    static QPixmap render(const QString &themeFile, QString *error = nullptr);
    // The picture scaled into size, keeping its aspect ratio.
    static QPixmap render(const QString &themeFile, QSize size, QString *error = nullptr);
};

#endif
