/*
 * Keeps allSensorItems filled and current from the sensor library and from the machine's own
 * sources. loadSensorLibrary clears all state, lists the built-in entries, binds and initialises
 * the library, then enumerates every hardware unit, index and polled type, recording for each
 * listed reading a Position that holds where it was offered. Each poll re-reads only those
 * positions, merges values into items found by sensor name, reading name and type through m_index,
 * and counts per item the polls that brought no value so that stale items become unavailable.
 * m_readIn, m_valuedIn and m_misses are indexed like allSensorItems and must be sized by
 * loadSensorLibrary before any poll; shutdown stops all further polls.
 */
#include "sensorhub.h"
#include "sensorslogging.h"

#include "diskinfo.h"
#include "sensorcatalogue.h"
#include "sensorresolution.h"
#include "settingsstore.h"
#include "systemvolume.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// None, Voltage and Current are never asked for.
constexpr SensorType polledTypes[] = {SensorType::Temperature, SensorType::Fan,
                                      SensorType::Power,       SensorType::Frequency,
                                      SensorType::Usage,       SensorType::Other};

// The name of the averaged clock entry; filterSensorItems excludes it so the mean never feeds
// itself.
const QLatin1String coreClockName(SensorNames::coreClock);
// Every built-in entry is listed under the Other type code.
constexpr int other = codeOf(SensorType::Other);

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

// Names and units become menu entries and are stored in theme files, where
// control characters and the two non-characters U+FFFE and U+FFFF cannot
// stand: a theme bound to such a name would never find it again. Dropping
// them here keeps the name the program shows and the name a theme stores the
// same.
bool isUnwantedInName(QChar c)
{
    const ushort code = c.unicode();
    return code < 0x20 || code == 0xFFFE || code == 0xFFFF;
}

template<std::size_t N>
QString fieldText(const char (&field)[N])
{
    // Converts up to the field's text length; the fast path returns the text unchanged when
    // nothing needs dropping, otherwise only kept characters are copied, so "CPU\tCore" becomes
    // "CPUCore".
    QString text = QString::fromUtf8(field, int(SensorReadingText::length(field)));
    if (std::none_of(text.cbegin(), text.cend(), isUnwantedInName))
        return text;
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : qAsConst(text)) {
        if (!isUnwantedInName(c))
            kept.append(c);
    }
    return kept;
}

// The text of a field read again: converted only when its bytes changed.
template<std::size_t N>
const QString &keptFieldText(const char (&field)[N], QByteArray *bytes, QString *text)
{
    const std::size_t length = SensorReadingText::length(field);
    // Compares the raw bytes to those cached with the Position; only a change of length or content
    // reconverts, otherwise the cached QString is returned by reference.
    if (std::size_t(bytes->size()) != length || std::memcmp(bytes->constData(), field, length) != 0) {
        *bytes = QByteArray(field, int(length));
        *text = fieldText(field);
    }
    return *text;
}

template<std::size_t N>
void setFieldText(char (&field)[N], const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    SensorReadingText::assign(field, utf8.constData(), std::size_t(utf8.size()));
}

bool isValidType(std::uint32_t type)
{
    // Unsigned, so valid codes are 0 to 8 with nine type names; a code of 9 or a negative value
    // cast to unsigned is rejected.
    return type < std::uint32_t(sensorTypeNames.size());
}

// The GPU a missing choice falls back to: the first listed with a value, so
// that a card whose driver offers no readings (listed, so that the user sees
// it) is not chosen over one that has them; else the first.
QString fallbackGpu(const QStringList &gpus)
{
    // Walks the GPU list in its own order, so the earliest GPU with any available item wins, not
    // the earliest item; an empty list gives an empty name through value(0).
    for (const QString &gpu : gpus) {
        for (const SensorItem &item : qAsConst(allSensorItems)) {
            if (item.available && item.classCode == codeOf(HardwareClass::Gpu)
                && item.sensorName == gpu)
                return gpu;
        }
    }
    return gpus.value(0);
}

} // namespace

