#ifndef CORVANE_MEMORYSOURCE_H
#define CORVANE_MEMORYSOURCE_H

// Physical memory from /proc/meminfo under the "System" unit: used and
// available MiB and the load in percent.

#include "kernelfile.h"
#include "sensorsnapshot.h"

#include <string>
#include <string_view>

class MemorySource
{
public:
    struct Figures
    {
        double usedMiB = 0;
        double availableMiB = 0;
        double loadPercent = 0;
    };
    // False without a MemTotal above 0. Kernels before 3.14 lack
    // MemAvailable: free, buffers and page cache stand in for it.
    static bool parseMeminfo(std::string_view text, Figures *figures);

    MemorySource(const std::string &root, SensorSnapshot &snapshot);
    void update(SensorSnapshot &snapshot);

private:
    KernelFile m_meminfo;
    SensorSnapshot::Slot m_used;
    SensorSnapshot::Slot m_available;
    SensorSnapshot::Slot m_load;
    std::string m_buffer;
};

#endif
