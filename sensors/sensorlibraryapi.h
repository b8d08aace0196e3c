#ifndef CORVANE_SENSORLIBRARYAPI_H
#define CORVANE_SENSORLIBRARYAPI_H

// The seven entry points of the sensor library, held as plain function
// pointers so that the polling code can be driven by a test table as well
// as by the real config.dat.

#include "sensorreading.h"

struct SensorLibraryApi
{
    using InitializeFn = int (*)(int);
    using ShutdownFn = void (*)();
    using HardwareCountFn = int (*)();
    using UpdateFn = void (*)();
    using SelectHardwareFn = void (*)(int);
    using HardwareNameFn = void (*)(int, char *, int);
    using ReadSensorFn = bool (*)(int, int, int, SensorReading *);

    InitializeFn libInitialize = nullptr;
    ShutdownFn libShutdown = nullptr;
    HardwareCountFn libHardwareCount = nullptr;
    UpdateFn libUpdate = nullptr;
    SelectHardwareFn libSelectHardware = nullptr;
    HardwareNameFn libHardwareName = nullptr;
    ReadSensorFn libReadSensor = nullptr;

    // All seven or none: a partly resolved table counts as missing.
    bool isComplete() const
    {
        return libInitialize && libShutdown && libHardwareCount && libUpdate
            && libSelectHardware && libHardwareName && libReadSensor;
    }
};

// The ordinals the closed library was reached by, and the exported names
// that stand for them in config.dat, in the order they are resolved.
struct SensorLibraryEntry
{
    int ordinal;
    const char *name;
};

inline constexpr SensorLibraryEntry sensorLibraryEntries[7] = {
    {590, "libInitialize"},
    {906, "libShutdown"},
    {883, "libHardwareCount"},
    {726, "libUpdate"},
    {749, "libSelectHardware"},
    {618, "libHardwareName"},
    {106, "libReadSensor"},
};

// The argument libInitialize is always called with.
inline constexpr int sensorLibraryInitArgument = 64;
// Sensor indexes asked for per hardware unit and type.
inline constexpr int sensorLibrarySensorsPerType = 512;
// Size of the buffer handed to libHardwareName.
inline constexpr int sensorLibraryNameSize = 256;

#endif
