/*
 * Turns /proc/stat and /proc/cpuinfo text into StatLine and CoreClock tables with static parsers
 * that the constructor and update share. The constructor builds one Core per logical CPU in
 * /proc/stat order, finds its package from the topology files, and adds usage and clock readings
 * on that package's unit. Each update parses /proc/stat again and turns counter deltas into usage,
 * then reads clocks once m_clocksDue has passed. forEachCore matches each table to the cores and
 * invalidates the cores a table lacks; m_buffer, m_lines and m_clocks are reused by every read.
 */
#include "cpusource.h"

#include "kerneltext.h"

#include <algorithm>
#include <limits>

using KernelText::nextField;
using KernelText::nextLine;
using KernelText::trimmed;

namespace {

// "key : value" of a /proc/cpuinfo line; false for a line without a colon.
bool splitEntry(std::string_view line, std::string_view *key, std::string_view *value)
{
    // The first colon splits, so a value that itself holds a colon keeps it whole.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return false;
    *key = trimmed(line.substr(0, colon));
    *value = trimmed(line.substr(colon + 1));
    return true;
}

} // namespace

void CpuSource::parseStat(std::string_view text, std::vector<StatLine> *lines)
{
    lines->clear();
    while (!text.empty()) {
        std::string_view line = nextLine(&text);
        if (!KernelText::startsWith(line, "cpu"))
            break; // the cpu lines come first; what follows is long
        line.remove_prefix(3);
        // Counters the line lacks stay 0, and a line without a CPU number keeps cpu -1, the line
        // of all CPUs.
        StatLine parsed{-1, {}};
        // A digit after "cpu" starts the CPU number, read up to the next blank; otherwise a blank
        // must follow, so "cpu  5 0 3 90" is the total line and "cpuX 1 2 3 4" is skipped.
        if (!line.empty() && line.front() >= '0' && line.front() <= '9') {
            std::int64_t cpu = 0;
            if (!KernelText::toInteger(nextField(&line), 0, cpuNumberLimit - 1, &cpu))
                continue;
            parsed.cpu = int(cpu);
        } else if (line.empty() || (line.front() != ' ' && line.front() != '\t')) {
            continue;
        }
        int count = 0;
        bool sound = true;
        // Reading stops at the eighth counter, so any later fields are ignored; one counter that
        // fails to parse drops the whole line.
        for (std::string_view field = nextField(&line);
             sound && count < statCounters && !field.empty(); field = nextField(&line))
            sound = KernelText::toCounter(field, &parsed.counters[count++]);
        // count <= idleCounter means fewer than four counters, so "cpu3 10 0 5" lacks idle and is
        // left out.
        if (!sound || count <= idleCounter)
            continue;
        lines->push_back(parsed);
    }
}

void CpuSource::parseCpuinfoClocks(std::string_view text, std::vector<CoreClock> *clocks)
{
    clocks->clear();
    // processor tracks the current block; a bad processor number sets -1, so that block's "cpu
    // MHz" is dropped until the next valid processor line.
    int processor = -1;
    while (!text.empty()) {
        std::string_view key;
        std::string_view value;
        if (!splitEntry(nextLine(&text), &key, &value))
            continue;
        std::int64_t number = 0;
        double megahertz = 0;
        if (key == "processor")
            processor = KernelText::toInteger(value, 0, cpuNumberLimit - 1, &number) ? int(number) : -1;
        else if (key == "cpu MHz" && processor >= 0 && KernelText::toDecimal(value, &megahertz))
            clocks->push_back(CoreClock{processor, megahertz});
    }
}

std::string CpuSource::parseModelName(std::string_view text)
{
    // x86 names the model; ARM and MIPS kernels name the board or the core.
    for (const char *wanted : {"model name", "Hardware", "cpu model", "Processor"}) {
        // Each key is searched over the whole text before the next one is tried, so "model name"
        // wins even when a "Hardware" line comes earlier; an empty value does not count.
        std::string_view rest = text;
        while (!rest.empty()) {
            std::string_view key;
            std::string_view value;
            if (splitEntry(nextLine(&rest), &key, &value) && key == wanted && !value.empty())
                return std::string(value);
        }
    }
    return std::string();
}

