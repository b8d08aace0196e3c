#ifndef CORVANE_LINUXSENSORS_H
#define CORVANE_LINUXSENSORS_H

// The readings of this machine, taken from /proc and /sys. discover() finds
// the sources once; update() reads each source at most once and refreshes
// the values in the snapshot, so that answering a read is a bounds check and
// a copy. Rates (CPU usage, network, power) are deltas between two updates
// of their source; the first update gives 0.
//
// Or lazily: after beginUpdate() a source is read when one of its readings
// is asked for through freshReading(), and at most once until the next
// beginUpdate(), so that a caller that wants a few readings reads only
// their sources.

#include "openfilebudget.h"
#include "sensorsnapshot.h"

#include <memory>
#include <string>

class CpuSource;
class MemorySource;
class GpuSource;
class HwmonSource;
class PowerSource;
class NetworkSource;
class NvmlSource;

class LinuxSensors
{
public:
    // root replaces "/" in every path (a fake tree in tests).
    explicit LinuxSensors(std::string root);
    ~LinuxSensors();

    LinuxSensors(const LinuxSensors &) = delete;
    LinuxSensors &operator=(const LinuxSensors &) = delete;

    // False when not even /proc/stat can be read.
    bool discover();
    // now: seconds on a monotonic clock.
    void update(double now);
    void beginUpdate(double now);
    // Null for an index, type or reading index out of range.
    const SensorReading *freshReading(int type, int hardware, int index);

    const SensorSnapshot &snapshot() const { return m_snapshot; }

private:
    enum Source { Cpu, Memory, Gpu, Hwmon, Nvml, Power, Network, SourceCount };
    void refresh(int source);

    double m_now = 0;
    bool m_fresh[SourceCount] = {};
    std::string m_root;
    SensorSnapshot m_snapshot;
    OpenFileBudget m_openFiles; // before the sources, which give files back to it
    std::unique_ptr<CpuSource> m_cpu;
    std::unique_ptr<MemorySource> m_memory;
    std::unique_ptr<GpuSource> m_gpu;
    std::unique_ptr<HwmonSource> m_hwmon;
    std::unique_ptr<PowerSource> m_power;
    std::unique_ptr<NetworkSource> m_network;
    std::unique_ptr<NvmlSource> m_nvml;
};

#endif
