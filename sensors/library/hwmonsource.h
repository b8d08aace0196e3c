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
//
// Chips are found once. A chip that goes is unavailable; a file of it read
// by path is read only while its folder holds the same chip (its name, its
// device link, a drive's model), so a chip given the gone one's number is
// never read under its name, and the chip itself is read again once back.

#include "attributereadings.h"
#include "gpusource.h"
#include "sensorsnapshot.h"

#include <memory>
#include <string>
#include <vector>

class CpuSource;
class DeviceIdentity;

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
    // Options of the readings of the device in folder, known by files.
    AttributeReadings::Options ownedBy(const std::string &folder, std::vector<std::string> files);

    AttributeReadings m_readings;
    std::vector<std::shared_ptr<DeviceIdentity>> m_devices;
};

#endif
