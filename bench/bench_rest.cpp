// The program at rest: the main window with a theme from a folder beside the
// program, the simulated display connected over HID, and the real sensor
// library (config.dat, built beside this program) of this machine.
//
//   bench_rest [--hidden] [seconds]
//     After a few seconds to settle, the main loop runs for a minute (or the
//     given seconds); the benchmark then prints the CPU time of the whole
//     process as a share of one core, the resident memory and what the
//     display received. --hidden puts the window away as into the tray.
//
//   bench_rest --compare [seconds] [PROGRAM...]
//     Runs builds side by side: each PROGRAM (the bench_rest of another
//     build, e.g. one of main) and this one, all at once on the same
//     machine, and this one once more with its window hidden. Each is
//     measured from outside over the same window of time, by thread: CPU
//     time, wake-ups (the times a thread went to sleep and was woken) and
//     memory. Their own lines follow.
//
// Run it on the display the program would use, e.g. under Xvfb with a tray:
//   xvfb-run -a sh -c 'trayer & sleep 1; out/bench/bin/bench_rest --compare 120 OLD/bench_rest'

#include "hidsimulator.h"
#include "mainwindow.h"
#include "processstatus.h"
#include "singleapp.h"
#include "themefixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using namespace fixture;

namespace {

constexpr int settleMs = 5000;
constexpr int defaultSeconds = 60;
// Measured from outside once every program has settled, and before the
// first of them ends.
constexpr int compareSettleMs = 8000;
constexpr int compareMarginSeconds = 6;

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

int runAtRest(int seconds, bool hidden)
{
    // The theme folder lies beside the program, as the theme list expects;
    // config.ini goes to a folder of its own. Several of these may run at
    // once: each has a folder of its own.
    const QString themeFolder = QCoreApplication::applicationDirPath() + "/theme_benchrest"
        + QString::number(QCoreApplication::applicationPid());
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
    QList<QByteArray> reports;
    long residentKiB = 0;
    long anonymousKiB = 0;
    long peakKiB = 0;
    double showMs = -1;
    {
        MainWindow window;
        window.show();
        if (hidden)
            QTimer::singleShot(0, &window, &QWidget::hide);
        QElapsedTimer wall;
        CpuTime cpuAtStart;
        QTimer::singleShot(settleMs, &window, [&] {
            device.clearWrittenReports();
            cpuAtStart = CpuTime::now();
            wall.start();
            QTimer::singleShot(seconds * 1000, &window, [&] {
                cpu = CpuTime::now() - cpuAtStart;
                elapsed = double(wall.elapsed()) / 1000.0;
                reports = device.writtenReports();
                residentKiB = statusKiB("VmRSS");
                anonymousKiB = statusKiB("RssAnon");
                peakKiB = statusKiB("VmHWM");
                if (hidden) {
                    // Brought back from the tray: the background is drawn again.
                    QElapsedTimer showing;
                    showing.start();
                    window.show();
                    window.repaint();
                    showMs = double(showing.nsecsElapsed()) / 1e6;
                }
                QCoreApplication::quit();
            });
        });
        QApplication::exec();
    }
    QDir(themeFolder).removeRecursively();

    std::printf("platform %s, tray %s, GL integration \"%s\", window %s\n",
                qPrintable(QGuiApplication::platformName()),
                QSystemTrayIcon::isSystemTrayAvailable() ? "available" : "not available",
                qgetenv("QT_XCB_GL_INTEGRATION").constData(), hidden ? "hidden" : "shown");
    const double total = cpu.user + cpu.system;
    std::printf("%.1f s at rest: CPU %.3f s (%.3f s in the program, %.3f s in the kernel) "
                "= %.3f %% of one core; %d reports sent\n",
                elapsed, total, cpu.user, cpu.system, elapsed > 0 ? 100.0 * total / elapsed : 0.0,
                int(reports.size()));
    // Each frame fits one report: its second byte is the frame's kind.
    QMap<int, int> kinds;
    for (const QByteArray &report : qAsConst(reports))
        ++kinds[report.size() > 1 ? quint8(report.at(1)) : -1];
    std::printf("frames: %d sensor values, %d fast sensors, %d date and time, %d others\n",
                kinds.value(0), kinds.value(2), kinds.value(3),
                int(reports.size()) - kinds.value(0) - kinds.value(2) - kinds.value(3));
    std::printf("resident memory %.1f MiB, of it anonymous %.1f MiB (peak %.1f MiB)\n",
                residentKiB / 1024.0, anonymousKiB / 1024.0, peakKiB / 1024.0);
    if (showMs >= 0)
        std::printf("shown again and drawn in %.1f ms\n", showMs);
    if (!device.errors().isEmpty() || reports.isEmpty()) {
        std::fprintf(stderr, "the display did not receive its frames\n");
        return 1;
    }
    return 0;
}

// --- side by side ---------------------------------------------------------

QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ThreadSample
{
    QByteArray name;
    qint64 cpuNs = 0;
    qint64 sleeps = 0; // voluntary context switches: went to sleep, was woken
};

struct ProcessSample
{
    QMap<int, ThreadSample> threads;
    long residentKiB = 0;
    long anonymousKiB = 0;

