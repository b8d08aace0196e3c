#include "sensorcatalogue.h"
#include "sensorresolution.h"

#include <QtTest>

namespace {

SensorItem item(const QString &sensorName, const QString &readingName, int classCode,
                int readingCode, int type, const QString &unit = QString())
{
    SensorItem result;
    result.sensorName = sensorName;
    result.readingName = readingName;
    result.classCode = classCode;
    result.readingCode = readingCode;
    result.type = type;
    result.unit = unit;
    return result;
}

} // namespace

class TestSensorResolution : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void findSensor_data();
    void findSensor();
    void laterStageOnlyAfterFullScan();
    void selectedDeviceNarrowsTheSearch();
    void deviceNameLists();
    void categories_data();
    void categories();
    void listsForKeyOutsideTheKeys();
    void listsForKeyWithoutReading();
    void listsForKeyBuildsTheLists();
    void buildListsFallbacks_data();
    void buildListsFallbacks();
    void buildListsKeepsDuplicateReadingsParallel();
    void typeCodesOutsideTheNamesNeverIndexThem();
};

void TestSensorResolution::init()
{
    selectedNetworkName.clear();
    selectedGpuName.clear();
    selectedDiskName.clear();
    selectedAudioName.clear();
    allSensorItems = {
        item("System", "Disk Total", 0, 0, 8, "GB"),
        item("System", "Disk Used", 0, 0, 8, "GB"),
        item("System", "Disk Available", 0, 0, 8, "GB"),
        item("System", "Disk Load", 0, 0, 8, "%"),
        item("System", "Sound Volume", 0, 0, 8, "%"),
        item("AMD Ryzen 7", "CPU Package (Tctl)", 11, 10, 1, "°C"),
        item("AMD Ryzen 7", "Core #0 Clock", 11, 0, 6, "MHz"),
        item("AMD Ryzen 7", "Total CPU Usage", 11, 100, 7, "%"),
        item("System", "Physical Memory Used", 10, 0, 8, "MB"),
        item("System", "Physical Memory Available", 10, 0, 8, "MB"),
        item("System", "Physical Memory Load", 10, 0, 8, "%"),
        item("nct6798", "Fan 2", 12, 14, 3, "RPM"),
        item("thinkpad", "Fan 1", 10, 0, 3, "RPM"),
        item("GPU A", "GPU Temperature", 13, 10, 1, "°C"),
        item("GPU A", "GPU Clock", 13, 101, 6, "MHz"),
        item("GPU A", "GPU Core Load", 13, 101, 7, "%"),
        item("GPU A", "GPU Memory Clock", 13, 32, 6, "MHz"),
        item("GPU A", "GPU Memory Usage", 13, 32, 7, "%"),
        item("Samsung SSD", "Drive Temperature", 15, 0, 1, "°C"),
        item("Network: eth0", "Current DL rate", 16, 0, 8, "KB/s"),
        item("Network: eth0", "Current UP rate", 16, 0, 8, "KB/s"),
        item("AMD Ryzen 7", "Core Clock", 0, 0, 6, "MHz"),
    };
}

void TestSensorResolution::findSensor_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sensorName");
    QTest::addColumn<QString>("readingName");

    QTest::newRow("cpu temperature") << "cpu temperature" << "AMD Ryzen 7" << "CPU Package (Tctl)";
    QTest::newRow("cpu clock") << "cpu clock" << "AMD Ryzen 7" << "Core Clock";
    QTest::newRow("cpu usage") << "cpu usage" << "AMD Ryzen 7" << "Total CPU Usage";
    QTest::newRow("cpu fan") << "cpu fan" << "nct6798" << "Fan 2";
    QTest::newRow("gpu temperature") << "gpu temperature" << "GPU A" << "GPU Temperature";
    QTest::newRow("gpu clock") << "gpu clock" << "GPU A" << "GPU Clock";
    QTest::newRow("gpu usage") << "gpu usage" << "GPU A" << "GPU Core Load";
    QTest::newRow("gpu memory clock") << "gpu memory clock" << "GPU A" << "GPU Memory Clock";
    QTest::newRow("gpu memory usage") << "gpu memory usage" << "GPU A" << "GPU Memory Usage";
    QTest::newRow("ram used") << "ram used" << "System" << "Physical Memory Used";
    QTest::newRow("ram available") << "ram available" << "System" << "Physical Memory Available";
    QTest::newRow("ram usage") << "ram usage" << "System" << "Physical Memory Load";
    QTest::newRow("disk temperature") << "disk temperature" << "Samsung SSD" << "Drive Temperature";
    QTest::newRow("disk total") << "disk total" << "System" << "Disk Total";
    QTest::newRow("disk used") << "disk used" << "System" << "Disk Used";
    QTest::newRow("disk available") << "disk available" << "System" << "Disk Available";
    QTest::newRow("disk usage") << "disk usage" << "System" << "Disk Load";
    QTest::newRow("network upload") << "network upload" << "Network: eth0" << "Current UP rate";
    QTest::newRow("network download") << "network download" << "Network: eth0" << "Current DL rate";
    QTest::newRow("sound volume") << "sound volume" << "System" << "Sound Volume";
    QTest::newRow("none") << "none" << QString() << QString();
    QTest::newRow("unknown key") << "air temperature" << QString() << QString();
    QTest::newRow("keys are exact") << "CPU usage" << QString() << QString();
}

