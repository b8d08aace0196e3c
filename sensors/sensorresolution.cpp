/*
 * Maps theme sensor keys such as "cpu temperature" to items of allSensorItems, and builds the
 * type, sensor and reading lists shown for a choice. Each key yields an ordered list of rules, and
 * firstAccepted runs one full scan of the items per rule, so an earlier rule wins even when its
 * item stands further down the list. The selected GPU, disk and network names are copied when the
 * rules are built, so each lookup uses the selection current at that call. A default SensorItem,
 * type 0, means nothing matched. buildSensorLists narrows by type, then sensor, then reading, each
 * list holding only items of the choice before it.
 */
#include "sensorresolution.h"

#include "sensorcatalogue.h"
#include "sensorreading.h"

#include <functional>

namespace {

using Rule = std::function<bool(const SensorItem &)>;

// Exact match on both codes; the reading code and names are left to the caller's rule.
bool hasCodes(const SensorItem &item, SensorType type, HardwareClass hardwareClass)
{
    return item.type == codeOf(type) && item.classCode == codeOf(hardwareClass);
}

// One condition on type, hardware class and reading code.
Rule codes(SensorType type, HardwareClass hardwareClass, ReadingCode reading)
{
    return [=](const SensorItem &item) {
        return hasCodes(item, type, hardwareClass) && item.readingCode == codeOf(reading);
    };
}

// The same on a chosen device: its name is part of the item's sensor name.
Rule codesOn(SensorType type, HardwareClass hardwareClass, ReadingCode reading,
             const QString &device)
{
    return [=](const SensorItem &item) {
        return hasCodes(item, type, hardwareClass) && item.readingCode == codeOf(reading)
            && item.sensorName.contains(device);
    };
}

// The prefix is turned into a QString once, outside the lambda, not once per item tested.
Rule readingStart(SensorType type, HardwareClass hardwareClass, const char *prefix)
{
    const QString start = QLatin1String(prefix);
    return [=](const SensorItem &item) {
        return hasCodes(item, type, hardwareClass) && item.readingName.startsWith(start);
    };
}

// A built-in entry of the "System" unit.
Rule systemReading(const QString &prefix)
{
    // Matches on type and sensor name only, not hardware class, since built-in entries carry class
    // Builtin rather than System.
    return [=](const SensorItem &item) {
        return item.type == codeOf(SensorType::Other)
            && item.sensorName.startsWith(QLatin1String(SensorNames::system))
            && item.readingName.startsWith(prefix);
    };
}

Rule networkRate(const char *prefix)
{
    // Copied now: a later change of the selected interface does not affect rules already built.
    const QString device = selectedNetworkName;
    const QString start = QLatin1String(prefix);
    return [=](const SensorItem &item) {
        return hasCodes(item, SensorType::Other, HardwareClass::Network)
            && item.readingName.startsWith(start) && item.sensorName.contains(device);
    };
}

// The conditions of a key, tried one full scan after another.
QList<Rule> rulesForKey(const QString &key)
{
    using T = SensorType;
    using H = HardwareClass;
    using R = ReadingCode;
    // Read once per call and shared by every GPU rule below, so all of them test the same device.
    const QString gpu = selectedGpuName;
    if (key == QLatin1String("cpu temperature"))
        return {codes(T::Temperature, H::Cpu, R::MainTemperature)};
    if (key == QLatin1String("cpu clock"))
        return {[](const SensorItem &item) {
            return item.type == codeOf(T::Frequency)
                && item.readingName.startsWith(QLatin1String(SensorNames::coreClock));
        }};
    if (key == QLatin1String("cpu usage"))
        return {readingStart(T::Usage, H::Cpu, SensorNames::totalCpuUsage)};
    // The fan on the CPU header comes first; only when no item has it does any plain fan of the
    // System class count.
    if (key == QLatin1String("cpu fan"))
        return {codes(T::Fan, H::FanChip, R::CpuFan), codes(T::Fan, H::System, R::Plain)};
    // Three fallbacks in turn: the GPU's own temperature, then a GpuCore temperature filed under
    // the Cpu class, then a GpuCore temperature under the Gpu class.
    if (key == QLatin1String("gpu temperature"))
        return {codesOn(T::Temperature, H::Gpu, R::MainTemperature, gpu),
                codesOn(T::Temperature, H::Cpu, R::GpuCore, gpu),
                codesOn(T::Temperature, H::Gpu, R::GpuCore, gpu)};
    if (key == QLatin1String("gpu clock"))
        return {codesOn(T::Frequency, H::Gpu, R::GpuCore, gpu),
                codesOn(T::Frequency, H::Cpu, R::GpuCore, gpu)};
    if (key == QLatin1String("gpu usage"))
        return {codesOn(T::Usage, H::Gpu, R::GpuCore, gpu)};
    if (key == QLatin1String("gpu memory clock"))
        return {codesOn(T::Frequency, H::Gpu, R::GpuMemory, gpu)};
    if (key == QLatin1String("gpu memory usage"))
        return {codesOn(T::Usage, H::Gpu, R::GpuMemory, gpu)};
    if (key == QLatin1String("ram used"))
        return {readingStart(T::Other, H::System, SensorNames::memoryUsed)};
    if (key == QLatin1String("ram available"))
        return {readingStart(T::Other, H::System, SensorNames::memoryAvailable)};
    if (key == QLatin1String("ram usage"))
        return {readingStart(T::Other, H::System, SensorNames::memoryLoad)};
    if (key == QLatin1String("disk temperature")) {
        const QString disk = selectedDiskName;
        return {[=](const SensorItem &item) {
            return hasCodes(item, T::Temperature, H::Disk)
                && item.readingName.contains(QLatin1String(SensorNames::temperature))
                && item.sensorName.contains(disk);
        }};
    }
    if (key == QLatin1String("disk total"))
        return {systemReading(QStringLiteral("Disk Total"))};
    if (key == QLatin1String("disk used"))
        return {systemReading(QStringLiteral("Disk Used"))};
    if (key == QLatin1String("disk available"))
        return {systemReading(QStringLiteral("Disk Available"))};
    if (key == QLatin1String("disk usage"))
        return {systemReading(QStringLiteral("Disk Load"))};
    if (key == QLatin1String("network upload"))
        return {networkRate(SensorNames::uploadRate)};
    if (key == QLatin1String("network download"))
        return {networkRate(SensorNames::downloadRate)};
    if (key == QLatin1String("sound volume"))
        return {systemReading(QStringLiteral("Sound Volume"))};
    // An unknown key gets no rules, so firstAccepted returns the empty item with type 0.
    return {};
}

void appendOnce(QStringList *list, const QString &text)
{
    if (!list->contains(text))
        list->append(text);
}

// Values index the lists array in getDeviceNameLists, so their order must match {networks, gpus,
// disks}.
enum DeviceList { NetworkList, GpuList, DiskList };

// Each item of a device of the network, GPU or disk list, with the device's
// name there.
template<typename Visit>
void forEachDeviceItem(Visit visit)
{
    // Checks are not exclusive: an item whose sensor name starts with "Network:" and whose class
    // is Gpu or Disk is visited once for each list.
    const QString prefix = QLatin1String(SensorNames::networkPrefix);
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        if (item.sensorName.startsWith(prefix)) {
            QString name = item.sensorName;
            // For "Network: eth0", removing the prefix leaves " eth0" and trimming leaves "eth0".
            name.remove(prefix);
            visit(item, NetworkList, name.trimmed());
        }
        if (item.classCode == codeOf(HardwareClass::Gpu))
            visit(item, GpuList, item.sensorName);
        if (item.classCode == codeOf(HardwareClass::Disk))
            visit(item, DiskList, item.sensorName);
    }
}

} // namespace

