/*
 * Finds each RAPL package zone under powercap and gives it a power reading on that CPU package's
 * unit. The constructor keeps one KernelFile per zone counter, drawn from the shared budget, along
 * with the counter's wrap range. update turns the change in energy since the previous update into
 * average watts. Each counter remembers its last value, time and whether a baseline exists.
 */
#include "powersource.h"

#include "cpusource.h"
#include "kerneltext.h"

PowerSource::PowerSource(const std::string &root, SensorSnapshot &snapshot, CpuSource &cpu,
                         OpenFileBudget &budget)
{
    const std::string powercap = root + "sys/class/powercap/";
    // Top-level zones only ("intel-rapl:1", not its parts "intel-rapl:1:0"),
    // and only those of a package ("package-1", not "psys").
    for (const std::string &zone : KernelFile::numberedEntries(powercap, "intel-rapl:")) {
        const std::string folder = powercap + zone + "/";
        const std::string name = KernelFile::readText(folder + "name");
        std::int64_t package = 0;
        // "package-1" yields package 1 from the text after its eight-character prefix, while
        // "psys" or a non-numeric suffix skips the zone.
        if (!KernelText::startsWith(name, "package-")
            || !KernelText::toInteger(std::string_view(name).substr(8), 0, INT32_MAX, &package))
            continue;
        // Listed even when the counter cannot be read: kernels since 5.10
        // let only root read it, and the reading then stays unavailable.
        KernelFile energy(folder + "energy_uj", budget);
        std::uint64_t range = 0;
        KernelText::toCounter(KernelFile::readText(folder + "max_energy_range_uj"), &range);
        const int position = cpu.packagePosition(package);
        // A package the CPU source does not know, where the position is negative, falls back to
        // position 0.
        const int unit = cpu.packageUnit(position < 0 ? 0 : std::size_t(position), snapshot);
        m_counters.push_back(Counter{std::move(energy), range, 0, 0, false,
                                     snapshot.addReading(unit, SensorType::Power,
                                                         HardwareClass::Cpu,
                                                         ReadingCode::PackagePower,
                                                         "CPU Package Power", "W")});
    }
}

void PowerSource::update(SensorSnapshot &snapshot, double now)
{
    for (Counter &counter : m_counters) {
        std::uint64_t energy = 0;
        if (!counter.energy.readAttribute(m_buffer) || !KernelText::toCounter(m_buffer, &energy)) {
            // Clearing known makes the next good read start a new baseline rather than span the
            // gap.
            counter.known = false;
            snapshot.invalidate(counter.slot);
            continue;
        }
        double watts = 0;
        const double elapsed = now - counter.previousTime;
        // The first good read after start or after a failure only records a baseline and publishes
        // 0.
        if (counter.known && elapsed > 0) {
            // Past the range the counter starts again from 0.
            const std::uint64_t delta = energy >= counter.previous
                ? energy - counter.previous
                : (counter.range > counter.previous ? counter.range - counter.previous + energy : 0);
            // Microjoules over seconds: 1328850 µJ over 1 s gives about 1.33 W.
            watts = double(delta) / 1e6 / elapsed;
        }
        counter.previous = energy;
        counter.previousTime = now;
        counter.known = true;
        snapshot.setValue(counter.slot, watts);
    }
}
