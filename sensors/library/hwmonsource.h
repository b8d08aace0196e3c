#ifndef CORVANE_HWMONSOURCE_H
#define CORVANE_HWMONSOURCE_H

// The chips of /sys/class/hwmon: CPU temperature chips feed their package's
// unit, GPU chips their card's unit (waiting while the card sleeps), NVMe
// and SATA drives a unit each, and every other chip (board, embedded
// controller, ACPI) a unit of its own whose fans are the candidates for the
// CPU fan. Without a CPU chip, the package zone of /sys/class/thermal stands
// in for the CPU temperature.
//
// Drive temperatures of drivetemp are read once a minute: every read is a
// SMART command, and regular ones keep disks from spinning down.

#include "attributereadings.h"
#include "gpusource.h"
#include "sensorsnapshot.h"

#include <string>
#include <vector>

class CpuSource;

class HwmonSource
{
public:
    static constexpr double driveInterval = 60.0;

    // budget must outlive this.
    HwmonSource(const std::string &root, SensorSnapshot &snapshot, CpuSource &cpu,
                const std::vector<GpuSource::Card> &cards, OpenFileBudget &budget);
    void update(SensorSnapshot &snapshot, double now);

private:
    class Chip;
    // True when the chip offered a temperature.
    bool addCpuChip(const Chip &chip, int ordinal, SensorSnapshot &snapshot, CpuSource &cpu);
    void addGpuChip(const Chip &chip, const GpuSource::Card &card, SensorSnapshot &snapshot);
    void addDriveChip(const Chip &chip, SensorSnapshot &snapshot);
    void addOtherChip(const Chip &chip, SensorSnapshot &snapshot);

    AttributeReadings m_readings;
};

#endif
