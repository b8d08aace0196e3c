// config.dat loaded through the real binding, against a fake /proc and /sys
// tree and once against this machine.

#include "gpuinfo.h"
#include "sensorcatalogue.h"
#include "sensorhub.h"
#include "sensorlibraryloader.h"
#include "sensorresolution.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// System sources that report nothing (zero disk figures, zero volume, no GPUs), so the readings
// found come from the library being tested.
SystemSensorSources noSystemSources()
{
    SystemSensorSources sources;
    sources.diskInfo = [] { return QList<quint64>{0, 0, 0, 0}; };
    sources.volume = [] { return 0; };
    sources.gpuList = [] { return QList<GpuInfo>(); };
    return sources;
}

// The two header lines that the kernel writes before the interface rows of /proc/net/dev.
const char netDevHeader[] =
    "Inter-|   Receive                                                |  Transmit\n"
    " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo colls carrier compressed\n";

// The name is right-aligned to six columns as in the kernel's layout, followed by received bytes,
// seven receive counters, sent bytes and seven transmit counters: sixteen values in all.
QByteArray netDevLine(const char *name, quint64 received, quint64 sent)
{
    return QByteArray(name).rightJustified(6, ' ') + ": " + QByteArray::number(received)
        + "      10    0    0    0     0          0         0 " + QByteArray::number(sent)
        + "      10    0    0    0     0       0          0\n";
}

} // namespace

class TestLinuxSensorLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loaderNeedsAllSevenEntryPoints();
    void fakeTreeEnumeratesAndResolves();
    void ratesComeFromDeltasBetweenUpdates();
    void clocksFromCpuinfoWithoutCpufreq();
    void hardwareNamesAreBounded();
    void readsOutsideTheSnapshotFail();
    void missingProcFailsInitialisation();
    void gpuListFromDrmCards();
    void thisMachine();

private:
    void writeFile(const QString &relativePath, const QByteArray &content);
    void link(const QString &relativeLink, const QString &relativeTarget);
    void buildTree();
    void loadHub(SensorHub &hub);

    // Replaced for each test; replacing it deletes the previous temporary tree with its files.
    std::unique_ptr<QTemporaryDir> m_root;
    // Loaded once in initTestCase and shared by every test; each test is followed by libShutdown
    // in cleanup.
    SensorLibraryApi m_api;
};

void TestLinuxSensorLibrary::writeFile(const QString &relativePath, const QByteArray &content)
{
    const QString path = m_root->filePath(relativePath);
    // Missing parent folders are made first, so a deep sysfs-like path can be written in one call.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    // Rewritten in place: the library keeps its files open between updates.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write fails the test here, instead of leaving a cut file for the library to parse.
    QCOMPARE(file.write(content), qint64(content.size()));
}

void TestLinuxSensorLibrary::link(const QString &relativeLink, const QString &relativeTarget)
{
    const QString path = m_root->filePath(relativeLink);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // The target folder is made before the link, so the link never points at nothing.
    QVERIFY(QDir().mkpath(m_root->filePath(relativeTarget)));
    QVERIFY(QFile::link(m_root->filePath(relativeTarget), path));
}

