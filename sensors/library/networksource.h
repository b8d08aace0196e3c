#ifndef CORVANE_NETWORKSOURCE_H
#define CORVANE_NETWORKSOURCE_H

// One "Network: <interface>" unit per interface of /proc/net/dev but the
// loopback, with download and upload rates in KiB/s. Real adapters come
// first, the busiest first among them: the first listed is what the network
// keys follow until the user picks another. An interface that leaves the
// table is unavailable until one of its name is back.

#include "kernelfile.h"
#include "sensorsnapshot.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class NetworkSource
{
public:
    struct Counters
    {
        std::string_view name;
        std::uint64_t received = 0;
        std::uint64_t sent = 0;
        bool sound = false; // false when a count is missing or out of range
    };
    // The interface lines of /proc/net/dev; names point into text.
    static void parseNetDev(std::string_view text, std::vector<Counters> *interfaces);

    NetworkSource(const std::string &root, SensorSnapshot &snapshot);
    void update(SensorSnapshot &snapshot, double now);

private:
    struct Interface
    {
        std::string name;
        SensorSnapshot::Slot down;
        SensorSnapshot::Slot up;
        std::uint64_t received = 0;
        std::uint64_t sent = 0;
        bool known = false;
        std::size_t tablePosition = 0;
    };
    // Where name stands in the last read table; its size when absent.
    std::size_t countersOf(const std::string &name, std::size_t hint) const;

    KernelFile m_netdev;
    std::vector<Interface> m_interfaces;
    double m_lastUpdate = 0;
    std::string m_buffer;
    std::vector<Counters> m_counters;
};

#endif