void TestSensorResolution::findSensor()
{
    QFETCH(QString, key);
    QFETCH(QString, sensorName);
    QFETCH(QString, readingName);
    const SensorItem found = ::findSensor(key);
    QCOMPARE(found.sensorName, sensorName);
    QCOMPARE(found.readingName, readingName);
    QCOMPARE(found.type == 0, sensorName.isNull());
}

void TestSensorResolution::laterStageOnlyAfterFullScan()
{
    // Each stage of the gpu temperature rule in turn: the earlier stage
    // wins even when its item stands later in the list.
    allSensorItems = {
        item("GPU X", "Hot Spot", 13, 101, 1),
        item("iGPU", "GPU Temperature", 11, 101, 1),
        item("GPU X", "Edge", 13, 10, 1),
    };
    QCOMPARE(::findSensor("gpu temperature").readingName, QStringLiteral("Edge"));
    allSensorItems.removeLast();
    QCOMPARE(::findSensor("gpu temperature").readingName, QStringLiteral("GPU Temperature"));
    allSensorItems.removeLast();
    QCOMPARE(::findSensor("gpu temperature").readingName, QStringLiteral("Hot Spot"));

    allSensorItems = {item("Board", "Chassis", 10, 0, 3), item("SIO", "Case", 12, 0, 3)};
    QCOMPARE(::findSensor("cpu fan").readingName, QStringLiteral("Chassis"));
    allSensorItems = {item("iGPU", "GPU Clock", 11, 101, 6)};
    QCOMPARE(::findSensor("gpu clock").readingName, QStringLiteral("GPU Clock"));
}

void TestSensorResolution::selectedDeviceNarrowsTheSearch()
{
    allSensorItems = {
        item("GPU A", "GPU Clock", 13, 101, 6),
        item("GPU B", "GPU Clock", 13, 101, 6),
        item("Network: eth0", "Current UP rate", 16, 0, 8),
        item("Network: wlan0", "Current UP rate", 16, 0, 8),
        item("Disk A", "Drive Temperature", 15, 0, 1),
        item("Disk B", "Drive Temperature", 15, 0, 1),
    };
    QCOMPARE(::findSensor("gpu clock").sensorName, QStringLiteral("GPU A"));
    selectedGpuName = QStringLiteral("GPU B");
    selectedNetworkName = QStringLiteral("wlan0");
    selectedDiskName = QStringLiteral("Disk B");
    QCOMPARE(::findSensor("gpu clock").sensorName, QStringLiteral("GPU B"));
    QCOMPARE(::findSensor("network upload").sensorName, QStringLiteral("Network: wlan0"));
    QCOMPARE(::findSensor("disk temperature").sensorName, QStringLiteral("Disk B"));
    selectedGpuName = QStringLiteral("GPU Z");
    QCOMPARE(::findSensor("gpu clock").type, 0);
}

void TestSensorResolution::deviceNameLists()
{
    allSensorItems = {
        item("Network: eth0 ", "Current DL rate", 16, 0, 8),
        item("Network:  Wi-Fi Network: 2 ", "Current DL rate", 16, 0, 8),
        item("Network: eth0 ", "Current UP rate", 16, 0, 8),
        item("Network adapter", "Current UP rate", 16, 0, 8),
        item("GPU A", "GPU Clock", 13, 101, 6),
        item("GPU A", "GPU Core Load", 13, 101, 7),
        item("Disk A", "Drive Temperature", 15, 0, 1),
        item("GPU B", "GPU Clock", 13, 101, 6),
    };
    QStringList networks;
    QStringList gpus;
    QStringList disks;
    QStringList audio{"kept"};
    getDeviceNameLists(&networks, &gpus, &disks, &audio);
    QCOMPARE(networks, (QStringList{"eth0", "Wi-Fi  2"}));
    QCOMPARE(gpus, (QStringList{"GPU A", "GPU B"}));
    QCOMPARE(disks, QStringList{"Disk A"});
    QCOMPARE(audio, QStringList{"kept"});
}

