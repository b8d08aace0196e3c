/*
 * Loads NVIDIA's management library with dlopen, looks up its C entry points by name into function
 * pointers, and calls its init function. Each query method returns false, 0, null or an empty
 * string unless the library was initialised, the entry point exists and the call returned 0.
 * Queries do nothing until the constructor has initialised the library. The destructor shuts the
 * library down before unloading it.
 */
#include "nvmllibrary.h"

#include <dlfcn.h>

namespace {

constexpr int success = 0;
constexpr int gpuTemperatureSensor = 0;
// The longest name the library writes, with its NUL.
constexpr unsigned nameSize = 96;

} // namespace

template<typename Function>
void NvmlLibrary::resolve(Function *&function, const char *name)
{
    // dlsym gives null for a name the library does not export, so a missing optional entry point
    // stays null and is checked before each use.
    function = reinterpret_cast<Function *>(::dlsym(m_handle, name));
}

NvmlLibrary::NvmlLibrary(const std::string &path, std::string *error)
{
    // RTLD_NOW binds every symbol at load time, so an incomplete library fails here rather than on
    // a later call; RTLD_LOCAL keeps its symbols from resolving libraries loaded afterwards.
    m_handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char *reason = ::dlerror();
        *error = reason ? reason : "cannot be loaded";
        return;
    }
    resolve(m_init, "nvmlInit_v2");
    resolve(m_shutdown, "nvmlShutdown");
    resolve(m_count, "nvmlDeviceGetCount_v2");
    resolve(m_byIndex, "nvmlDeviceGetHandleByIndex_v2");
    resolve(m_byBus, "nvmlDeviceGetHandleByPciBusId_v2");
    resolve(m_name, "nvmlDeviceGetName");
    resolve(m_temperature, "nvmlDeviceGetTemperature");
    resolve(m_clock, "nvmlDeviceGetClockInfo");
    resolve(m_utilization, "nvmlDeviceGetUtilizationRates");
    resolve(m_memory, "nvmlDeviceGetMemoryInfo");
    resolve(m_fan, "nvmlDeviceGetFanSpeed");
    resolve(m_power, "nvmlDeviceGetPowerUsage");
    // Only these four are required: once initialised, the query methods call them without a null
    // check, while every other entry point stays optional.
    if (!m_init || !m_shutdown || !m_count || !m_byIndex) {
        *error = path + " lacks the entry points that find the cards";
        return;
    }
    const int result = m_init();
    if (result != success) {
        *error = "its initialisation failed with code " + std::to_string(result);
        return;
    }
    // Set only after init returned 0, so the destructor calls shutdown only to pair a successful
    // init.
    m_initialized = true;
}

NvmlLibrary::~NvmlLibrary()
{
    if (m_initialized)
        m_shutdown();
    if (m_handle)
        ::dlclose(m_handle);
}

unsigned NvmlLibrary::deviceCount() const
{
    unsigned count = 0;
    return m_initialized && m_count(&count) == success ? count : 0;
}

NvmlLibrary::Device NvmlLibrary::deviceAt(unsigned index) const
{
    Device device = nullptr;
    return m_initialized && m_byIndex(index, &device) == success ? device : nullptr;
}

NvmlLibrary::Device NvmlLibrary::deviceAtBus(const std::string &busId) const
{
    Device device = nullptr;
    return m_initialized && m_byBus && m_byBus(busId.c_str(), &device) == success ? device : nullptr;
}

std::string NvmlLibrary::name(Device device) const
{
    char buffer[nameSize] = {};
    if (!m_initialized || !m_name || m_name(device, buffer, nameSize) != success)
        return std::string();
    // Forces a terminator even when the library fills all 96 bytes without one.
    buffer[nameSize - 1] = '\0';
    return buffer;
}

bool NvmlLibrary::temperature(Device device, unsigned *celsius) const
{
    return m_initialized && m_temperature
        && m_temperature(device, gpuTemperatureSensor, celsius) == success;
}

bool NvmlLibrary::clock(Device device, Clock which, unsigned *megahertz) const
{
    return m_initialized && m_clock && m_clock(device, int(which), megahertz) == success;
}

bool NvmlLibrary::usage(Device device, unsigned *percent) const
{
    Utilization utilization{};
    if (!m_initialized || !m_utilization || m_utilization(device, &utilization) != success)
        return false;
    *percent = utilization.gpu;
    return true;
}

bool NvmlLibrary::memory(Device device, Memory *memory) const
{
    return m_initialized && m_memory && m_memory(device, memory) == success;
}

bool NvmlLibrary::fanSpeed(Device device, unsigned *percent) const
{
    return m_initialized && m_fan && m_fan(device, percent) == success;
}

bool NvmlLibrary::power(Device device, unsigned *milliwatts) const
{
    return m_initialized && m_power && m_power(device, milliwatts) == success;
}