// m_clocksDue starts at minus infinity so the first update reads clocks; when /proc/stat is
// unreadable nothing is added.
CpuSource::CpuSource(const std::string &root, SensorSnapshot &snapshot, OpenFileBudget &budget)
    : m_stat(root + "proc/stat")
    , m_clocksDue(-std::numeric_limits<double>::infinity())
{
    if (!m_stat.isReadable())
        return;
    std::string cpuinfo;
    KernelFile(root + "proc/cpuinfo").readTable(cpuinfo);
    m_model = parseModelName(cpuinfo);
    if (m_model.empty())
        m_model = "CPU";

    m_stat.readTable(m_buffer);
    parseStat(m_buffer, &m_lines);
    std::vector<std::int64_t> packageOfCore;
    for (const StatLine &line : m_lines) {
        // Skips the line of all CPUs and any CPU already added: the hint equals m_cores.size(), so
        // coreOf always falls back to its search of m_coreByCpu.
        if (line.cpu < 0 || coreOf(line.cpu, m_cores.size()))
            continue;
        const std::string cpu = std::to_string(line.cpu);
        const std::string folder = root + "sys/devices/system/cpu/cpu" + cpu + "/";
        std::int64_t package = 0;
        // A missing or out-of-range package id puts the core on package 0.
        if (!KernelText::toInteger(KernelFile::readText(folder + "topology/physical_package_id"),
                                   0, INT32_MAX, &package))
            package = 0;
        packageOfCore.push_back(package);
        m_packageIds.push_back(package);
        m_cores.push_back(Core{line.cpu, {}, {}, KernelFile(folder + "cpufreq/scaling_cur_freq", budget), {}});
        // upper_bound keeps m_coreByCpu sorted by cpu for the lower_bound in coreOf.
        m_coreByCpu.insert(std::upper_bound(m_coreByCpu.begin(), m_coreByCpu.end(),
                                            std::make_pair(line.cpu, m_cores.size() - 1)),
                           std::make_pair(line.cpu, m_cores.size() - 1));
    }
    // Sorted and deduplicated, the ids give each package its position: ids {0, 1, 1, 0} become {0,
    // 1}, so package 1 is at position 1.
    std::sort(m_packageIds.begin(), m_packageIds.end());
    m_packageIds.erase(std::unique(m_packageIds.begin(), m_packageIds.end()), m_packageIds.end());

    // Asked first, packageUnit(0) creates the first unit, which carries the total usage.
    m_totalUsage = snapshot.addReading(packageUnit(0, snapshot), SensorType::Usage,
                                       HardwareClass::Cpu, ReadingCode::TotalUsage,
                                       SensorNames::totalCpuUsage, "%");
    // Every id in packageOfCore is in m_packageIds, so packagePosition never gives -1 here.
    for (std::size_t i = 0; i < m_cores.size(); ++i)
        m_cores[i].usage = snapshot.addReading(
            packageUnit(std::size_t(packagePosition(packageOfCore[i])), snapshot),
            SensorType::Usage, HardwareClass::Cpu, ReadingCode::CoreUsage, "CPU #" + std::to_string(m_cores[i].cpu) + " Usage", "%");

    // Clocks from cpufreq when every core has it, else from /proc/cpuinfo.
    m_cpufreq = !m_cores.empty() && std::all_of(m_cores.begin(), m_cores.end(), [](const Core &core) {
        return core.cpufreq.isReadable();
    });
    parseCpuinfoClocks(cpuinfo, &m_clocks);
    // all_of holds for no cores, hence the emptiness check above. Unless every core has cpufreq,
    // no core keeps its cpufreq file, and clock readings are added only if /proc/cpuinfo gave at
    // least one clock.
    if (!m_cpufreq) {
        for (Core &core : m_cores)
            core.cpufreq = KernelFile();
        if (m_clocks.empty())
            return;
        m_cpuinfo = KernelFile(root + "proc/cpuinfo");
    }
    for (std::size_t i = 0; i < m_cores.size(); ++i)
        m_cores[i].clock = snapshot.addReading(
            packageUnit(std::size_t(packagePosition(packageOfCore[i])), snapshot),
            SensorType::Frequency, HardwareClass::Cpu, ReadingCode::Plain, "Core #" + std::to_string(m_cores[i].cpu) + " Clock", "MHz");
}

int CpuSource::packageUnit(std::size_t position, SensorSnapshot &snapshot)
{
    // Grows m_units up to position: with one unit, position 2 adds two more, each named by the
    // model.
    while (m_units.size() <= position)
        m_units.push_back(snapshot.addHardware(m_model));
    return m_units[position];
}

int CpuSource::packagePosition(std::int64_t packageId) const
{
    const auto found = std::lower_bound(m_packageIds.begin(), m_packageIds.end(), packageId);
    return found != m_packageIds.end() && *found == packageId ? int(found - m_packageIds.begin()) : -1;
}

