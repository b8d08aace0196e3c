/*
 * Stores and restores a theme's startup-picture settings in the theme folder's config.ini through
 * SettingsFile. It writes the four keys of one group in a single write and reads them back bounded
 * to what their types hold.
 */
#include "themesettings.h"
#include "settingsfile.h"

#include <algorithm>

static QString settingsFile(const QString &folder)
{
    return folder + QStringLiteral("/config.ini");
}

static quint16 readMilliseconds(const QVariant &value)
{
    bool ok = false;
    // Parsed as text, so a hand-edited "70000" reads as 65535 instead of wrapping, and anything
    // unparsable gives 0.
    const qulonglong number = value.toString().trimmed().toULongLong(&ok);
    if (!ok)
        return 0;
    return quint16(std::min<qulonglong>(number, 0xFFFF));
}

bool saveStartupPicConfig(const QString &folder, const QString &path, quint16 totalMs,
                          quint16 delayMs, const QColor &bgColor)
{
    // bgColor is stored as the hex of rgb(), alpha included: opaque red becomes "ffff0000".
    return SettingsFile(settingsFile(folder))
        .write(QStringLiteral("StartupPic"),
               {{QStringLiteral("path"), path},
                {QStringLiteral("totalMs"), int(totalMs)},
                {QStringLiteral("delayMs"), int(delayMs)},
                {QStringLiteral("bgColor"), QString::number(bgColor.rgb(), 16)}});
}

void loadStartupPicConfig(const QString &folder, QString &path, quint16 &totalMs,
                          quint16 &delayMs, QColor &bgColor)
{
    const QVariantMap settings = SettingsFile(settingsFile(folder)).group(QStringLiteral("StartupPic"));
    path = settings.value(QStringLiteral("path")).toString();
    totalMs = readMilliseconds(settings.value(QStringLiteral("totalMs")));
    delayMs = readMilliseconds(settings.value(QStringLiteral("delayMs")));
    bool ok = false;
    const uint argb = settings.value(QStringLiteral("bgColor")).toString().toUInt(&ok, 16);
    QColor colour = ok ? QColor::fromRgba(argb) : QColor(Qt::black);
    // A hex value without alpha, such as "ff0000", parses with alpha 0, so alpha is forced to 255.
    colour.setAlpha(255);
    bgColor = colour;
}
