#ifndef CORVANE_THEMESETTINGS_H
#define CORVANE_THEMESETTINGS_H

#include <QColor>
#include <QString>

// The startup picture of a theme, kept in group "StartupPic" of the theme
// folder's "config.ini": the picture, its total time and frame delay in
// milliseconds, and the colour around it. folder has no trailing "/".

// Writes the four keys (other groups stay). Returns false when the file could
// not be written.
bool saveStartupPicConfig(const QString &folder, const QString &path, quint16 totalMs,
                          quint16 delayMs, const QColor &bgColor);

// Reads the four keys. Missing keys give an empty path, 0, 0 and opaque black;
// times beyond 65535 read as 65535; the colour is always opaque.
void loadStartupPicConfig(const QString &folder, QString &path, quint16 &totalMs,
                          quint16 &delayMs, QColor &bgColor);

#endif