void TestSensorResolution::categories_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("category");
    const QStringList expected = {QString(), "Temperature", "Frequency", "Usage", "Fan",
                                  "Temperature", "Frequency", "Usage", "Frequency", "Usage",
                                  "Other", "Other", "Other", "Temperature", "Other", "Other",
                                  "Other", "Other", "Other", "Other", "Other"};
    for (int key = 0; key < sensorItemNamesEn.size(); ++key)
        QTest::newRow(qPrintable(sensorItemNamesEn.at(key))) << key << expected.at(key);
}

void TestSensorResolution::categories()
{
    QFETCH(int, key);
    QFETCH(QString, category);
    QCOMPARE(sensorCategoryForKey(sensorItemNamesEn.at(key)), category);
}

void TestSensorResolution::listsForKeyOutsideTheKeys()
{
    int sensorIndex = 4, typeIndex = 5, readingIndex = 6;
    QString unit = QStringLiteral("x");
    QStringList sensors{"s"}, types{"t"}, readings{"r"}, units{"u"};

    int key = 0;
    sensorListsForKey(&key, &sensorIndex, &typeIndex, &readingIndex, &unit, &sensors, &types,
                      &readings, &units);
    QCOMPARE(sensorIndex, 4);
    QCOMPARE(unit, QStringLiteral("x"));

    key = 21; // the air-temperature label of three languages has no key
    sensorListsForKey(&key, &sensorIndex, &typeIndex, &readingIndex, &unit, &sensors, &types,
                      &readings, &units);
    QCOMPARE(sensorIndex, 0);
    QCOMPARE(typeIndex, 0);
    QCOMPARE(readingIndex, 0);
    QCOMPARE(unit, QString());
    QCOMPARE(types, QStringList{"t"});
}

void TestSensorResolution::listsForKeyWithoutReading()
{
    allSensorItems.clear();
    int key = sensorItemNamesEn.indexOf("gpu usage");
    int sensorIndex = 2, typeIndex = 2, readingIndex = 2;
    QString unit = QStringLiteral("%");
    QStringList sensors{"s"}, types{"t"}, readings{"r"}, units{"u"};
    sensorListsForKey(&key, &sensorIndex, &typeIndex, &readingIndex, &unit, &sensors, &types,
                      &readings, &units);
    QCOMPARE(sensorIndex, 0);
    QCOMPARE(typeIndex, 0);
    QCOMPARE(readingIndex, 0);
    QCOMPARE(unit, QString());
    QCOMPARE(sensors, QStringList{"s"});
    QCOMPARE(types, QStringList{"t"});
}

void TestSensorResolution::listsForKeyBuildsTheLists()
{
    int key = sensorItemNamesEn.indexOf("ram available");
    int sensorIndex = -1, typeIndex = -1, readingIndex = -1;
    QString unit;
    QStringList sensors, types, readings, units;
    sensorListsForKey(&key, &sensorIndex, &typeIndex, &readingIndex, &unit, &sensors, &types,
                      &readings, &units);
    QCOMPARE(types, (QStringList{"Other", "Temperature", "Frequency", "Usage", "Fan"}));
    QCOMPARE(typeIndex, 0);
    QCOMPARE(sensors, (QStringList{"System", "Network: eth0"}));
    QCOMPARE(sensorIndex, 0);
    QCOMPARE(readings, (QStringList{"Disk Total", "Disk Used", "Disk Available", "Disk Load",
                                    "Sound Volume", "Physical Memory Used",
                                    "Physical Memory Available", "Physical Memory Load"}));
    QCOMPARE(units.size(), readings.size());
    QCOMPARE(readingIndex, 6);
    QCOMPARE(unit, QStringLiteral("MB"));
}

