// The program at rest: the main window with a theme from a folder beside the
// program, the simulated display connected over HID, and the real sensor
// library (config.dat, built beside this program) of this machine. After a
// few seconds to settle, the main loop runs for a minute; the benchmark then
// prints the CPU time of the whole process as a share of one core and the
// resident memory.
//
// Run it on the display the program would use, e.g. under Xvfb with a tray:
//   xvfb-run -a sh -c 'trayer & sleep 1; out/bench/bin/bench_rest'
// Usage: bench_rest [seconds]

#include "hidsimulator.h"
#include "mainwindow.h"
#include "processstatus.h"
#include "singleapp.h"
#include "themefixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

using namespace fixture;

namespace {

constexpr int settleMs = 5000;
constexpr int defaultSeconds = 60;

// CPU time of the whole process so far, in the program and in the kernel.
struct CpuTime
{
    double user = 0;
    double system = 0;

    static CpuTime now()
    {
        rusage usage = {};
        getrusage(RUSAGE_SELF, &usage);
        return {double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6,
                double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6};
    }
    CpuTime operator-(const CpuTime &earlier) const
    {
        return {user - earlier.user, system - earlier.system};
    }
};

// A theme as a user would make one: a background, a title, the time, and
// numbers and bars bound to sensors by key and by name.
bool writeBenchTheme(const QString &path)
{
    QStringList nodes{canvasXml(320, 240, 0, QStringLiteral("ff102030")),
                      textXml(1, 10, 10, QStringLiteral("CPU")),
                      dateTimeXml(2, 10, 200, QStringLiteral("HH:mm:ss"))};
    for (int key = 1; key <= 6; ++key)
        nodes << numberXml(2 + key, 10 + 50 * key, 50, testFamily, 12, false, key);
    nodes << numberXml(9, 10, 100, testFamily, 12, false, 0)
          << progressBarXml(10, 10, 150, 200, 20, 0);
    return writeTheme(path, nodes);
}

} // namespace

int main(int argc, char *argv[])
{
    SingleApp::prepareEnvironment();
    QApplication app(argc, argv);
    bool ok = false;
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt(&ok) : defaultSeconds;
    if (argc > 1 && (!ok || seconds < 1 || seconds > 3600)) {
        std::fprintf(stderr, "usage: bench_rest [seconds, 1 to 3600]\n");
        return 2;
    }

    // The theme folder lies beside the program, as the theme list expects;
    // config.ini goes to a folder of its own.
    const QString themeFolder = QCoreApplication::applicationDirPath() + "/theme_benchrest";
    const QString themePath = themeFolder + "/benchrest.ui";
    QTemporaryDir workDir;
    if (!workDir.isValid() || !QDir().mkpath(themeFolder) || !writeBenchTheme(themePath)) {
        std::fprintf(stderr, "cannot write the theme or the settings\n");
        return 1;
    }
    QDir::setCurrent(workDir.path());
    {
        QSettings settings(QStringLiteral("./config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("targetUi/uiPath"), themePath);
        settings.setValue(QStringLiteral("setting/brightness"), 80);
    }

    HidSimulator &device = HidSimulator::instance();
    device.reset();

    CpuTime cpu;
    double elapsed = 0;
    int reports = 0;
    long residentKiB = 0;
    long peakKiB = 0;
    {
        MainWindow window;
        window.show();
        QElapsedTimer wall;
        CpuTime cpuAtStart;
        QTimer::singleShot(settleMs, &window, [&] {
            device.clearWrittenReports();
            cpuAtStart = CpuTime::now();
            wall.start();
            QTimer::singleShot(seconds * 1000, &window, [&] {
                cpu = CpuTime::now() - cpuAtStart;
                elapsed = double(wall.elapsed()) / 1000.0;
                reports = device.writtenReportCount();
                residentKiB = statusKiB("VmRSS");
                peakKiB = statusKiB("VmHWM");
                QCoreApplication::quit();
            });
        });
        app.exec();
    }
    QDir(themeFolder).removeRecursively();

    std::printf("platform %s, tray %s, GL integration \"%s\"\n",
                qPrintable(QGuiApplication::platformName()),
                QSystemTrayIcon::isSystemTrayAvailable() ? "available" : "not available",
                qgetenv("QT_XCB_GL_INTEGRATION").constData());
    const double total = cpu.user + cpu.system;
    std::printf("%.1f s at rest: CPU %.3f s (%.3f s in the program, %.3f s in the kernel) "
                "= %.2f %% of one core; %d reports sent\n",
                elapsed, total, cpu.user, cpu.system, elapsed > 0 ? 100.0 * total / elapsed : 0.0,
                reports);
    std::printf("resident memory %.1f MiB (peak %.1f MiB)\n", residentKiB / 1024.0,
                peakKiB / 1024.0);
    if (!device.errors().isEmpty() || reports == 0) {
        std::fprintf(stderr, "the display did not receive its frames\n");
        return 1;
    }
    return 0;
}
