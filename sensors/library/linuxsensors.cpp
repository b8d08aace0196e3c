/*
 * Builds every sensor source over one shared snapshot and open-file budget, then refreshes them
 * all at once or on demand. discover must run first: without a CPU source, refresh does nothing.
 * Each source's number is passed to setOwner before the source adds its readings. freshReading
 * then refreshes the source that ownerOf reports for a reading. m_fresh records which sources were
 * already read since the last beginUpdate.
 */
#include "linuxsensors.h"

#include "cpusource.h"
#include "gpusource.h"
#include "hwmonsource.h"
#include "memorysource.h"
#include "networksource.h"
#include "nvmlsource.h"
#include "powersource.h"

#include <algorithm>
#include <iterator>

LinuxSensors::LinuxSensors(std::string root)
    : m_root(std::move(root))
    , m_openFiles(OpenFileBudget::forThisProcess())
{
    // Sources append paths such as "proc/meminfo" directly, so root must end in a slash; an empty
    // root becomes "/".
    if (m_root.empty() || m_root.back() != '/')
        m_root += '/';
}

LinuxSensors::~LinuxSensors() = default;

bool LinuxSensors::discover()
{
    m_snapshot.setOwner(Cpu);
    m_cpu.reset(new CpuSource(m_root, m_snapshot, m_openFiles));
    // If the CPU source is unavailable, discover builds no other source, and refresh returns early
    // on the null m_cpu.
    if (!m_cpu->isAvailable()) {
        m_cpu.reset();
        return false;
    }
    // The order of the units the program lists.
    m_snapshot.setOwner(Memory);
    m_memory.reset(new MemorySource(m_root, m_snapshot));
    m_snapshot.setOwner(Gpu);
    m_gpu.reset(new GpuSource(m_root, m_snapshot, m_openFiles));
    m_snapshot.setOwner(Hwmon);
    // Hwmon and Nvml are built after Gpu because they take its cards.
    m_hwmon.reset(new HwmonSource(m_root, m_snapshot, *m_cpu, m_gpu->cards(), m_openFiles));
    m_snapshot.setOwner(Nvml);
    m_nvml.reset(new NvmlSource(m_root, m_snapshot, m_gpu->cards()));
    // The owner is set back to Gpu for markCardsWithoutReadings, which runs only after Hwmon and
    // Nvml are built.
    m_snapshot.setOwner(Gpu);
    m_gpu->markCardsWithoutReadings(m_snapshot);
    m_snapshot.setOwner(Power);
    m_power.reset(new PowerSource(m_root, m_snapshot, *m_cpu, m_openFiles));
    m_snapshot.setOwner(Network);
    m_network.reset(new NetworkSource(m_root, m_snapshot));
    // refresh ignores -1, so no source is named as owner after discovery.
    m_snapshot.setOwner(-1);
    return true;
}

void LinuxSensors::update(double now)
{
    beginUpdate(now);
    for (int source = 0; source < SourceCount; ++source)
        refresh(source);
}

void LinuxSensors::beginUpdate(double now)
{
    m_now = now;
    std::fill(std::begin(m_fresh), std::end(m_fresh), false);
}

const SensorReading *LinuxSensors::freshReading(int type, int hardware, int index)
{
    refresh(m_snapshot.ownerOf(type, hardware, index));
    return m_snapshot.reading(type, hardware, index);
}

void LinuxSensors::refresh(int source)
{
    // Out-of-range numbers such as -1 do nothing. m_fresh is set before reading, so a source
    // reached twice in one pass, as Gpu is through Hwmon and Nvml, is read only once.
    if (!m_cpu || source < 0 || source >= SourceCount || m_fresh[source])
        return;
    m_fresh[source] = true;
    switch (Source(source)) {
    case Cpu:
        m_cpu->update(m_snapshot, m_now);
        break;
    case Memory:
        m_memory->update(m_snapshot);
        break;
    case Gpu:
        m_gpu->update(m_snapshot, m_now);
        break;
    case Hwmon:
        refresh(Gpu); // the chips that wait on its cards' power states
        m_hwmon->update(m_snapshot, m_now);
        break;
    case Nvml:
        refresh(Gpu);
        m_nvml->update(m_snapshot);
        break;
    case Power:
        m_power->update(m_snapshot, m_now);
        break;
    case Network:
        m_network->update(m_snapshot, m_now);
        break;
    case SourceCount:
        break;
    }
}
