// The Linux sensor library against fake /proc and /sys trees: directly, with
// a clock the test sets, and as config.dat through the real binding; its
// parsers of /proc and /sys texts, each row a text and what comes of it; and
// the reading record it hands out, byte for byte.

#include "filetraps.h"
#include "gpuinfo.h"
#include "library/cpusource.h"
#include "library/kerneltext.h"
#include "library/librarylog.h"
#include "library/linuxsensors.h"
#include "library/memorysource.h"
#include "library/networksource.h"
#include "sensorcatalogue.h"
#include "sensorhub.h"
#include "sensorexport.h"
#include "sensorlibraryloader.h"
#include "sensorreading.h"
#include "sensorresolution.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <link.h>

namespace {

SystemSensorSources noSystemSources()
{
    SystemSensorSources sources;
    sources.diskInfo = [] { return QList<quint64>{0, 0, 0, 0}; };
    sources.volume = [] { return 0; };
    sources.gpuList = [] { return QList<GpuInfo>(); };
    return sources;
}

// Sent bytes are always half the received ones, so a download rate of 1000 comes with an upload
// rate of 500.
QByteArray netDev(const QList<QPair<QByteArray, quint64>> &interfaces)
{
    QByteArray text = "Inter-|   Receive                                                |  Transmit\n"
                      " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets\n";
    for (const auto &i : interfaces)
        text += i.first.rightJustified(6, ' ') + ": " + QByteArray::number(i.second)
            + " 10 0 0 0 0 0 0 " + QByteArray::number(i.second / 2) + " 10 0 0 0 0 0 0\n";
    return text;
}

// The reading of the unit and reading names, of any type; null when absent.
const SensorReading *readingOf(const LinuxSensors &sensors, const char *unit, const char *name)
{
    const SensorSnapshot &snapshot = sensors.snapshot();
    // Walks every hardware, types 0 to 8, and indexes until reading() returns null, then returns
    // the first reading whose unit and reading names both match.
    for (int hardware = 0; hardware < snapshot.hardwareCount(); ++hardware) {
        for (int type = 0; type <= 8; ++type) {
            // The loop ends at the first null, so each type's indexes must run without gaps from
            // 0.
            for (int i = 0; const SensorReading *r = snapshot.reading(type, hardware, i); ++i) {
                if (std::strcmp(r->sensorName, unit) == 0 && std::strcmp(r->readingName, name) == 0)
                    return r;
            }
        }
    }
    return nullptr;
}

// The value of a reading, NaN when it is absent or not valid.
double valueOf(const LinuxSensors &sensors, const char *unit, const char *name)
{
    const SensorReading *r = readingOf(sensors, unit, name);
    // Absent and invalid readings both give NaN; tests check for it with std::isnan, because NaN
    // never compares equal.
    return r && r->valid ? r->value : std::nan("");
}

// The same as the library answers it after beginUpdate(): its source read
// first when it was not since.
double freshValueOf(LinuxSensors &sensors, const char *unit, const char *name)
{
    const SensorSnapshot &snapshot = sensors.snapshot();
    for (int hardware = 0; hardware < snapshot.hardwareCount(); ++hardware)
        for (int type = 0; type <= 8; ++type)
            for (int i = 0; const SensorReading *r = snapshot.reading(type, hardware, i); ++i)
                if (std::strcmp(r->sensorName, unit) == 0 && std::strcmp(r->readingName, name) == 0) {
                    // The slot is found in the current snapshot and then asked of freshReading,
                    // which reads the slot's source if that source has not been read since
                    // beginUpdate().
                    const SensorReading *fresh = sensors.freshReading(type, hardware, i);
                    return fresh && fresh->valid ? fresh->value : std::nan("");
                }
    return std::nan("");
}

// While it lives, this process may hold at most files descriptors.
struct DescriptorLimit
{
    // Only the soft limit is lowered; the hard limit is kept, so the destructor can raise the soft
    // limit back.
    explicit DescriptorLimit(rlim_t files)
    {
        getrlimit(RLIMIT_NOFILE, &previous);
        const rlimit lowered{files, previous.rlim_max};
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &previous); }
    // Holds the limits as they were before lowering, for the destructor to restore.
    rlimit previous{};
};

// The middle of the library's loadable segment that ends last in its file: a
// cut there lacks pages the loader maps, whatever debug information follows.
int insideLastLoadableSegment(const QByteArray &library)
{
    ElfW(Ehdr) header;
    // The bytes must hold a whole ELF file of the platform's word size: its header here, then the
    // program header table at e_phoff.
    std::memcpy(&header, library.constData(), sizeof header);
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    std::memcpy(segments.data(), library.constData() + header.e_phoff, segments.size() * sizeof segments[0]);
    // Segments that are not PT_LOAD count as ending at 0, so the maximum is the loadable segment
    // that ends furthest into the file.
    const auto end = [](const ElfW(Phdr) &s) { return s.p_type == PT_LOAD ? s.p_offset + s.p_filesz : 0; };
    const ElfW(Phdr) last = *std::max_element(segments.begin(), segments.end(),
                                              [&](const auto &a, const auto &b) { return end(a) < end(b); });
    // For example, a last segment at offset 0x10000 with 0x4000 bytes in the file gives 0x12000.
    return int(last.p_offset + last.p_filesz / 2);
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// What a parser makes of text, written out.
QString parsed(const QString &parser, const QByteArray &text)
{
    const std::string_view view(text.constData(), std::size_t(text.size()));
    QStringList out;
    if (parser == "stat") {
        std::vector<CpuSource::StatLine> lines;
        CpuSource::parseStat(view, &lines);
        for (const auto &line : lines) {
            QStringList counters;
            for (const quint64 counter : line.counters)
                counters << QString::number(counter);
            out << (line.cpu < 0 ? QStringLiteral("all") : QString::number(line.cpu)) + ':' + counters.join(',');
        }
    } else if (parser == "cpuinfo") {
        std::vector<CpuSource::CoreClock> clocks;
        CpuSource::parseCpuinfoClocks(view, &clocks);
        for (const auto &clock : clocks)
            out << QStringLiteral("%1:%2").arg(clock.cpu).arg(number(clock.megahertz));
    } else if (parser == "model") {
        out << QString::fromStdString(CpuSource::parseModelName(view));
    } else if (parser == "meminfo") {
        MemorySource::Figures figures;
        out << (MemorySource::parseMeminfo(view, &figures)
                    ? number(figures.usedMiB) + "/" + number(figures.availableMiB) + "/"
                        + number(figures.loadPercent)
                    : QStringLiteral("refused"));
    } else if (parser == "netdev") {
        std::vector<NetworkSource::Counters> interfaces;
        NetworkSource::parseNetDev(view, &interfaces);
        for (const auto &i : interfaces)
            out << QString::fromUtf8(i.name.data(), int(i.name.size()))
                    + (i.sound ? QStringLiteral(":%1/%2").arg(i.received).arg(i.sent) : QStringLiteral("!"));
    } else if (parser == "rules") {
        // A null text means that no rules are set at all.
        out << (LibraryLog::debugEnabled(text.isNull() ? nullptr : text.constData()) ? "debug" : "quiet");
    } else if (parser == "hexid") {
        unsigned id = 0;
        out << (KernelText::toHexId(view, 0xffff, &id) ? QString::number(id) : QStringLiteral("refused"));
    }
    return out.join(' ');
}

} // namespace

