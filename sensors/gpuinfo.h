#pragma once

#include <QList>
#include <QString>

// One graphics adapter and its memory sizes in MiB (kept at full width).
struct GpuInfo
{
    QString name;
    quint64 sharedSystemMiB = 0;
    quint64 dedicatedVideoMiB = 0;
    quint64 dedicatedSystemMiB = 0;
};

// The machine's graphics adapters, in card order. sysRoot replaces "/" (tests
// point it at a fake tree); an empty text means the real root.
QList<GpuInfo> getGpuList(const QString &sysRoot = QString());
