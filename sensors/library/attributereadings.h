#ifndef CORVANE_ATTRIBUTEREADINGS_H
#define CORVANE_ATTRIBUTEREADINGS_H

// Readings that each come from one kernel attribute holding an integer
// (hwmon inputs, DRM counters): value = number x scale. An attribute may
// feed a second reading under its own scale (a share of a fixed total),
// wait while its device sleeps, and be read at most once per interval.
// An attribute that is not read keeps its readings' last values; one that
// cannot be read, holds no integer, or whose path leads to another device
// than the one found at the start makes them invalid. One waiting for its
// interval that is gone meanwhile is invalid at once, and read as soon as
// it is back; one whose read fails is read again at the next update, and
// only after a second failure waits its interval.

#include "kernelfile.h"
#include "sensorsnapshot.h"

#include <memory>
#include <string>
#include <vector>

class DeviceIdentity;
class OpenFileBudget;
class SleepState;

class AttributeReadings
{
public:
    // The attribute files stay open while budget lasts; it must outlive
    // this.
    explicit AttributeReadings(OpenFileBudget &budget)
        : m_budget(budget)
    {
    }

    struct Options
    {
        double secondScale = 0;
        SensorSnapshot::Slot second;
        std::shared_ptr<const SleepState> sleep;
        double interval = 0; // seconds; 0 reads on every update
        // The device the attribute belongs to; its owner expires it on
        // each update.
        std::shared_ptr<DeviceIdentity> device;
    };

    void add(const std::string &path, double scale, SensorSnapshot::Slot slot);
    void add(const std::string &path, double scale, SensorSnapshot::Slot slot, Options options);
    void update(SensorSnapshot &snapshot, double now);

private:
    struct Entry
    {
        KernelFile file;
        double scale;
        SensorSnapshot::Slot slot;
        Options options;
        double due;
        bool failedLast = false; // the last read brought no value
    };
    // The file is there and still belongs to its device.
    static bool isThere(Entry &entry);
    static bool holdsOwnDevice(Entry &entry);
    static void invalidate(SensorSnapshot &snapshot, const Entry &entry);

    OpenFileBudget &m_budget;
    std::vector<Entry> m_entries;
    std::string m_buffer;
};

#endif
