/*
 * Maps element kind names to their ElementKind numbers and back, and separates element kinds from
 * the canvas.
 */
#include "elementkinds.h"

const QString globalIdKey = QStringLiteral("GLOBAL_ID");

const QMap<QString, int> widgetKindTypes = {
    {QStringLiteral("StaticText"), TextKind},
    {QStringLiteral("Number"), NumberKind},
    {QStringLiteral("Image"), ImageKind},
    {QStringLiteral("ProgressBar"), ProgressBarKind},
    {QStringLiteral("DateTime"), DateTimeKind},
};

QString kindNameOf(int widgetType)
{
    // key() gives an empty string for a number not in the map, such as CanvasKind.
    return widgetKindTypes.key(widgetType);
}

bool isElementKind(int widgetType)
{
    return widgetType >= TextKind && widgetType <= DateTimeKind;
}
