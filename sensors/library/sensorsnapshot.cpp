/*
 * Holds every unit and its readings as ready-made records, addressed by Slot or by type, unit and
 * index. addHardware and addReading pass names through UniqueNames::store, which makes unit names
 * unique and reading names unique per unit and type. addReading also stores the current owner in a
 * parallel list indexed like the readings.
 */
#include "sensorsnapshot.h"

#include <algorithm>
#include <cmath>
#include <cstring>

template<std::size_t N>
void SensorSnapshot::UniqueNames::store(char (&field)[N], const std::string &name)
{
    // A new name starts at copy 1; the stored counter persists, so the next call for this name
    // resumes where this search ends.
    int &copy = m_nextCopy.try_emplace(name, 1).first->second;
    for (;; ++copy) {
        const std::string suffix = copy == 1 ? std::string() : " #" + std::to_string(copy);
        // Room for the name is the field minus the NUL and the suffix: in a 32-byte field, copy 2
        // (" #2") leaves 28 bytes.
        std::size_t size = std::min(name.size(), N - 1 - suffix.size());
        // Backs off UTF-8 continuation bytes (10xxxxxx), so a cut never lands inside a multibyte
        // character.
        while (size > 0 && size < name.size()
               && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
            --size; // never half a character
        SensorReadingText::assign(field, name.c_str(), size);
        const std::size_t length = SensorReadingText::length(field);
        std::memcpy(field + length, suffix.c_str(), suffix.size() + 1);
        // Uniqueness is checked on the stored, truncated text, so two long names that cut alike
        // get different suffixes.
        if (m_taken.emplace(field).second) {
            ++copy;
            return;
        }
    }
}

int SensorSnapshot::addHardware(const std::string &name)
{
    m_hardware.emplace_back();
    m_hardwareNames.store(m_hardware.back().name, name);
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
    // Zeroing leaves valid at 0 and every text field terminated before the fields are filled.
    std::memset(&record, 0, sizeof record);
    record.classCode = codeOf(hardwareClass);
    record.readingCode = codeOf(readingCode);
    record.type = std::uint32_t(type);
    SensorReadingText::assign(record.unit, unit.c_str());
    SensorReadingText::assign(record.sensorName, m_hardware[std::size_t(hardware)].name);
    Hardware &owner = m_hardware[std::size_t(hardware)];
    owner.readingNames[type].store(record.readingName, readingName);
    auto &list = owner.readings[type];
    list.push_back(record);
    owner.owners[type].push_back(m_owner);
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

int SensorSnapshot::ownerOf(int type, int hardware, int index) const
{
    // The unsigned casts also reject negative type and hardware values.
    if (unsigned(type) >= unsigned(typeCount) || unsigned(hardware) >= m_hardware.size())
        return -1;
    const auto &owners = m_hardware[std::size_t(hardware)].owners[type];
    return unsigned(index) < owners.size() ? owners[std::size_t(index)] : -1;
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
