/*
 * Exercises how a key resolves to one item of the global allSensorItems list, and how the type,
 * sensor and reading choice lists are built from that list. init resets the list and the four
 * selected device names before every test, and a test may then replace the list. findSensor
 * signals a miss with type 0 and a null sensor name. sensorListsForKey and buildSensorLists report
 * through pointer arguments that the tests seed with telltale values, to see which ones get
 * written.
 */
#include "sensorcatalogue.h"
#include "sensorresolution.h"

#include <QtTest>

namespace {

// The two fields after type are left at 0 and 0.0, and the unit defaults to an empty string.
SensorItem item(const QString &sensorName, const QString &readingName, int classCode,
                int readingCode, int type, const QString &unit = QString())
{
    return SensorItem{sensorName, classCode, readingName, readingCode, type, 0, 0.0, unit};
}

} // namespace

class tst_SensorResolution : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this before each test function, so changes a test makes to the globals never leak
    // into the next.
    void init()
    {
        selectedNetworkName.clear();
        selectedGpuName.clear();
        selectedDiskName.clear();
        selectedAudioName.clear();
        // The lists built from this sample show the type names: 8 Other, 1 Temperature, 6
        // Frequency, 7 Usage, 3 Fan, in this order of first appearance.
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
            item("GPU A", "GPU Clock", 13, 101, 6, "MHz"),
            item("GPU A", "GPU Memory Clock", 13, 32, 6, "MHz"),
            item("Network: eth0", "Current UP rate", 16, 0, 8, "KB/s"),
            item("AMD Ryzen 7", "Core Clock", 0, 0, 6, "MHz"),
        };
    }

    void findSensor_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sensorName");
        QTest::addColumn<QString>("readingName");
        QTest::addColumn<QString>("category"); // the type its choice lists are built under

        // Core Clock wins over Core #0 Clock although it stands last in the sample; the category
        // is the type name the key's lists are built under.
        QTest::newRow("cpu clock") << "cpu clock" << "AMD Ryzen 7" << "Core Clock" << "Frequency";
        QTest::newRow("disk usage") << "disk usage" << "System" << "Disk Load" << "Other";
        QTest::newRow("sound volume") << "sound volume" << "System" << "Sound Volume" << "Other";
        // Both a key naming nothing and an unknown key give a null item and an empty category.
        QTest::newRow("none") << "none" << QString() << QString() << "";
        QTest::newRow("unknown key") << "air temperature" << QString() << QString() << "";
        QTest::newRow("keys are exact") << "CPU usage" << QString() << QString() << "";
    }

    void findSensor()
    {
        QFETCH(QString, key);
        QFETCH(QString, sensorName);
        const SensorItem found = ::findSensor(key);
        QCOMPARE(found.sensorName, sensorName);
        QTEST(found.readingName, "readingName");
        // A hit always carries a non-zero type, so type 0 and a null sensor name go together.
        QCOMPARE(found.type == 0, sensorName.isNull());
        QTEST(sensorCategoryForKey(key), "category");
    }

    void stagesAndSelectedDevices()
    {
        // Each stage of the gpu temperature rule in turn: the earlier stage
        // wins even when its item stands later in the list.
        allSensorItems = {
            item("GPU X", "Hot Spot", 13, 101, 1),
            item("iGPU", "GPU Temperature", 11, 101, 1),
            item("GPU X", "Edge", 13, 10, 1),
        };
        QCOMPARE(::findSensor("gpu temperature").readingName, QStringLiteral("Edge"));
        // Removing the last item drops each winner in turn, so the next stage is the one that
        // answers.
        allSensorItems.removeLast();
        QCOMPARE(::findSensor("gpu temperature").readingName, QStringLiteral("GPU Temperature"));
        allSensorItems.removeLast();
        QCOMPARE(::findSensor("gpu temperature").readingName, QStringLiteral("Hot Spot"));

        // For cpu fan the class-10 Chassis item is the one chosen, not the class-12 Case item.
        allSensorItems = {item("Board", "Chassis", 10, 0, 3), item("SIO", "Case", 12, 0, 3)};
        QCOMPARE(::findSensor("cpu fan").readingName, QStringLiteral("Chassis"));
        allSensorItems = {item("iGPU", "GPU Clock", 11, 101, 6)};
        QCOMPARE(::findSensor("gpu clock").readingName, QStringLiteral("GPU Clock"));

        // The name lists offer each device once, networks without their
        // prefix; a selected device narrows the search, one not present
        // matches nothing.
        allSensorItems = {
            item("GPU A", "GPU Clock", 13, 101, 6),
            item("GPU A", "GPU Core Load", 13, 101, 7),
            item("GPU B", "GPU Clock", 13, 101, 6),
            item("Network: eth0 ", "Current UP rate", 16, 0, 8),
            item("Network: eth0 ", "Current DL rate", 16, 0, 8),
            item("Network:  Wi-Fi Network: 2 ", "Current UP rate", 16, 0, 8),
            item("Network adapter", "Current UP rate", 16, 0, 8),
            item("Disk A", "Drive Temperature", 15, 0, 1),
            item("Disk B", "Drive Temperature", 15, 0, 1),
        };
        // audio is seeded to show that a list with no matching items keeps what the caller put in.
        QStringList networks, gpus, disks, audio{"kept"};
        getDeviceNameLists(&networks, &gpus, &disks, &audio);
        // Every "Network:" and the outer blanks are stripped, so "Network:  Wi-Fi Network: 2 "
        // lists as "Wi-Fi  2". "Network adapter", without the prefix, is not listed.
        QCOMPARE(networks + gpus + disks + audio,
                 (QStringList{"eth0", "Wi-Fi  2", "GPU A", "GPU B", "Disk A", "Disk B", "kept"}));
        QCOMPARE(::findSensor("gpu clock").sensorName, QStringLiteral("GPU A"));
        selectedGpuName = QStringLiteral("GPU B");
        selectedNetworkName = QStringLiteral("Wi-Fi");
        selectedDiskName = QStringLiteral("Disk B");
        QCOMPARE(::findSensor("gpu clock").sensorName, QStringLiteral("GPU B"));
        // The selected name "Wi-Fi" is enough to pick the item listed as "Wi-Fi  2", and the full
        // raw sensor name comes back.
        QCOMPARE(::findSensor("network upload").sensorName, QStringLiteral("Network:  Wi-Fi Network: 2 "));
        QCOMPARE(::findSensor("disk temperature").sensorName, QStringLiteral("Disk B"));
        selectedGpuName = QStringLiteral("GPU Z");
        // A selected GPU absent from the list is not ignored: the search finds nothing at all.
        QCOMPARE(::findSensor("gpu clock").type, 0);
    }

    void listsForKeyWithoutReading_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("listed"); // whether the items stay listed
        QTest::addColumn<int>("index");   // each of the three indexes afterwards
        QTest::addColumn<QString>("unit");
        QTest::newRow("key 0 changes nothing") << 0 << true << 4 << "x";
        // The air-temperature label of three languages has no key.
        QTest::newRow("key 21") << 21 << true << 0 << "";
        // With the item list emptied, a real key finds no reading, so the indexes drop to 0 and
        // the unit is cleared.
        QTest::newRow("no reading for the key") << int(sensorItemNamesEn.indexOf("gpu usage")) << false << 0 << "";
    }

    void listsForKeyWithoutReading()
    {
        QFETCH(int, key);
        QFETCH(bool, listed);
        if (!listed)
            allSensorItems.clear();
        int sensorIndex = 4, typeIndex = 4, readingIndex = 4;
        QString unit = QStringLiteral("x");
        QStringList sensors{"s"}, types{"t"}, readings{"r"}, units{"u"};
        sensorListsForKey(&key, &sensorIndex, &typeIndex, &readingIndex, &unit, &sensors, &types,
                          &readings, &units);
        QTEST(sensorIndex, "index");
        QTEST(typeIndex, "index");
        QTEST(readingIndex, "index");
        QTEST(unit, "unit");
        // The lists keep what the caller passed in.
        QCOMPARE(sensors + types + readings + units, (QStringList{"s", "t", "r", "u"}));
    }

    void listsForKeyBuildsTheLists()
    {
        // ram available resolves to System's Physical Memory Available, whose type 8 makes Other
        // the selected type.
        int key = sensorItemNamesEn.indexOf("ram available");
        int sensorIndex = -1, typeIndex = -1, readingIndex = -1;
        QString unit;
        QStringList sensors, types, readings, units;
        sensorListsForKey(&key, &sensorIndex, &typeIndex, &readingIndex, &unit, &sensors, &types,
                          &readings, &units);
        // Only the types present in the sample are listed, in order of first appearance.
        QCOMPARE(types, (QStringList{"Other", "Temperature", "Frequency", "Usage", "Fan"}));
        QCOMPARE(sensors, (QStringList{"System", "Network: eth0"}));
        // System's five disk and sound readings of type 8 come first, so Physical Memory Available
        // lands at index 6. Eight units are listed, one per reading; Network: eth0's reading is
        // not among them, being another sensor's.
        QCOMPARE(readings.mid(5), (QStringList{"Physical Memory Used", "Physical Memory Available", "Physical Memory Load"}));
        QCOMPARE((QList<int>{typeIndex, sensorIndex, readingIndex, int(units.size())}), (QList<int>{0, 0, 6, 8}));
        QCOMPARE(unit, QStringLiteral("MB"));
    }

    void buildListsFallbacks_data()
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

        // Frequency is type index 2. Under it AMD Ryzen 7 comes before GPU A, whose readings are
        // GPU Clock then GPU Memory Clock.
        QTest::newRow("all found") << "Frequency" << "GPU A" << "GPU Memory Clock" << -1 << -1 << 2 << 1 << 1 << "MHz";
        // An unknown type name selects index 0 whatever index came in. Under Other there is no GPU
        // A, so sensor and reading fall to 0 and the unit is cleared.
        QTest::newRow("unknown type name") << "Voltage" << "GPU A" << "GPU Clock" << 3 << 3 << 0 << 0 << 0 << "";
        // An empty type name uses the given index only when it lies inside the list; -1 and 40
        // both become 0.
        QTest::newRow("negative type index kept") << "" << "GPU A" << "GPU Clock" << -1 << 3 << 0 << 0 << 0 << "";
        QTest::newRow("type index past the list") << "" << "GPU A" << "GPU Clock" << 40 << 3 << 0 << 0 << 0 << "";
        QTest::newRow("type index kept") << "" << "GPU A" << "GPU Clock" << 2 << 3 << 2 << 1 << 0 << "MHz";
        QTest::newRow("unknown sensor") << "Frequency" << "GPU Z" << "GPU Clock" << -1 << 3 << 2 << 0 << 0 << "";
        // A reading name the sensor doesn't offer gives index 0 and an empty unit, not the first
        // reading's unit.
        QTest::newRow("unknown reading") << "Frequency" << "GPU A" << "Shader Clock" << -1 << 1 << 2 << 1 << 0 << "";
        // An empty reading name keeps an in-range index and leaves the unit as it was; a negative
        // index becomes 0 with the unit cleared.
        QTest::newRow("empty reading keeps index") << "Frequency" << "GPU A" << "" << -1 << 1 << 2 << 1 << 1 << "keep";
        QTest::newRow("empty reading, negative index") << "Frequency" << "GPU A" << "" << -1 << -1 << 2 << 1 << 0 << "";
    }

    void buildListsFallbacks()
    {
        QFETCH(QString, typeName);
        QFETCH(QString, sensorName);
        QFETCH(QString, readingName);
        QFETCH(int, typeIndexIn);
        QFETCH(int, readingIndexIn);
        int typeIndex = typeIndexIn;
        // 9 is past every list built here, so each row shows the sensor index being written.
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

    void buildListsKeepsDuplicatesAndSkipsUnknownTypes()
    {
        // Types 42 and -1 have no name, so their items add no type. Board offers the reading Fan
        // twice, with different units.
        allSensorItems = {item("Odd", "Thing", 10, 0, 42), item("Odder", "Thing", 10, 0, -1),
                          item("Board", "Fan", 10, 0, 3, "RPM"), item("Board", "Fan", 10, 0, 3, "%")};
        int typeIndex = 0, sensorIndex = 0, readingIndex = 0, fast = 4;
        QString unit;
        QStringList sensors, types, readings, units;
        buildSensorLists("Fan", "Board", "Fan", &fast, &sensorIndex, &typeIndex, &readingIndex,
                         &unit, &sensors, &types, &readings, &units);
        // Type codes without a name never index the names.
        QCOMPARE(types, QStringList{"Fan"});
        QCOMPARE(sensors, QStringList{"Board"});
        // Unnamed codes give an empty name, so only type 8 contributes to the joined text.
        QCOMPARE(sensorTypeName(42) + sensorTypeName(-1) + sensorTypeName(8), QStringLiteral("Other"));
        // One sensor offering a name twice: both, with their units in step.
        QCOMPARE(readings, (QStringList{"Fan", "Fan"}));
        QCOMPARE(units, (QStringList{"RPM", "%"}));
        // The first of the duplicate readings is selected, and its unit is returned.
        QCOMPARE(readingIndex, 0);
        QCOMPARE(unit, QStringLiteral("RPM"));
        QCOMPARE(fast, 4);
    }
};

QTEST_GUILESS_MAIN(tst_SensorResolution)
#include "tst_sensorresolution.moc"
