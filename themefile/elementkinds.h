#ifndef CORVANE_ELEMENTKINDS_H
#define CORVANE_ELEMENTKINDS_H

#include <QMap>
#include <QString>
#include <QStringList>

// Element kinds: the number an element carries as its widgetType and writes
// as the "type" of its record, and the kind name that keys its numbering list
// on the canvas and begins its default object name.
enum ElementKind {
    CanvasKind = 1,
    TextKind = 2,
    ProgressBarKind = 3,
    ImageKind = 4,
    NumberKind = 5,
    DateTimeKind = 6
};

// The numbering key of the canvas-wide globalID list.
extern const QString globalIdKey;

// Kind name -> kind number, for the five element kinds.
extern const QMap<QString, int> widgetKindTypes;

// The kind name of an element kind number; empty for the canvas and for any
// number that is no element kind.
QString kindNameOf(int widgetType);

// True for the five element kinds (2 to 6).
bool isElementKind(int widgetType);

#endif