// The hint is the entry's position among the CPU lines, so while the table keeps its order no
// search is needed; a CPU not known at construction gives nullptr.
CpuSource::Core *CpuSource::coreOf(int cpu, std::size_t hint)
{
    // The lines keep their order from one read to the next.
    if (hint < m_cores.size() && m_cores[hint].cpu == cpu)
        return &m_cores[hint];
    const auto found = std::lower_bound(m_coreByCpu.begin(), m_coreByCpu.end(),
                                        std::make_pair(cpu, std::size_t(0)));
    return found != m_coreByCpu.end() && found->first == cpu ? &m_cores[found->second] : nullptr;
}

double CpuSource::usage(Times &times, const StatLine &line)
{
    // Each counter changes on its own: iowait may go down (the kernel says
    // so), and a counter that did counts as no time rather than as a wrap
    // that would read as 100 % busy.
    double busy = 0;
    // With user going from 100 to 150 and idle from 900 to 1000, the rest unchanged, busy is 50
    // and idle 100, so usage is 50 * 100 / 150 = 33.3 %.
    double idle = 0;
    for (int i = 0; i < statCounters; ++i) {
        const std::uint64_t now = line.counters[i];
        const std::uint64_t before = times.counters[i];
        const double elapsed = now > before ? double(now - before) : 0.0;
        (i == idleCounter || i == iowaitCounter ? idle : busy) += elapsed;
        times.counters[i] = now;
    }
    // A call with known cleared has no earlier counters, so it only stores them and gives 0.
    const bool first = !times.known;
    times.known = true;
    return first || busy + idle <= 0 ? 0.0 : busy * 100.0 / (busy + idle);
}

template<typename Entry, typename Listed, typename Missing>
void CpuSource::forEachCore(const std::vector<Entry> &table, Listed listed, Missing missing)
{
    for (Core &core : m_cores)
        core.listed = false;
    // position counts only entries with a CPU, so it matches the core's index in m_cores while the
    // table keeps its order.
    std::size_t position = 0;
    for (const Entry &entry : table) {
        if (entry.cpu < 0)
            continue;
        if (Core *core = coreOf(entry.cpu, position++)) {
            listed(*core, entry);
            core->listed = true;
        }
    }
    for (Core &core : m_cores) {
        if (!core.listed)
            missing(core);
    }
}

void CpuSource::update(SensorSnapshot &snapshot, double now)
{
    // A failed read clears the buffer, so every usage reading goes invalid and every Times is
    // marked unknown.
    if (!m_stat.readTable(m_buffer))
        m_buffer.clear();
    parseStat(m_buffer, &m_lines);
    const auto total = std::find_if(m_lines.begin(), m_lines.end(),
                                    [](const StatLine &line) { return line.cpu < 0; });
    if (total != m_lines.end()) {
        snapshot.setValue(m_totalUsage, usage(m_totalTimes, *total));
    } else {
        snapshot.invalidate(m_totalUsage);
        // known is cleared so the next usage is not a delta across the gap.
        m_totalTimes.known = false;
    }
    forEachCore(
        m_lines,
        [&](Core &core, const StatLine &line) { snapshot.setValue(core.usage, usage(core.times, line)); },
        [&](Core &core) {
            snapshot.invalidate(core.usage);
            core.times.known = false;
        });
    if (now >= m_clocksDue) {
        // Clocks are read at most once a second, however often update runs.
        m_clocksDue = now + 1.0;
        readClocks(snapshot);
    }
}

void CpuSource::readClocks(SensorSnapshot &snapshot)
{
    if (m_cpufreq) {
        for (Core &core : m_cores) {
            std::int64_t kilohertz = 0;
            // cpufreq gives kilohertz, so 2400000 becomes 2400 MHz.
            if (core.cpufreq.readAttribute(m_buffer)
                && KernelText::toInteger(m_buffer, 0, INT64_MAX, &kilohertz))
                snapshot.setValue(core.clock, double(kilohertz) / 1000.0);
            else
                snapshot.invalidate(core.clock);
        }
        return;
    }
    if (!m_cpuinfo.readTable(m_buffer))
        m_buffer.clear();
    // Clocks are matched by processor number; a core missing from the table goes invalid.
    parseCpuinfoClocks(m_buffer, &m_clocks);
    forEachCore(
        m_clocks, [&](Core &core, const CoreClock &clock) { snapshot.setValue(core.clock, clock.megahertz); },
        [&](Core &core) { snapshot.invalidate(core.clock); });
}
