#pragma once

// The readings of this machine, taken from /proc and /sys. discover() finds
// the sources once; update() reads every source once and refreshes the
// values in prebuilt records, so that answering a read is a bounds check and
// a copy. Rates (CPU usage, network, power) are deltas between two updates
// on the monotonic clock; the first update gives 0.

#include "sensorreading.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LinuxSensors
{
public:
    // root replaces "/" in every path (a fake tree in tests); it ends in "/".
    explicit LinuxSensors(std::string root);
    ~LinuxSensors();

    LinuxSensors(const LinuxSensors &) = delete;
    LinuxSensors &operator=(const LinuxSensors &) = delete;

    // False when not even /proc/stat can be read.
    bool discover();
    void update();

    int hardwareCount() const { return int(m_hardware.size()); }
    // Null for an index, type or sensor index out of range.
    const char *hardwareName(int hardware) const;
    const SensorReading *reading(int type, int hardware, int index) const;

    struct Slot
    {
        int hardware = -1;
        int type = 0;
        int index = 0;
    };

private:
    struct Hardware
    {
        std::string name;
        std::vector<SensorReading> readings[9];
    };
    struct Sources;

    int addHardware(const std::string &name);
    Slot addReading(int hardware, int type, int classCode, int readingCode,
                    const std::string &readingName, const std::string &unit);
    void setValue(const Slot &slot, double value);

    void discoverCpu();
    void discoverMemory();
    void discoverGpus();
    void discoverHwmon();
    void discoverNetworks();

    std::string m_root;
    std::vector<Hardware> m_hardware;
    std::unique_ptr<Sources> m_sources;
};
