// The sensor hub: what it takes from the sensor library and the system, how it
// keeps its list, and the list written out as the sensor export.

#include "fakesensorlibrary.h"

#include "diskinfo.h"
#include "filetraps.h"
#include "sensorcatalogue.h"
#include "sensorexport.h"
#include "sensorhub.h"
#include "sensorresolution.h"
#include "settingsstore.h"

#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// Each source is a lambda that returns its captured value unchanged. The four disk values are
// listed as given, in the order total, used, available, load.
SystemSensorSources fixedSources(QList<quint64> disks = {0, 0, 0, 0}, int volume = 0,
                                 QList<GpuInfo> gpus = {})
{
    SystemSensorSources sources;
    sources.diskInfo = [disks] { return disks; };
    sources.volume = [volume] { return volume; };
    sources.gpuList = [gpus] { return gpus; };
    return sources;
}

// "sensor|reading|value|unit" of each listed item from the given one on.
QStringList listed(int from = 0)
{
    QStringList items;
    // allSensorItems is the shared global list; passing builtinCount skips the built-in entries.
    // The value goes through arg(double), so 5.0 shows as "5".
    const auto shown = allSensorItems.mid(from);
    for (const SensorItem &item : shown)
        items << QStringLiteral("%1|%2|%3|%4").arg(item.sensorName, item.readingName)
                     .arg(item.value).arg(item.unit);
    return items;
}

SensorItem item(int type, int classCode, const QString &sensorName, int readingCode,
                const QString &readingName, double value, const QString &unit)
{
    // Same argument reordering as in the export test; the sixth member is always 0.
    return SensorItem{sensorName, classCode, readingName, readingCode, type, 0, value, unit};
}

// This holds only when no GPUs are given, as with fixedSources' defaults; with GPUs their memory
// entries follow the volume.
const int builtinCount = 5; // four disk entries and the volume

} // namespace

