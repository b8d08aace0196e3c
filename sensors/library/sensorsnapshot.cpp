#include "sensorsnapshot.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Stores the first free one of name, "name #2", "name #3" ... into field,
// cutting name (never its suffix) so that the whole fits; taken tells
// whether a stored text is in use.
template<std::size_t N, typename Taken>
void storeUnique(char (&field)[N], const std::string &name, Taken taken)
{
    for (int copy = 1;; ++copy) {
        const std::string suffix = copy == 1 ? std::string() : " #" + std::to_string(copy);
        std::size_t size = std::min(name.size(), N - 1 - suffix.size());
        while (size > 0 && size < name.size()
               && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
            --size; // never half a character
        SensorReadingText::assign(field, name.c_str(), size);
        const std::size_t length = SensorReadingText::length(field);
        std::memcpy(field + length, suffix.c_str(), suffix.size() + 1);
        if (!taken(field))
            return;
    }
}

} // namespace

int SensorSnapshot::addHardware(const std::string &name)
{
    m_hardware.emplace_back();
    Hardware &added = m_hardware.back();
    storeUnique(added.name, name, [this](const char *text) {
        return std::any_of(m_hardware.begin(), m_hardware.end() - 1,
                           [text](const Hardware &h) { return std::strcmp(h.name, text) == 0; });
    });
    return int(m_hardware.size()) - 1;
}

SensorSnapshot::Slot SensorSnapshot::addReading(int hardware, SensorType sensorType,
                                                HardwareClass hardwareClass,
                                                ReadingCode readingCode,
                                                const std::string &readingName,
                                                const std::string &unit)
{
    const int type = codeOf(sensorType);
    SensorReading record;
    std::memset(&record, 0, sizeof record);
    record.classCode = codeOf(hardwareClass);
    record.readingCode = codeOf(readingCode);
    record.type = std::uint32_t(type);
    SensorReadingText::assign(record.unit, unit.c_str());
    SensorReadingText::assign(record.sensorName, m_hardware[std::size_t(hardware)].name);
    auto &list = m_hardware[std::size_t(hardware)].readings[type];
    storeUnique(record.readingName, readingName, [&list](const char *text) {
        return std::any_of(list.begin(), list.end(), [text](const SensorReading &r) {
            return std::strcmp(r.readingName, text) == 0;
        });
    });
    list.push_back(record);
    return Slot{hardware, type, int(list.size()) - 1};
}

SensorReading *SensorSnapshot::at(const Slot &slot)
{
    if (slot.hardware < 0)
        return nullptr;
    return &m_hardware[std::size_t(slot.hardware)].readings[slot.type][std::size_t(slot.index)];
}

void SensorSnapshot::setValue(const Slot &slot, double value)
{
    if (SensorReading *record = at(slot)) {
        record->valid = std::isfinite(value) ? 1 : 0;
        if (record->valid)
            record->value = value;
    }
}

void SensorSnapshot::invalidate(const Slot &slot)
{
    if (SensorReading *record = at(slot))
        record->valid = 0;
}

bool SensorSnapshot::hasReadings(int hardware) const
{
    if (hardware < 0 || hardware >= hardwareCount())
        return false;
    const auto &lists = m_hardware[std::size_t(hardware)].readings;
    return std::any_of(std::begin(lists), std::end(lists), [](const auto &list) { return !list.empty(); });
}

const char *SensorSnapshot::hardwareName(int hardware) const
{
    if (hardware < 0 || hardware >= hardwareCount())
        return nullptr;
    return m_hardware[std::size_t(hardware)].name;
}