void TestLinuxSensorLibrary::buildTree()
{
    // The aggregate line and two CPUs come first, followed by lines where stat parsing stops.
    writeFile("proc/stat", "cpu  100 0 100 800 0 0 0 0 0 0\n"
                           "cpu0 50 0 50 400 0 0 0 0 0 0\n"
                           "cpu1 50 0 50 400 0 0 0 0 0 0\n"
                           "intr 1 0 0\nctxt 10\n");
    writeFile("proc/meminfo", "MemTotal:       16384000 kB\n"
                              "MemFree:         1000000 kB\n"
                              "MemAvailable:    4096000 kB\n"
                              "Buffers:          100000 kB\n");
    // The cpuinfo clocks are 1.000 MHz, yet "cpu clock" is expected at 3000, the mean of the
    // 2000000 and 4000000 kHz in cpufreq: when cpufreq files exist, their clocks are the ones
    // taken.
    writeFile("proc/cpuinfo", "processor\t: 0\nmodel name\t: Fake CPU 3000\ncpu MHz\t\t: 1.000\n\n"
                              "processor\t: 1\nmodel name\t: Fake CPU 3000\ncpu MHz\t\t: 1.000\n\n");
    // Three interfaces, lo, wlan0 and eth0; only eth0 is given a device folder under
    // sys/class/net.
    writeFile("proc/net/dev", QByteArray(netDevHeader) + netDevLine("lo", 5000, 5000)
                                  + netDevLine("wlan0", 10, 10) + netDevLine("eth0", 1000, 500));
    QVERIFY(QDir().mkpath(m_root->filePath("sys/class/net/eth0/device")));
    writeFile("sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "2000000\n");
    writeFile("sys/devices/system/cpu/cpu1/cpufreq/scaling_cur_freq", "4000000\n");

    writeFile("sys/class/hwmon/hwmon0/name", "k10temp\n");
    // 45500 millidegrees, expected below as 45.5.
    writeFile("sys/class/hwmon/hwmon0/temp1_input", "45500\n");
    writeFile("sys/class/hwmon/hwmon0/temp1_label", "Tctl\n");

    writeFile("sys/class/hwmon/hwmon1/name", "nct6798\n");
    writeFile("sys/class/hwmon/hwmon1/temp1_input", "30000\n");
    // fan2 carries the "CPU Fan" label, and its 1200 is the value "cpu fan" resolves to, although
    // fan1 comes first.
    writeFile("sys/class/hwmon/hwmon1/fan1_input", "800\n");
    writeFile("sys/class/hwmon/hwmon1/fan2_input", "1200\n");
    writeFile("sys/class/hwmon/hwmon1/fan2_label", "CPU Fan\n");

    // The nvme hwmon links to a device whose model has trailing blanks; the disk is expected as
    // "Fake SSD 1TB", with the blanks trimmed.
    link("sys/class/hwmon/hwmon2/device", "sys/devices/pci0/nvme/nvme0");
    writeFile("sys/devices/pci0/nvme/nvme0/model", "Fake SSD 1TB      \n");
    writeFile("sys/class/hwmon/hwmon2/name", "nvme\n");
    writeFile("sys/class/hwmon/hwmon2/temp1_input", "38850\n");
    writeFile("sys/class/hwmon/hwmon2/temp1_label", "Composite\n");

    // One PCI device is reached both as drm card0 and as hwmon10; the card0-DP-1 connector folder
    // beside card0 must not add a second GPU.
    const QString gpuDevice = "sys/devices/pci0/0000:03:00.0";
    link("sys/class/drm/card0/device", gpuDevice);
    link("sys/class/hwmon/hwmon10/device", gpuDevice);
    QVERIFY(QDir().mkpath(m_root->filePath("sys/class/drm/card0-DP-1")));
    // Vendor 0x1002 with device 0x73bf yields the name "AMD GPU 73bf" the tests expect.
    writeFile(gpuDevice + "/vendor", "0x1002\n");
    writeFile(gpuDevice + "/device", "0x73bf\n");
    writeFile(gpuDevice + "/gpu_busy_percent", "42\n");
    // 1 GiB used of 4 GiB VRAM gives the 25 % GPU memory usage; the 8 GiB GTT total is the 8192
    // MiB of shared memory in getGpuList.
    writeFile(gpuDevice + "/mem_info_vram_used", "1073741824\n");
    writeFile(gpuDevice + "/mem_info_vram_total", "4294967296\n");
    writeFile(gpuDevice + "/mem_info_gtt_total", "8589934592\n");
    writeFile("sys/class/hwmon/hwmon10/name", "amdgpu\n");
    writeFile("sys/class/hwmon/hwmon10/temp1_input", "55000\n");
    writeFile("sys/class/hwmon/hwmon10/temp1_label", "edge\n");
    // 1800000000 Hz and 1000000000 Hz become the 1800 MHz core clock and the 1000 MHz memory clock
    // expected below.
    writeFile("sys/class/hwmon/hwmon10/freq1_input", "1800000000\n");
    writeFile("sys/class/hwmon/hwmon10/freq1_label", "sclk\n");
    writeFile("sys/class/hwmon/hwmon10/freq2_input", "1000000000\n");
    writeFile("sys/class/hwmon/hwmon10/freq2_label", "mclk\n");
    writeFile("sys/class/hwmon/hwmon10/fan1_input", "1500\n");
    writeFile("sys/class/hwmon/hwmon10/power1_average", "120000000\n");
}

void TestLinuxSensorLibrary::init()
{
    // A fresh tree per test: the library holds its files open.
    m_root.reset(new QTemporaryDir);
    // A temporary folder that could not be made fails the test before any file is written.
    QVERIFY(m_root->isValid());
}

void TestLinuxSensorLibrary::initTestCase()
{
    QString error;
    // Loads config.dat from its default path once; isComplete is false unless every entry point
    // resolved, and the loader's error is then printed.
    m_api = SensorLibraryLoader::load(SensorLibraryLoader::defaultPath(), &error);
    QVERIFY2(m_api.isComplete(), qPrintable(error));
}

void TestLinuxSensorLibrary::cleanup()
{
    // Shuts the library down so that the next test initialises it again against its own tree.
    m_api.libShutdown();
    qunsetenv("CORVANE_SYSROOT");
    // These globals outlive a test, so each one is emptied for the next.
    allSensorItems.clear();
    selectedNetworkName.clear();
    selectedGpuName.clear();
    selectedDiskName.clear();
}

void TestLinuxSensorLibrary::loadHub(SensorHub &hub)
{
    buildTree();
    // The sysroot must be set before loadSensorLibrary, because initialisation reads /proc and
    // /sys under it.
    qputenv("CORVANE_SYSROOT", m_root->path().toLocal8Bit());
    QVERIFY(hub.loadSensorLibrary(m_api));
}

void TestLinuxSensorLibrary::loaderNeedsAllSevenEntryPoints()
{
    QString error;
    // The fresh root holds no config.dat, so loading fails and leaves an error.
    QVERIFY(!SensorLibraryLoader::load(m_root->filePath("config.dat"), &error).isComplete());
    QVERIFY(!error.isEmpty());
    // A real library that lacks the entry points counts as missing.
    error.clear();
    QVERIFY(!SensorLibraryLoader::load(QStringLiteral("libasound.so.2"), &error).isComplete());
    QVERIFY2(error.contains(QLatin1String("libInitialize")), qPrintable(error));
}

void TestLinuxSensorLibrary::fakeTreeEnumeratesAndResolves()
{
    SensorHub hub(noSystemSources());
    loadHub(hub);
    // poll() fills allSensorItems, which findSensor searches.
    hub.poll();

    struct Expected
    {
        const char *key;
        const char *sensorName;
        const char *readingName;
        double value;
    };
    // Millidegrees become degrees, Hz and kHz become MHz, and kB become MiB (12288000 kB / 1024 =
    // 12000 MiB used); both rates are 0 after a single update.
    const Expected expected[] = {
        {"cpu temperature", "Fake CPU 3000", "CPU Package (Tctl)", 45.5},
        {"cpu clock", "Fake CPU 3000", "Core Clock", 3000},
        {"cpu fan", "nct6798", "CPU Fan", 1200},
        {"gpu temperature", "AMD GPU 73bf", "GPU Temperature", 55},
        {"gpu clock", "AMD GPU 73bf", "GPU Clock", 1800},
        {"gpu usage", "AMD GPU 73bf", "GPU Core Load", 42},
        {"gpu memory clock", "AMD GPU 73bf", "GPU Memory Clock", 1000},
        {"gpu memory usage", "AMD GPU 73bf", "GPU Memory Usage", 25},
        {"ram used", "System", "Physical Memory Used", 12288000 / 1024.0},
        {"ram available", "System", "Physical Memory Available", 4000},
        {"ram usage", "System", "Physical Memory Load", 75},
        {"disk temperature", "Fake SSD 1TB", "Drive Temperature", 38.85},
        {"network upload", "Network: eth0", "Current UP rate", 0},
        {"network download", "Network: eth0", "Current DL rate", 0},
    };
    for (const Expected &e : expected) {
        const SensorItem item = findSensor(QString::fromLatin1(e.key));
        // A type of 0 means the key resolved to no reading.
        QVERIFY2(item.type != 0, e.key);
        QCOMPARE(item.sensorName, QString::fromLatin1(e.sensorName));
        QCOMPARE(item.readingName, QString::fromLatin1(e.readingName));
        QVERIFY2(qAbs(item.value - e.value) < 1e-6, e.key);
    }

    QStringList networks, gpus, disks, audio;
    getDeviceNameLists(&networks, &gpus, &disks, &audio);
    // lo is left out, and eth0, the interface with a device folder, comes before wlan0.
    QCOMPARE(networks, (QStringList{"eth0", "wlan0"}));
    QCOMPARE(gpus, QStringList{"AMD GPU 73bf"});
    QCOMPARE(disks, QStringList{"Fake SSD 1TB"});

    // Every listed reading passed the filter and has a known type.
    for (const SensorItem &item : allSensorItems)
        QVERIFY(!sensorTypeName(item.type).isEmpty());
}

void TestLinuxSensorLibrary::ratesComeFromDeltasBetweenUpdates()
{
    SensorHub hub(noSystemSources());
    QElapsedTimer clock;
    // Timing starts before loading, so the clock readings below enclose the library's own update
    // times on both sides.
    clock.start();
    loadHub(hub);
    const qint64 firstUpdateEnded = clock.nsecsElapsed();
    // Usage and rates need two updates; after the first one both are 0.
    QCOMPARE(findSensor("cpu usage").value, 0.0);
    QCOMPARE(findSensor("network download").value, 0.0);

    // Between the two updates cpu0 gains 150 busy and 0 idle (100 %), cpu1 gains 50 busy and 100
    // idle (33.3 %), and all CPUs together gain 200 busy out of 300 (66.7 %).
    writeFile("proc/stat", "cpu  250 0 150 900 0 0 0 0 0 0\n"
                           "cpu0 200 0 50 400 0 0 0 0 0 0\n"
                           "cpu1 50 0 100 500 0 0 0 0 0 0\n"
                           "intr 1 0 0\n");
    // eth0 receives 1024000 more bytes (1000 KiB) and sends 51200 more (50 KiB).
    writeFile("proc/net/dev", QByteArray(netDevHeader) + netDevLine("lo", 5000, 5000)
                                  + netDevLine("wlan0", 10, 10)
                                  + netDevLine("eth0", 1000 + 1024 * 1000, 500 + 1024 * 50));
    // The pause keeps the interval from being near zero, so the rates stay finite.
    QThread::msleep(20);
    const qint64 secondUpdateStarted = clock.nsecsElapsed();
    hub.poll();
    const qint64 secondUpdateEnded = clock.nsecsElapsed();

    QVERIFY(qAbs(findSensor("cpu usage").value - 200.0 / 3.0) < 1e-9);
    const auto valueOf = [](const QString &readingName) {
        for (const SensorItem &item : allSensorItems) {
            if (item.readingName == readingName)
                return item.value;
        }
        return -1.0;
    };
    QCOMPARE(valueOf("CPU #0 Usage"), 100.0);
    QVERIFY(qAbs(valueOf("CPU #1 Usage") - 100.0 / 3.0) < 1e-9);

    // 1000 KiB and 50 KiB moved between the two updates; the library's own
    // interval lies between these bounds.
    const double shortest = (secondUpdateStarted - firstUpdateEnded) / 1e9;
    // From the start of the timer to the end of the second update: no interval the library
    // measured can be longer.
    const double longest = secondUpdateEnded / 1e9;
    const double down = findSensor("network download").value;
    const double up = findSensor("network upload").value;
    // The rate is in KiB per second, so 1000 KiB divided by any interval between the two bounds.
    QVERIFY2(down >= 1000 / longest && down <= 1000 / shortest, qPrintable(QString::number(down)));
    QVERIFY2(up >= 50 / longest && up <= 50 / shortest, qPrintable(QString::number(up)));
    QCOMPARE(findSensor("network download").unit, QStringLiteral("KB/s"));
}

void TestLinuxSensorLibrary::clocksFromCpuinfoWithoutCpufreq()
{
    // Eight processors with long flag lines: more text than one read buffer.
    QByteArray stat = "cpu  8 0 8 80 0 0 0 0 0 0\n";
    QByteArray cpuinfo;
    // Each processor gets a 1000-byte flags line, so eight of them pass 8192 bytes, as the check
    // below makes sure.
    for (int cpu = 0; cpu < 8; ++cpu) {
        stat += "cpu" + QByteArray::number(cpu) + " 1 0 1 10 0 0 0 0 0 0\n";
        // Clocks of 1000.5, 1100.5 … 1700.5 MHz; no cpufreq files exist, so these come from
        // cpuinfo.
        cpuinfo += "processor\t: " + QByteArray::number(cpu) + "\nmodel name\t: Fake CPU\n"
            + "flags\t\t: " + QByteArray(1000, 'f') + "\ncpu MHz\t\t: "
            + QByteArray::number(1000 + 100 * cpu) + ".500\n\n";
    }
    QVERIFY(cpuinfo.size() > 8192);
    writeFile("proc/stat", stat);
    writeFile("proc/cpuinfo", cpuinfo);
    // Here the sysroot is set by hand, since loadHub would write the full tree with its cpufreq
    // files.
    qputenv("CORVANE_SYSROOT", m_root->path().toLocal8Bit());
    SensorHub hub(noSystemSources());
    QVERIFY(hub.loadSensorLibrary(m_api));

    const QList<SensorItem> clocks =
        SensorHub::filterSensorItems(6, "Core", "Clock", "Effective");
    // One clock per processor, in processor order, even though the text spans more than one read
    // buffer.
    QCOMPARE(clocks.size(), 8);
    for (int cpu = 0; cpu < 8; ++cpu) {
        QCOMPARE(clocks.at(cpu).readingName, QStringLiteral("Core #%1 Clock").arg(cpu));
        QCOMPARE(clocks.at(cpu).value, 1000.5 + 100 * cpu);
    }
    // The mean of 1000.5 … 1700.5 is 1000.5 + 100 × 3.5 = 1350.5.
    QCOMPARE(findSensor("cpu clock").value, 1350.5);
    // No memory, hwmon or network files: only what the tree offers is listed.
    QCOMPARE(findSensor("ram used").type, 0);
    // Without meminfo or net/dev these keys resolve to nothing.
    QCOMPARE(findSensor("network download").type, 0);
}

void TestLinuxSensorLibrary::hardwareNamesAreBounded()
{
    SensorHub hub(noSystemSources());
    loadHub(hub);
    char buffer[8];
    // The buffer is filled with 'x', so any byte written past the given size would show.
    std::memset(buffer, 'x', sizeof buffer);
    // With a size of 5 there is room for "Fake" plus its end byte; the name is cut to fit.
    m_api.libHardwareName(0, buffer, 5);
    QCOMPARE(QByteArray(buffer, 5), QByteArray("Fake\0", 5));
    QCOMPARE(buffer[5], 'x');
    // A hardware index past the list writes an empty string.
    m_api.libHardwareName(99, buffer, 8);
    QCOMPARE(buffer[0], '\0');
}

void TestLinuxSensorLibrary::readsOutsideTheSnapshotFail()
{
    SensorHub hub(noSystemSources());
    loadHub(hub);
    SensorReading record;
    // The arguments are type, hardware and index: type 7 is usage, and the first reading of
    // hardware 0 is the total usage.
    QVERIFY(m_api.libReadSensor(7, 0, 0, &record));
    QCOMPARE(QByteArray(record.readingName), QByteArray("Total CPU Usage"));
    // Type 9 lies past the last type; negative type or hardware, index 511, and a hardware equal
    // to the count all lie outside the snapshot.
    QVERIFY(!m_api.libReadSensor(9, 0, 0, &record));
    QVERIFY(!m_api.libReadSensor(-1, 0, 0, &record));
    QVERIFY(!m_api.libReadSensor(7, -1, 0, &record));
    QVERIFY(!m_api.libReadSensor(7, 0, 511, &record));
    QVERIFY(!m_api.libReadSensor(7, m_api.libHardwareCount(), 0, &record));
    m_api.libShutdown();
    QCOMPARE(m_api.libHardwareCount(), 0);
    // After shutdown the snapshot is empty, so the read that worked above now fails.
    QVERIFY(!m_api.libReadSensor(7, 0, 0, &record));
}

void TestLinuxSensorLibrary::missingProcFailsInitialisation()
{
    QTemporaryDir empty;
    qputenv("CORVANE_SYSROOT", empty.path().toLocal8Bit());
    // Without /proc/stat under the root, libInitialize returns nonzero and lists no hardware.
    QVERIFY(m_api.libInitialize(64) != 0);
    QCOMPARE(m_api.libHardwareCount(), 0);
    SensorHub hub(noSystemSources());
    QVERIFY(!hub.loadSensorLibrary(m_api));
    hub.poll();
    // Even with the library failed, the hub still polls, and five items are expected in its list.
    QCOMPARE(allSensorItems.size(), 5);
}

void TestLinuxSensorLibrary::gpuListFromDrmCards()
{
    buildTree();
    // A second card whose device is a platform framebuffer; the count below expects it not to be
    // listed as a GPU.
    link("sys/class/drm/card1/device", "sys/devices/platform/simple-framebuffer.0");
    // The root is passed in here instead of being taken from the sysroot variable.
    const QList<GpuInfo> gpus = getGpuList(m_root->path());
    QCOMPARE(gpus.size(), 1);
    QCOMPARE(gpus.first().name, QStringLiteral("AMD GPU 73bf"));
    // 4294967296 bytes of VRAM is 4096 MiB and 8589934592 bytes of GTT is 8192 MiB shared; no
    // dedicated system memory is reported.
    QCOMPARE(gpus.first().dedicatedVideoMiB, quint64(4096));
    QCOMPARE(gpus.first().sharedSystemMiB, quint64(8192));
    QCOMPARE(gpus.first().dedicatedSystemMiB, quint64(0));

    QTemporaryDir empty;
    // An empty root gives an empty list.
    QVERIFY(getGpuList(empty.path()).isEmpty());
}

void TestLinuxSensorLibrary::thisMachine()
{
    SensorHub hub(noSystemSources());
    // With no sysroot set, the library reads this machine's /proc and /sys.
    QVERIFY(hub.loadSensorLibrary(m_api));
    // The pause lets the CPU counters move between the update made at load time and the one made
    // by poll.
    QThread::msleep(50);
    hub.poll();

    const SensorItem usage = findSensor("cpu usage");
    // Usage readings have type 7 and memory readings type 8.
    QCOMPARE(usage.type, 7);
    QVERIFY(usage.value >= 0 && usage.value <= 100);
    const SensorItem used = findSensor("ram used");
    const SensorItem available = findSensor("ram available");
    const SensorItem load = findSensor("ram usage");
    QCOMPARE(used.type, 8);
    QVERIFY(used.value > 0);
    QVERIFY(available.value > 0);
    QVERIFY(load.value > 0 && load.value < 100);

    // Every interface but the loopback is offered by name.
    QFile netdev("/proc/net/dev");
    QVERIFY(netdev.open(QIODevice::ReadOnly));
    QStringList interfaces;
    for (const QByteArray &line : netdev.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        const QString name = QString::fromLatin1(line.left(colon).trimmed());
        // The header lines have no colon, so colon is -1 and they are skipped; every other row's
        // name is the text before its colon, trimmed.
        if (colon > 0 && name != QLatin1String("lo"))
            interfaces << name;
    }
    QStringList networks, gpus, disks, audio;
    getDeviceNameLists(&networks, &gpus, &disks, &audio);
    // Both lists are sorted, because the library keeps its own order.
    std::sort(interfaces.begin(), interfaces.end());
    std::sort(networks.begin(), networks.end());
    QCOMPARE(networks, interfaces);

    QFile meminfo("/proc/meminfo");
    QVERIFY(meminfo.open(QIODevice::ReadOnly));
    // The first meminfo line is MemTotal; once blanks are simplified, its second field is the
    // count in kB.
    const QByteArray total = meminfo.readLine().simplified().split(' ').value(1);
    // Used plus available must make up the total in MiB, with 1 MiB allowed for rounding.
    QVERIFY(qAbs(used.value + available.value - total.toDouble() / 1024) < 1);
}

QTEST_GUILESS_MAIN(TestLinuxSensorLibrary)
#include "tst_linuxsensorlibrary.moc"
