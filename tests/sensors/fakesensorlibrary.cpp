/*
 * Serves as a process-wide in-memory sensor library. api() returns a SensorLibraryApi whose
 * lambdas reach the single instance on every call, count what is asked of them, and answer reads
 * from the readings registered with add(). Tests build entries with record(), register them, and
 * call reset() between cases.
 */
#include "fakesensorlibrary.h"

#include <cstring>

FakeSensorLibrary &FakeSensorLibrary::instance()
{
    static FakeSensorLibrary fake;
    return fake;
}

void FakeSensorLibrary::reset()
{
    // Assigning over the static object keeps references from instance() valid while every counter
    // and reading returns to its default.
    instance() = FakeSensorLibrary();
}

SensorLibraryApi FakeSensorLibrary::api()
{
    SensorLibraryApi api;
    // The lambdas capture nothing and look up instance() on each call, so a reset after api()
    // still takes effect.
    api.libInitialize = [](int argument) {
        instance().initArgument = argument;
        return instance().initResult;
    };
    api.libShutdown = [] { ++instance().shutdowns; };
    api.libHardwareCount = [] { return instance().hardwareCount; };
    api.libUpdate = [] { ++instance().updates; };
    api.libSelectHardware = [](int) {};
    api.libHardwareName = [](int, char *buffer, int size) {
        ++instance().nameCalls;
        if (size > 0)
            buffer[0] = '\0';
    };
    // The first entry that matches hardware, type and index is copied out. With no match the
    // result is false and record is left untouched; typesAsked and highestIndexAsked show what was
    // probed.
    api.libReadSensor = [](int type, int hardware, int index, SensorReading *record) {
        FakeSensorLibrary &fake = instance();
        ++fake.reads;
        fake.typesAsked.insert(type);
        fake.highestIndexAsked = qMax(fake.highestIndexAsked, index);
        for (const FakeReading &reading : qAsConst(fake.readings)) {
            if (reading.hardware == hardware && reading.type == type && reading.index == index) {
                std::memcpy(record, &reading.record, sizeof *record);
                return true;
            }
        }
        return false;
    };
    return api;
}

SensorReading FakeSensorLibrary::record(const QString &sensorName, const QString &readingName,
                                        int classCode, int readingCode, int type, double value,
                                        const QString &unit)
{
    SensorReading record;
    // Zeroing first leaves no stray bytes in the record or in text fields that are not assigned.
    std::memset(&record, 0, sizeof record);
    record.valid = 1;
    record.value = value;
    record.classCode = classCode;
    record.readingCode = readingCode;
    record.type = std::uint32_t(type);
    const QByteArray sensor = sensorName.toUtf8();
    const QByteArray reading = readingName.toUtf8();
    const QByteArray unitText = unit.toUtf8();
    SensorReadingText::assign(record.sensorName, sensor.constData(), std::size_t(sensor.size()));
    SensorReadingText::assign(record.readingName, reading.constData(), std::size_t(reading.size()));
    SensorReadingText::assign(record.unit, unitText.constData(), std::size_t(unitText.size()));
    return record;
}

void FakeSensorLibrary::add(int hardware, int index, const SensorReading &record)
{
    readings.append(FakeReading{hardware, int(record.type), index, record});
    // The hardware count grows to cover the highest index: adding at hardware 2 makes it 3.
    hardwareCount = qMax(hardwareCount, hardware + 1);
}