class tst_LinuxSensors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        m_api = SensorLibraryLoader::load(SensorLibraryLoader::defaultPath(), &error);
        // Fails every test at once, printing the loader's error, if any entry point is missing.
        QVERIFY2(m_api.isComplete(), qPrintable(error));
    }

    void init()
    {
        // A fresh tree per test: the library holds its files open.
        m_root.reset(new QTemporaryDir);
        QVERIFY(m_root->isValid());
    }

    void cleanup()
    {
        // Leaves the library uninitialised and empties the shared globals, so no test sees another
        // test's tree or choices.
        m_api.libShutdown();
        qunsetenv("CORVANE_SYSROOT");
        allSensorItems.clear();
        selectedNetworkName.clear();
        selectedGpuName.clear();
        selectedDiskName.clear();
    }

    void fakeTreeEnumeratesAndResolves()
    {
        buildTree();
        SensorHub hub(noSystemSources());
        loadHub(hub);
        hub.poll();

        // Each entry reads "key|sensor|reading|value" and is compared whole with what the key
        // resolves to, so a mismatch shows all four parts.
        const QStringList expected = {
            "cpu temperature|Fake CPU 3000|CPU Package (Tctl)|45.5", "cpu clock|Fake CPU 3000|Core Clock|3000",
            "cpu fan|nct6798|CPU Fan|1200", "gpu temperature|AMD GPU 73bf|GPU Temperature|55",
            "gpu clock|AMD GPU 73bf|GPU Clock|1800", "gpu usage|AMD GPU 73bf|GPU Core Load|42",
            "gpu memory clock|AMD GPU 73bf|GPU Memory Clock|1000", "gpu memory usage|AMD GPU 73bf|GPU Memory Usage|25",
            "ram used|System|Physical Memory Used|12000", "ram available|System|Physical Memory Available|4000",
            "ram usage|System|Physical Memory Load|75", "disk temperature|Fake SSD 1TB|Drive Temperature|38.85",
            "network upload|Network: eth0|Current UP rate|0", "network download|Network: eth0|Current DL rate|0"};
        for (const QString &e : expected) {
            const SensorItem item = findSensor(e.section('|', 0, 0));
            QCOMPARE(QStringList({e.section('|', 0, 0), item.sensorName, item.readingName,
                                  QString::number(item.value)}).join('|'), e);
        }

        QStringList networks, gpus, disks, audio;
        getDeviceNameLists(&networks, &gpus, &disks, &audio);
        QCOMPARE(networks, (QStringList{"eth0", "wlan0"}));
        QCOMPARE(gpus, QStringList{"AMD GPU 73bf"});
        QCOMPARE(disks, QStringList{"Fake SSD 1TB"});

        // The GPU choice list reads the same root.
        const QList<GpuInfo> gpuList = getGpuList();
        QCOMPARE(gpuList.size(), 1);
        QCOMPARE(gpuList.first().name, QStringLiteral("AMD GPU 73bf"));
        // 4 GiB VRAM is 4096 MiB, 8 GiB GTT is 8192 MiB shared, and no dedicated system memory is
        // reported.
        QCOMPARE((QList<quint64>{gpuList.first().dedicatedVideoMiB, gpuList.first().sharedSystemMiB,
                                 gpuList.first().dedicatedSystemMiB}), (QList<quint64>{4096, 8192, 0}));
        QTemporaryDir empty;
        // Pointing the sysroot at an empty folder empties the list.
        qputenv("CORVANE_SYSROOT", QFile::encodeName(empty.path()));
        QVERIFY(getGpuList().isEmpty());
    }

    // The quick sensors on the kernel's file layouts of machine kinds whose
    // readings need more than the first file of a kind. Files are
    // "path=content" or "path->target folder" (a link); H/ stands for
    // sys/class/hwmon/hwmon0/, D/ for sys/devices/pci0/.
    void quickSensorsOnMachineKinds_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected"); // "key|reading name|value"

        // No labels are present, so the family's channel is chosen: fan2, although fan1 comes
        // first and reads 0.
        QTest::newRow("nct6798: fan2 is the CPU header, fan1 the chassis")
            << QStringList{"H/name=nct6798", "H/fan1_input=0", "H/fan2_input=1250", "H/fan3_input=700"}
            << QStringList{"cpu fan|Fan 2|1250"};
        // nct6775 has no fan2 here, so the first fan is used.
        QTest::newRow("nct6775 without a fan2: the first")
            << QStringList{"H/name=nct6775", "H/fan1_input=900", "H/fan3_input=700"} << QStringList{"cpu fan|Fan 1|900"};
        QTest::newRow("a label wins over the family's channel")
            << QStringList{"H/name=nct6798", "H/fan1_input=800", "H/fan2_input=1200", "H/fan3_input=700",
                           "H/fan3_label=CPU_OPT"}
            << QStringList{"cpu fan|CPU_OPT|700"};
        QTest::newRow("it8686: the first")
            << QStringList{"H/name=it8686", "H/fan1_input=1100", "H/fan2_input=600"} << QStringList{"cpu fan|Fan 1|1100"};
        // Tdie (62) is taken over Tctl (72), since Tctl carries an offset.
        QTest::newRow("k10temp on Zen: Tdie, not Tctl with its offset")
            << QStringList{"H/name=k10temp", "H/temp1_input=72000", "H/temp1_label=Tctl", "H/temp2_input=62000",
                           "H/temp2_label=Tdie", "H/temp3_input=60000", "H/temp3_label=Tccd1"}
            << QStringList{"cpu temperature|CPU Package (Tdie)|62"};
        // With no Tdie, Tctl is taken.
        QTest::newRow("k10temp on Zen 2: Tctl")
            << QStringList{"H/name=k10temp", "H/temp1_input=58000", "H/temp1_label=Tctl", "H/temp3_input=57000",
                           "H/temp3_label=Tccd1"}
            << QStringList{"cpu temperature|CPU Package (Tctl)|58"};
        // temp41, labelled "Core 39", is listed at 47; temp2 has only a max file and no input, so
        // the row's empty value says "CPU Temperature 2" must not be listed.
        QTest::newRow("coretemp: a core numbered past 32")
            << QStringList{"H/name=coretemp", "H/temp1_input=50000", "H/temp1_label=Package id 0", "H/temp41_input=47000",
                           "H/temp41_label=Core 39", "H/temp01_input=1", "H/temp2_max=90000"}
            << QStringList{"cpu temperature|CPU Package (Package id 0)|50", "|Core 39|47", "|CPU Temperature 2|"};
        // gt_act_freq_mhz (350) is taken over gt_cur_freq_mhz (1450).
        QTest::newRow("i915: the actual clock")
            << QStringList{"sys/class/drm/card0/device->D/0000:00:02.0", "D/0000:00:02.0/vendor=0x8086",
                           "D/0000:00:02.0/device=0x4680", "sys/class/drm/card0/gt_cur_freq_mhz=1450",
                           "sys/class/drm/card0/gt_act_freq_mhz=350"}
            << QStringList{"gpu clock|GPU Clock|350"};
        // The values come from the library linked in at CORVANE_FAKE_NVML.
        QTest::newRow("NVIDIA through its management library")
            << QStringList{"sys/class/drm/card0/device->D/0000:01:00.0", "D/0000:01:00.0/vendor=0x10de",
                           "D/0000:01:00.0/device=0x2684", "D/0000:01:00.0/power/runtime_status=active",
                           "usr/lib/libnvidia-ml.so.1=nvml"}
            << QStringList{"gpu temperature|GPU Temperature|61", "gpu clock|GPU Clock|1530", "gpu usage|GPU Core Load|37",
                           "gpu memory clock|GPU Memory Clock|7001", "gpu memory usage|GPU Memory Usage|25",
                           "|GPU Memory Used|2048", "|GPU Memory Total|8192", "|GPU Fan|45", "|GPU Power|123.456",
                           "|Driver offers no readings|"};
        // Without that library, "gpu temperature" resolves to nothing, and the library lists its
        // "Driver offers no readings" reading with no value.
        QTest::newRow("NVIDIA without its management library")
            << QStringList{"sys/class/drm/card0/device->D/0000:01:00.0", "D/0000:01:00.0/vendor=0x10de",
                           "D/0000:01:00.0/device=0x2684"}
            << QStringList{"gpu temperature||0", "|Driver offers no readings|unavailable"};
        // The zone has a name but no energy counter file, so its power reading is listed with no
        // value.
        QTest::newRow("RAPL counter only root may read")
            << QStringList{"sys/class/powercap/intel-rapl:0/name=package-0"}
            << QStringList{"|CPU Package Power|unavailable"};
    }

    void quickSensorsOnMachineKinds()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        // Two CPUs, both in package 0.
        writeCpus(2, 2);
        for (QString file : files) {
            // The shorthands are expanded before the path is split into folder and file.
            file.replace("H/", "sys/class/hwmon/hwmon0/").replace("D/", "sys/devices/pci0/");
            // "path->target" makes a link, "…=nvml" links the fake management library, and
            // anything else is written as one file in its folder.
            if (file.contains("->"))
                link(file.section("->", 0, 0), file.section("->", 1));
            else if (file.endsWith("=nvml"))
                QVERIFY(QDir().mkpath(m_root->filePath("usr/lib"))
                        && QFile::link(CORVANE_FAKE_NVML, m_root->filePath(file.section('=', 0, 0))));
            else
                writeFiles(file.section('/', 0, -2) + '/', {file.section('/', -1)});
        }
        SensorHub hub(noSystemSources());
        loadHub(hub);
        hub.poll();
        // The exported text is searched for readings that no quick key names.
        const QString exported = SensorExport::text(allSensorItems);
        for (const QString &e : expected) {
            const QString key = e.section('|', 0, 0);
            const QString reading = e.section('|', 1, 1);
            const QString value = e.section('|', 2);
            if (!key.isEmpty()) {
                // Resolves to the reading named, or to nothing.
                const SensorItem item = findSensor(key);
                QCOMPARE(key + '|' + item.readingName + '|' + QString::number(item.value), e);
                continue;
            }
            // Listed with the value, "unavailable" when it has none; not
            // listed at all when no value is given.
            const int at = exported.indexOf("  " + reading + '\n');
            // A row with an empty value must be absent from the export; a row with a value must be
            // present.
            QVERIFY2((at >= 0) == !value.isEmpty(), qPrintable(e));
            if (at >= 0)
                QVERIFY2(exported.mid(at).section('\n', 1, 1).startsWith("value:     " + value), qPrintable(e));
        }
        // The stand-in's second card is known to the library only: its own unit.
        if (files.last().endsWith("=nvml"))
            QVERIFY(exported.contains("  Stand-in Tesla\nid:   010  GPU Temperature\nvalue:     50"));
    }

    // A sleeping NVIDIA card is asked nothing, neither while its readings
    // are listed nor while it sleeps; awake, it is read.
    void sleepingNvidiaCardIsLeftAlone()
    {
        // One CPU is enough here; the test is about the GPU.
        writeCpus(1, 1);
        const QString gpu = "sys/devices/pci0/0000:01:00.0/";
        link("sys/class/drm/card0/device", gpu);
        writeFiles(gpu, {"vendor=0x10de", "device=0x2684", "power/runtime_status=suspended"});
        QVERIFY(QDir().mkpath(m_root->filePath("usr/lib"))
                && QFile::link(CORVANE_FAKE_NVML, m_root->filePath("usr/lib/libnvidia-ml.so.1")));
        // The same library is loaded into the test process as well, so its count of questions per
        // bus id can be read.
        QLibrary standIn(CORVANE_FAKE_NVML);
        const auto questions = reinterpret_cast<unsigned (*)(const char *)>(standIn.resolve("standinQuestions"));
        QVERIFY(questions);
        const unsigned before = questions("0000:01:00.0");
        // LinuxSensors is used directly, without the binding, so the test passes the update times
        // itself.
        LinuxSensors sensors(m_root->path().toStdString());
        QVERIFY(sensors.discover());
        sensors.update(0);
        // While runtime_status reads suspended, neither discovery nor the update asks anything
        // about this bus id.
        QCOMPARE(questions("0000:01:00.0"), before);
        QVERIFY(readingOf(sensors, "NVIDIA GPU 2684", "GPU Temperature")); // listed, waiting for a value
        writeFiles(gpu, {"power/runtime_status=active"});
        sensors.update(1);
        // Once awake, the card is read: 61.
        QCOMPARE(valueOf(sensors, "NVIDIA GPU 2684", "GPU Temperature"), 61.0);
    }

    // A discrete GPU asleep since start-up offers no value and no quick
    // sensor resolves to it; once read, its last value stays while it sleeps.
    void sleepingGpuKeepsItsLastValue()
    {
        writeCpus(1, 1);
        const QString gpu = "sys/devices/pci0/0000:03:00.0/";
        link("sys/class/drm/card0/device", gpu);
        link("sys/class/hwmon/hwmon0/device", gpu);
        writeFiles(gpu, {"vendor=0x1002", "device=0x73bf", "power/runtime_status=suspended", "gpu_busy_percent=42"});
        writeFiles("sys/class/hwmon/hwmon0/", {"name=amdgpu", "temp1_input=55000", "freq1_input=1800000000",
                                               "freq1_label=sclk"});
        SensorHub hub(noSystemSources());
        loadHub(hub);
        // Gives "-" for a key that resolves to nothing, or else the value.
        const auto quick = [] {
            QStringList values;
            for (const char *key : {"gpu temperature", "gpu clock", "gpu usage"}) {
                const SensorItem item = findSensor(key);
                values << (item.type ? QString::number(item.value) : QStringLiteral("-"));
            }
            return values.join(' ');
        };
        hub.poll();
        // Asleep since start-up, the card has no value, so no quick key resolves to it.
        QCOMPARE(quick(), QStringLiteral("- - -"));
        QVERIFY(SensorExport::text(allSensorItems).contains("GPU Temperature\nvalue:     unavailable\n"));

        writeFiles(gpu, {"power/runtime_status=active"});
        hub.poll();
        // Once awake: 55000 millidegrees give 55, 1800000000 Hz give 1800 MHz, and the load is 42.
        QCOMPARE(quick(), QStringLiteral("55 1800 42"));

        writeFiles(gpu, {"power/runtime_status=suspended", "gpu_busy_percent=0"});
        writeFiles("sys/class/hwmon/hwmon0/", {"temp1_input=0", "freq1_input=0"});
        hub.poll();
        // Asleep again, the zeros written in the meantime are not read, so the last values stay.
        QCOMPARE(quick(), QStringLiteral("55 1800 42"));
    }

    void twoPackagesKeepTheirReadingsApart_data()
    {
        QTest::addColumn<QByteArray>("chip");
        QTest::addColumn<QByteArrayList>("packageLabels"); // temp1 of hwmon0, hwmon1
        QTest::addColumn<QStringList>("expected");         // the temperatures, in list order

        // hwmon0 belongs to the second package: coretemp says so.
        QTest::newRow("coretemp") << QByteArray("coretemp") << QByteArrayList{"Package id 1", "Package id 0"}
                                  << QStringList{"Fake CPU|CPU Package (Package id 0)|51", "Fake CPU|Core 0|41",
                                                 "Fake CPU #2|CPU Package (Package id 1)|50", "Fake CPU #2|Core 0|40"};
        // k10temp labels say nothing of packages, so chips go to packages in hwmon order: hwmon0's
        // 50 and 40 to "Fake CPU". For coretemp, "Package id 1" on hwmon0 puts its 50 under "Fake
        // CPU #2" instead.
        QTest::newRow("k10temp") << QByteArray("k10temp") << QByteArrayList{"Tctl", "Tctl"}
                                 << QStringList{"Fake CPU|CPU Package (Tctl)|50", "Fake CPU|Core 0|40",
                                                "Fake CPU #2|CPU Package (Tctl)|51", "Fake CPU #2|Core 0|41"};
    }

    void twoPackagesKeepTheirReadingsApart()
    {
        QFETCH(QByteArray, chip);
        QFETCH(QByteArrayList, packageLabels);
        QFETCH(QStringList, expected);
        // Four CPUs with two to a package: CPUs 0 and 1 in package 0, CPUs 2 and 3 in package 1.
        writeCpus(4, 2);
        // Chip i reads 50 + i and 40 + i degrees, so each value tells which chip it came from.
        for (int i = 0; i < 2; ++i)
            writeFiles(QStringLiteral("sys/class/hwmon/hwmon%1/").arg(i),
                       {"name=" + chip, "temp1_label=" + packageLabels.at(i), "temp2_label=Core 0",
                        QStringLiteral("temp1_input=%1").arg(50000 + 1000 * i),
                        QStringLiteral("temp2_input=%1").arg(40000 + 1000 * i)});
        SensorHub hub(noSystemSources());
        loadHub(hub);
        hub.poll(); // a merge that mixed equal names would show here

        QStringList temperatures;
        QSet<QString> keys;
        for (const SensorItem &item : qAsConst(allSensorItems)) {
            // The type 1 items are the ones compared as temperatures, in list order.
            if (item.type == 1)
                temperatures << QStringLiteral("%1|%2|%3").arg(item.sensorName, item.readingName).arg(item.value);
            keys.insert(QStringLiteral("%1|%2|%3").arg(item.sensorName, item.readingName).arg(item.type));
        }
        QCOMPARE(temperatures, expected);
        // Every sensor|reading|type key is distinct, so no two items share a name within one type.
        QCOMPARE(keys.size(), allSensorItems.size());
        // The quick key resolves to the first reading in the list.
        QCOMPARE(findSensor("cpu temperature").readingName, expected.first().section('|', 1, 1));
        QCOMPARE(findSensor("cpu usage").sensorName, QStringLiteral("Fake CPU"));
        const QList<SensorItem> usages = SensorHub::filterSensorItems(7, "CPU #", "Usage", "Total");
        QCOMPARE(usages.size(), 4);
        // The per-CPU usages keep their global numbers, so CPU #2, in the second package, is
        // listed under "Fake CPU #2".
        QCOMPARE(usages.at(2).sensorName, QStringLiteral("Fake CPU #2"));
        QCOMPARE(usages.at(2).readingName, QStringLiteral("CPU #2 Usage"));
    }

    void valuesThatAreNoNumbersAreNotValid_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        // A reading below zero is still valid: -5000 millidegrees give -5.
        QTest::newRow("below zero") << QByteArray("-5000\n") << true << -5.0;
        QTest::newRow("nan") << QByteArray("nan\n") << false << 30.0;
        QTest::newRow("400 digits") << QByteArray(400, '9') << false << 30.0;
        QTest::newRow("trailing text") << QByteArray("45000 C\n") << false << 30.0;
        QTest::newRow("empty") << QByteArray() << false << 30.0;
        // "1" followed by 5000 blanks is more than a page, and the whole content is refused.
        QTest::newRow("longer than a page") << QByteArray("1") + QByteArray(5000, ' ') << false << 30.0;
    }

    void valuesThatAreNoNumbersAreNotValid()
    {
        QFETCH(QByteArray, content);
        writeCpus(1, 1);
        // One chip with a single temperature of 30000 millidegrees, read as 30.
        writeFiles("sys/class/hwmon/hwmon0/", {"name=nct6798", "temp1_input=30000"});
        LinuxSensors sensors(m_root->path().toStdString());
        QVERIFY(sensors.discover());
        sensors.update(0);
        QCOMPARE(valueOf(sensors, "nct6798", "Temperature 1"), 30.0);

        // The same file is rewritten in place while the library holds it open.
        writeFile("sys/class/hwmon/hwmon0/temp1_input", content);
        sensors.update(1);
        const SensorReading *reading = readingOf(sensors, "nct6798", "Temperature 1");
        QTEST(bool(reading->valid), "valid");
        // An invalid reading keeps the value the program last took.
        QTEST(reading->value, "value");
    }

    void ratesComeFromDeltasBetweenUpdates()
    {
        // Two CPUs in one package.
        writeCpus(2, 2);
        writeFile("proc/net/dev", netDev({{"eth0", 1000}}));
        // Three zones: package-0 counts with a 10 J range, and alongside it core and psys.
        writeFiles("sys/class/powercap/", {"intel-rapl:0/name=package-0", "intel-rapl:0/energy_uj=1000000",
                                           "intel-rapl:0/max_energy_range_uj=10000000", "intel-rapl:0:0/name=core",
                                           "intel-rapl:1/name=psys", "intel-rapl:1/energy_uj=1000000"});
        LinuxSensors sensors(m_root->path().toStdString());
        QVERIFY(sensors.discover());
        // The times are in seconds and set by the test: 10, 12 and 14 are 2 s apart.
        sensors.update(10);
        QCOMPARE(valueOf(sensors, "Fake CPU", "Total CPU Usage"), 0.0);
        QCOMPARE(valueOf(sensors, "Network: eth0", "Current DL rate"), 0.0);
        QCOMPARE(valueOf(sensors, "Fake CPU", "CPU Package Power"), 0.0);

        writeFile("proc/stat", "cpu  250 0 150 900 0 0 0 0 0 0\n"
                               "cpu0 200 0 50 400 0 0 0 0 0 0\n"
                               "cpu1 50 0 100 480 20 0 0 0 0 0\n");
        // 2048000 bytes in 2 s is 1000 KiB/s down, and sending half of that is 500 KiB/s up.
        writeFile("proc/net/dev", netDev({{"eth0", 1000 + 2048 * 1000}}));
        // 1 J rising to 5 J over 2 s is 2 W.
        writeFile("sys/class/powercap/intel-rapl:0/energy_uj", "5000000\n");
        sensors.update(12);
        // All CPUs: 200 busy out of 300. cpu1 gains 50 system, 80 idle and 20 iowait, giving 50
        // out of 150 = 33.3 %, so iowait counts as idle time.
        QCOMPARE(valueOf(sensors, "Fake CPU", "Total CPU Usage"), 200.0 / 3.0);
        QCOMPARE(valueOf(sensors, "Fake CPU", "CPU #0 Usage"), 100.0);
        QCOMPARE(valueOf(sensors, "Fake CPU", "CPU #1 Usage"), 100.0 / 3.0);
        QCOMPARE(valueOf(sensors, "Network: eth0", "Current DL rate"), 1000.0);
        QCOMPARE(valueOf(sensors, "Network: eth0", "Current UP rate"), 500.0);
        QCOMPARE(valueOf(sensors, "Fake CPU", "CPU Package Power"), 2.0);
        // The counter wrapped at its range: 5 J to the end, 1 J after it.
        writeFile("sys/class/powercap/intel-rapl:0/energy_uj", "1000000\n");
        // iowait went down by 10 while idle rose by 5 and user by 10: the
        // fall counts as no time, not as a sum that makes the core busy.
        writeFile("proc/stat", "cpu  250 0 150 900 0 0 0 0 0 0\n"
                               "cpu0 200 0 50 400 0 0 0 0 0 0\n"
                               "cpu1 60 0 100 485 10 0 0 0 0 0\n");
        // 5 J up to the end of the range plus 1 J after it is 6 J over 2 s, i.e. 3 W; cpu1 is busy
        // 10 out of 10 + 5 = 66.7 %, and cpu0 did not move, so 0 %.
        sensors.update(14);
        QCOMPARE(valueOf(sensors, "Fake CPU", "CPU Package Power"), 3.0);
        QCOMPARE(valueOf(sensors, "Fake CPU", "CPU #1 Usage"), 200.0 / 3.0);
        QCOMPARE(valueOf(sensors, "Fake CPU", "CPU #0 Usage"), 0.0);
        // Only the package zone is listed.
        QVERIFY(!readingOf(sensors, "Fake CPU", "CPU Package Power #2"));
    }

    // After beginUpdate() a source is read when one of its readings is
    // asked for, once until the next: the others keep what they had.
    void sourcesAreReadWhenAskedFor()
    {
        writeCpus(1, 1);
        writeFile("proc/net/dev", netDev({{"eth0", 1000}}));
        // Rewrites meminfo with the given MemAvailable in kB.
        const auto meminfo = [this](int availableKiB) {
            writeFile("proc/meminfo", "MemTotal: 16384000 kB\nMemFree: 1000000 kB\nMemAvailable: "
                                          + QByteArray::number(availableKiB) + " kB\n");
        };
        meminfo(4096000);
        LinuxSensors sensors(m_root->path().toStdString());
        QVERIFY(sensors.discover());
        // The baseline for the rate.
        sensors.update(10);
        writeFile("proc/net/dev", netDev({{"eth0", 1000 + 2048 * 1000}}));
        meminfo(8192000);
        // beginUpdate only starts the update; the sources are read when their readings are asked
        // for.
        sensors.beginUpdate(12);
        // 8192000 kB / 1024 = 8000 MiB.
        QCOMPARE(freshValueOf(sensors, "System", "Physical Memory Available"), 8000.0);
        // valueOf reads nothing, so the rate still holds the 0 from the first update.
        QCOMPARE(valueOf(sensors, "Network: eth0", "Current DL rate"), 0.0);
        meminfo(2048000);
        // Asked a second time within the same update, the source is not read again, so the 2048000
        // kB is not seen.
        QCOMPARE(freshValueOf(sensors, "System", "Physical Memory Available"), 8000.0);
        // 2048000 bytes over 2 s gives 1000 KiB/s.
        QCOMPARE(freshValueOf(sensors, "Network: eth0", "Current DL rate"), 1000.0);
    }

    void readsAreRationed()
    {
        writeCpus(1, 1);
        const QString gpu = "sys/devices/pci0/0000:03:00.0/";
        link("sys/class/drm/card0/device", gpu);
        link("sys/class/hwmon/hwmon0/device", gpu);
        writeFiles(gpu, {"vendor=0x1002", "device=0x73bf", "power/runtime_status=active", "gpu_busy_percent=42"});
        // One drivetemp drive and one nvme drive, each at 30000 millidegrees, beside the GPU's
        // amdgpu chip.
        writeFiles("sys/class/hwmon/", {"hwmon0/name=amdgpu", "hwmon0/temp1_input=55000", "hwmon1/name=drivetemp",
                                        "hwmon1/temp1_input=30000", "hwmon2/name=nvme", "hwmon2/temp1_input=30000"});
        LinuxSensors sensors(m_root->path().toStdString());
        QVERIFY(sensors.discover());
        const auto values = [&] {
            return QList<double>{valueOf(sensors, "Fake CPU", "Core #0 Clock"),
                                 valueOf(sensors, "AMD GPU 73bf", "GPU Core Load"),
                                 valueOf(sensors, "AMD GPU 73bf", "GPU Temperature"),
                                 valueOf(sensors, "Disk (drivetemp)", "Drive Temperature"),
                                 valueOf(sensors, "Disk (nvme)", "Drive Temperature")};
        };
        // Baseline: the cpuinfo clock 1000, GPU load 42 and temperature 55, and both drives at 30.
        sensors.update(100);
        QCOMPARE(values(), (QList<double>{1000, 42, 55, 30, 30}));

        writeFile("proc/cpuinfo", "processor\t: 0\nmodel name\t: Fake CPU\ncpu MHz\t\t: 2000.000\n");
        writeFiles(gpu, {"gpu_busy_percent=50", "power/runtime_status=suspended"});
        writeFiles("sys/class/hwmon/", {"hwmon0/temp1_input=60000", "hwmon1/temp1_input=35000", "hwmon2/temp1_input=35000"});
        // /proc/cpuinfo once a second, a sleeping GPU not at all, drivetemp
        // once a minute; nvme on every update.
        sensors.update(100.5);
        // Half a second on, only nvme is read again.
        QCOMPARE(values(), (QList<double>{1000, 42, 55, 30, 35}));
        sensors.update(101);
        // A second after 100, cpuinfo is read again: 2000.
        QCOMPARE(values(), (QList<double>{2000, 42, 55, 30, 35}));
        writeFiles(gpu, {"power/runtime_status=active"});
        sensors.update(159.9);
        // Awake again, the GPU reads 50 and 60; drivetemp was last read 59.9 s ago and is not due
        // yet.
        QCOMPARE(values(), (QList<double>{2000, 50, 60, 30, 35}));
        sensors.update(160);
        // 60 s after 100, drivetemp is read: 35.
        QCOMPARE(values(), (QList<double>{2000, 50, 60, 35, 35}));
        // A drive's read that fails once is tried again at the next update.
        writeFiles("sys/class/hwmon/", {"hwmon1/temp1_input=busy"});
        // At 220 the drivetemp file holds "busy" and the read fails; at 220.5 it is tried again
        // instead of waiting a minute.
        sensors.update(220);
        writeFiles("sys/class/hwmon/", {"hwmon1/temp1_input=36000"});
        sensors.update(220.5);
        QCOMPARE(valueOf(sensors, "Disk (drivetemp)", "Drive Temperature"), 36.0);
        // A drive pulled between its reads has no temperature at once.
        QVERIFY(QDir(m_root->filePath("sys/class/hwmon/hwmon1")).removeRecursively());
        sensors.update(221);
        // Its folder is gone, so the drive has no value at once.
        QVERIFY(std::isnan(valueOf(sensors, "Disk (drivetemp)", "Drive Temperature")));
    }

    // Devices pulled while the program runs, with the descriptors spent (64
    // CPU clocks take them), so that every other file is opened by path:
    // gone, a reading is unavailable after three polls; a device that comes
    // back is read again; another device at a gone one's number never is.
    void devicesThatGoAndComeBack()
    {
        // 64 CPUs in a single package, each with a cpufreq file.
        writeCpus(64, 64);
        for (int cpu = 0; cpu < 64; ++cpu)
            writeFile(QStringLiteral("sys/devices/system/cpu/cpu%1/cpufreq/scaling_cur_freq").arg(cpu), "1000000\n");
        const QString gpu = "sys/devices/pci0/0000:03:00.0/";
        link("sys/class/drm/card0/device", gpu);
        writeFiles(gpu, {"vendor=0x1002", "device=0x73bf", "gpu_busy_percent=42"});
        // Two drives alike but for where they sit.
        writeFiles("sys/devices/pci0/nvme/", {"nvme0/model=Fake SSD 1TB", "nvme1/model=Fake SSD 1TB"});
        // Replaces hwmon0 with a link to the given nvme device and writes its temperature.
        const auto putDrive = [this](const char *device, const char *temperature) {
            QVERIFY(QDir(m_root->filePath("sys/class/hwmon/hwmon0")).removeRecursively());
            link("sys/class/hwmon/hwmon0/device", QStringLiteral("sys/devices/pci0/nvme/") + device);
            writeFiles("sys/class/hwmon/hwmon0/", {"name=nvme", QStringLiteral("temp1_input=") + temperature});
        };
        putDrive("nvme0", "38000");
        // The original stat, kept to be written back later.
        const QByteArray stat = readFile(m_root->filePath("proc/stat"));
        writeFile("proc/net/dev", netDev({{"eth0", 1000}}));
        // The soft limit stays at 256 descriptors for the rest of the test.
        const DescriptorLimit limit(256);
        SensorHub hub(noSystemSources());
        loadHub(hub);
        // The four readings, looked up by reading name; "-" when the reading is not available.
        const auto shown = [] {
            QStringList values;
            for (const char *name : {"Drive Temperature", "GPU Core Load", "CPU #1 Usage", "Current DL rate"}) {
                const auto at = std::find_if(allSensorItems.cbegin(), allSensorItems.cend(),
                                             [&](const SensorItem &item) { return item.readingName == name; });
                values << (at->available ? QString::number(at->value) : QStringLiteral("-"));
            }
            return values.join(' ');
        };
        hub.poll();
        // stat and net/dev did not change between loading and the poll, so usage and rate are 0.
        QCOMPARE(shown(), QStringLiteral("38 42 0 0"));

        // The drive and the GPU are removed, the cpu1 line no longer parses as a CPU, and the eth0
        // row is dropped.
        QVERIFY(QDir(m_root->filePath("sys/class/hwmon/hwmon0")).removeRecursively());
        QVERIFY(QDir(m_root->filePath("sys/class/drm/card0")).removeRecursively());
        writeFile("proc/stat", QByteArray(stat).replace("cpu1 ", "cpu-none "));
        writeFile("proc/net/dev", netDev({}));
        for (int poll = 1; poll <= 3; ++poll) { // unavailable from the third poll without a value on
            hub.poll();
            QCOMPARE(shown(), poll < 3 ? "38 42 0 0" : "- - - -");
        }
        // The gone drive no longer resolves for "disk temperature", although it is still listed.
        QCOMPARE(findSensor("disk temperature").type, 0);
        QVERIFY(SensorExport::text(allSensorItems).contains("Drive Temperature\nvalue:     unavailable\n"));

        // A drive of the same model appears at hwmon0's number but sits at nvme1: it is not read,
        // and the drive temperature stays "-"; the GPU, cpu1 and eth0 come back.
        putDrive("nvme1", "77000");
        link("sys/class/drm/card0/device", gpu);
        writeFile("proc/stat", stat);
        writeFile("proc/net/dev", netDev({{"eth0", 1000}}));
        hub.poll();
        QCOMPARE(shown(), QStringLiteral("- 42 0 0"));
        // nvme0 returns to hwmon0 and is read again: 40.
        putDrive("nvme0", "40000");
        hub.poll();
        QCOMPARE(shown(), QStringLiteral("40 42 0 0"));
    }

    // A descriptor that stops reading (sysfs answers so once its device is
    // gone), or that reads nothing (some drivers answer so instead), is given
    // up, and the file opened again when it is back.
    void brokenDescriptorIsOpenedAgain_data()
    {
        QTest::addColumn<bool>("readsNothing");
        QTest::newRow("read fails") << false;
        QTest::newRow("reads nothing") << true;
    }

    void brokenDescriptorIsOpenedAgain()
    {
        QFETCH(bool, readsNothing);
        writeCpus(1, 1);
        writeFiles("sys/class/hwmon/hwmon0/", {"name=nct6798"});
        const QString input = m_root->filePath("sys/class/hwmon/hwmon0/temp1_input");
        // Either a regular file holding 20000 or a fifo in place of the input file.
        if (readsNothing)
            writeFiles("sys/class/hwmon/hwmon0/", {"temp1_input=20000"});
        else
            QVERIFY(makeFifo(input));
        LinuxSensors sensors(m_root->path().toStdString());
        QVERIFY(sensors.discover());
        sensors.update(0);
        // The fifo gives no value from the first update; the regular file reads 20.
        QCOMPARE(std::isnan(valueOf(sensors, "nct6798", "Temperature 1")), !readsNothing);
        // The open file left empty, and a new one in its place.
        if (readsNothing)
            QVERIFY(QFile(input).resize(0));
        sensors.update(1);
        // In both cases there is no value now.
        QVERIFY(std::isnan(valueOf(sensors, "nct6798", "Temperature 1")));
        // A new file takes the old one's path, and update(2) opens it again and reads 30.
        QVERIFY(QFile::remove(input));
        writeFiles("sys/class/hwmon/hwmon0/", {"temp1_input=30000"});
        sensors.update(2);
        QCOMPARE(valueOf(sensors, "nct6798", "Temperature 1"), 30.0);
    }

    void namesStayUniqueWhenCut()
    {
        // A snapshot on its own, without the library.
        SensorSnapshot snapshot;
        const int first = snapshot.addHardware(std::string(300, 'x'));
        const int second = snapshot.addHardware(std::string(300, 'x'));
        // Names are cut to 255 bytes; the copy keeps 252, so that with " #2" it also ends at 255.
        QCOMPARE(QByteArray(snapshot.hardwareName(first)), QByteArray(255, 'x'));
        QCOMPARE(QByteArray(snapshot.hardwareName(second)), QByteArray(252, 'x') + " #2");
        // "\xc3\x9c" is one character: a cut never leaves half of it.
        const std::string name = std::string(125, 'a') + "\xc3\x9c\xc3\x9c";
        QByteArrayList stored;
        for (const SensorType type : {SensorType::Temperature, SensorType::Temperature, SensorType::Fan}) {
            // Three readings of the same name: two temperatures and then a fan.
            const SensorSnapshot::Slot slot =
                snapshot.addReading(first, type, HardwareClass::System, ReadingCode::Plain, name, "C");
            stored << snapshot.reading(codeOf(type), first, slot.index)->readingName;
        }
        // 125 'a' + Ü is 127 bytes, and the second Ü would pass that, so it is dropped whole; the
        // repeated temperature becomes 124 'a' + " #2", also 127; the fan does not clash with the
        // temperatures.
        QCOMPARE(stored, (QByteArrayList{QByteArray(125, 'a') + "\xc3\x9c", QByteArray(124, 'a') + " #2",
                                         QByteArray(125, 'a') + "\xc3\x9c"}));
        // A unit named like a copy of another takes that place from it.
        QByteArrayList units;
        for (const char *name : {"x #2", "x", "x", "x", "x #2"})
            units << snapshot.hardwareName(snapshot.addHardware(name));
        // "x #2" is taken first; the second "x" goes to "x #3", and the later plain "x" to "x #4".
        QCOMPARE(units, (QByteArrayList{"x #2", "x", "x #3", "x #4", "x #2 #2"}));
    }

    // Files where the library should be that would block the program (a
    // fifo) or crash it (a library cut short, whose pages the loader maps
    // past its end) are refused before the loader sees them.
    void unusableLibraryFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << "No such file";
        QTest::newRow("fifo") << "fifo" << "not a regular file";
        QTest::newRow("link to a fifo") << "link" << "not a regular file";
        QTest::newRow("folder") << "folder" << "not a regular file";
        QTest::newRow("cut at 3000 bytes") << "3000" << "cut short";
        QTest::newRow("cut inside its last loadable segment") << "last segment" << "cut short";
    }

    void unusableLibraryFilesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = m_root->filePath("config.dat");
        if (kind == "fifo") {
            QVERIFY(makeFifo(path));
        } else if (kind == "link") {
            QVERIFY(makeFifo(path + ".fifo") && QFile::link(path + ".fifo", path));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind != "missing") {
            // The real library's bytes, cut either to the row's byte count or to the middle of its
            // last loadable segment.
            const QByteArray whole = readFile(SensorLibraryLoader::defaultPath());
            writeFile("config.dat", whole.left(kind == "last segment" ? insideLastLoadableSegment(whole)
                                                                      : kind.toInt()));
        }
        const Watchdog watchdog;
        QString error;
        QVERIFY(!SensorLibraryLoader::load(path, &error).isComplete());
        // The error must name the row's reason.
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // Thousands of chips of one name with few descriptors to spare: each is
    // listed under a name of its own and read, and the program keeps
    // descriptors for its own files.
    void manySameNamedChips()
    {
        constexpr int chips = 3000;
        writeCpus(1, 1);
        for (int i = 0; i < chips; ++i)
            writeFiles(QStringLiteral("sys/class/hwmon/hwmon%1/").arg(i),
                       {"name=nct6798", QStringLiteral("temp1_input=%1").arg(1000 * i)});
        // 256 descriptors for 3000 chips, so not every chip's file can stay open.
        const DescriptorLimit limit(256);
        LinuxSensors sensors(m_root->path().toStdString());
        QVERIFY(sensors.discover());
        sensors.update(0);

        const SensorSnapshot &snapshot = sensors.snapshot();
        QSet<QByteArray> names;
        for (int hardware = 0; hardware < snapshot.hardwareCount(); ++hardware)
            names.insert(snapshot.hardwareName(hardware));
        QCOMPARE(names.size(), snapshot.hardwareCount());
        // The first chip keeps the bare name and the 3000th is "nct6798 #3000".
        QVERIFY(names.contains("nct6798") && names.contains("nct6798 #3000"));
        QCOMPARE(valueOf(sensors, "nct6798", "Temperature 1"), 0.0);
        // hwmon2999 holds 2999000 millidegrees, read as 2999.
        QCOMPARE(valueOf(sensors, "nct6798 #3000", "Temperature 1"), double(chips - 1));

        // A hundred more files must still open after discovery and an update.
        std::vector<std::unique_ptr<QFile>> ownFiles(100);
        for (auto &file : ownFiles) {
            file.reset(new QFile(m_root->filePath("proc/stat")));
            QVERIFY(file->open(QIODevice::ReadOnly));
        }
    }

    void entryPointsAreBounded()
    {
        QString error;
        // A real library that lacks the entry points counts as missing.
        QVERIFY(!SensorLibraryLoader::load(QStringLiteral("libasound.so.2"), &error).isComplete());
        QVERIFY2(error.contains(QLatin1String("libInitialize")), qPrintable(error));

        // No /proc/stat under the root: initialisation fails, nothing is listed.
        qputenv("CORVANE_SYSROOT", QFile::encodeName(m_root->path()));
        // The root is still empty, so there is no /proc/stat.
        QVERIFY(m_api.libInitialize(64) != 0);
        QCOMPARE(m_api.libHardwareCount(), 0);

        writeCpus(1, 1);
        SensorHub hub(noSystemSources());
        loadHub(hub);
        char buffer[8];
        std::memset(buffer, 'x', sizeof buffer);
        m_api.libHardwareName(0, buffer, 5);
        // Byte 5 is still 'x': nothing was written past the size given.
        QCOMPARE(QByteArray(buffer, 6), QByteArray("Fake\0x", 6));
        m_api.libHardwareName(99, buffer, 8);
        QCOMPARE(buffer[0], '\0');
        SensorReading record;
        QVERIFY(m_api.libReadSensor(7, 0, 0, &record));
        QCOMPARE(QByteArray(record.readingName), QByteArray("Total CPU Usage"));
        // Each entry is {type, hardware, index}: type 9 past the last type, a negative type or
        // hardware, index 511, and hardware 1.
        const int outside[][3] = {{9, 0, 0}, {-1, 0, 0}, {7, -1, 0}, {7, 0, 511}, {7, 1, 0}};
        for (const auto &at : outside)
            QVERIFY(!m_api.libReadSensor(at[0], at[1], at[2], &record));
        m_api.libShutdown();
        QCOMPARE(m_api.libHardwareCount(), 0);
        // After shutdown, the read that worked above fails.
        QVERIFY(!m_api.libReadSensor(7, 0, 0, &record));
    }

    void recordLayoutByteForByte()
    {
        SensorReading record;
        // Zeroed first, so that the bytes between fields compare as zero.
        std::memset(&record, 0, sizeof record);
        record.valid = 1;
        record.value = 2.5;
        SensorReadingText::assign(record.unit, "MHz");
        // -2 is stored as 0xfffffffe.
        record.classCode = -2;
        SensorReadingText::assign(record.sensorName, "S");
        record.readingCode = 0x01020304;
        SensorReadingText::assign(record.readingName, "R");
        record.type = 6;
        record.auxCode = 0xA1B2C3D4;

        // 464 bytes, little-endian: valid at 0, value at 8, unit from 16 (32 bytes), classCode at
        // 48, sensorName from 60, readingCode at 316, readingName from 328, type at 456 and
        // auxCode at 460; every other byte stays zero.
        QByteArray expected(464, '\0');
        expected[0] = 1;
        const char two_and_a_half[8] = {0, 0, 0, 0, 0, 0, 4, 0x40}; // 2.5 little-endian
        expected.replace(8, 8, QByteArray(two_and_a_half, 8));
        expected.replace(16, 3, "MHz");
        expected.replace(48, 4, QByteArray("\xfe\xff\xff\xff", 4));
        expected[60] = 'S';
        expected.replace(316, 4, QByteArray("\x04\x03\x02\x01", 4));
        expected[328] = 'R';
        expected[456] = 6;
        expected.replace(460, 4, QByteArray("\xd4\xc3\xb2\xa1", 4));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&record), sizeof record).toHex(),
                 expected.toHex());
    }

    void textFieldsAreBounded_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("exactly 31") << QByteArray(31, 'a') << QByteArray(31, 'a');
        QTest::newRow("32 is cut to 31") << QByteArray(32, 'a') << QByteArray(31, 'a');
        // 30 ASCII bytes then a two-byte character: it would end at 32, so it goes.
        QTest::newRow("no half characters") << QByteArray(30, 'a') + "\xc2\xb0" << QByteArray(30, 'a');
        // 29 ASCII bytes plus the two-byte character end at 31, which fits.
        QTest::newRow("whole character fits") << QByteArray(29, 'a') + "\xc2\xb0" << QByteArray(29, 'a') + "\xc2\xb0";
    }

    void textFieldsAreBounded()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, stored);
        SensorReading record;
        // Filled with 'x', so any byte that was not written shows.
        std::memset(record.unit, 'x', sizeof record.unit);
        SensorReadingText::assign(record.unit, text.constData(), std::size_t(text.size()));
        QCOMPARE(SensorReadingText::length(record.unit), std::size_t(stored.size()));
        QCOMPARE(QByteArray(record.unit, stored.size()), stored);
        // The last byte is the end byte in every row.
        QCOMPARE(record.unit[31], '\0');

        std::memset(record.unit, 'x', sizeof record.unit);
        // With no end byte, the length stops at the field's 32 bytes.
        QCOMPARE(SensorReadingText::length(record.unit), std::size_t(32));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("parser");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");

        const QByteArray cpu0 = "cpu0 1 2 3 4\n";
        QTest::newRow("stat: all, then each cpu; guest columns left out")
            << "stat" << QByteArray("cpu  1 2 3 4 5 6 7 8 9 10\ncpu0 1 1 1 1 0 0 0 0 0 0\ncpu7 2 0 0 2\nintr 1 2\n")
            << "all:1,2,3,4,5,6,7,8 0:1,1,1,1,0,0,0,0 7:2,0,0,2,0,0,0,0";
        const QString cpu0Counters = "0:1,2,3,4,0,0,0,0";
        // Lines after the first line that is not a cpu line are never read.
        QTest::newRow("stat: stops at the first other line") << "stat" << cpu0 + "intr 5\ncpu1 1 2 3 4\n" << cpu0Counters;
        QTest::newRow("stat: cpu4294967295") << "stat" << "cpu4294967295 1 2 3 4\n" + cpu0 << cpu0Counters;
        QTest::newRow("stat: cpu65536") << "stat" << QByteArray("cpu65536 1 2 3 4\ncpu65535 1 2 3 4\n") << "65535:1,2,3,4,0,0,0,0";
        QTest::newRow("stat: 50 digits") << "stat" << "cpu" + QByteArray(50, '9') + " 1 2 3 4\n" + cpu0 << cpu0Counters;
        QTest::newRow("stat: no number after cpu") << "stat" << "cpu-1 1 2 3 4\ncpufreq 1 2 3 4\n" + cpu0 << cpu0Counters;
        QTest::newRow("stat: too few counts") << "stat" << QByteArray("cpu0 1 2 3\n") << "";
        QTest::newRow("stat: count past 64 bits") << "stat" << QByteArray("cpu0 1 2 3 18446744073709551616\n") << "";
        QTest::newRow("stat: hex count") << "stat" << QByteArray("cpu0 0x10 2 3 4\n") << "";

        QTest::newRow("cpuinfo: clocks per processor")
            << "cpuinfo" << QByteArray("processor\t: 0\ncpu MHz\t\t: 1000.500\n\nprocessor\t: 3\ncpu MHz\t\t: 2000\n")
            << "0:1000.5 3:2000";
        QTest::newRow("cpuinfo: processor out of range")
            << "cpuinfo" << QByteArray("processor : 4294967295\ncpu MHz : 1000\n") << "";
        QTest::newRow("cpuinfo: clock before any processor") << "cpuinfo" << QByteArray("cpu MHz : 1000\n") << "";
        QTest::newRow("cpuinfo: clocks that are no decimals")
            << "cpuinfo"
            << QByteArray("processor : 0\ncpu MHz : nan\nprocessor : 1\ncpu MHz : 1e3\nprocessor : 2\ncpu MHz : 0x1p3\n"
                          "processor : 3\ncpu MHz : inf\nprocessor : 4\ncpu MHz : 1.2.3\nprocessor : 5\ncpu MHz : ")
                   + QByteArray(40, '1') + "\n"
            << "";
        QTest::newRow("model: x86") << "model" << QByteArray("processor\t: 0\nmodel name\t: Fake CPU 3000\n") << "Fake CPU 3000";
        QTest::newRow("model: ARM board over core") << "model" << QByteArray("Processor\t: ARMv7\nHardware\t: BCM2835\n") << "BCM2835";
        QTest::newRow("model: none") << "model" << QByteArray("processor\t: 0\nmodel name\t:\n") << "";

        QTest::newRow("meminfo: available")
            << "meminfo" << QByteArray("MemTotal: 16384000 kB\nMemFree: 1000000 kB\nMemAvailable: 4096000 kB\n")
            << "12000/4000/75";
        QTest::newRow("meminfo: before MemAvailable existed")
            << "meminfo" << QByteArray("MemTotal: 1024000 kB\nMemFree: 100000 kB\nBuffers: 100000 kB\nCached: 312000 kB\n")
            << "500/500/50";
        QTest::newRow("meminfo: available above total")
            << "meminfo" << QByteArray("MemTotal: 1024 kB\nMemAvailable: 4096 kB\n") << "0/1/0";
        QTest::newRow("meminfo: no total") << "meminfo" << QByteArray("MemFree: 5 kB\n") << "refused";
        QTest::newRow("meminfo: total out of range")
            << "meminfo" << QByteArray("MemTotal: 99999999999999999999999 kB\n") << "refused";

        const QByteArray header = "Inter-|   Receive                                                |  Transmit\n"
                                  " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets\n";
        QTest::newRow("netdev: received and sent bytes")
            << "netdev" << header + "  eth0: 100 1 0 0 0 0 0 0 200 2 0 0 0 0 0 0\n    lo: 5 1 0 0 0 0 0 0 5 1 0 0 0 0 0 0\n"
            << "eth0:100/200 lo:5/5";
        QTest::newRow("netdev: counts that are no counts")
            << "netdev" << QByteArray("eth0: 1e5 1 0 0 0 0 0 0 2 0 0 0 0 0 0 0\nwlan0: 1 2 3\n") << "eth0! wlan0!";

        QTest::newRow("rules: none") << "rules" << QByteArray() << "quiet";
        QTest::newRow("rules: all of corvane") << "rules" << QByteArray("corvane.*.debug=true") << "debug";
        QTest::newRow("rules: the last one wins")
            << "rules" << QByteArray("*.debug=true\ncorvane.sensors=false") << "quiet";
        QTest::newRow("rules: another level or category")
            << "rules" << QByteArray("corvane.sensors.info=true;corvane.app.debug=true;qt.*=true") << "quiet";
        QTest::newRow("rules: blanks around") << "rules" << QByteArray(" corvane.sensors.debug = true ;") << "debug";
        // 0x10de = 4318 and 0x73bf = 29631, with or without the "0x".
        QTest::newRow("hexid: PCI id") << "hexid" << QByteArray("0x10de\n") << "4318";
        QTest::newRow("hexid: bare digits") << "hexid" << QByteArray("73bf") << "29631";
        QTest::newRow("hexid: too large") << "hexid" << QByteArray("0x10000") << "refused";
        QTest::newRow("hexid: no digits") << "hexid" << QByteArray("0x\n") << "refused";
    }

    void parse()
    {
        QFETCH(QString, parser);
        QFETCH(QByteArray, text);
        QTEST(parsed(parser, text), "expected");
    }

