#ifndef CORVANE_NVMLSOURCE_H
#define CORVANE_NVMLSOURCE_H

// The readings of NVIDIA cards on the proprietary driver, through its
// management library: temperature, core and memory clocks, usage, memory
// used, its share and the total, fan and power, under the names and codes
// the amdgpu readings carry. A card the kernel lists (a DRM card) gets them
// on its own unit and is not read while it sleeps; a card only the library
// knows gets a unit of its own. Without the library nothing is added, and a
// log line says why.

#include "gpusource.h"
#include "sensorsnapshot.h"

#include <memory>
#include <string>
#include <vector>

class NvmlLibrary;
struct NvmlDeviceHandle;

class NvmlSource
{
public:
    // Where the library is looked for: the system's search for
    // libnvidia-ml.so.1, or under a root other than "/" (a fake tree) its
    // usr/lib folder only.
    static std::string libraryPath(const std::string &root);

    NvmlSource(const std::string &root, SensorSnapshot &snapshot,
               const std::vector<GpuSource::Card> &cards);
    ~NvmlSource();

    void update(SensorSnapshot &snapshot);

private:
    struct Gpu;
    void addGpu(NvmlDeviceHandle *device, int hardware, std::shared_ptr<const SleepState> sleep,
                SensorSnapshot &snapshot);

    std::unique_ptr<NvmlLibrary> m_library;
    std::vector<Gpu> m_gpus;
};

#endif