class tst_SensorHub : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The hub works on global state, so the fake library, the item list and the four selected
        // device names are reset before each test.
        FakeSensorLibrary::reset();
        allSensorItems.clear();
        selectedNetworkName.clear();
        selectedGpuName.clear();
        selectedDiskName.clear();
        selectedAudioName.clear();
        QVERIFY(m_workDir.isValid());
        // m_workDir lives as long as the test object, so a config.ini stored by one test would
        // otherwise reach the next.
        QFile::remove(m_workDir.filePath(QStringLiteral("config.ini")));
        // config.ini is read and written relative to the current folder, as readFile("config.ini")
        // below relies on.
        QVERIFY(QDir::setCurrent(m_workDir.path()));
    }

    void acceptFilter_data()
    {
        QTest::addColumn<QString>("sensorName");
        QTest::addColumn<QString>("readingName");
        QTest::addColumn<int>("classCode");
        QTest::addColumn<int>("readingCode");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("accepted");

        // The rows show these outcomes: any C-State sensor is rejected, and network totals are
        // dropped while rates stay. Class 11 keeps clocks (type 6) of any code and usage code 113
        // but drops others. Class 12 keeps fans but not temperatures, class 15 keeps temperatures
        // but not usage, and type 9 is rejected.
        QTest::newRow("C-State sensor, any reading") << "CPU C-State Residency" << "Core 0 C6" << 11 << 10 << 1 << false;
        QTest::newRow("network totals") << "Network: eth0" << "Total DL" << 16 << 0 << 8 << false;
        QTest::newRow("network rate") << "Network: eth0" << "Current DL rate" << 16 << 0 << 8 << true;
        QTest::newRow("skip list is case-sensitive") << "system" << "virtual" << 10 << 0 << 8 << true;
        QTest::newRow("class 11 other") << "CPU" << "Uncore Ratio" << 11 << 10 << 8 << false;
        QTest::newRow("class 11 power 104") << "CPU" << "IA Cores Power" << 11 << 104 << 5 << false;
        QTest::newRow("class 11 usage 113") << "CPU" << "Max CPU Usage" << 11 << 113 << 7 << true;
        QTest::newRow("class 11 clock any code") << "CPU" << "Core 0 Clock" << 11 << 7 << 6 << true;
        QTest::newRow("class 12 temperature") << "NCT6798D" << "CPU" << 12 << 0 << 1 << false;
        QTest::newRow("class 12 fan") << "NCT6798D" << "CPU Fan" << 12 << 14 << 3 << true;
        QTest::newRow("class 15 temperature") << "Disk" << "Drive Temperature" << 15 << 0 << 1 << true;
        QTest::newRow("class 15 usage") << "Disk" << "Read Activity" << 15 << 0 << 7 << false;
        QTest::newRow("type code beyond the nine") << "System" << "Odd" << 10 << 0 << 9 << false;
    }

    void acceptFilter()
    {
        QFETCH(QString, sensorName);
        QFETCH(QString, readingName);
        QFETCH(int, classCode);
        QFETCH(int, readingCode);
        QFETCH(int, type);
        const SensorReading record =
            FakeSensorLibrary::record(sensorName, readingName, classCode, readingCode, type, 1.0);
        // Only the record's fields decide acceptance; the value is a fixed 1.0 in every row.
        QTEST(SensorHub::acceptSensorRecord(record), "accepted");
    }

    void enumerationAsksOnlyPolledTypesAndIndexes()
    {
        FakeSensorLibrary &fake = FakeSensorLibrary::instance();
        // Types 2 and 4 are never asked for, so Vcore and 12V Current stay unlisted even though
        // offered.
        fake.add(0, 0, FakeSensorLibrary::record("Board", "Vcore", 10, 0, 2, 1.2, "V"));
        fake.add(0, 1, FakeSensorLibrary::record("Board", "12V Current", 10, 0, 4, 3.0, "A"));
        fake.add(1, 511, FakeSensorLibrary::record("Board", "Last", 10, 0, 8, 5.0));
        // Index 512 lies past the highest index asked, 511, so "Beyond" is never seen.
        fake.add(1, 512, FakeSensorLibrary::record("Board", "Beyond", 10, 0, 8, 6.0));

        SensorHub hub(fixedSources());
        QVERIFY(hub.loadSensorLibrary(FakeSensorLibrary::api()));

        // Types 0, 2 and 4 are left out of the enumeration.
        QCOMPARE(fake.typesAsked, (QSet<int>{1, 3, 5, 6, 7, 8}));
        // initialisation argument, highest index asked, name calls, updates
        QCOMPARE((QList<int>{fake.initArgument, fake.highestIndexAsked, fake.nameCalls, fake.updates}),
                 (QList<int>{64, 511, 2, 1}));
        // Of the four offered readings only "Last" survives: a polled type within the asked index
        // range.
        QCOMPARE(listed(builtinCount), QStringList{"Board|Last|5|"});

        // A poll reads only where a listed reading was offered.
        fake.reads = 0;
        // Reads are counted from zero here so that the enumeration's own reads do not count. The
        // poll costs one update and one read for the single listed slot, and no further name
        // calls.
        hub.poll();
        // reads, name calls, updates
        QCOMPARE((QList<int>{fake.reads, fake.nameCalls, fake.updates}), (QList<int>{1, 2, 2}));
    }

    // Texts that fill their fields without a NUL end at the field.
    void appendAndMergeKeepWithinTheFields()
    {
        SensorReading record = FakeSensorLibrary::record("GPU", "GPU Clock", 13, 101, 6, 1234.5, "MHz");
        // Each text field is filled to its full size with no NUL; the expected lengths 256, 128
        // and 32 equal those sizes.
        std::memset(record.unit, 'U', sizeof record.unit);
        std::memset(record.sensorName, 'S', sizeof record.sensorName);
        std::memset(record.readingName, 'R', sizeof record.readingName);
        SensorHub hub(fixedSources());
        hub.appendSensorRecord(record);
        record.value = 2.0;
        // The merge finds the item despite the unterminated names and replaces its value 1234.5
        // with 2.
        hub.mergeSensorRecord(record);
        QCOMPARE(listed(), QStringList{QString(256, 'S') + "|" + QString(128, 'R') + "|2|" + QString(32, 'U')});

        // Control characters and U+FFFF cannot be stored in a theme: a name
        // shows, and merges, without them.
        allSensorItems.clear();
        // Tabs, the vertical tab, \x01 and U+FFFF are removed from the sensor and reading names,
        // while the unit keeps its 0x7f byte.
        const auto odd = FakeSensorLibrary::record("nct\x0b" "6798\t", "Fan\x01 2\xef\xbf\xbf", 10, 0, 3, 5, "R\x7fPM");
        hub.appendSensorRecord(odd);
        // The merge matches the cleaned names, so it updates the one item instead of adding a
        // second.
        hub.mergeSensorRecord(odd);
        QCOMPARE(listed(), QStringList{QStringLiteral("nct6798|Fan 2|5|R\x7fPM")});
    }

    void pollUpdatesOnlyTheFirstOfEqualItems()
    {
        FakeSensorLibrary &fake = FakeSensorLibrary::instance();
        fake.add(0, 0, FakeSensorLibrary::record("Board", "Fan", 10, 0, 3, 100, "RPM"));
        // Two readings with equal sensor name, reading name and codes are both listed at load.
        fake.add(0, 1, FakeSensorLibrary::record("Board", "Fan", 10, 0, 3, 200, "RPM"));
        SensorHub hub(fixedSources());
        QVERIFY(hub.loadSensorLibrary(FakeSensorLibrary::api()));

        fake.readings[0].record.value = 300;
        fake.readings[1].record.value = 400;
        // A reading first offered after loading never enters the list.
        fake.add(0, 2, FakeSensorLibrary::record("Board", "Pump", 10, 0, 3, 900, "RPM"));
        hub.poll();
        // The second reading's merge also lands on the first item.
        QCOMPARE(listed(builtinCount), (QStringList{"Board|Fan|400|RPM", "Board|Fan|200|RPM"}));

        // The list reordered behind the hub's back: merges follow the items.
        std::reverse(allSensorItems.begin(), allSensorItems.end());
        // The merge lands on the first matching item in the current order, which now is the former
        // second item, giving 500 there.
        hub.mergeSensorRecord(FakeSensorLibrary::record("Board", "Fan", 10, 0, 3, 500, "RPM"));
        // The built-in volume item is found by the same matching even after the list was
        // reordered.
        hub.mergeSensorRecord(FakeSensorLibrary::record("System", "Sound Volume", 0, 0, 8, 7, "%"));
        QCOMPARE(listed().mid(0, 3), (QStringList{"Board|Fan|500|RPM", "Board|Fan|400|RPM", "System|Sound Volume|7|%"}));
    }

    // A poll of some readings reads only where they are; the others are not
    // counted as without a value meanwhile. A poll far from any other judges
    // at once.
    void pollOfSomeReadsOnlyThem()
    {
        FakeSensorLibrary &fake = FakeSensorLibrary::instance();
        fake.add(0, 0, FakeSensorLibrary::record("Board", "Fan", 10, 0, 3, 100, "RPM"));
        fake.add(0, 1, FakeSensorLibrary::record("Board", "Pump", 10, 0, 3, 900, "RPM"));
        SensorHub hub(fixedSources());
        QVERIFY(hub.loadSensorLibrary(FakeSensorLibrary::api()));
        // A copy of the Fan item, used to ask the hub to poll just that reading.
        const QList<SensorItem> fan{allSensorItems.at(builtinCount)};
        const auto available = [] {
            return QList<bool>{allSensorItems.at(builtinCount).available, allSensorItems.at(builtinCount + 1).available};
        };

        fake.reads = 0;
        fake.readings[0].record.valid = fake.readings[1].record.valid = 0;
        // Polls 1 and 2 find no value yet keep the item available; the third poll turns it
        // unavailable.
        for (int poll = 1; poll < 3; ++poll) // unavailable at the third poll without a value
            hub.poll(fan);
        QCOMPARE(available(), (QList<bool>{true, true}));
        hub.poll(fan);
        // Each of the three polls read only the Fan slot.
        QCOMPARE(fake.reads, 3);
        // The Pump was not polled, so it stays available.
        QCOMPARE(available(), (QList<bool>{false, true}));
        // Without the grace of three polls, the Pump is judged unavailable on this single poll.
        hub.pollWithoutGrace();
        QCOMPARE(available(), (QList<bool>{false, false}));

        fake.readings[0].record.valid = 1;
        fake.readings[0].record.value = 300;
        hub.poll(fan);
        // The Fan takes the new value at once. The Pump, judged without a value, now lists 0
        // although the library still holds 900.
        QCOMPARE(listed(builtinCount), (QStringList{"Board|Fan|300|RPM", "Board|Pump|0|RPM"}));
    }

    // A reading offered without a value is listed, resolves nowhere and
    // takes the value, and the unit, a later poll brings.
    void readingWithoutValueWaitsForOne()
    {
        FakeSensorLibrary &fake = FakeSensorLibrary::instance();
        SensorReading asleep = FakeSensorLibrary::record("GPU", "GPU Temperature", 13, 10, 1, 0, "");
        asleep.valid = 0;
        fake.add(0, 0, asleep);
        SensorHub hub(fixedSources());
        QVERIFY(hub.loadSensorLibrary(FakeSensorLibrary::api()));
        // The reading is listed with value 0 and no unit even though it has no value.
        QCOMPARE(listed(builtinCount), QStringList{"GPU|GPU Temperature|0|"});
        QVERIFY(!allSensorItems.last().available);
        // findSensor returns an item with type 0 when the name resolves to nothing.
        QCOMPARE(findSensor("gpu temperature").type, 0);

        fake.readings[0].record = FakeSensorLibrary::record("GPU", "GPU Temperature", 13, 10, 1, 48, "C");
        hub.poll();
        QCOMPARE(listed(builtinCount), QStringList{"GPU|GPU Temperature|48|C"});
        QVERIFY(allSensorItems.last().available);
        // Once the reading has a value, it also resolves by name, matched here in lower case.
        QCOMPARE(findSensor("gpu temperature").value, 48.0);
    }

    void failedOrIncompleteLibrary()
    {
        // A failed initialisation lists nothing, yet stays bound: polled, and
        // shut down once, after which nothing is polled.
        FakeSensorLibrary &fake = FakeSensorLibrary::instance();
        // Any nonzero initialisation result makes loading fail; the reading offered below is
        // therefore never listed.
        fake.initResult = 7;
        fake.add(0, 0, FakeSensorLibrary::record("Board", "Fan", 10, 0, 3, 100, "RPM"));
        SensorHub failed(fixedSources());
        QVERIFY(!failed.loadSensorLibrary(FakeSensorLibrary::api()));
        QVERIFY(failed.isBound());
        // A failed load still performs no update.
        QCOMPARE(fake.updates, 0);
        failed.poll();
        QCOMPARE(allSensorItems.size(), builtinCount);
        failed.shutdown();
        failed.shutdown();
        failed.poll();
        // Only the poll before shutdown updated; the second shutdown did nothing, and so did the
        // poll after it.
        QCOMPARE(fake.updates, 1);
        QCOMPARE(fake.shutdowns, 1);

        // A table that lacks an entry point is never called.
        FakeSensorLibrary::reset();
        SensorLibraryApi api = FakeSensorLibrary::api();
        // Clearing one entry point of the table is enough to keep the hub unbound.
        api.libHardwareName = nullptr;
        SensorHub unbound(fixedSources());
        QVERIFY(!unbound.loadSensorLibrary(api));
        QVERIFY(!unbound.isBound());
        unbound.poll();
        unbound.shutdown();
        QCOMPARE(allSensorItems.size(), builtinCount);
        // The initialisation argument keeps its reset value of -1, so initialisation was never
        // called.
        QCOMPARE(FakeSensorLibrary::instance().initArgument, -1);
        QCOMPARE(FakeSensorLibrary::instance().updates + FakeSensorLibrary::instance().shutdowns, 0);
    }

    // Names are matched in any letter case.
    void coreClockAveragesPerCoreClocksOnly()
    {
        FakeSensorLibrary &fake = FakeSensorLibrary::instance();
        fake.add(0, 0, FakeSensorLibrary::record("CPU [#0]", "Core 0 Clock", 11, 0, 6, 1000, "MHz"));
        // Names are matched regardless of case, and the effective clock and Bus Clock are not
        // averaged, so the mean is (1000 + 3000) / 2 = 2000.
        fake.add(0, 1, FakeSensorLibrary::record("CPU [#0]", "CORE 1 CLOCK", 11, 0, 6, 3000, "MHz"));
        fake.add(0, 2, FakeSensorLibrary::record("CPU [#0]", "core 0 clock (EFFECTIVE)", 11, 0, 6, 50, "MHz"));
        fake.add(0, 3, FakeSensorLibrary::record("CPU [#0]", "Bus Clock", 11, 0, 6, 100, "MHz"));
        SensorHub hub(fixedSources());
        QVERIFY(hub.loadSensorLibrary(FakeSensorLibrary::api()));
        // The mean is appended as a "Core Clock" item under the CPU sensor name, with the clock
        // type 6.
        QCOMPARE(listed().constLast(), QStringLiteral("CPU [#0]|Core Clock|2000|MHz"));
        QCOMPARE(allSensorItems.last().type, 6);

        fake.readings[0].record.value = 2000;
        fake.readings[1].record.value = 4000;
        hub.poll();
        hub.refreshCpuClockSensors();
        hub.refreshCpuClockSensors();
        // The average itself never counts, however often it is refreshed.
        QCOMPARE(allSensorItems.last().value, 3000.0);
        QVERIFY(SensorHub::filterSensorItems(6, "Core", "Clock", QString()).isEmpty());

        // No core clock has a value any more (the cores went offline): nor has the mean.
        fake.readings[0].record.valid = fake.readings[1].record.valid = 0;
        // Three polls without a value use up the grace, so both core clocks become unavailable.
        for (int poll = 0; poll < 3; ++poll)
            hub.poll();
        hub.refreshCpuClockSensors();
        QVERIFY(!allSensorItems.last().available);
    }

    void diskTotalsArithmetic_data()
    {
        QTest::addColumn<quint64>("totalBytes");
        QTest::addColumn<quint64>("availableBytes");
        QTest::addColumn<QList<quint64>>("expected");
        // The results are total, used, available and load in GiB and percent. For example, 716.8
        // GiB free shows as 716, used as 1536 − 716 = 820, and the load as 53.
        const quint64 gib = quint64(1) << 30;
        QTest::newRow("1.5 TiB, 0.7 TiB free") << 1536 * gib << quint64(0.7 * 1024 * gib)
                                                << QList<quint64>{1536, 820, 716, 53};
        // A total under one GiB gives all zeros, with no division by a zero total.
        QTest::newRow("below one GiB") << gib - 1 << quint64(0) << QList<quint64>{0, 0, 0, 0};
        // GiB counts above 65535 are kept whole, and the load is 75000 / 100000 = 75.
        QTest::newRow("more than 16 bits of GiB") << 100000 * gib << 25000 * gib
                                                  << QList<quint64>{100000, 75000, 25000, 75};
        // Used is held at zero when free exceeds total, while the free figure is still reported as
        // given.
        QTest::newRow("free above total") << 10 * gib << 12 * gib << QList<quint64>{10, 0, 12, 0};
    }

    void diskTotalsArithmetic()
    {
        QFETCH(quint64, totalBytes);
        QFETCH(quint64, availableBytes);
        QTEST(diskTotals(totalBytes, availableBytes), "expected");
    }

    void diskMountPointsLeaveOutWhatIsNoDisk()
    {
        // Only the disks' places are asked for their sizes: a network mount
        // whose server is gone would hold the poll until it answers.
        const QByteArray table = "/dev/nvme0n1p2 / ext4 rw,relatime 0 0\n"
                                 "proc /proc proc rw,nosuid 0 0\n"
                                 "server:/export /net/home nfs4 rw,hard 0 0\n"
                                 "tmpfs /run tmpfs rw,nosuid 0 0\n"
                                 "/dev/loop3 /snap/core/1 squashfs ro,nodev 0 0\n"
                                 "/dev/nvme0n1p2 /home/user/bound ext4 rw 0 0\n"
                                 "/dev/sdb1 /media/user/My\\040Disk\\134x vfat rw,uid=1000 0 0\n"
                                 "/dev/sdc1 /media/cdrom iso9660 ro 0 0\n"
                                 "/dev/sdd1\n";
        QCOMPARE(diskMountPoints(table),
                 QStringList({"/", "/media/user/My Disk\\x"}));
    }

    void builtinEntriesInOrderWithoutZeroSizes()
    {
        GpuInfo first;
        first.name = QStringLiteral("AMD Navi 21");
        first.sharedSystemMiB = 81920; // 80 GiB does not fit 16 bits and is kept whole
        first.dedicatedSystemMiB = 512;
        GpuInfo second;
        second.name = QStringLiteral("Intel GPU 9bc4");
        second.dedicatedVideoMiB = 128;
        // The four disk values reach the list unchanged because fixedSources passes them straight
        // through.
        SensorHub hub(fixedSources({1536, 820, 716, 53}, 35, {first, second}));
        // A library without hardware units lists only these.
        QVERIFY(hub.loadSensorLibrary(FakeSensorLibrary::api()));
        // GPU memory entries with a zero size are left out: the first GPU lists two fields, the
        // second only one.
        QCOMPARE(listed(), (QStringList{"System|Disk Total|1536|GB", "System|Disk Used|820|GB",
                                        "System|Disk Available|716|GB", "System|Disk Load|53|%",
                                        "System|Sound Volume|35|%", "AMD Navi 21|SharedSystemMemory|81920|MB",
                                        "AMD Navi 21|DedicatedSystemMemory|512|MB",
                                        "Intel GPU 9bc4|DedicatedVideoMemory|128|MB"}));
        // The built-in entries come from the system sources, not from reads of the library.
        QCOMPARE(FakeSensorLibrary::instance().reads, 0);
    }

    void chosenDevices_data()
    {
        QTest::addColumn<QStringList>("present");  // sensor names; "@13" a GPU, "@15" a disk; "!" no value
        QTest::addColumn<QStringList>("stored");   // network, GPU, disk, audio
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("written");
        QTest::newRow("all present: left alone")
            << QStringList{"Network: eth0", "GPU A@13", "Disk A@15"} << QStringList{"eth0", "GPU A", "Disk A", ""}
            << QStringList{"eth0", "GPU A", "Disk A", ""} << false;
        QTest::newRow("missing: the first present, or none")
            << QStringList{"Network: wlan0", "GPU B@13", "GPU C@13"}
            << QStringList{"wlan0", "Old GPU", "Gone Disk", "Speakers"} << QStringList{"wlan0", "GPU B", "", ""}
            << true;
        QTest::newRow("missing GPU: the first with a value")
            << QStringList{"Silent GPU@13!", "GPU B@13"} << QStringList{"", "Old GPU", "", ""}
            << QStringList{"", "GPU B", "", ""} << true;
    }

    void chosenDevices()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, selected);
        QFETCH(bool, written);
        for (const QString &name : present) {
            SensorItem item;
            // The text before '@' is the sensor name; after it comes the class code, with a
            // trailing '!' marking an item without a value.
            item.sensorName = name.section('@', 0, 0);
            item.classCode = name.section('@', 1).remove('!').toInt();
            item.available = !name.endsWith('!');
            allSensorItems << item;
        }
        // This stores the four names in config.ini in the work folder; an empty list stores
        // nothing.
        QVERIFY(stored.isEmpty() || setDefaultDeviceNames(stored.at(0), stored.at(1), stored.at(2), stored.at(3)));
        // The stored bytes are kept to show later that an unchanged selection is not written
        // again.
        const QByteArray content = readFile("config.ini");

        // A temporary hub picks the selection from the present items. A missing stored device
        // falls back to the first present one with a value, or to an empty name when there is
        // none; for example, the stored disk and audio names become empty in the second row.
        SensorHub(fixedSources()).initSystemInfoSensors();
        QCOMPARE((QStringList{selectedNetworkName, selectedGpuName, selectedDiskName, selectedAudioName}), selected);
        QString network, gpu, disk, audio;
        defaultDeviceNames(network, gpu, disk, audio);
        const QStringList saved{network, gpu, disk, audio};
        // Only a changed selection is saved, so in the first row the file must stay the same, byte
        // for byte.
        if (written)
            QCOMPARE(saved, selected);
        else
            QCOMPARE(readFile("config.ini"), content);
    }

    void text_data()
    {
        QTest::addColumn<SensorItem>("item");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("sound volume")
            << item(8, 0, "System", 0, "Sound Volume", 35, "%")
            << QByteArray("type: 008\nid:   000  System\nid:   000  Sound Volume\nvalue:     35%\n\n\n");
        QTest::newRow("exponent form")
            << item(8, 10, "System", 0, "Big", 1234567.0, "MB")
            << QByteArray("type: 008\nid:   010  System\nid:   000  Big\nvalue:     1.23457e+06MB\n\n\n");
        QTest::newRow("fraction and wide codes")
            << item(6, 1013, "GPU", 101, "GPU Clock", 37.9, "MHz")
            << QByteArray("type: 006\nid:   1013  GPU\nid:   101  GPU Clock\nvalue:     37.9MHz\n\n\n");
        QTest::newRow("negative value, no unit")
            << item(1, 11, "CPU", 10, "CPU Package", -5.5, "")
            << QByteArray("type: 001\nid:   011  CPU\nid:   010  CPU Package\nvalue:     -5.5\n\n\n");
    }

    void text()
    {
        QFETCH(SensorItem, item);
        QFETCH(QByteArray, expected);
        // Same export checks as the dedicated export test, run here against the hub's build.
        QCOMPARE(SensorExport::text({item, item}).toUtf8(), expected + expected);
        // The seconds are dropped from the proposed name: 14:07:59 becomes 14-07.
        QCOMPARE(SensorExport::proposedFileName(QDateTime(QDate(2025, 3, 5), QTime(14, 7, 59))),
                 QStringLiteral("./viVuzaDave 2025-03-05 14-07"));
    }

private:
    // One folder for the whole test object; init empties its config.ini and makes it the current
    // folder.
    QTemporaryDir m_workDir;
};

QTEST_GUILESS_MAIN(tst_SensorHub)
#include "tst_sensorhub.moc"
