#include "sensorhub.h"
#include "sensorslogging.h"

#include "diskinfo.h"
#include "sensorcatalogue.h"
#include "sensorresolution.h"
#include "settingsstore.h"
#include "systemvolume.h"

#include <QDebug>

#include <cstring>
#include <iterator>

namespace {

// Types 0, 2 (Voltage) and 4 (Current) are never asked for.
constexpr int polledTypes[] = {1, 3, 5, 6, 7, 8};

const QString coreClockName = QStringLiteral("Core Clock");

// The built-in disk entries, in the order of the disk source's values.
const struct
{
    const char *readingName;
    const char *unit;
} diskReadings[] = {
    {"Disk Total", "GB"},
    {"Disk Used", "GB"},
    {"Disk Available", "GB"},
    {"Disk Load", "%"},
};

template<std::size_t N>
QString fieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(SensorReadingText::length(field)));
}

template<std::size_t N>
void setFieldText(char (&field)[N], const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    SensorReadingText::assign(field, utf8.constData(), std::size_t(utf8.size()));
}

bool isValidType(std::uint32_t type)
{
    return type < std::uint32_t(sensorTypeNames.size());
}

} // namespace

SystemSensorSources SystemSensorSources::forThisMachine(SystemVolume *volume)
{
    SystemSensorSources sources;
    sources.diskInfo = [] { return getDiskInfo(); };
    sources.volume = [volume] { return volume ? volume->volume() : 0; };
    sources.gpuList = [] { return getGpuList(); };
    return sources;
}

SensorHub::SensorHub(SystemSensorSources sources)
    : m_sources(std::move(sources))
{
}

SensorReading SensorHub::builtinRecord(const QString &sensorName, const QString &readingName,
                                       const QString &unit, int type, double value)
{
    SensorReading record;
    std::memset(&record, 0, sizeof record);
    record.valid = 1;
    record.value = value;
    record.type = std::uint32_t(type);
    setFieldText(record.unit, unit);
    setFieldText(record.sensorName, sensorName);
    setFieldText(record.readingName, readingName);
    return record;
}

bool SensorHub::loadSensorLibrary(const SensorLibraryApi &api)
{
    allSensorItems.clear();
    m_index = SensorItemIndex();
    collectBuiltinSensors();

    if (!api.isComplete()) {
        qCDebug(lcSensors, "CANNOT LOAD DLL");
        return false;
    }
    m_api = api;
    m_bound = true;
    m_shutDown = false;

    qCDebug(lcSensors, "INIT START");
    const int result = m_api.libInitialize(sensorLibraryInitArgument);
    if (result != 0) {
        qCDebug(lcSensors, "INIT FAILED %d", result);
        return false;
    }
    qCDebug(lcSensors, "INIT OK");
    readAll(true);

    const QList<SensorItem> coreClocks =
        filterSensorItems(6, QStringLiteral("Core"), QStringLiteral("Clock"),
                          QStringLiteral("Effective"));
    if (!coreClocks.isEmpty()) {
        appendSensorRecord(builtinRecord(coreClocks.first().sensorName, coreClockName,
                                         QStringLiteral("MHz"), 6, 0.0));
        refreshCpuClockSensors();
    }
    return true;
}

void SensorHub::readAll(bool enumerating)
{
    const int hardwareCount = m_api.libHardwareCount();
    m_api.libUpdate();
    if (enumerating)
        qCDebug(lcSensors, "init buf");

    SensorReading record;
    for (int hardware = 0; hardware < hardwareCount; ++hardware) {
        m_api.libSelectHardware(hardware);
        if (enumerating) {
            char name[sensorLibraryNameSize] = {};
            m_api.libHardwareName(hardware, name, sensorLibraryNameSize);
        }
        for (int index = 0; index < sensorLibrarySensorsPerType; ++index) {
            std::memset(&record, 0, sizeof record);
            for (const int type : polledTypes) {
                if (!m_api.libReadSensor(type, hardware, index, &record) || record.valid == 0)
                    continue;
                if (enumerating)
                    appendSensorRecord(record);
                else
                    mergeSensorRecord(record);
            }
        }
    }
}

void SensorHub::poll()
{
    if (!m_bound || m_shutDown)
        return;
    readAll(false);
}

void SensorHub::shutdown()
{
    if (!m_bound || m_shutDown)
        return;
    m_api.libShutdown();
    m_shutDown = true;
}

bool SensorHub::acceptSensorRecord(const SensorReading &record)
{
    // A type code we have no name for would index past the type-name list
    // everywhere the item is shown.
    if (!isValidType(record.type))
        return false;

    const QString sensorName = fieldText(record.sensorName);
    const QString readingName = fieldText(record.readingName);
    for (const auto &skip : sensorSkipList) {
        if (sensorName.contains(skip.first) && readingName.contains(skip.second))
            return false;
    }

    const int type = int(record.type);
    switch (record.classCode) {
    case 11:
        if (type == 8)
            return false;
        if (type == 1 || type == 5 || type == 7) {
            switch (record.readingCode) {
            case 10: case 100: case 101: case 102: case 103: case 109: case 113:
                return true;
            default:
                return false;
            }
        }
        return true;
    case 12:
        return type == 3;
    case 15:
        return type == 1;
    default:
        return true;
    }
}