SystemSensorSources SystemSensorSources::forThisMachine(SystemVolume *volume)
{
    SystemSensorSources sources;
    sources.diskInfo = [] { return getDiskInfo(); };
    // The pointer is captured, so the volume is read at each refresh; a null control reads 0.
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
    // Zeroes every field first, so the auxiliary code and any unset text are 0 before the chosen
    // fields are written.
    std::memset(&record, 0, sizeof record);
    record.valid = 1;
    record.value = value;
    record.type = std::uint32_t(type);
    record.classCode = codeOf(HardwareClass::Builtin);
    record.readingCode = codeOf(ReadingCode::Plain);
    setFieldText(record.unit, unit);
    setFieldText(record.sensorName, sensorName);
    setFieldText(record.readingName, readingName);
    return record;
}

bool SensorHub::loadSensorLibrary(const SensorLibraryApi &api)
{
    // Everything indexed by item is cleared before the built-ins are listed again, so a repeated
    // load starts with the built-ins at index 0 and poll count 0.
    allSensorItems.clear();
    m_index = SensorItemIndex();
    m_readIn.clear();
    m_valuedIn.clear();
    m_misses.clear();
    m_positions.clear();
    m_polls = 0;
    collectBuiltinSensors();
    // Items below this index are built-ins; markStaleReadings starts here and never blanks them.
    m_libraryFirst = allSensorItems.size();

    // With an incomplete table only the built-in entries are listed.
    if (!api.isComplete()) {
        qCDebug(lcSensors, "CANNOT LOAD DLL");
        return false;
    }
    m_api = api;
    m_bound = true;
    m_shutDown = false;

    qCDebug(lcSensors, "INIT START");
    // Any non-zero result is a failure and leaves nothing enumerated.
    const int result = m_api.libInitialize(sensorLibraryInitArgument);
    if (result != 0) {
        qCDebug(lcSensors, "INIT FAILED %d", result);
        return false;
    }
    qCDebug(lcSensors, "INIT OK");
    enumerate();
    // Sized before the Core Clock entry is appended, so that entry lies past m_misses and
    // markStaleReadings never touches it; refreshCpuClockSensors decides its availability instead.
    // Filling with m_polls (0) marks every item as read and valued in poll 0.
    m_readIn.fill(m_polls, allSensorItems.size());
    m_valuedIn.fill(m_polls, allSensorItems.size());
    m_misses.fill(0, allSensorItems.size());

    const QList<SensorItem> coreClocks =
        filterSensorItems(codeOf(SensorType::Frequency), QStringLiteral("Core"),
                          QStringLiteral("Clock"), QStringLiteral("Effective"));
    if (!coreClocks.isEmpty()) {
        // The averaged entry borrows the first core clock's sensor name, starts at 0 and gets its
        // mean at once from refreshCpuClockSensors.
        appendSensorRecord(builtinRecord(coreClocks.first().sensorName, coreClockName,
                                         QStringLiteral("MHz"), codeOf(SensorType::Frequency),
                                         0.0));
        refreshCpuClockSensors();
    }
    return true;
}

void SensorHub::enumerate()
{
    const int hardwareCount = m_api.libHardwareCount();
    // One library update serves the whole enumeration; each read below uses its result.
    m_api.libUpdate();
    qCDebug(lcSensors, "init buf");

    SensorReading record;
    for (int hardware = 0; hardware < hardwareCount; ++hardware) {
        m_api.libSelectHardware(hardware);
        char name[sensorLibraryNameSize] = {};
        m_api.libHardwareName(hardware, name, sensorLibraryNameSize);
        for (int index = 0; index < sensorLibrarySensorsPerType; ++index) {
            std::memset(&record, 0, sizeof record);
            for (const SensorType type : polledTypes) {
                if (!m_api.libReadSensor(codeOf(type), hardware, index, &record))
                    continue;
                // Offered without a value: listed too, so that it is known
                // and takes its values once it has them. The record is
                // cleared once per index, so only one of the asked type was
                // written by this read.
                if (record.valid == 0 && record.type != std::uint32_t(codeOf(type)))
                    continue;
                const int listed = allSensorItems.size();
                appendSensorRecord(record);
                // An unchanged size means acceptSensorRecord rejected the record, so it gets no
                // Position and is never read again.
                if (allSensorItems.size() == listed)
                    continue;
                // listed is the new item's index in allSensorItems.
                Position position{hardware, index, codeOf(type), listed, {}, {}, {}, {}, {}, {}};
                // Seeds the Position's text cache, so the first poll finds the bytes unchanged and
                // converts nothing.
                keptFieldText(record.sensorName, &position.sensorBytes, &position.sensorName);
                keptFieldText(record.readingName, &position.readingBytes, &position.readingName);
                keptFieldText(record.unit, &position.unitBytes, &position.unit);
                m_positions.append(position);
            }
        }
    }
}

