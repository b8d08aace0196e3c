#include "fakesensorlibrary.h"

#include "diskinfo.h"
#include "sensorcatalogue.h"
#include "sensorhub.h"
#include "systemvolume.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

SystemSensorSources fixedSources(QList<quint64> disks = {0, 0, 0, 0}, int volume = 0,
                                 QList<GpuInfo> gpus = {})
{
    SystemSensorSources sources;
    sources.diskInfo = [disks] { return disks; };
    sources.volume = [volume] { return volume; };
    sources.gpuList = [gpus] { return gpus; };
    return sources;
}

const SensorItem *itemNamed(const QString &readingName)
{
    for (const SensorItem &item : allSensorItems) {
        if (item.readingName == readingName)
            return &item;
    }
    return nullptr;
}

QStringList readingNames()
{
    QStringList names;
    for (const SensorItem &item : allSensorItems)
        names << item.readingName;
    return names;
}

const int builtinCount = 5; // four disk entries and the volume

} // namespace

class TestSensorHub : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void acceptFilter_data();
    void acceptFilter();
    void enumerationAsksOnlyPolledTypesAndIndexes();
    void appendCopiesEveryField();
    void unterminatedTextsStayInsideTheirFields();
    void onlyFirstOfEqualItemsReceivesValues();
    void lateReadingNeverEntersTheList();
    void zeroHardwareGivesBuiltinsOnly();
    void failedInitialisationStaysBoundButListsNothing();
    void incompleteTableIsNotBound();
    void shutdownOnceAndNoPollAfterwards();

    void coreClockAveragesPerCoreClocksOnly();
    void filterIgnoresCaseAndExcludesEffective_data();
    void filterIgnoresCaseAndExcludesEffective();

    void diskTotalsArithmetic_data();
    void diskTotalsArithmetic();
    void builtinEntriesTakeSourceValues();
    void gpuEntriesInOrderWithoutZeroSizes();
    void volumeRounding_data();
    void volumeRounding();
    void volumeOfThisMachine();

    void chosenDevicesWrittenBackOnlyWhenChanged();
    void missingDevicesAreReplacedByTheFirstPresent();

private:
    QTemporaryDir m_workDir;
};