private:
    // Rewritten in place: the library keeps its files open between updates.
    void writeFile(const QString &relativePath, const QByteArray &content)
    {
        // The free function of the same name writes the bytes; this member roots the path and
        // fails the test when that returns false.
        QVERIFY(::writeFile(m_root->filePath(relativePath), content));
    }

    void link(const QString &relativeLink, const QString &relativeTarget)
    {
        const QString path = m_root->filePath(relativeLink);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // The target folder is made first, so the link never points at nothing.
        QVERIFY(QDir().mkpath(m_root->filePath(relativeTarget)));
        QVERIFY(QFile::link(m_root->filePath(relativeTarget), path));
    }

    // Writes each "name=text" as a file of the folder.
    void writeFiles(const QString &folder, const QStringList &files)
    {
        for (const QString &file : files)
            writeFile(folder + file.section('=', 0, 0), file.section('=', 1).toUtf8() + "\n");
    }

    // /proc/stat and /proc/cpuinfo of count CPUs, perPackage to a package.
    void writeCpus(int count, int perPackage)
    {
        // Each CPU line reads 50 0 50 400, each cpuinfo clock 1000 MHz, and the package is cpu /
        // perPackage: with 4 CPUs and 2 per package, 0, 0, 1, 1.
        QByteArray stat = "cpu  100 0 100 800 0 0 0 0 0 0\n";
        QByteArray cpuinfo;
        for (int cpu = 0; cpu < count; ++cpu) {
            const QByteArray n = QByteArray::number(cpu);
            stat += "cpu" + n + " 50 0 50 400 0 0 0 0 0 0\n";
            cpuinfo += "processor\t: " + n + "\nmodel name\t: Fake CPU\ncpu MHz\t\t: 1000.000\n\n";
            writeFile("sys/devices/system/cpu/cpu" + n + "/topology/physical_package_id",
                      QByteArray::number(cpu / perPackage) + "\n");
        }
        // stat parsing stops at the lines after the cpu lines.
        writeFile("proc/stat", stat + "intr 1 0 0\nctxt 10\n");
        writeFile("proc/cpuinfo", cpuinfo);
    }

    void buildTree()
    {
        writeFile("proc/stat", "cpu  100 0 100 800 0 0 0 0 0 0\ncpu0 50 0 50 400 0 0 0 0 0 0\n"
                               "cpu1 50 0 50 400 0 0 0 0 0 0\nintr 1 0 0\nctxt 10\n");
        writeFile("proc/meminfo", "MemTotal: 16384000 kB\nMemFree: 1000000 kB\nMemAvailable: 4096000 kB\n");
        // This cpuinfo has no "cpu MHz", so the clocks come from cpufreq: (2000 + 4000) / 2 = 3000
        // for "cpu clock".
        writeFile("proc/cpuinfo", "processor\t: 0\nmodel name\t: Fake CPU 3000\n\nprocessor\t: 1\nmodel name\t: Fake CPU 3000\n");
        writeFile("proc/net/dev", netDev({{"lo", 5000}, {"wlan0", 10}, {"eth0", 1000}}));
        QVERIFY(QDir().mkpath(m_root->filePath("sys/class/net/eth0/device")));
        writeFiles("sys/devices/system/cpu/", {"cpu0/cpufreq/scaling_cur_freq=2000000", "cpu1/cpufreq/scaling_cur_freq=4000000"});
        writeFiles("sys/class/hwmon/hwmon0/", {"name=k10temp", "temp1_input=45500", "temp1_label=Tctl"});
        writeFiles("sys/class/hwmon/hwmon1/", {"name=nct6798", "temp1_input=30000", "fan1_input=800",
                                               "fan2_input=1200", "fan2_label=CPU Fan"});
        link("sys/class/hwmon/hwmon2/device", "sys/devices/pci0/nvme/nvme0");
        writeFiles("sys/devices/pci0/nvme/nvme0/", {"model=Fake SSD 1TB      "});
        writeFiles("sys/class/hwmon/hwmon2/", {"name=nvme", "temp1_input=38850", "temp1_label=Composite"});

        const QString gpu = "sys/devices/pci0/0000:03:00.0/";
        link("sys/class/drm/card0/device", gpu);
        link("sys/class/hwmon/hwmon10/device", gpu);
        QVERIFY(QDir().mkpath(m_root->filePath("sys/class/drm/card0-DP-1")));
        // A framebuffer card that is expected not to be listed as a GPU.
        link("sys/class/drm/card1/device", "sys/devices/platform/simple-framebuffer.0");
        // The runtime status is active, so the GPU is read from the first update.
        writeFiles(gpu, {"vendor=0x1002", "device=0x73bf", "power/runtime_status=active", "gpu_busy_percent=42",
                         "mem_info_vram_used=1073741824", "mem_info_vram_total=4294967296",
                         "mem_info_gtt_total=8589934592"});
        writeFiles("sys/class/hwmon/hwmon10/", {"name=amdgpu", "temp1_input=55000", "temp1_label=edge",
                                                "freq1_input=1800000000", "freq1_label=sclk", "freq2_input=1000000000",
                                                "freq2_label=mclk", "power1_average=120000000"});
    }

    void loadHub(SensorHub &hub)
    {
        // The sysroot must be set before loading, since initialisation reads this tree.
        qputenv("CORVANE_SYSROOT", QFile::encodeName(m_root->path()));
        QVERIFY(hub.loadSensorLibrary(m_api));
    }

    std::unique_ptr<QTemporaryDir> m_root;
    SensorLibraryApi m_api;
};

QTEST_GUILESS_MAIN(tst_LinuxSensors)
#include "tst_linuxsensors.moc"