void SensorHub::readListed(const QList<SensorItem> *only)
{
    // Only where a listed reading was offered: a reading first offered
    // later never enters the list, so reading anywhere else brings nothing.
    const int hardwareCount = m_api.libHardwareCount();
    // Positions are stored in enumeration order, grouped by hardware unit, so the unit is selected
    // only when it changes; selected starts at -1 to force the first selection.
    m_api.libUpdate();
    SensorReading record;
    int selected = -1;
    for (Position &position : m_positions) {
        if (only && !isAmong(position, *only))
            continue;
        // Counted as read before the hardware check, so a reading whose unit has gone (index past
        // the count) collects misses and becomes unavailable.
        if (position.item < m_readIn.size())
            m_readIn[position.item] = m_polls;
        if (position.hardware >= hardwareCount)
            continue;
        if (position.hardware != selected) {
            selected = position.hardware;
            m_api.libSelectHardware(selected);
        }
        std::memset(&record, 0, sizeof record);
        // A failed read or an invalid value leaves m_valuedIn unchanged, which markStaleReadings
        // counts as a miss.
        if (!m_api.libReadSensor(position.type, position.hardware, position.index, &record)
            || record.valid == 0)
            continue;
        // The merge finds its item by name and type, so the index marked as valued is the one that
        // took the value, which is the first item with those texts.
        const int at = mergeAt(position, record);
        if (at >= 0 && at < m_valuedIn.size())
            m_valuedIn[at] = m_polls;
    }
}

bool SensorHub::isAmong(const Position &position, const QList<SensorItem> &items)
{
    // Compares with the texts cached from the position's last read, so a reading whose names
    // changed since no longer matches the items it was polled for.
    return std::any_of(items.cbegin(), items.cend(), [&position](const SensorItem &item) {
        return item.type == position.type && item.readingName == position.readingName
            && item.sensorName == position.sensorName;
    });
}

int SensorHub::mergeAt(Position &position, const SensorReading &record)
{
    // A position gives the same reading poll after poll: its texts are
    // converted once, not three times per poll.
    if (!isValidType(record.type))
        return -1;
    return mergeNamed(record,
                      keptFieldText(record.sensorName, &position.sensorBytes, &position.sensorName),
                      keptFieldText(record.readingName, &position.readingBytes, &position.readingName),
                      keptFieldText(record.unit, &position.unitBytes, &position.unit));
}

void SensorHub::poll()
{
    // Three polls in a row without a value before an item is blanked.
    pollListed(nullptr, missedPollsBeforeUnavailable);
}

void SensorHub::poll(const QList<SensorItem> &only)
{
    pollListed(&only, missedPollsBeforeUnavailable);
}

void SensorHub::pollWithoutGrace()
{
    // With a limit of 1, ++misses gives 1, which is not below 1, so the first read without a value
    // blanks the item.
    pollListed(nullptr, 1);
}

void SensorHub::pollListed(const QList<SensorItem> *only, int missesBeforeUnavailable)
{
    // Before a successful bind or after shutdown, nothing is read and the poll counter does not
    // advance.
    if (!m_bound || m_shutDown)
        return;
    // Incremented first, so the stamps written in readListed equal m_polls for this poll only.
    ++m_polls;
    readListed(only);
    markStaleReadings(missesBeforeUnavailable);
}

void SensorHub::markStaleReadings(int missesBeforeUnavailable)
{
    // A reading the library stopped giving values for is no reading: its
    // last value would show a gone drive's temperature or an offline core's
    // load as if current.
    const int end = qMin(m_misses.size(), allSensorItems.size());
    // With the default limit, an item read without a value has its misses go 1, 2, 3; on the
    // third, 3 < 3 fails and it is blanked; a value on any poll resets the count to 0. Items
    // filtered out of this poll neither count nor reset.
    for (int i = m_libraryFirst; i < end; ++i) {
        if (m_valuedIn.at(i) == m_polls) {
            m_misses[i] = 0;
            continue;
        }
        // Not asked for this time, or still within a moment's grace.
        if (m_readIn.at(i) != m_polls || ++m_misses[i] < missesBeforeUnavailable
            || !allSensorItems.at(i).available)
            continue;
        SensorItem &item = allSensorItems[i];
        qCDebug(lcSensors) << "no value from" << item.sensorName << item.readingName;
        markUnavailable(item);
    }
}

