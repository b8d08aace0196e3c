/*
 * Turns /proc/net/dev into download and upload rates for each interface. The constructor reads the
 * table once, orders the interfaces and adds a unit with two readings for each, and that set of
 * units stays fixed. Each update re-parses the table into m_counters, whose names point into
 * m_buffer, and finds each interface by name. It then divides the byte growth since the
 * interface's last good read by the seconds elapsed. m_lastUpdate is shared by all interfaces and
 * moves on every call.
 */
#include "networksource.h"

#include "kerneltext.h"

#include <algorithm>

void NetworkSource::parseNetDev(std::string_view text, std::vector<Counters> *interfaces)
{
    interfaces->clear();
    while (!text.empty()) {
        std::string_view line = KernelText::nextLine(&text);
        const std::size_t colon = line.find(':');
        // The two heading lines hold "|" and no colon.
        if (colon == std::string_view::npos || line.substr(0, colon).find('|') != std::string_view::npos)
            continue;
        Counters counters;
        counters.name = KernelText::trimmed(line.substr(0, colon));
        // A line with nothing but blanks before its colon is skipped.
        if (counters.name.empty())
            continue;
        line.remove_prefix(colon + 1);
        // Received bytes come first, sent bytes ninth.
        std::uint64_t fields[9] = {};
        // sound stays true only if all nine counts parse; after the first failure && skips the
        // remaining toCounter calls and leaves their fields 0.
        counters.sound = true;
        for (std::uint64_t &field : fields)
            counters.sound = counters.sound && KernelText::toCounter(KernelText::nextField(&line), &field);
        counters.received = fields[0];
        counters.sent = fields[8];
        interfaces->push_back(counters);
    }
}

NetworkSource::NetworkSource(const std::string &root, SensorSnapshot &snapshot)
    : m_netdev(root + "proc/net/dev")
{
    // If the table cannot be read here, no interface is listed, and every update returns early.
    if (!m_netdev.readTable(m_buffer))
        return;
    parseNetDev(m_buffer, &m_counters);
    struct Candidate
    {
        std::string name;
        bool physical;
        std::uint64_t traffic;
    };
    std::vector<Candidate> candidates;
    for (const Counters &counters : m_counters) {
        if (counters.name == "lo")
            continue;
        const std::string name(counters.name);
        // Each count is halved before the sum so that two large counters cannot overflow 64 bits.
        candidates.push_back({name, KernelFile::exists(root + "sys/class/net/" + name + "/device"),
                              counters.received / 2 + counters.sent / 2});
    }
    // Interfaces with a device entry come first whatever their traffic, and stable_sort keeps
    // table order among equal ones: a physical interface with 0 bytes comes before a virtual one
    // with a gigabyte.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.physical != b.physical ? a.physical : a.traffic > b.traffic;
    });
    for (const Candidate &candidate : candidates) {
        const int network = snapshot.addHardware(std::string(SensorNames::networkPrefix) + " " + candidate.name);
        Interface interface;
        interface.name = candidate.name;
        interface.down = snapshot.addReading(network, SensorType::Other, HardwareClass::Network,
                                             ReadingCode::Plain, SensorNames::downloadRate, "KB/s");
        interface.up = snapshot.addReading(network, SensorType::Other, HardwareClass::Network,
                                           ReadingCode::Plain, SensorNames::uploadRate, "KB/s");
        m_interfaces.push_back(std::move(interface));
    }
}

std::size_t NetworkSource::countersOf(const std::string &name, std::size_t hint) const
{
    // Interfaces keep their place in the table from one read to the next.
    if (hint < m_counters.size() && m_counters[hint].name == name)
        return hint;
    // When the remembered position no longer holds the name, a linear search runs, and an absent
    // name gives m_counters.size().
    const auto found = std::find_if(m_counters.begin(), m_counters.end(),
                                    [&](const Counters &c) { return c.name == name; });
    return std::size_t(found - m_counters.begin());
}

void NetworkSource::update(SensorSnapshot &snapshot, double now)
{
    // On the first call m_lastUpdate is 0 and elapsed is large, but known is still false, so no
    // rate comes from it.
    const double elapsed = now - m_lastUpdate;
    m_lastUpdate = now;
    if (m_interfaces.empty())
        return;
    // After a failed read the table is parsed as empty, so every interface is invalidated below.
    if (!m_netdev.readTable(m_buffer))
        m_buffer.clear();
    parseNetDev(m_buffer, &m_counters);
    for (Interface &interface : m_interfaces) {
        interface.tablePosition = countersOf(interface.name, interface.tablePosition);
        if (interface.tablePosition >= m_counters.size() || !m_counters[interface.tablePosition].sound) {
            // An interface that is gone, or whose counts cannot be read, has
            // no rate; the next one needs two good reads.
            interface.known = false;
            snapshot.invalidate(interface.down);
            snapshot.invalidate(interface.up);
            continue;
        }
        const Counters &counters = m_counters[interface.tablePosition];
        double down = 0;
        double up = 0;
        if (interface.known && elapsed > 0) {
            // A count below the last one gives 0 instead of wrapping; received going from 1048576
            // to 2097152 bytes in 2 s gives 512 KiB/s.
            if (counters.received >= interface.received)
                down = double(counters.received - interface.received) / 1024.0 / elapsed;
            if (counters.sent >= interface.sent)
                up = double(counters.sent - interface.sent) / 1024.0 / elapsed;
        }
        // The new counts are kept even when elapsed is 0 or negative, so the next interval starts
        // from them.
        interface.received = counters.received;
        interface.sent = counters.sent;
        interface.known = true;
        snapshot.setValue(interface.down, down);
        snapshot.setValue(interface.up, up);
    }
}
