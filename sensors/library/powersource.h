#ifndef CORVANE_POWERSOURCE_H
#define CORVANE_POWERSOURCE_H

// Package power from the RAPL energy counters of /sys/class/powercap, one
// "CPU Package Power" per package zone on that package's unit, in watts
// averaged between two updates. Recent kernels let only root read the
// counters; the reading is then listed and stays unavailable.

#include "kernelfile.h"
#include "sensorsnapshot.h"

#include <cstdint>
#include <string>
#include <vector>

class CpuSource;

class PowerSource
{
public:
    // budget must outlive this.
    PowerSource(const std::string &root, SensorSnapshot &snapshot, CpuSource &cpu,
                OpenFileBudget &budget);
    void update(SensorSnapshot &snapshot, double now);

private:
    struct Counter
    {
        KernelFile energy;
        std::uint64_t range;   // the counter wraps here (microjoules)
        std::uint64_t previous;
        double previousTime;
        bool known;
        SensorSnapshot::Slot slot;
    };
    std::vector<Counter> m_counters;
    std::string m_buffer;
};

#endif