void TestSensorHub::init()
{
    FakeSensorLibrary::reset();
    allSensorItems.clear();
    selectedNetworkName.clear();
    selectedGpuName.clear();
    selectedDiskName.clear();
    selectedAudioName.clear();
    QVERIFY(m_workDir.isValid());
    QFile::remove(m_workDir.filePath(QStringLiteral("config.ini")));
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void TestSensorHub::acceptFilter_data()
{
    QTest::addColumn<QString>("sensorName");
    QTest::addColumn<QString>("readingName");
    QTest::addColumn<int>("classCode");
    QTest::addColumn<int>("readingCode");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("C-State sensor, any reading") << "CPU C-State Residency" << "Core 0 C6" << 11 << 10 << 1 << false;
    QTest::newRow("System virtual memory") << "System" << "Virtual Memory Load" << 10 << 0 << 8 << false;
    QTest::newRow("System page file") << "System" << "Page File Usage" << 10 << 0 << 8 << false;
    QTest::newRow("memory timings") << "Memory Timings" << "Tcas" << 10 << 0 << 6 << false;
    QTest::newRow("network totals") << "Network: eth0" << "Total DL" << 16 << 0 << 8 << false;
    QTest::newRow("network rate") << "Network: eth0" << "Current DL rate" << 16 << 0 << 8 << true;
    QTest::newRow("error counters") << "Drive Errors" << "Read Failures" << 10 << 0 << 8 << false;
    QTest::newRow("skip list is case-sensitive") << "system" << "virtual" << 10 << 0 << 8 << true;
    QTest::newRow("class 11 other") << "CPU" << "Uncore Ratio" << 11 << 10 << 8 << false;
    QTest::newRow("class 11 power 104") << "CPU" << "IA Cores Power" << 11 << 104 << 5 << false;
    QTest::newRow("class 11 power 109") << "CPU" << "CPU Package Power" << 11 << 109 << 5 << true;
    QTest::newRow("class 11 usage 113") << "CPU" << "Max CPU Usage" << 11 << 113 << 7 << true;
    QTest::newRow("class 11 usage 0") << "CPU" << "Thread Usage" << 11 << 0 << 7 << false;
    QTest::newRow("class 11 temperature 10") << "CPU" << "CPU Package" << 11 << 10 << 1 << true;
    QTest::newRow("class 11 clock any code") << "CPU" << "Core 0 Clock" << 11 << 7 << 6 << true;
    QTest::newRow("class 12 temperature") << "NCT6798D" << "CPU" << 12 << 0 << 1 << false;
    QTest::newRow("class 12 fan") << "NCT6798D" << "CPU Fan" << 12 << 14 << 3 << true;
    QTest::newRow("class 15 temperature") << "Disk" << "Drive Temperature" << 15 << 0 << 1 << true;
    QTest::newRow("class 15 usage") << "Disk" << "Read Activity" << 15 << 0 << 7 << false;
    QTest::newRow("class 13 anything") << "GPU" << "GPU Power" << 13 << 0 << 5 << true;
    QTest::newRow("type code beyond the nine") << "System" << "Odd" << 10 << 0 << 9 << false;
}

void TestSensorHub::acceptFilter()
{
    QFETCH(QString, sensorName);
    QFETCH(QString, readingName);
    QFETCH(int, classCode);
    QFETCH(int, readingCode);
    QFETCH(int, type);
    QFETCH(bool, accepted);
    const SensorReading record =
        FakeSensorLibrary::record(sensorName, readingName, classCode, readingCode, type, 1.0);
    QCOMPARE(SensorHub::acceptSensorRecord(record), accepted);
}

void TestSensorHub::enumerationAsksOnlyPolledTypesAndIndexes()
{
    FakeSensorLibrary &fake = FakeSensorLibrary::instance();
    fake.add(0, 0, FakeSensorLibrary::record("Board", "Vcore", 10, 0, 2, 1.2, "V"));
    fake.add(0, 1, FakeSensorLibrary::record("Board", "12V Current", 10, 0, 4, 3.0, "A"));
    fake.add(1, 511, FakeSensorLibrary::record("Board", "Last", 10, 0, 8, 5.0));
    fake.add(1, 512, FakeSensorLibrary::record("Board", "Beyond", 10, 0, 8, 6.0));

    SensorHub hub(fixedSources());
    QVERIFY(hub.loadSensorLibrary(FakeSensorLibrary::api()));

    QCOMPARE(fake.initArgument, 64);
    QCOMPARE(fake.typesAsked, (QSet<int>{1, 3, 5, 6, 7, 8}));
    QCOMPARE(fake.highestIndexAsked, 511);
    QCOMPARE(fake.nameCalls, 2);
    QCOMPARE(fake.updates, 1);
    QCOMPARE(readingNames().mid(builtinCount), QStringList{"Last"});

    fake.reads = 0;
    hub.poll();
    QCOMPARE(fake.reads, 2 * 512 * 6);
    QCOMPARE(fake.nameCalls, 2);
    QCOMPARE(fake.updates, 2);
}

void TestSensorHub::appendCopiesEveryField()
{
    SensorReading record = FakeSensorLibrary::record(QString::fromUtf8("Nüvo GPU"), "GPU Clock",
                                                     13, 101, 6, 1234.5, "MHz");
    record.auxCode = 77;
    SensorHub hub(fixedSources());
    hub.appendSensorRecord(record);
    QCOMPARE(allSensorItems.size(), 1);
    const SensorItem &item = allSensorItems.first();
    QCOMPARE(item.sensorName, QString::fromUtf8("Nüvo GPU"));
    QCOMPARE(item.classCode, 13);
    QCOMPARE(item.readingName, QStringLiteral("GPU Clock"));
    QCOMPARE(item.readingCode, 101);
    QCOMPARE(item.type, 6);
    QCOMPARE(item.auxCode, 77);
    QCOMPARE(item.value, 1234.5);
    QCOMPARE(item.unit, QStringLiteral("MHz"));
    QCOMPARE(item.globalID, quint8(0));
    QCOMPARE(item.valid, 0);
}

void TestSensorHub::unterminatedTextsStayInsideTheirFields()
{
    SensorReading record = FakeSensorLibrary::record("x", "y", 10, 0, 8, 1.0, "z");
    std::memset(record.unit, 'U', sizeof record.unit);
    std::memset(record.sensorName, 'S', sizeof record.sensorName);
    std::memset(record.readingName, 'R', sizeof record.readingName);
    SensorHub hub(fixedSources());
    hub.appendSensorRecord(record);
    QCOMPARE(allSensorItems.size(), 1);
    QCOMPARE(allSensorItems.first().unit, QString(32, QLatin1Char('U')));
    QCOMPARE(allSensorItems.first().sensorName, QString(256, QLatin1Char('S')));
    QCOMPARE(allSensorItems.first().readingName, QString(128, QLatin1Char('R')));

    record.value = 2.0;
    hub.mergeSensorRecord(record);
    QCOMPARE(allSensorItems.first().value, 2.0);
}

void TestSensorHub::onlyFirstOfEqualItemsReceivesValues()
{
    FakeSensorLibrary &fake = FakeSensorLibrary::instance();
    fake.add(0, 0, FakeSensorLibrary::record("Board", "Fan", 10, 0, 3, 100, "RPM"));
    fake.add(0, 1, FakeSensorLibrary::record("Board", "Fan", 10, 0, 3, 200, "RPM"));
    SensorHub hub(fixedSources());
    QVERIFY(hub.loadSensorLibrary(FakeSensorLibrary::api()));
    QCOMPARE(allSensorItems.size(), builtinCount + 2);

    fake.readings[0].record.value = 300;
    fake.readings[1].record.value = 400;
    hub.poll();
    // The second reading's merge also lands on the first item.
    QCOMPARE(allSensorItems.at(builtinCount).value, 400.0);
    QCOMPARE(allSensorItems.at(builtinCount + 1).value, 200.0);
}

void TestSensorHub::lateReadingNeverEntersTheList()
{
    FakeSensorLibrary &fake = FakeSensorLibrary::instance();
    fake.add(0, 0, FakeSensorLibrary::record("Board", "Fan", 10, 0, 3, 100, "RPM"));
    SensorHub hub(fixedSources());
    QVERIFY(hub.loadSensorLibrary(FakeSensorLibrary::api()));
    const int listed = allSensorItems.size();

    fake.add(0, 1, FakeSensorLibrary::record("Board", "Pump", 10, 0, 3, 900, "RPM"));
    hub.poll();
    hub.poll();
    QCOMPARE(allSensorItems.size(), listed);
    QVERIFY(!itemNamed(QStringLiteral("Pump")));
}

void TestSensorHub::zeroHardwareGivesBuiltinsOnly()
{
    SensorHub hub(fixedSources());
    QVERIFY(hub.loadSensorLibrary(FakeSensorLibrary::api()));
    QCOMPARE(readingNames(), (QStringList{"Disk Total", "Disk Used", "Disk Available", "Disk Load",
                                          "Sound Volume"}));
    QCOMPARE(FakeSensorLibrary::instance().reads, 0);
}

void TestSensorHub::failedInitialisationStaysBoundButListsNothing()
{
    FakeSensorLibrary &fake = FakeSensorLibrary::instance();
    fake.initResult = 7;
    fake.add(0, 0, FakeSensorLibrary::record("Board", "Fan", 10, 0, 3, 100, "RPM"));
    SensorHub hub(fixedSources());
    QVERIFY(!hub.loadSensorLibrary(FakeSensorLibrary::api()));
    QVERIFY(hub.isBound());
    QCOMPARE(allSensorItems.size(), builtinCount);
    QCOMPARE(fake.updates, 0);

    hub.poll();
    QCOMPARE(fake.updates, 1);
    QCOMPARE(allSensorItems.size(), builtinCount);
    hub.shutdown();
    QCOMPARE(fake.shutdowns, 1);
}

void TestSensorHub::incompleteTableIsNotBound()
{
    SensorLibraryApi api = FakeSensorLibrary::api();
    api.libHardwareName = nullptr;
    SensorHub hub(fixedSources());
    QVERIFY(!hub.loadSensorLibrary(api));
    QVERIFY(!hub.isBound());
    QCOMPARE(allSensorItems.size(), builtinCount);
    hub.poll();
    hub.shutdown();
    QCOMPARE(FakeSensorLibrary::instance().initArgument, -1);
    QCOMPARE(FakeSensorLibrary::instance().updates, 0);
    QCOMPARE(FakeSensorLibrary::instance().shutdowns, 0);
}

void TestSensorHub::shutdownOnceAndNoPollAfterwards()
{
    SensorHub hub(fixedSources());
    QVERIFY(hub.loadSensorLibrary(FakeSensorLibrary::api()));
    hub.shutdown();
    hub.shutdown();
    hub.poll();
    QCOMPARE(FakeSensorLibrary::instance().shutdowns, 1);
    QCOMPARE(FakeSensorLibrary::instance().updates, 1);
}

void TestSensorHub::coreClockAveragesPerCoreClocksOnly()
{
    FakeSensorLibrary &fake = FakeSensorLibrary::instance();
    fake.add(0, 0, FakeSensorLibrary::record("CPU [#0]", "Core 0 Clock", 11, 0, 6, 1000, "MHz"));
    fake.add(0, 1, FakeSensorLibrary::record("CPU [#0]", "Core 1 Clock", 11, 0, 6, 3000, "MHz"));
    fake.add(0, 2, FakeSensorLibrary::record("CPU [#0]", "Core 0 Effective Clock", 11, 0, 6, 50, "MHz"));
    fake.add(0, 3, FakeSensorLibrary::record("CPU [#0]", "Bus Clock", 11, 0, 6, 100, "MHz"));
    SensorHub hub(fixedSources());
    QVERIFY(hub.loadSensorLibrary(FakeSensorLibrary::api()));

    const SensorItem &average = allSensorItems.last();
    QCOMPARE(average.readingName, QStringLiteral("Core Clock"));
    QCOMPARE(average.sensorName, QStringLiteral("CPU [#0]"));
    QCOMPARE(average.type, 6);
    QCOMPARE(average.unit, QStringLiteral("MHz"));
    QCOMPARE(average.value, 2000.0);

    fake.setValue(QStringLiteral("Core 0 Clock"), 2000);
    fake.setValue(QStringLiteral("Core 1 Clock"), 4000);
    hub.poll();
    hub.refreshCpuClockSensors();
    hub.refreshCpuClockSensors();
    // The average itself never counts, however often it is refreshed.
    QCOMPARE(allSensorItems.last().value, 3000.0);
}

void TestSensorHub::filterIgnoresCaseAndExcludesEffective_data()
{
    QTest::addColumn<QString>("readingName");
    QTest::addColumn<bool>("found");
    QTest::newRow("plain") << "Core 3 Clock" << true;
    QTest::newRow("other case") << "CORE 3 CLOCK" << true;
    QTest::newRow("effective") << "Core 3 Effective Clock" << false;
    QTest::newRow("effective other case") << "core 3 clock (EFFECTIVE)" << false;
    QTest::newRow("no clock") << "Core 3 Ratio" << false;
}

void TestSensorHub::filterIgnoresCaseAndExcludesEffective()
{
    QFETCH(QString, readingName);
    QFETCH(bool, found);
    SensorItem item;
    item.type = 6;
    item.readingName = readingName;
    allSensorItems = {item};
    const QList<SensorItem> result = SensorHub::filterSensorItems(6, "Core", "Clock", "Effective");
    QCOMPARE(result.size(), found ? 1 : 0);
    QVERIFY(SensorHub::filterSensorItems(6, "Core", "Clock", QString()).isEmpty());
    QVERIFY(SensorHub::filterSensorItems(7, "Core", "Clock", "Effective").isEmpty());
}

void TestSensorHub::diskTotalsArithmetic_data()
{
    QTest::addColumn<quint64>("totalBytes");
    QTest::addColumn<quint64>("availableBytes");
    QTest::addColumn<QList<quint64>>("expected");
    const quint64 gib = quint64(1) << 30;
    QTest::newRow("1.5 TiB, 0.7 TiB free") << 1536 * gib << quint64(0.7 * 1024 * gib)
                                            << QList<quint64>{1536, 820, 716, 53};
    QTest::newRow("no disks") << quint64(0) << quint64(0) << QList<quint64>{0, 0, 0, 0};
    QTest::newRow("below one GiB") << gib - 1 << quint64(0) << QList<quint64>{0, 0, 0, 0};
    QTest::newRow("more than 16 bits of GiB") << 100000 * gib << 25000 * gib
                                              << QList<quint64>{100000, 75000, 25000, 75};
    QTest::newRow("free above total") << 10 * gib << 12 * gib << QList<quint64>{10, 0, 12, 0};
}

void TestSensorHub::diskTotalsArithmetic()
{
    QFETCH(quint64, totalBytes);
    QFETCH(quint64, availableBytes);
    QFETCH(QList<quint64>, expected);
    QCOMPARE(diskTotals(totalBytes, availableBytes), expected);
}

void TestSensorHub::builtinEntriesTakeSourceValues()
{
    SensorHub hub(fixedSources({1536, 820, 716, 53}, 35));
    hub.collectBuiltinSensors();
    QCOMPARE(readingNames(), (QStringList{"Disk Total", "Disk Used", "Disk Available", "Disk Load",
                                          "Sound Volume"}));
    const QList<double> values = {1536, 820, 716, 53, 35};
    for (int i = 0; i < values.size(); ++i) {
        const SensorItem &item = allSensorItems.at(i);
        QCOMPARE(item.value, values.at(i));
        QCOMPARE(item.sensorName, QStringLiteral("System"));
        QCOMPARE(item.type, 8);
        QCOMPARE(item.classCode, 0);
        QCOMPARE(item.readingCode, 0);
        QCOMPARE(item.unit, i == 3 || i == 4 ? QStringLiteral("%") : QStringLiteral("GB"));
    }
}

void TestSensorHub::gpuEntriesInOrderWithoutZeroSizes()
{
    GpuInfo first;
    first.name = QStringLiteral("AMD Navi 21");
    first.dedicatedVideoMiB = 0;
    first.sharedSystemMiB = 81920; // 80 GiB does not fit 16 bits and is kept whole
    first.dedicatedSystemMiB = 512;
    GpuInfo second;
    second.name = QStringLiteral("Intel GPU 9bc4");
    second.dedicatedVideoMiB = 128;
    SensorHub hub(fixedSources({0, 0, 0, 0}, 0, {first, second}));
    hub.collectBuiltinSensors();

    const QList<SensorItem> gpuItems = allSensorItems.mid(builtinCount);
    QCOMPARE(gpuItems.size(), 3);
    QCOMPARE(gpuItems.at(0).sensorName, first.name);
    QCOMPARE(gpuItems.at(0).readingName, QStringLiteral("SharedSystemMemory"));
    QCOMPARE(gpuItems.at(0).value, 81920.0);
    QCOMPARE(gpuItems.at(1).readingName, QStringLiteral("DedicatedSystemMemory"));
    QCOMPARE(gpuItems.at(1).value, 512.0);
    QCOMPARE(gpuItems.at(2).sensorName, second.name);
    QCOMPARE(gpuItems.at(2).readingName, QStringLiteral("DedicatedVideoMemory"));
    QCOMPARE(gpuItems.at(2).value, 128.0);
    for (const SensorItem &item : gpuItems) {
        QCOMPARE(item.unit, QStringLiteral("MB"));
        QCOMPARE(item.type, 8);
    }
}

void TestSensorHub::volumeRounding_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("percent");
    QTest::newRow("0.125 rounds half up") << 0.125 << 13;
    QTest::newRow("0.004") << 0.004 << 0;
    QTest::newRow("silent") << 0.0 << 0;
    QTest::newRow("full") << 1.0 << 100;
    QTest::newRow("0.994") << 0.994 << 99;
    QTest::newRow("above full") << 1.5 << 100;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestSensorHub::volumeRounding()
{
    QFETCH(double, level);
    QFETCH(int, percent);
    QCOMPARE(SystemVolume::levelToPercent(level), percent);
}

void TestSensorHub::volumeOfThisMachine()
{
    SystemVolume volume;
    const bool found = volume.init();
    const int level = volume.volume();
    QVERIFY(level >= 0 && level <= 100);
    if (!found)
        QCOMPARE(level, 0);
    // Opening again replaces the first control rather than leaking it.
    QCOMPARE(volume.init(), found);
}

void TestSensorHub::chosenDevicesWrittenBackOnlyWhenChanged()
{
    // Nothing stored and nothing present: all four stay empty, no file.
    SensorHub hub(fixedSources());
    hub.initSystemInfoSensors();
    QVERIFY(!QFile::exists(QStringLiteral("config.ini")));

    // Stored names that are all present are left alone.
    allSensorItems.clear();
    SensorItem network;
    network.sensorName = QStringLiteral("Network: eth0");
    SensorItem gpu;
    gpu.sensorName = QStringLiteral("GPU A");
    gpu.classCode = 13;
    SensorItem disk;
    disk.sensorName = QStringLiteral("Disk A");
    disk.classCode = 15;
    allSensorItems = {network, gpu, disk};
    {
        QSettings settings(QStringLiteral("config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("defaultDeviceName/networkName"), QStringLiteral("eth0"));
        settings.setValue(QStringLiteral("defaultDeviceName/gpuName"), QStringLiteral("GPU A"));
        settings.setValue(QStringLiteral("defaultDeviceName/diskName"), QStringLiteral("Disk A"));
        settings.setValue(QStringLiteral("unrelated/marker"), 1);
    }
    QFile::remove(QStringLiteral("config.ini.bak"));
    const QDateTime before = QFileInfo(QStringLiteral("config.ini")).lastModified();
    QFile file(QStringLiteral("config.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    file.close();
    hub.initSystemInfoSensors();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    QCOMPARE(QFileInfo(QStringLiteral("config.ini")).lastModified(), before);
    QCOMPARE(selectedNetworkName, QStringLiteral("eth0"));
    QCOMPARE(selectedGpuName, QStringLiteral("GPU A"));
    QCOMPARE(selectedDiskName, QStringLiteral("Disk A"));
}

void TestSensorHub::missingDevicesAreReplacedByTheFirstPresent()
{
    SensorItem network;
    network.sensorName = QStringLiteral("Network: wlan0");
    SensorItem gpu1;
    gpu1.sensorName = QStringLiteral("GPU B");
    gpu1.classCode = 13;
    SensorItem gpu2;
    gpu2.sensorName = QStringLiteral("GPU C");
    gpu2.classCode = 13;
    allSensorItems = {network, gpu1, gpu2};
    {
        QSettings settings(QStringLiteral("config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("defaultDeviceName/networkName"), QStringLiteral("wlan0"));
        settings.setValue(QStringLiteral("defaultDeviceName/gpuName"), QStringLiteral("Old GPU"));
        settings.setValue(QStringLiteral("defaultDeviceName/diskName"), QStringLiteral("Gone Disk"));
        settings.setValue(QStringLiteral("defaultDeviceName/audioName"), QStringLiteral("Speakers"));
    }
    SensorHub hub(fixedSources());
    hub.initSystemInfoSensors();
    QCOMPARE(selectedNetworkName, QStringLiteral("wlan0"));
    QCOMPARE(selectedGpuName, QStringLiteral("GPU B"));
    QCOMPARE(selectedDiskName, QString());
    QCOMPARE(selectedAudioName, QString());

    QSettings settings(QStringLiteral("config.ini"), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("defaultDeviceName/networkName")).toString(), QStringLiteral("wlan0"));
    QCOMPARE(settings.value(QStringLiteral("defaultDeviceName/gpuName")).toString(), QStringLiteral("GPU B"));
    QCOMPARE(settings.value(QStringLiteral("defaultDeviceName/diskName")).toString(), QString());
    QCOMPARE(settings.value(QStringLiteral("defaultDeviceName/audioName")).toString(), QString());
}

QTEST_GUILESS_MAIN(TestSensorHub)
#include "tst_sensorhub.moc"
