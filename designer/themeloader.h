#ifndef CORVANE_THEMELOADER_H
#define CORVANE_THEMELOADER_H

#include <QDomDocument>
#include <QList>
#include <QSize>
#include <QString>

class Canvas;
class QWidget;

// Reads theme documents and puts them on a canvas: the designer opens
// themes through it, the main window's preview draws them through it.
class ThemeLoader
{
public:
    // Reads the theme file at path (see ThemeFile::read). A file that cannot
    // be used gives false, an empty document and *error (when given) saying
    // why; *fingerprint (when given) is that of the content read.
    static bool read(const QString &path, QDomDocument &document, QString *error = nullptr,
                     QByteArray *fingerprint = nullptr);

    // Restores canvas from the document's first "widgetParent" record of
    // type 1 (ThemeFile::canvasRecord) and
    // creates an element on it for each "widget" record, in document order.
    // Elements are restored with their stored names and numbers; preview
    // gives transparent texts a translucent background and shows the theme
    // as stored. Every element stands on the canvas itself, whatever parent
    // its record names. For editing, an element that shows nothing on the
    // screen the theme stores is brought where it can be selected
    // (ThemeRecord::openedGeometry), and one whose id the display would take
    // for that of an element before it gets a free one, as
    // ThemeFile::openingChanges tells.
    static void load(Canvas *canvas, const QDomDocument &document, bool preview);

private:
    static void makeEditable(Canvas *canvas, const QList<QWidget *> &elements, const QSize &screen);
};

#endif
