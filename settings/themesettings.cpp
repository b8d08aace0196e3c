#include "themesettings.h"
#include "settingsfile_p.h"

#include <QSettings>

#include <algorithm>

static QString settingsFile(const QString &folder)
{
    return folder + QStringLiteral("/config.ini");
}

static quint16 readMilliseconds(const QVariant &value)
{
    bool ok = false;
    const qulonglong number = value.toString().trimmed().toULongLong(&ok);
    if (!ok)
        return 0;
    return quint16(std::min<qulonglong>(number, 0xFFFF));
}

bool saveStartupPicConfig(const QString &folder, const QString &path, quint16 totalMs,
                          quint16 delayMs, const QColor &bgColor)
{
    QSettings settings(settingsFile(folder), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("StartupPic"));
    settings.setValue(QStringLiteral("path"), path);
    settings.setValue(QStringLiteral("totalMs"), int(totalMs));
    settings.setValue(QStringLiteral("delayMs"), int(delayMs));
    settings.setValue(QStringLiteral("bgColor"), QString::number(bgColor.rgb(), 16));
    settings.endGroup();
    return writeOut(settings);
}

void loadStartupPicConfig(const QString &folder, QString &path, quint16 &totalMs,
                          quint16 &delayMs, QColor &bgColor)
{
    QSettings settings(settingsFile(folder), QSettings::IniFormat);
    readAllSections(settings);
    settings.beginGroup(QStringLiteral("StartupPic"));
    path = settings.value(QStringLiteral("path")).toString();
    totalMs = readMilliseconds(settings.value(QStringLiteral("totalMs")));
    delayMs = readMilliseconds(settings.value(QStringLiteral("delayMs")));
    bool ok = false;
    const uint argb = settings.value(QStringLiteral("bgColor")).toString().toUInt(&ok, 16);
    QColor colour = ok ? QColor::fromRgba(argb) : QColor(Qt::black);
    colour.setAlpha(255);
    bgColor = colour;
    settings.endGroup();
}
