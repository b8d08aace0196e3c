#ifndef CORVANE_ELEMENTSUPPORT_H
#define CORVANE_ELEMENTSUPPORT_H

#include "themepaths.h"

#include <QString>
#include <QVariant>

class QObject;
class QWidget;

// Small routines shared by the display elements, the canvas and the designer.
// Picture paths come in the stored form of themepaths.h.

// Reads a Q_PROPERTY by name; a name the object does not declare gives an
// invalid QVariant.
QVariant widgetPropertyValue(QObject *object, const QString &name);

// The canvas (the widget named "background") that holds widget, climbing from
// widget itself; null when there is none.
QWidget *findCanvasOf(QObject *widget);

// Lets the widget's canvas announce it as the selected widget, so that its
// property page is built afresh. Does nothing off a canvas.
void selectWidgetOnCanvas(QWidget *widget);

// Copies the picture source into the open theme's "images/" folder unless it
// already lies in it, and gives the place of the copy, absolute and in stored
// "./" form. A file there is never replaced: one of the same name with other
// content makes the copy take a free name ("logo-2.png", ...), one with the
// same content is used as it is. Frame 0 of a numbered sequence ("bg0.png")
// brings the frames that follow it ("bg1.png", ...) along (PictureSequence
// says which). No name is taken that the build would read as a later frame
// of a sequence there, or that would lengthen one. Files are written whole.
// False, with both paths empty and *error naming the file and the reason,
// when the copy cannot be made.
bool copyImageToProject(const QString &source, QString &absolutePath, QString &relativePath,
                        QString *error = nullptr);

#endif