void TestSensorResolution::buildListsFallbacks_data()
{
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("sensorName");
    QTest::addColumn<QString>("readingName");
    QTest::addColumn<int>("typeIndexIn");
    QTest::addColumn<int>("readingIndexIn");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<int>("sensorIndex");
    QTest::addColumn<int>("readingIndex");
    QTest::addColumn<QString>("unit");

    QTest::newRow("all found") << "Frequency" << "GPU A" << "GPU Memory Clock" << -1 << -1
                               << 2 << 1 << 1 << "MHz";
    QTest::newRow("unknown type name") << "Voltage" << "GPU A" << "GPU Clock" << 3 << 3
                                       << 0 << 0 << 0 << "";
    QTest::newRow("negative type index kept") << "" << "GPU A" << "GPU Clock" << -1 << 3
                                              << 0 << 0 << 0 << "";
    QTest::newRow("type index past the list") << "" << "GPU A" << "GPU Clock" << 40 << 3
                                              << 0 << 0 << 0 << "";
    QTest::newRow("type index kept") << "" << "GPU A" << "GPU Clock" << 2 << 3
                                     << 2 << 1 << 0 << "MHz";
    QTest::newRow("unknown sensor") << "Frequency" << "GPU Z" << "GPU Clock" << -1 << 3
                                    << 2 << 0 << 0 << "";
    QTest::newRow("empty sensor") << "Frequency" << "" << "GPU Clock" << -1 << 3
                                  << 2 << 0 << 0 << "";
    QTest::newRow("unknown reading") << "Frequency" << "GPU A" << "Shader Clock" << -1 << 1
                                     << 2 << 1 << 0 << "";
    QTest::newRow("empty reading keeps index") << "Frequency" << "GPU A" << "" << -1 << 1
                                               << 2 << 1 << 1 << "keep";
    QTest::newRow("empty reading, negative index") << "Frequency" << "GPU A" << "" << -1 << -1
                                                   << 2 << 1 << 0 << "";
}

void TestSensorResolution::buildListsFallbacks()
{
    QFETCH(QString, typeName);
    QFETCH(QString, sensorName);
    QFETCH(QString, readingName);
    QFETCH(int, typeIndexIn);
    QFETCH(int, readingIndexIn);
    int typeIndex = typeIndexIn;
    int sensorIndex = 9;
    int readingIndex = readingIndexIn;
    QString unit = QStringLiteral("keep");
    QStringList sensors, types, readings, units;
    // The type list is Other, Temperature, Frequency, Usage, Fan.
    buildSensorLists(typeName, sensorName, readingName, &sensorIndex, &typeIndex, &readingIndex,
                     &unit, &sensors, &types, &readings, &units);
    QTEST(typeIndex, "typeIndex");
    QTEST(sensorIndex, "sensorIndex");
    QTEST(readingIndex, "readingIndex");
    QTEST(unit, "unit");
}

void TestSensorResolution::buildListsKeepsDuplicateReadingsParallel()
{
    allSensorItems = {
        item("Board", "Fan", 10, 0, 3, "RPM"),
        item("Board", "Fan", 10, 0, 3, "%"),
    };
    int typeIndex = 0, sensorIndex = 0, readingIndex = 0, fast = 4;
    QString unit;
    QStringList sensors, types, readings, units;
    buildSensorLists("Fan", "Board", "Fan", &fast, &sensorIndex, &typeIndex, &readingIndex,
                     &unit, &sensors, &types, &readings, &units);
    QCOMPARE(readings, (QStringList{"Fan", "Fan"}));
    QCOMPARE(units, (QStringList{"RPM", "%"}));
    QCOMPARE(readingIndex, 0);
    QCOMPARE(unit, QStringLiteral("RPM"));
    QCOMPARE(fast, 4);
}

void TestSensorResolution::typeCodesOutsideTheNamesNeverIndexThem()
{
    allSensorItems = {item("Odd", "Thing", 10, 0, 42), item("Odder", "Thing", 10, 0, -1),
                      item("Board", "Fan", 10, 0, 3, "RPM")};
    int typeIndex = 0, sensorIndex = 0, readingIndex = 0;
    QString unit;
    QStringList sensors, types, readings, units;
    buildSensorLists("Fan", "Board", "Fan", &sensorIndex, &typeIndex, &readingIndex, &unit,
                     &sensors, &types, &readings, &units);
    QCOMPARE(types, QStringList{"Fan"});
    QCOMPARE(sensors, QStringList{"Board"});
    QCOMPARE(sensorTypeName(42), QString());
    QCOMPARE(sensorTypeName(-1), QString());
    QCOMPARE(sensorTypeName(8), QStringLiteral("Other"));
}

QTEST_GUILESS_MAIN(TestSensorResolution)
#include "tst_sensorresolution.moc"
