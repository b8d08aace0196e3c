/*
 * Each entry's due time drives update: it starts at minus infinity so the first update reads the
 * entry, moves forward by the interval on each read, and goes back to minus infinity to force a
 * read at the next update. One scratch buffer serves every read.
 */
#include "attributereadings.h"

#include "deviceidentity.h"
#include "kerneltext.h"
#include "sleepstate.h"

#include <cstdint>
#include <limits>

void AttributeReadings::add(const std::string &path, double scale, SensorSnapshot::Slot slot)
{
    add(path, scale, slot, Options());
}

void AttributeReadings::add(const std::string &path, double scale, SensorSnapshot::Slot slot,
                            Options options)
{
    m_entries.push_back(Entry{KernelFile(path, m_budget), scale, slot, std::move(options),
                              -std::numeric_limits<double>::infinity()});
}

void AttributeReadings::update(SensorSnapshot &snapshot, double now)
{
    constexpr double never = -std::numeric_limits<double>::infinity();
    for (Entry &entry : m_entries) {
        // A sleeping device's entry is neither read nor checked, so its readings keep their last
        // values.
        if (entry.options.sleep && entry.options.sleep->isSuspended())
            continue;
        // Between reads an entry only checks that it is still there; if it is gone, its readings
        // go invalid and the reset due time reads it as soon as it returns.
        if (now < entry.due) {
            if (isThere(entry))
                continue;
            invalidate(snapshot, entry);
            entry.due = never;
            continue;
        }
        entry.due = now + entry.options.interval;
        std::int64_t number = 0;
        // Only a file that opensByPath is checked against its device before reading; a value that
        // is no integer counts as a failed read.
        if ((!entry.file.opensByPath() || holdsOwnDevice(entry))
            && entry.file.readAttribute(m_buffer)
            && KernelText::toInteger(m_buffer, INT64_MIN, INT64_MAX, &number)) {
            snapshot.setValue(entry.slot, double(number) * entry.scale);
            snapshot.setValue(entry.options.second, double(number) * entry.options.secondScale);
            entry.failedLast = false;
            continue;
        }
        invalidate(snapshot, entry);
        // Gone, rather than unreadable for a moment: no need to wait the
        // interval once it is back. A first failure is tried again at the
        // next update: one bad read must not leave the reading without a
        // value for a whole interval.
        if (entry.options.interval > 0 && (!entry.failedLast || !isThere(entry)))
            entry.due = never;
        // With interval 10, a read failing at t=0 resets due and is tried at t=1; if that fails
        // too while the file is still there, due stays 11.
        entry.failedLast = true;
    }
}

bool AttributeReadings::holdsOwnDevice(Entry &entry)
{
    return !entry.options.device || entry.options.device->isPresent();
}

bool AttributeReadings::isThere(Entry &entry)
{
    return entry.file.isReadable() && KernelFile::exists(entry.file.path()) && holdsOwnDevice(entry);
}

void AttributeReadings::invalidate(SensorSnapshot &snapshot, const Entry &entry)
{
    snapshot.invalidate(entry.slot);
    snapshot.invalidate(entry.options.second);
}
