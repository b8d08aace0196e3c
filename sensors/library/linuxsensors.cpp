#include "linuxsensors.h"

#include "cpusource.h"
#include "gpusource.h"
#include "hwmonsource.h"
#include "memorysource.h"
#include "networksource.h"
#include "nvmlsource.h"
#include "powersource.h"

LinuxSensors::LinuxSensors(std::string root)
    : m_root(std::move(root))
    , m_openFiles(OpenFileBudget::forThisProcess())
{
    if (m_root.empty() || m_root.back() != '/')
        m_root += '/';
}

LinuxSensors::~LinuxSensors() = default;

bool LinuxSensors::discover()
{
    m_cpu.reset(new CpuSource(m_root, m_snapshot, m_openFiles));
    if (!m_cpu->isAvailable()) {
        m_cpu.reset();
        return false;
    }
    // The order of the units the program lists.
    m_memory.reset(new MemorySource(m_root, m_snapshot));
    m_gpu.reset(new GpuSource(m_root, m_snapshot, m_openFiles));
    m_hwmon.reset(new HwmonSource(m_root, m_snapshot, *m_cpu, m_gpu->cards(), m_openFiles));
    m_nvml.reset(new NvmlSource(m_root, m_snapshot, m_gpu->cards()));
    m_gpu->markCardsWithoutReadings(m_snapshot);
    m_power.reset(new PowerSource(m_root, m_snapshot, *m_cpu, m_openFiles));
    m_network.reset(new NetworkSource(m_root, m_snapshot));
    return true;
}

void LinuxSensors::update(double now)
{
    if (!m_cpu)
        return;
    m_cpu->update(m_snapshot, now);
    m_memory->update(m_snapshot);
    m_gpu->update(m_snapshot, now); // before the hwmon chips that wait on its cards
    m_hwmon->update(m_snapshot, now);
    m_nvml->update(m_snapshot);
    m_power->update(m_snapshot, now);
    m_network->update(m_snapshot, now);
}
