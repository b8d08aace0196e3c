/*
 * Reads /proc/meminfo through a kept-open KernelFile into a reused buffer. It turns the text into
 * used and available MiB and a load percentage, written into three snapshot slots added at
 * construction. A failed read or parse invalidates all three instead of leaving old values.
 */
#include "memorysource.h"

#include "kerneltext.h"

#include <algorithm>

bool MemorySource::parseMeminfo(std::string_view text, Figures *figures)
{
    struct Field
    {
        std::string_view key;
        std::uint64_t kib;
        // found is set by each parse of a key's field, so the last line with that key decides both
        // value and found.
        bool found;
    } fields[] = {{"MemTotal", 0, false}, {"MemAvailable", 0, false}, {"MemFree", 0, false},
                  {"Buffers", 0, false}, {"Cached", 0, false}};
    while (!text.empty()) {
        std::string_view line = KernelText::nextLine(&text);
        // Lines without a colon are skipped; only the first field after it is parsed, so the "kB"
        // unit that follows is ignored.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view key = line.substr(0, colon);
        line.remove_prefix(colon + 1);
        for (Field &field : fields) {
            if (key == field.key)
                field.found = KernelText::toCounter(KernelText::nextField(&line), &field.kib);
        }
    }
    const double total = double(fields[0].kib);
    // The positive total also protects the division for the load below.
    if (!fields[0].found || total <= 0)
        return false;
    double available = double(fields[1].kib);
    if (!fields[1].found)
        available = double(fields[2].kib) + double(fields[3].kib) + double(fields[4].kib);
    // The clamp keeps used from going negative when the fallback sum exceeds the total; the load
    // is then 0%.
    available = std::min(available, total);
    // MemTotal 16777216 and MemAvailable 4194304 kiB give 12288 MiB used, 4096 MiB available and a
    // load of 75%.
    figures->usedMiB = (total - available) / 1024.0;
    figures->availableMiB = available / 1024.0;
    figures->loadPercent = (total - available) * 100.0 / total;
    return true;
}

MemorySource::MemorySource(const std::string &root, SensorSnapshot &snapshot)
    : m_meminfo(root + "proc/meminfo")
{
    // An unreadable file at construction adds no System unit and no readings.
    if (!m_meminfo.isReadable())
        return;
    const int system = snapshot.addHardware(SensorNames::system);
    m_used = snapshot.addReading(system, SensorType::Other, HardwareClass::System,
                                 ReadingCode::Plain, SensorNames::memoryUsed, "MB");
    m_available = snapshot.addReading(system, SensorType::Other, HardwareClass::System,
                                      ReadingCode::Plain, SensorNames::memoryAvailable, "MB");
    m_load = snapshot.addReading(system, SensorType::Other, HardwareClass::System,
                                 ReadingCode::Plain, SensorNames::memoryLoad, "%");
}

void MemorySource::update(SensorSnapshot &snapshot)
{
    Figures figures;
    if (!m_meminfo.readTable(m_buffer) || !parseMeminfo(m_buffer, &figures)) {
        for (const SensorSnapshot::Slot &slot : {m_used, m_available, m_load})
            snapshot.invalidate(slot);
        return;
    }
    snapshot.setValue(m_used, figures.usedMiB);
    snapshot.setValue(m_available, figures.availableMiB);
    snapshot.setValue(m_load, figures.loadPercent);
}
