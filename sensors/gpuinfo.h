#ifndef CORVANE_GPUINFO_H
#define CORVANE_GPUINFO_H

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

// The machine's graphics adapters, in card order, under the same root folder
// as the sensor library (CORVANE_SYSROOT, else "/").
QList<GpuInfo> getGpuList();

#endif