void SensorHub::appendSensorRecord(const SensorReading &record)
{
    if (!acceptSensorRecord(record))
        return;
    SensorItem item;
    item.sensorName = fieldText(record.sensorName);
    item.classCode = record.classCode;
    item.readingName = fieldText(record.readingName);
    item.readingCode = record.readingCode;
    item.type = int(record.type);
    item.auxCode = int(record.auxCode);
    item.value = record.value;
    item.unit = fieldText(record.unit);
    allSensorItems.append(item);
}

void SensorHub::mergeSensorRecord(const SensorReading &record)
{
    if (!isValidType(record.type))
        return;
    const int at = m_index.find(allSensorItems, fieldText(record.sensorName),
                                fieldText(record.readingName), int(record.type));
    if (at < 0)
        return;
    SensorItem &item = allSensorItems[at];
    item.value = record.value;
    item.unit = fieldText(record.unit);
}

void SensorHub::collectBuiltinSensors()
{
    const QString system = QStringLiteral("System");
    for (const auto &disk : diskReadings)
        appendSensorRecord(builtinRecord(system, QLatin1String(disk.readingName),
                                         QLatin1String(disk.unit), 8, 0));
    refreshSlowSensors();

    appendSensorRecord(builtinRecord(system, QStringLiteral("Sound Volume"), QStringLiteral("%"), 8, 0));
    refreshVolumeSensor();

    const QList<GpuInfo> gpus = m_sources.gpuList ? m_sources.gpuList() : QList<GpuInfo>();
    for (const GpuInfo &gpu : gpus) {
        const QPair<QString, quint64> sizes[] = {
            {QStringLiteral("DedicatedVideoMemory"), gpu.dedicatedVideoMiB},
            {QStringLiteral("SharedSystemMemory"), gpu.sharedSystemMiB},
            {QStringLiteral("DedicatedSystemMemory"), gpu.dedicatedSystemMiB},
        };
        for (const auto &size : sizes) {
            if (size.second == 0)
                continue;
            appendSensorRecord(builtinRecord(gpu.name, size.first, QStringLiteral("MB"), 8, 0));
            mergeSensorRecord(builtinRecord(gpu.name, size.first, QStringLiteral("MB"), 8,
                                            double(size.second)));
        }
    }
}

void SensorHub::refreshSlowSensors()
{
    const QList<quint64> totals = m_sources.diskInfo ? m_sources.diskInfo() : QList<quint64>();
    const QString system = QStringLiteral("System");
    for (int i = 0; i < int(std::size(diskReadings)); ++i)
        mergeSensorRecord(builtinRecord(system, QLatin1String(diskReadings[i].readingName),
                                        QLatin1String(diskReadings[i].unit), 8,
                                        double(totals.value(i, 0))));
}

void SensorHub::refreshVolumeSensor()
{
    const int volume = m_sources.volume ? m_sources.volume() : 0;
    mergeSensorRecord(builtinRecord(QStringLiteral("System"), QStringLiteral("Sound Volume"),
                                    QStringLiteral("%"), 8, volume));
}

void SensorHub::refreshCpuClockSensors()
{
    const QList<SensorItem> clocks =
        filterSensorItems(6, QStringLiteral("Core"), QStringLiteral("Clock"),
                          QStringLiteral("Effective"));
    if (clocks.isEmpty())
        return;
    double sum = 0;
    for (const SensorItem &item : clocks)
        sum += item.value;
    mergeSensorRecord(builtinRecord(clocks.first().sensorName, coreClockName,
                                    QStringLiteral("MHz"), 6, sum / clocks.size()));
}

QList<SensorItem> SensorHub::filterSensorItems(int type, const QString &part1,
                                               const QString &part2, const QString &excluded)
{
    QList<SensorItem> found;
    if (excluded.isNull())
        return found;
    const QString first = part1.toLower();
    const QString second = part2.toLower();
    const QString without = excluded.toLower();
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        if (item.type != type)
            continue;
        // The average itself is no core clock; counting it would drag every
        // later average towards the previous one.
        if (item.readingName.compare(coreClockName, Qt::CaseInsensitive) == 0)
            continue;
        const QString name = item.readingName.toLower();
        if (!name.contains(first))
            continue;
        if (!part2.isNull() && !name.contains(second))
            continue;
        if (name.contains(without))
            continue;
        found.append(item);
    }
    return found;
}

void SensorHub::initSystemInfoSensors()
{
    QString stored[4];
    defaultDeviceNames(stored[0], stored[1], stored[2], stored[3]);
    selectedNetworkName = stored[0];
    selectedGpuName = stored[1];
    selectedDiskName = stored[2];
    selectedAudioName = stored[3];

    QStringList networks, gpus, disks, audio;
    getDeviceNameLists(&networks, &gpus, &disks, &audio);

    QString *selected[4] = {&selectedNetworkName, &selectedGpuName, &selectedDiskName,
                            &selectedAudioName};
    const QStringList *lists[4] = {&networks, &gpus, &disks, &audio};
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        if (!lists[i]->contains(*selected[i]))
            *selected[i] = lists[i]->isEmpty() ? QString() : lists[i]->first();
        if (*selected[i] != stored[i])
            changed = true;
    }
    if (changed)
        setDefaultDeviceNames(selectedNetworkName, selectedGpuName, selectedDiskName,
                              selectedAudioName);
}
