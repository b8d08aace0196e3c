#ifndef CORVANE_SENSORSNAPSHOT_H
#define CORVANE_SENSORSNAPSHOT_H

// The readings the library answers from: hardware units, each with one list
// of prebuilt records per sensor type. The sources add units and readings
// once and then only set values, so answering a read is a bounds check.
//
// Names are unique where the program looks readings up: no two units share
// a name, and no two readings of one unit share a type and a name (as they
// are stored, truncated to their fields). A second "Core 0" becomes
// "Core 0 #2" rather than a reading whose values land on the first.

#include "sensorreading.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class SensorSnapshot
{
public:
    struct Slot
    {
        int hardware = -1;
        int type = 0;
        int index = 0;
    };

    int addHardware(const std::string &name);
    // The readings added from now on belong to this source (a number of the
    // caller's, -1 for none), which ownerOf() gives back.
    void setOwner(int source) { m_owner = source; }
    // A reading that is not valid until its first value is set: a source
    // that cannot read it yet offers no made-up 0.
    Slot addReading(int hardware, SensorType type, HardwareClass hardwareClass,
                    ReadingCode readingCode, const std::string &readingName,
                    const std::string &unit);

    // A finite value makes the reading valid; anything else makes it
    // invalid (the record keeps its last good value; the program rides out
    // a moment of that and then shows the reading as unavailable). A slot
    // that was never added is ignored.
    void setValue(const Slot &slot, double value);
    void invalidate(const Slot &slot);

    int hardwareCount() const { return int(m_hardware.size()); }
    // The source that added the reading; -1 for none or out of range.
    int ownerOf(int type, int hardware, int index) const;
    bool hasReadings(int hardware) const;
    // Null for an index, type or reading index out of range.
    const char *hardwareName(int hardware) const;
    // Inline: the program asks for every index up to 512 of every type and
    // unit on each poll, and nearly all of them are out of range.
    const SensorReading *reading(int type, int hardware, int index) const
    {
        if (unsigned(type) >= unsigned(typeCount) || unsigned(hardware) >= m_hardware.size())
            return nullptr;
        const auto &list = m_hardware[std::size_t(hardware)].readings[type];
        return unsigned(index) < list.size() ? &list[std::size_t(index)] : nullptr;
    }

private:
    static constexpr int typeCount = codeOf(SensorType::Other) + 1;

    // The names stored in one kind of field: store() puts the first free one
    // of name, "name #2", "name #3" ... into a field, cutting name (never its
    // suffix) so that the whole fits, and takes it. Names are only ever
    // taken, never given back, so a copy number once found taken stays
    // taken: each name goes on from where its last search ended, and units
    // of one name cost about one look-up each, however many there are.
    class UniqueNames
    {
    public:
        template<std::size_t N>
        void store(char (&field)[N], const std::string &name);

    private:
        std::unordered_set<std::string> m_taken;
        std::unordered_map<std::string, int> m_nextCopy;
    };

    struct Hardware
    {
        char name[sizeof(SensorReading::sensorName)];
        std::vector<SensorReading> readings[typeCount];
        std::vector<int> owners[typeCount];
        UniqueNames readingNames[typeCount];
    };
    SensorReading *at(const Slot &slot);

    std::vector<Hardware> m_hardware;
    UniqueNames m_hardwareNames;
    int m_owner = -1;
};

#endif
