#ifndef CORVANE_NVMLLIBRARY_H
#define CORVANE_NVMLLIBRARY_H

// NVIDIA's management library (libnvidia-ml.so.1), loaded at run time: the
// proprietary driver offers its cards' readings through it and nothing in
// /sys. Nothing is linked against it; where it is absent, or lacks what is
// needed to find the cards, the object stays unloaded. The entry points are
// the library's C functions, declared here from what the calls need.

#include <string>

class NvmlLibrary
{
public:
    using Device = struct NvmlDeviceHandle *;

    // The graphics core's and the memory's clock.
    enum class Clock { Graphics = 0, Memory = 2 };

    struct Memory
    {
        unsigned long long total = 0; // bytes
        unsigned long long free = 0;
        unsigned long long used = 0;
    };

    // Loads and initialises the library at path (a bare name goes through
    // the system's library search); why it failed goes to error.
    NvmlLibrary(const std::string &path, std::string *error);
    ~NvmlLibrary();

    NvmlLibrary(const NvmlLibrary &) = delete;
    NvmlLibrary &operator=(const NvmlLibrary &) = delete;

    bool isLoaded() const { return m_initialized; }

    unsigned deviceCount() const;
    // Null when there is no such device.
    Device deviceAt(unsigned index) const;
    // The device at a PCI address such as "0000:01:00.0"; null when none.
    Device deviceAtBus(const std::string &busId) const;
    std::string name(Device device) const;

    // Each false when the library or the card does not offer the reading.
    bool temperature(Device device, unsigned *celsius) const;
    bool clock(Device device, Clock which, unsigned *megahertz) const;
    bool usage(Device device, unsigned *percent) const;
    bool memory(Device device, Memory *memory) const;
    bool fanSpeed(Device device, unsigned *percent) const;
    bool power(Device device, unsigned *milliwatts) const;

private:
    template<typename Function>
    void resolve(Function *&function, const char *name);

    void *m_handle = nullptr;
    bool m_initialized = false;

    // nvmlReturn_t is a C enum: 0 is success.
    struct Utilization
    {
        unsigned gpu;
        unsigned memory;
    };
    int (*m_init)() = nullptr;
    int (*m_shutdown)() = nullptr;
    int (*m_count)(unsigned *) = nullptr;
    int (*m_byIndex)(unsigned, Device *) = nullptr;
    int (*m_byBus)(const char *, Device *) = nullptr;
    int (*m_name)(Device, char *, unsigned) = nullptr;
    int (*m_temperature)(Device, int, unsigned *) = nullptr;
    int (*m_clock)(Device, int, unsigned *) = nullptr;
    int (*m_utilization)(Device, Utilization *) = nullptr;
    int (*m_memory)(Device, Memory *) = nullptr;
    int (*m_fan)(Device, unsigned *) = nullptr;
    int (*m_power)(Device, unsigned *) = nullptr;
};

#endif