void SensorHub::markUnavailable(SensorItem &item)
{
    // 0 is what a frame and the preview show of a reading that has no value,
    // as of one that never had one.
    item.available = false;
    item.value = 0.0;
}

void SensorHub::shutdown()
{
    // Idempotent; m_bound stays true, so isBound still reports the binding after shutdown.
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
        // For example, a "System" sensor whose reading name contains "Virtual" is dropped.
        if (sensorName.contains(skip.first) && readingName.contains(skip.second))
            return false;
    }

    const auto type = SensorType(record.type);
    // CPU readings: Other is dropped, and temperature, power and usage are kept only for the
    // listed reading codes; fan chips keep only fans, disks only temperatures; every other class,
    // the built-in one included, is kept whole.
    switch (HardwareClass(record.classCode)) {
    case HardwareClass::Cpu:
        if (type == SensorType::Other)
            return false;
        if (type == SensorType::Temperature || type == SensorType::Power
            || type == SensorType::Usage) {
            switch (ReadingCode(record.readingCode)) {
            case ReadingCode::MainTemperature:
            case ReadingCode::TotalUsage:
            case ReadingCode::GpuCore:
            case ReadingCode::CoreUsage:
            case ReadingCode::CpuDetail:
            case ReadingCode::PackagePower:
            case ReadingCode::MaxUsage:
                return true;
            default:
                return false;
            }
        }
        // CPU clocks and fans need no reading-code check.
        return true;
    case HardwareClass::FanChip:
        return type == SensorType::Fan;
    case HardwareClass::Disk:
        return type == SensorType::Temperature;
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
    // A record without a valid value is listed with 0 and as unavailable, so a later merge can
    // make it available.
    item.value = record.valid ? record.value : 0.0;
    item.unit = fieldText(record.unit);
    item.available = record.valid != 0;
    allSensorItems.append(item);
}

void SensorHub::mergeSensorRecord(const SensorReading &record)
{
    merge(record);
}

int SensorHub::merge(const SensorReading &record)
{
    if (!isValidType(record.type))
        return -1;
    // Converts all three texts on each call, unlike mergeAt, which reuses a Position's cached
    // texts.
    return mergeNamed(record, fieldText(record.sensorName), fieldText(record.readingName),
                      fieldText(record.unit));
}

int SensorHub::mergeNamed(const SensorReading &record, const QString &sensorName,
                          const QString &readingName, const QString &unit)
{
    // Items are matched by sensor name, reading name and type, never by position; a record with no
    // such item changes nothing and returns -1.
    const int at = m_index.find(allSensorItems, sensorName, readingName, int(record.type));
    if (at < 0)
        return -1;
    SensorItem &item = allSensorItems[at];
    item.value = record.value;
    // The unit is replaced as well, so a reading whose unit changes shows the new one.
    item.unit = unit;
    item.available = true;
    return at;
}

void SensorHub::collectBuiltinSensors()
{
    const QString system = QLatin1String(SensorNames::system);
    // The entries are appended before refreshSlowSensors, because a merge only updates items that
    // already exist.
    for (const auto &disk : diskReadings)
        appendSensorRecord(builtinRecord(system, QLatin1String(disk.readingName),
                                         QLatin1String(disk.unit), other, 0));
    refreshSlowSensors();

    appendSensorRecord(builtinRecord(system, QStringLiteral("Sound Volume"), QStringLiteral("%"),
                                     other, 0));
    refreshVolumeSensor();

    // No GPU source lists no GPU entries.
    const QList<GpuInfo> gpus = m_sources.gpuList ? m_sources.gpuList() : QList<GpuInfo>();
    for (const GpuInfo &gpu : gpus) {
        const QPair<QString, quint64> sizes[] = {
            {QStringLiteral("DedicatedVideoMemory"), gpu.dedicatedVideoMiB},
            {QStringLiteral("SharedSystemMemory"), gpu.sharedSystemMiB},
            {QStringLiteral("DedicatedSystemMemory"), gpu.dedicatedSystemMiB},
        };
        for (const auto &size : sizes) {
            // A zero size lists no entry: a GPU reporting only 8192 MiB of shared memory gets the
            // one SharedSystemMemory entry.
            if (size.second == 0)
                continue;
            // Appended with value 0, then merged to carry the size, since merging is what sets a
            // built-in item's value.
            appendSensorRecord(builtinRecord(gpu.name, size.first, QStringLiteral("MB"), other, 0));
            mergeSensorRecord(builtinRecord(gpu.name, size.first, QStringLiteral("MB"), other,
                                            double(size.second)));
        }
    }
}

