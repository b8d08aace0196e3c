#ifndef CORVANE_ELEMENTSUPPORT_H
#define CORVANE_ELEMENTSUPPORT_H

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVariant>

class QObject;
class QWidget;

// Small routines shared by the display elements, the canvas, the designer and
// the theme build.

// The folder of the theme that is open, ending in "/"; empty until a theme is
// opened. Stored picture paths that begin with "./" are relative to it.
extern QString currentThemeFolder;

// Reads a Q_PROPERTY by name; a name the object does not declare gives an
// invalid QVariant.
QVariant widgetPropertyValue(QObject *object, const QString &name);

// The canvas (the widget named "background") that holds widget, climbing from
// widget itself; null when there is none.
QWidget *findCanvasOf(QObject *widget);

// Lets the widget's canvas announce it as the selected widget, so that its
// property page is built afresh. Does nothing off a canvas.
void selectWidgetOnCanvas(QWidget *widget);

// Gives the place of source inside the open theme's "images/" folder, absolute
// and in stored "./" form, and copies it there unless it already lies there.
// An existing file of that name is never replaced.
void copyImageToProject(const QString &source, QString &absolutePath, QString &relativePath);

// Expands a stored "./images/..." path against themeFolder; other paths come
// back unchanged. Both work on whole path components, so a theme folder
// whose name holds "./" (e.g. "My Themes v2./") converts like any other.
QString toAbsolutePath(const QString &path, const QString &themeFolder);
QString toAbsolutePath(const QString &path);

// Turns a path inside themeFolder (after resolving "." and ".." steps) into
// its stored "./" form; paths outside it, and paths already in "./" form,
// come back unchanged.
QString toRelativePath(const QString &path, const QString &themeFolder);
QString toRelativePath(const QString &path);

// An element named tagName holding text as its one text node; a null text gives
// the element without a text node. Not attached to any parent.
QDomElement createTextElement(QDomDocument &doc, const QString &tagName, const QString &text);

#endif
