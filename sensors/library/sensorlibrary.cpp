// config.dat: the sensor library's seven entry points over LinuxSensors.
// Called from the program's GUI thread only.

#include "linuxsensors.h"
#include "sensorreading.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#define CORVANE_SENSOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::unique_ptr<LinuxSensors> sensors;

// CORVANE_SYSROOT points the library at another root folder (tests use a
// fake /proc and /sys).
std::string systemRoot()
{
    const char *root = std::getenv("CORVANE_SYSROOT");
    return root && *root ? std::string(root) : std::string("/");
}

} // namespace

// 0 on success; 1 when /proc/stat cannot be read under the root folder.
CORVANE_SENSOR_EXPORT int libInitialize(int)
{
    sensors.reset(new LinuxSensors(systemRoot()));
    if (!sensors->discover()) {
        sensors.reset();
        return 1;
    }
    return 0;
}

CORVANE_SENSOR_EXPORT void libShutdown()
{
    sensors.reset();
}

CORVANE_SENSOR_EXPORT int libHardwareCount()
{
    return sensors ? sensors->hardwareCount() : 0;
}

CORVANE_SENSOR_EXPORT void libUpdate()
{
    if (sensors)
        sensors->update();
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
    const char *name = sensors ? sensors->hardwareName(hardware) : nullptr;
    const std::size_t length = name ? std::strlen(name) : 0;
    const std::size_t copied = length < std::size_t(size) ? length : std::size_t(size) - 1;
    if (copied)
        std::memcpy(buffer, name, copied);
    buffer[copied] = '\0';
}

CORVANE_SENSOR_EXPORT bool libReadSensor(int type, int hardware, int index, SensorReading *record)
{
    if (!sensors || !record)
        return false;
    const SensorReading *reading = sensors->reading(type, hardware, index);
    if (!reading)
        return false;
    std::memcpy(record, reading, sizeof *record);
    return true;
}
