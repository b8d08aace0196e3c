// The GPU list from the kernel's DRM cards, found as the sensor library
// finds them.

#include "gpuinfo.h"

#include "library/drmcards.h"
#include "library/systemroot.h"

QList<GpuInfo> getGpuList()
{
    QList<GpuInfo> gpus;
    for (const DrmCard &card : DrmCards::scan(systemRoot())) {
        GpuInfo gpu;
        gpu.name = QString::fromStdString(card.displayName);
        gpu.dedicatedVideoMiB = card.vramTotalBytes >> 20;
        gpu.sharedSystemMiB = card.gttTotalBytes >> 20;
        gpus.append(gpu);
    }
    return gpus;
}