    static ProcessSample of(qint64 pid)
    {
        ProcessSample sample;
        const QString base = QStringLiteral("/proc/%1/").arg(pid);
        const QStringList tids = QDir(base + "task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &tid : tids) {
            const QString task = base + "task/" + tid + '/';
            ThreadSample thread;
            thread.name = readProcFile(task + "comm").trimmed();
            thread.cpuNs = readProcFile(task + "schedstat").split(' ').value(0).toLongLong();
            const QList<QByteArray> lines = readProcFile(task + "status").split('\n');
            for (const QByteArray &line : lines)
                if (line.startsWith("voluntary_ctxt_switches:"))
                    thread.sleeps = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            sample.threads.insert(tid.toInt(), thread);
        }
        const QList<QByteArray> status = readProcFile(base + "status").split('\n');
        for (const QByteArray &line : status) {
            const long kib = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLong();
            if (line.startsWith("VmRSS:"))
                sample.residentKiB = kib;
            else if (line.startsWith("RssAnon:"))
                sample.anonymousKiB = kib;
        }
        return sample;
    }
};

struct Subject
{
    QString label;
    QString program;
    QStringList arguments;
    std::unique_ptr<QProcess> process;
    ProcessSample before;
    ProcessSample after;
};

void printComparison(const Subject &subject, double seconds)
{
    qint64 cpuNs = 0;
    qint64 sleeps = 0;
    QStringList lines;
    for (auto thread = subject.after.threads.cbegin(); thread != subject.after.threads.cend(); ++thread) {
        const ThreadSample earlier = subject.before.threads.value(thread.key());
        const qint64 threadNs = thread->cpuNs - earlier.cpuNs;
        const qint64 threadSleeps = thread->sleeps - earlier.sleeps;
        cpuNs += threadNs;
        sleeps += threadSleeps;
        if (threadNs > 0 || threadSleeps > 0)
            lines << QString::asprintf("    thread %-16s %7.3f %% of one core, %6.1f wake-ups a second",
                                       thread->name.constData(), 100.0 * double(threadNs) / 1e9 / seconds,
                                       double(threadSleeps) / seconds);
    }
    std::printf("%s\n  %s\n  %.3f %% of one core, %.1f wake-ups a second; resident %.1f MiB, "
                "anonymous %.1f MiB\n%s\n",
                qPrintable(subject.label), qPrintable(subject.program),
                100.0 * double(cpuNs) / 1e9 / seconds, double(sleeps) / seconds,
                subject.after.residentKiB / 1024.0, subject.after.anonymousKiB / 1024.0,
                qPrintable(lines.join('\n')));
}

int compare(int seconds, const QStringList &others)
{
    std::vector<Subject> subjects;
    const QString childSeconds = QString::number(seconds + compareMarginSeconds);
    for (const QString &other : others)
        subjects.push_back({QStringLiteral("other build, window shown"), QFileInfo(other).absoluteFilePath(),
                            {childSeconds}, nullptr, {}, {}});
    const QString self = QCoreApplication::applicationFilePath();
    subjects.push_back({QStringLiteral("this build, window shown"), self, {childSeconds}, nullptr, {}, {}});
    subjects.push_back({QStringLiteral("this build, window hidden"), self, {QStringLiteral("--hidden"), childSeconds},
                        nullptr, {}, {}});

    for (Subject &subject : subjects) {
        subject.process = std::make_unique<QProcess>();
        subject.process->setProcessChannelMode(QProcess::MergedChannels);
        subject.process->start(subject.program, subject.arguments);
        if (!subject.process->waitForStarted()) {
            std::fprintf(stderr, "cannot start %s\n", qPrintable(subject.program));
            return 1;
        }
    }
    QThread::msleep(compareSettleMs);
    QElapsedTimer wall;
    wall.start();
    for (Subject &subject : subjects)
        subject.before = ProcessSample::of(subject.process->processId());
    QThread::msleep(ulong(seconds) * 1000);
    for (Subject &subject : subjects)
        subject.after = ProcessSample::of(subject.process->processId());
    const double measured = double(wall.elapsed()) / 1000.0;

    std::printf("%.1f s side by side, each measured from outside:\n\n", measured);
    bool allWell = true;
    for (Subject &subject : subjects) {
        printComparison(subject, measured);
        allWell = subject.process->waitForFinished((settleMs / 1000 + compareMarginSeconds + 60) * 1000)
            && subject.process->exitStatus() == QProcess::NormalExit && subject.process->exitCode() == 0
            && allWell;
        std::printf("  its own lines:\n    %s\n\n",
                    subject.process->readAll().trimmed().replace("\n", "\n    ").constData());
    }
    return allWell ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    SingleApp::prepareEnvironment();
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool comparing = arguments.value(0) == QLatin1String("--compare");
    const bool hidden = arguments.value(0) == QLatin1String("--hidden");
    if (comparing || hidden)
        arguments.removeFirst();
    bool ok = true;
    const int seconds = arguments.isEmpty() ? defaultSeconds : arguments.takeFirst().toInt(&ok);
    if (!ok || seconds < 1 || seconds > 3600 || (!comparing && !arguments.isEmpty())) {
        std::fprintf(stderr, "usage: bench_rest [--hidden] [seconds, 1 to 3600]\n"
                             "       bench_rest --compare [seconds] [other bench_rest...]\n");
        return 2;
    }
    return comparing ? compare(seconds, arguments) : runAtRest(seconds, hidden);
}