namespace {

// With withValueOnly false, items without a value count as well, so a device that gives no reading
// can still be chosen for display.
SensorItem firstAccepted(const QString &key, bool withValueOnly)
{
    const QList<Rule> rules = rulesForKey(key);
    for (const Rule &rule : rules) {
        for (const SensorItem &item : qAsConst(allSensorItems)) {
            if ((item.available || !withValueOnly) && rule(item))
                return item;
        }
    }
    return SensorItem();
}

} // namespace

SensorItem findSensor(const QString &key)
{
    // An item without a value is no reading: a key resolves past it, as past
    // a sensor the library does not offer.
    return firstAccepted(key, true);
}

// Tries items with a value first and only then the rest. If a GPU is asleep, its GpuCore
// temperature is therefore still found, even though findSensor would move on to the next rule or
// return nothing.
SensorItem findListedSensor(const QString &key)
{
    const SensorItem found = findSensor(key);
    return found.type != codeOf(SensorType::None) ? found : firstAccepted(key, false);
}

void getDeviceNameLists(QStringList *networks, QStringList *gpus, QStringList *disks,
                        QStringList *audio)
{
    // No audio device list is collected, so audio is left as it was.
    Q_UNUSED(audio)
    QStringList *const lists[] = {networks, gpus, disks};
    forEachDeviceItem([&](const SensorItem &, DeviceList list, const QString &name) {
        // A null list is skipped. Names stay in order of first appearance without duplicates.
        if (lists[list])
            appendOnce(lists[list], name);
    });
}

// Names come from all three lists in one set. A device counts as having values if at least one of
// its items is available. Example: two "gpu0" items, one available, means "gpu0" is not returned.
QSet<QString> devicesWithoutValues()
{
    QSet<QString> listed;
    QSet<QString> withValue;
    forEachDeviceItem([&](const SensorItem &item, DeviceList, const QString &name) {
        listed.insert(name);
        if (item.available)
            withValue.insert(name);
    });
    return listed.subtract(withValue);
}