void SensorHub::refreshSlowSensors()
{
    const QList<quint64> totals = m_sources.diskInfo ? m_sources.diskInfo() : QList<quint64>();
    const QString system = QLatin1String(SensorNames::system);
    // value(i, 0) gives 0 for a value the source did not supply: a list of two leaves Disk
    // Available and Disk Load at 0, still as available.
    for (int i = 0; i < int(std::size(diskReadings)); ++i)
        mergeSensorRecord(builtinRecord(system, QLatin1String(diskReadings[i].readingName),
                                        QLatin1String(diskReadings[i].unit), other,
                                        double(totals.value(i, 0))));
}

void SensorHub::refreshVolumeSensor()
{
    const int volume = m_sources.volume ? m_sources.volume() : 0;
    mergeSensorRecord(builtinRecord(QLatin1String(SensorNames::system), QStringLiteral("Sound Volume"),
                                    QStringLiteral("%"), other, volume));
}

void SensorHub::refreshCpuClockSensors()
{
    const QList<SensorItem> clocks =
        filterSensorItems(codeOf(SensorType::Frequency), QStringLiteral("Core"), QStringLiteral("Clock"),
                          QStringLiteral("Effective"));
    // Only clocks with a value count: 3000 and 3200 MHz with a third core unavailable give a mean
    // of 3100 MHz.
    double sum = 0;
    int counted = 0;
    for (const SensorItem &item : clocks) {
        if (item.available) { // a clock without a value would drag the mean to 0
            sum += item.value;
            ++counted;
        }
    }
    // No core clocks means no averaged entry was created, so there is nothing to update.
    if (clocks.isEmpty())
        return;
    if (counted == 0) {
        // Every core offline, or its clock unreadable: no mean either.
        const int at = m_index.find(allSensorItems, clocks.first().sensorName, coreClockName,
                                    codeOf(SensorType::Frequency));
        if (at >= 0 && allSensorItems.at(at).available)
            markUnavailable(allSensorItems[at]);
        return;
    }
    mergeSensorRecord(builtinRecord(clocks.first().sensorName, coreClockName,
                                    QStringLiteral("MHz"), codeOf(SensorType::Frequency),
                                    sum / counted));
}

QList<SensorItem> SensorHub::filterSensorItems(int type, const QString &part1,
                                               const QString &part2, const QString &excluded)
{
    QList<SensorItem> found;
    // A null excluded gives an empty result; an empty but non-null one excludes every item, since
    // every name contains the empty text.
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
        // A null part2 skips the second test, so only part1 must appear.
        if (!part2.isNull() && !name.contains(second))
            continue;
        if (name.contains(without))
            continue;
        found.append(item);
    }
    return found;
}

bool SensorHub::initSystemInfoSensors(QString *reason)
{
    // Slots 0 to 3 hold network, GPU, disk and audio, the same order as selected and lists below.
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
        // A stored name no present device has is replaced, for example "sdb" with disks "sda" and
        // "sdc" becomes "sda"; an empty list gives an empty name.
        if (!lists[i]->contains(*selected[i]))
            *selected[i] = lists[i] == &gpus ? fallbackGpu(gpus) : lists[i]->value(0);
        if (*selected[i] != stored[i])
            changed = true;
    }
    // The settings are written only when a name changed; otherwise the result is true without a
    // write.
    return !changed
        || setDefaultDeviceNames(selectedNetworkName, selectedGpuName, selectedDiskName,
                                 selectedAudioName, reason);
}
