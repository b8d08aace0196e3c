// config.dat: the sensor library's seven entry points over LinuxSensors.
// Called from the program's GUI thread only.

#include "linuxsensors.h"
#include "sensorreading.h"
#include "systemroot.h"

#include <cstring>
#include <ctime>
#include <memory>

#define CORVANE_SENSOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The sensors from libInitialize to libShutdown; freed at unload should the
// host never call libShutdown.
std::unique_ptr<LinuxSensors> &sensors()
{
    static std::unique_ptr<LinuxSensors> instance;
    return instance;
}

double monotonicSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

// 0 on success; 1 when /proc/stat cannot be read under the root folder.
CORVANE_SENSOR_EXPORT int libInitialize(int)
{
    std::unique_ptr<LinuxSensors> &current = sensors();
    current.reset(new LinuxSensors(systemRoot()));
    if (!current->discover()) {
        current.reset();
        return 1;
    }
    return 0;
}

CORVANE_SENSOR_EXPORT void libShutdown()
{
    sensors().reset();
}

CORVANE_SENSOR_EXPORT int libHardwareCount()
{
    const LinuxSensors *current = sensors().get();
    return current ? current->snapshot().hardwareCount() : 0;
}

// Each source is read when the first of its readings is asked for after
// this: a caller that wants a few readings costs only their sources.
CORVANE_SENSOR_EXPORT void libUpdate()
{
    if (LinuxSensors *current = sensors().get())
        current->beginUpdate(monotonicSeconds());
}

// Reads take the hardware index themselves; selecting is kept for the
// calling convention only.
CORVANE_SENSOR_EXPORT void libSelectHardware(int)
{
}

CORVANE_SENSOR_EXPORT void libHardwareName(int hardware, char *buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    const LinuxSensors *current = sensors().get();
    const char *name = current ? current->snapshot().hardwareName(hardware) : nullptr;
    const std::size_t length = name ? std::strlen(name) : 0;
    const std::size_t copied = length < std::size_t(size) ? length : std::size_t(size) - 1;
    if (copied)
        std::memcpy(buffer, name, copied);
    buffer[copied] = '\0';
}

CORVANE_SENSOR_EXPORT bool libReadSensor(int type, int hardware, int index, SensorReading *record)
{
    LinuxSensors *current = sensors().get();
    if (!current || !record)
        return false;
    const SensorReading *reading = current->freshReading(type, hardware, index);
    if (!reading)
        return false;
    std::memcpy(record, reading, sizeof *record);
    return true;
}
