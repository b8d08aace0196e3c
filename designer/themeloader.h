#ifndef CORVANE_THEMELOADER_H
#define CORVANE_THEMELOADER_H

#include <QDomDocument>
#include <QString>

class Canvas;

// Reads theme documents and puts them on a canvas: the designer opens
// themes through it, the main window's preview draws them through it.
class ThemeLoader
{
public:
    // Reads the theme file at path (see ThemeFile::read). A file that cannot
    // be used gives false, an empty document and *error (when given) saying
    // why.
    static bool read(const QString &path, QDomDocument &document, QString *error = nullptr);

    // Restores canvas from the document's "widgetParent" record (type 1) and
    // creates an element on it for each "widget" record, in document order.
    // Elements are restored with their stored names and numbers; preview
    // gives transparent texts a translucent background. Every element stands
    // on the canvas itself, whatever parent its record names.
    static void load(Canvas *canvas, const QDomDocument &document, bool preview);
};

#endif
