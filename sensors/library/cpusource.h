#ifndef CORVANE_CPUSOURCE_H
#define CORVANE_CPUSOURCE_H

// The processor: one hardware unit per package (socket), named by the model
// ("Intel Xeon Gold 6430", then "Intel Xeon Gold 6430 #2"), with the total
// usage on the first and each logical CPU's usage and clock on its own
// package. Usage comes from /proc/stat deltas; clocks from cpufreq, else from
// /proc/cpuinfo, at most once a second (the program averages them once a
// second, and /proc/cpuinfo costs more than everything else together).
// A CPU taken offline leaves both files: its readings are then unavailable,
// and its usage starts afresh when it is back.

#include "kernelfile.h"
#include "sensorsnapshot.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CpuSource
{
public:
    // CPU numbers run below this; larger ones in /proc are refused.
    static constexpr std::int64_t cpuNumberLimit = 65536;

    // The time counters of a /proc/stat line that usage is made of: user,
    // nice, system, idle, iowait, irq, softirq, steal (guest time is already
    // inside user and nice). Older kernels write fewer; the rest stay 0.
    static constexpr int statCounters = 8;
    static constexpr int idleCounter = 3;
    static constexpr int iowaitCounter = 4;

    // One line of /proc/stat: cpu -1 is the line of all CPUs.
    struct StatLine
    {
        int cpu;
        std::uint64_t counters[statCounters];
    };
    // The cpu lines at the head of text; lines with a CPU number or a count
    // out of range, or with fewer than four counts, are left out.
    static void parseStat(std::string_view text, std::vector<StatLine> *lines);

    struct CoreClock
    {
        int cpu;
        double megahertz;
    };
    // The "cpu MHz" of each "processor" block of /proc/cpuinfo.
    static void parseCpuinfoClocks(std::string_view text, std::vector<CoreClock> *clocks);
    // The processor's model from /proc/cpuinfo; empty when none is named.
    static std::string parseModelName(std::string_view text);

    // The clock files of the cores stay open while budget lasts; it must
    // outlive this.
    CpuSource(const std::string &root, SensorSnapshot &snapshot, OpenFileBudget &budget);

    // False when /proc/stat cannot be read: then nothing was added.
    bool isAvailable() const { return m_stat.isReadable(); }

    // The unit of the package at position (0 for the first), adding units
    // for packages that only a temperature chip revealed.
    int packageUnit(std::size_t position, SensorSnapshot &snapshot);
    // The position of a package id of the topology; -1 when unknown.
    int packagePosition(std::int64_t packageId) const;

    void update(SensorSnapshot &snapshot, double now);

private:
    struct Times
    {
        std::uint64_t counters[statCounters] = {};
        bool known = false;
    };
    struct Core
    {
        int cpu;
        SensorSnapshot::Slot usage;
        SensorSnapshot::Slot clock;
        KernelFile cpufreq;
        Times times;
        bool listed = false; // in the table being read
    };

    static double usage(Times &times, const StatLine &line);
    Core *coreOf(int cpu, std::size_t hint);
    // listed(core, entry) for each core of table (in table order, entries
    // of no CPU left out), then missing(core) for each core it lacks.
    template<typename Entry, typename Listed, typename Missing>
    void forEachCore(const std::vector<Entry> &table, Listed listed, Missing missing);
    void readClocks(SensorSnapshot &snapshot);

    std::string m_model;
    std::vector<std::int64_t> m_packageIds; // ascending; position = unit order
    std::vector<int> m_units;

    KernelFile m_stat;
    SensorSnapshot::Slot m_totalUsage;
    Times m_totalTimes;
    std::vector<Core> m_cores;                  // /proc/stat order
    std::vector<std::pair<int, std::size_t>> m_coreByCpu; // sorted by cpu

    KernelFile m_cpuinfo;                       // clocks when cpufreq is missing
    bool m_cpufreq = false;
    double m_clocksDue;

    std::string m_buffer;
    std::vector<StatLine> m_lines;
    std::vector<CoreClock> m_clocks;
};

#endif