// The category names must match entries of the type-name list, because buildSensorLists looks them
// up there by text. An empty result makes sensorListsForKey reset its outputs.
QString sensorCategoryForKey(const QString &key)
{
    if (key == QLatin1String("cpu fan"))
        return QStringLiteral("Fan");
    if (key == QLatin1String("gpu memory clock") || key == QLatin1String("gpu clock")
        || key == QLatin1String("cpu clock"))
        return QStringLiteral("Frequency");
    if (key == QLatin1String("gpu memory usage") || key == QLatin1String("cpu usage")
        || key == QLatin1String("gpu usage"))
        return QStringLiteral("Usage");
    if (key == QLatin1String("disk temperature") || key == QLatin1String("gpu temperature")
        || key == QLatin1String("cpu temperature"))
        return QStringLiteral("Temperature");
    static const QStringList others = {
        QStringLiteral("ram used"),       QStringLiteral("ram available"),
        QStringLiteral("ram usage"),      QStringLiteral("disk total"),
        QStringLiteral("disk used"),      QStringLiteral("disk available"),
        QStringLiteral("disk usage"),     QStringLiteral("network upload"),
        QStringLiteral("network download"), QStringLiteral("sound volume"),
    };
    if (others.contains(key))
        return QStringLiteral("Other");
    return QString();
}

void sensorListsForKey(int *key, int *sensorIndex, int *typeIndex, int *readingIndex,
                       QString *unit, QStringList *sensorNames, QStringList *typeNames,
                       QStringList *readingNames, QStringList *units)
{
    // A key of zero or below leaves every output exactly as the caller passed it.
    if (*key <= 0)
        return;
    const auto nothing = [&] {
        *sensorIndex = 0;
        *typeIndex = 0;
        *readingIndex = 0;
        *unit = QString();
    };
    // A key past the name list resets the indexes and unit. The lists themselves keep their
    // earlier contents.
    if (*key >= sensorItemNamesEn.size()) {
        nothing();
        return;
    }
    const QString name = sensorItemNamesEn.at(*key);
    const SensorItem item = findSensor(name);
    const QString category = sensorCategoryForKey(name);
    // The chosen sensor comes from findSensor, so a reading without a value is never preselected
    // here.
    if (item.type == codeOf(SensorType::None) || category.isEmpty()) {
        nothing();
        return;
    }
    buildSensorLists(category, item.sensorName, item.readingName, sensorIndex, typeIndex,
                     readingIndex, unit, sensorNames, typeNames, readingNames, units);
}

void buildSensorLists(const QString &typeName, const QString &sensorName,
                      const QString &readingName, int *sensorIndex, int *typeIndex,
                      int *readingIndex, QString *unit, QStringList *sensorNames,
                      QStringList *typeNames, QStringList *readingNames, QStringList *units)
{
    // Types appear in order of first appearance among the items. Example: items typed Usage,
    // Temperature, Usage give ["Usage", "Temperature"], so "Temperature" gets index 1.
    typeNames->clear();
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        const QString name = sensorTypeName(item.type);
        if (!name.isEmpty())
            appendOnce(typeNames, name);
    }

    // With an empty typeName, the caller's *typeIndex is kept and only checked against the new
    // list.
    if (!typeName.isEmpty())
        *typeIndex = typeNames->indexOf(typeName);
    if (*typeIndex < 0 || *typeIndex >= typeNames->size()) {
        *typeIndex = 0;
        *sensorIndex = 0;
        *readingIndex = 0;
        *unit = QString();
        return;
    }
    // Without a valid type, the sensor, reading and unit lists keep their earlier contents.
    const QString selectedType = typeNames->at(*typeIndex);

    sensorNames->clear();
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        if (sensorTypeName(item.type) == selectedType)
            appendOnce(sensorNames, item.sensorName);
    }

    // The sensor list is filled even when no sensor is chosen, so the caller can offer it.
    const int sensorPosition = sensorName.isEmpty() ? -1 : sensorNames->indexOf(sensorName);
    if (sensorPosition < 0) {
        *sensorIndex = 0;
        *readingIndex = 0;
        *unit = QString();
        return;
    }
    *sensorIndex = sensorPosition;

    readingNames->clear();
    units->clear();
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        // Readings are not deduplicated, so readingNames and units stay parallel, one entry per
        // matching item.
        if (sensorTypeName(item.type) == selectedType && item.sensorName == sensorName) {
            readingNames->append(item.readingName);
            units->append(item.unit);
        }
    }

    if (!readingName.isEmpty()) {
        const int readingPosition = readingNames->indexOf(readingName);
        if (readingPosition >= 0) {
            *readingIndex = readingPosition;
            *unit = units->at(readingPosition);
            return;
        }
    } else if (*readingIndex >= 0) {
        return;
    }
    *readingIndex = 0;
    *unit = QString();
}

void buildSensorLists(const QString &typeName, const QString &sensorName,
                      const QString &readingName, int *fastIndex, int *sensorIndex,
                      int *typeIndex, int *readingIndex, QString *unit,
                      QStringList *sensorNames, QStringList *typeNames,
                      QStringList *readingNames, QStringList *units)
{
    // fastIndex is not read or written; the call goes to the overload above unchanged.
    Q_UNUSED(fastIndex)
    buildSensorLists(typeName, sensorName, readingName, sensorIndex, typeIndex, readingIndex,
                     unit, sensorNames, typeNames, readingNames, units);
}
