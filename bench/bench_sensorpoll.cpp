// One full sensor poll with the real config.dat: hardware count, update, a
// read of every listed reading (the library reads each source then, once)
// and the merge into the item list. Measured on this
// machine and on a fake /proc and /sys tree of a two-socket server with 64
// CPUs and 22 network interfaces. Prints microseconds per poll; with
// --export also the sensor list export of this machine.

#include "sensorcatalogue.h"
#include "sensorexport.h"
#include "sensorhub.h"
#include "sensorlibraryloader.h"
#include "systemvolume.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Two packages of 32 CPUs each, a temperature chip per package, a full
// meminfo and 22 interfaces; no cpufreq, so clocks come from /proc/cpuinfo.
bool writeServerTree(const QString &root)
{
    const QByteArray flags(1400, 'f');
    QByteArray stat = "cpu  6400 0 6400 64000 0 0 0 0 0 0\n";
    QByteArray cpuinfo;
    bool ok = true;
    for (int cpu = 0; cpu < 64; ++cpu) {
        const QByteArray n = QByteArray::number(cpu);
        const QByteArray package = QByteArray::number(cpu / 32);
        stat += "cpu" + n + " 100 0 100 1000 0 0 0 0 0 0\n";
        cpuinfo += "processor\t: " + n + "\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n"
            "model\t\t: 143\nmodel name\t: Intel(R) Xeon(R) Gold 6430\nstepping\t: 8\n"
            "cpu MHz\t\t: 2100.000\ncache size\t: 61440 KB\nphysical id\t: " + package
            + "\nsiblings\t: 32\ncore id\t\t: " + n + "\ncpu cores\t: 32\nflags\t\t: " + flags
            + "\nbogomips\t: 4200.00\n\n";
        ok = ok && writeFile(root + "/sys/devices/system/cpu/cpu" + n + "/topology/physical_package_id",
                             package + "\n");
    }
    stat += "intr 1 0 0\nctxt 10\nbtime 1\nprocesses 1\nprocs_running 1\nprocs_blocked 0\n";
    QByteArray meminfo;
    for (int line = 0; line < 50; ++line)
        meminfo += "Field" + QByteArray::number(line) + ":   " + QByteArray::number(1000 * line) + " kB\n";
    meminfo.prepend("MemTotal:       263921456 kB\nMemFree:        100000000 kB\n"
                    "MemAvailable:   200000000 kB\n");
    QByteArray netdev = "Inter-|   Receive                                                |  Transmit\n"
                        " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo colls carrier compressed\n"
                        "    lo:    3267      29    0    0    0     0          0         0     3267      29    0    0    0     0       0          0\n";
    for (int i = 0; i < 22; ++i)
        netdev += "  eth" + QByteArray::number(i) + ": 52551372    1194    0    0    0     0          0         0    52787     630    0    0    0     0       0          0\n";
    for (int package = 0; package < 2; ++package) {
        const QString chip = root + "/sys/class/hwmon/hwmon" + QString::number(package) + "/";
        ok = ok && writeFile(chip + "name", "coretemp\n")
            && writeFile(chip + "temp1_input", "45000\n")
            && writeFile(chip + "temp1_label", "Package id " + QByteArray::number(package) + "\n");
        for (int core = 0; core < 16; ++core)
            ok = ok && writeFile(chip + "temp" + QString::number(core + 2) + "_input", "44000\n")
                && writeFile(chip + "temp" + QString::number(core + 2) + "_label",
                             "Core " + QByteArray::number(core) + "\n");
    }
    return ok && writeFile(root + "/proc/stat", stat) && writeFile(root + "/proc/cpuinfo", cpuinfo)
        && writeFile(root + "/proc/meminfo", meminfo) && writeFile(root + "/proc/net/dev", netdev);
}

int measure(const char *title, const SensorLibraryApi &api, SystemVolume *volume, bool showExport)
{
    SensorHub hub(SystemSensorSources::forThisMachine(volume));
    if (!hub.loadSensorLibrary(api)) {
        std::fprintf(stderr, "sensor library initialisation failed\n");
        return 1;
    }
    // Let the rates settle, as the program's first polls would.
    for (int i = 0; i < 3; ++i) {
        QThread::msleep(200);
        hub.poll();
    }
    hub.refreshCpuClockSensors();
    hub.refreshVolumeSensor();

    if (showExport) {
        QTextStream out(stdout);
        out << SensorExport::text(allSensorItems);
        out.flush();
    }

    // Polls 200 ms apart (the program's come 250 ms apart at the closest),
    // so that what is read at most once a second weighs in about as it does
    // there.
    const int polls = 100;
    std::vector<double> pollMicros;
    QElapsedTimer timer;
    for (int i = 0; i < polls; ++i) {
        QThread::msleep(200);
        timer.start();
        hub.poll();
        pollMicros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    const int hardwareCount = api.libHardwareCount();
    hub.shutdown();

    double sum = 0;
    for (const double value : pollMicros)
        sum += value;
    std::printf("%s: %d hardware units, %d listed items, %d polls\n", title, hardwareCount,
                int(allSensorItems.size()), polls);
    std::printf("  one poll:   median %.1f us, mean %.1f us, min %.1f us, max %.1f us\n",
                median(pollMicros), sum / polls,
                *std::min_element(pollMicros.begin(), pollMicros.end()),
                *std::max_element(pollMicros.begin(), pollMicros.end()));
    // The program polls for the frames that carry readings, at most one per
    // frame sent.
    std::printf("  at four polls a second: %.3f %% of one core\n", sum / polls * 4 / 1e4);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool showExport = app.arguments().contains(QStringLiteral("--export"));

    QString error;
    const SensorLibraryApi api = SensorLibraryLoader::load(SensorLibraryLoader::defaultPath(), &error);
    if (!api.isComplete()) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(SensorLibraryLoader::defaultPath()),
                     qPrintable(error));
        return 1;
    }
    SystemVolume volume;
    volume.init();
    if (measure("this machine", api, &volume, showExport) != 0)
        return 1;

    QTemporaryDir tree;
    if (!tree.isValid() || !writeServerTree(tree.path())) {
        std::fprintf(stderr, "cannot write the fake tree\n");
        return 1;
    }
    qputenv("CORVANE_SYSROOT", QFile::encodeName(tree.path()));
    return measure("fake server (64 CPUs, 22 interfaces)", api, &volume, false);
}
