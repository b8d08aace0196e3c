/*
 * Holds the tables of element kinds. Each icon row holds the kind name and the same resource path
 * twice. widgetKindTypes maps kind names to kind numbers, and kindNameOf searches it in reverse.
 */
#include "elementkinds.h"

const QString globalIdKey = QStringLiteral("GLOBAL_ID");

namespace {

QStringList iconRow(const char *kind, const char *picture)
{
    const QString path = QStringLiteral("://images/newDesigner/") + QLatin1String(picture);
    return {QLatin1String(kind), path, path};
}

} // namespace

const QList<QStringList> widgetKindIcons = {
    iconRow("StaticText", "plaintextedit.png"),
    iconRow("Number", "lcdnumber.png"),
    iconRow("Image", "insertimage.png"),
    iconRow("ProgressBar", "progress.png"),
    iconRow("DateTime", "datetimeedit.png"),
};

const QMap<QString, int> widgetKindTypes = {
    {QStringLiteral("StaticText"), TextKind},
    {QStringLiteral("Number"), NumberKind},
    {QStringLiteral("Image"), ImageKind},
    {QStringLiteral("ProgressBar"), ProgressBarKind},
    {QStringLiteral("DateTime"), DateTimeKind},
};

QString kindNameOf(int widgetType)
{
    // QMap::key scans the values one by one and returns an empty string for a number that names no
    // kind.
    return widgetKindTypes.key(widgetType);
}

bool isElementKind(int widgetType)
{
    return widgetType >= TextKind && widgetType <= DateTimeKind;
}
