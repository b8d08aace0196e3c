#include "attributereadings.h"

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
    for (Entry &entry : m_entries) {
        if ((entry.options.sleep && entry.options.sleep->isSuspended()) || now < entry.due)
            continue;
        entry.due = now + entry.options.interval;
        std::int64_t number = 0;
        if (entry.file.readAttribute(m_buffer)
            && KernelText::toInteger(m_buffer, INT64_MIN, INT64_MAX, &number)) {
            snapshot.setValue(entry.slot, double(number) * entry.scale);
            snapshot.setValue(entry.options.second, double(number) * entry.options.secondScale);
        } else {
            snapshot.invalidate(entry.slot);
            snapshot.invalidate(entry.options.second);
        }
    }
}
