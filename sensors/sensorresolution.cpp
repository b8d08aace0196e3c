#include "sensorresolution.h"

#include "sensorcatalogue.h"

#include <functional>

namespace {

using Rule = std::function<bool(const SensorItem &)>;

// One condition on type, class code and reading code.
Rule codes(int type, int classCode, int readingCode)
{
    return [=](const SensorItem &item) {
        return item.type == type && item.classCode == classCode
            && item.readingCode == readingCode;
    };
}

Rule codesOn(int type, int classCode, int readingCode, const QString &device)
{
    return [=](const SensorItem &item) {
        return item.type == type && item.classCode == classCode
            && item.readingCode == readingCode && item.sensorName.contains(device);
    };
}

Rule readingStart(int type, int classCode, const QString &prefix)
{
    return [=](const SensorItem &item) {
        return item.type == type && item.classCode == classCode
            && item.readingName.startsWith(prefix);
    };
}

Rule systemReading(const QString &prefix)
{
    return [=](const SensorItem &item) {
        return item.type == 8 && item.sensorName.startsWith(QLatin1String("System"))
            && item.readingName.startsWith(prefix);
    };
}

Rule networkRate(const QString &prefix)
{
    const QString device = selectedNetworkName;
    return [=](const SensorItem &item) {
        return item.type == 8 && item.classCode == 16 && item.readingName.startsWith(prefix)
            && item.sensorName.contains(device);
    };
}

// The conditions of a key, tried one full scan after another.
QList<Rule> rulesForKey(const QString &key)
{
    const QString gpu = selectedGpuName;
    if (key == QLatin1String("cpu temperature"))
        return {codes(1, 11, 10)};
    if (key == QLatin1String("cpu clock"))
        return {[](const SensorItem &item) {
            return item.type == 6 && item.readingName.startsWith(QLatin1String("Core Clock"));
        }};
    if (key == QLatin1String("cpu usage"))
        return {readingStart(7, 11, QStringLiteral("Total CPU Usage"))};
    if (key == QLatin1String("cpu fan"))
        return {codes(3, 12, 14), codes(3, 10, 0)};
    if (key == QLatin1String("gpu temperature"))
        return {codesOn(1, 13, 10, gpu), codesOn(1, 11, 101, gpu), codesOn(1, 13, 101, gpu)};
    if (key == QLatin1String("gpu clock"))
        return {codesOn(6, 13, 101, gpu), codesOn(6, 11, 101, gpu)};
    if (key == QLatin1String("gpu usage"))
        return {codesOn(7, 13, 101, gpu)};
    if (key == QLatin1String("gpu memory clock"))
        return {codesOn(6, 13, 32, gpu)};
    if (key == QLatin1String("gpu memory usage"))
        return {codesOn(7, 13, 32, gpu)};
    if (key == QLatin1String("ram used"))
        return {readingStart(8, 10, QStringLiteral("Physical Memory Used"))};
    if (key == QLatin1String("ram available"))
        return {readingStart(8, 10, QStringLiteral("Physical Memory Available"))};
    if (key == QLatin1String("ram usage"))
        return {readingStart(8, 10, QStringLiteral("Physical Memory Load"))};
    if (key == QLatin1String("disk temperature")) {
        const QString disk = selectedDiskName;
        return {[=](const SensorItem &item) {
            return item.type == 1 && item.classCode == 15
                && item.readingName.contains(QLatin1String("Temperature"))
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
        return {networkRate(QStringLiteral("Current UP rate"))};
    if (key == QLatin1String("network download"))
        return {networkRate(QStringLiteral("Current DL rate"))};
    if (key == QLatin1String("sound volume"))
        return {systemReading(QStringLiteral("Sound Volume"))};
    return {};
}

void appendOnce(QStringList *list, const QString &text)
{
    if (!list->contains(text))
        list->append(text);
}

} // namespace

SensorItem findSensor(const QString &key)
{
    const QList<Rule> rules = rulesForKey(key);
    for (const Rule &rule : rules) {
        for (const SensorItem &item : qAsConst(allSensorItems)) {
            if (rule(item))
                return item;
        }
    }
    return SensorItem();
}

void getDeviceNameLists(QStringList *networks, QStringList *gpus, QStringList *disks,
                        QStringList *audio)
{
    Q_UNUSED(audio)
    const QString prefix = QStringLiteral("Network:");
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        if (networks && item.sensorName.startsWith(prefix)) {
            QString name = item.sensorName;
            name.remove(prefix);
            appendOnce(networks, name.trimmed());
        }
        if (gpus && item.classCode == 13)
            appendOnce(gpus, item.sensorName);
        if (disks && item.classCode == 15)
            appendOnce(disks, item.sensorName);
    }
}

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
    if (*key <= 0)
        return;
    const auto nothing = [&] {
        *sensorIndex = 0;
        *typeIndex = 0;
        *readingIndex = 0;
        *unit = QString();
    };
    if (*key >= sensorItemNamesEn.size()) {
        nothing();
        return;
    }
    const QString name = sensorItemNamesEn.at(*key);
    const SensorItem item = findSensor(name);
    const QString category = sensorCategoryForKey(name);
    if (item.type == 0 || category.isEmpty()) {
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
    typeNames->clear();
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        const QString name = sensorTypeName(item.type);
        if (!name.isEmpty())
            appendOnce(typeNames, name);
    }

    if (!typeName.isEmpty())
        *typeIndex = typeNames->indexOf(typeName);
    if (*typeIndex < 0 || *typeIndex >= typeNames->size()) {
        *typeIndex = 0;
        *sensorIndex = 0;
        *readingIndex = 0;
        *unit = QString();
        return;
    }
    const QString selectedType = typeNames->at(*typeIndex);

    sensorNames->clear();
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        if (sensorTypeName(item.type) == selectedType)
            appendOnce(sensorNames, item.sensorName);
    }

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
    Q_UNUSED(fastIndex)
    buildSensorLists(typeName, sensorName, readingName, sensorIndex, typeIndex, readingIndex,
                     unit, sensorNames, typeNames, readingNames, units);
}
