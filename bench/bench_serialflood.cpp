// A serial display that floods the program: the main window connected over a
// pseudo-terminal as its serial port, while the "display" on the other end
// sends answers as fast as the terminal takes them (or, with "answers",
// random answers of 1 to 200 bytes, one every millisecond). The program's
// own frames are read and counted. After a few seconds to settle, the
// benchmark prints the resident memory every ten seconds of the flood, then
// at the end, with the CPU share of one core that the window's thread took.
//
// Run it on the display the program would use, e.g.:
//   xvfb-run -a out/bench/bin/bench_serialflood [seconds] [flood|answers]

#include "mainloop.h"
#include "mainwindow.h"
#include "processstatus.h"
#include "singleapp.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <random>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int settleMs = 5000;
constexpr int sampleMs = 10000;
constexpr int defaultSeconds = 60;

// CPU time of the calling thread: the window's thread reads the port; the
// display's thread of this benchmark is not the program's.
double threadCpuSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The display's end of the pseudo-terminal, on a thread of its own: it reads
// the program's frames and, once started, sends answers.
class FloodingDisplay
{
public:
    explicit FloodingDisplay(int master, bool randomAnswers)
        : master(master), randomAnswers(randomAnswers)
    {
        worker = std::thread([this] { run(); });
    }
    ~FloodingDisplay()
    {
        stopped = true;
        worker.join();
    }
    void startFlood() { flooding = true; }
    void stopFlood() { flooding = false; }
    long long bytesSent() const { return sent; }
    long long bytesReceived() const { return received; }

private:
    void run()
    {
        std::mt19937 random(2026);
        std::uniform_int_distribution<int> answerSize(1, 200);
        std::uniform_int_distribution<int> byte(0, 255);
        QByteArray answer;
        int offset = 0;
        while (!stopped) {
            if (flooding && offset >= answer.size()) {
                // A flood sends the same random block again and again.
                if (randomAnswers || answer.isEmpty()) {
                    answer.resize(randomAnswers ? answerSize(random) : 65536);
                    for (char &c : answer)
                        c = char(byte(random));
                }
                offset = 0;
            }
            const bool pending = flooding && offset < answer.size();
            pollfd ready {master, short(POLLIN | (pending ? POLLOUT : 0)), 0};
            if (poll(&ready, 1, 1) <= 0)
                continue;
            if (ready.revents & POLLIN) {
                char buffer[4096];
                const ssize_t count = ::read(master, buffer, sizeof buffer);
                if (count > 0)
                    received += count;
            }
            if (ready.revents & POLLOUT) {
                const ssize_t count =
                    ::write(master, answer.constData() + offset, size_t(answer.size() - offset));
                if (count > 0) {
                    offset += int(count);
                    sent += count;
                }
                if (randomAnswers && offset >= answer.size())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }

    const int master;
    const bool randomAnswers;
    std::atomic<bool> stopped{false};
    std::atomic<bool> flooding{false};
    std::atomic<long long> sent{0};
    std::atomic<long long> received{0};
    std::thread worker;
};

} // namespace

int main(int argc, char *argv[])
{
    SingleApp::prepareEnvironment();
    QApplication app(argc, argv);
    bool ok = true;
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt(&ok) : defaultSeconds;
    const QByteArray mode = argc > 2 ? QByteArray(argv[2]) : QByteArrayLiteral("flood");
    if (!ok || seconds < 1 || seconds > 3600 || (mode != "flood" && mode != "answers")) {
        std::fprintf(stderr, "usage: bench_serialflood [seconds, 1 to 3600] [flood|answers]\n");
        return 2;
    }

    int master = -1;
    int terminal = -1;
    char name[256] = {};
    if (openpty(&master, &terminal, name, nullptr, nullptr) != 0) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    QTemporaryDir workDir;
    if (!workDir.isValid()) {
        std::fprintf(stderr, "cannot write the settings\n");
        return 1;
    }
    QDir::setCurrent(workDir.path());
    {
        QSettings settings(QStringLiteral("./config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("connectType/isUart"), true);
        settings.setValue(QStringLiteral("port/name"), QString::fromLocal8Bit(name));
    }

    FloodingDisplay display(master, mode == "answers");
    long startKiB = 0;
    long endKiB = 0;
    long peakKiB = 0;
    double cpu = 0;
    double elapsed = 0;
    bool connected = false;
    {
        MainWindow window;
        window.show();
        QElapsedTimer wall;
        double cpuAtStart = 0;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, &window, [&] {
            std::printf("  %5.1f s  resident %.1f MiB\n", double(wall.elapsed()) / 1000.0,
                        double(statusKiB("VmRSS")) / 1024.0);
            std::fflush(stdout);
        });
        QTimer::singleShot(settleMs, &window, [&] {
            connected = window.mainLoop()->isConnected();
            startKiB = statusKiB("VmRSS");
            std::printf("%s for %d s, connected %s; resident %.1f MiB at the start\n",
                        mode.constData(), seconds, connected ? "yes" : "no", double(startKiB) / 1024.0);
            cpuAtStart = threadCpuSeconds();
            wall.start();
            display.startFlood();
            sampler.start(sampleMs);
            QTimer::singleShot(seconds * 1000, &window, [&] {
                display.stopFlood();
                sampler.stop();
                cpu = threadCpuSeconds() - cpuAtStart;
                elapsed = double(wall.elapsed()) / 1000.0;
                endKiB = statusKiB("VmRSS");
                peakKiB = statusKiB("VmHWM");
                QCoreApplication::quit();
            });
        });
        app.exec();
    }

    std::printf("%.1f s: the display sent %.1f MiB and read %lld bytes of frames; "
                "the window's thread used %.2f s of CPU = %.1f %% of one core\n",
                elapsed, double(display.bytesSent()) / 1048576.0, display.bytesReceived(), cpu,
                elapsed > 0 ? 100.0 * cpu / elapsed : 0.0);
    std::printf("resident memory %.1f MiB at the start, %.1f MiB at the end (peak %.1f MiB)\n",
                double(startKiB) / 1024.0, double(endKiB) / 1024.0, double(peakKiB) / 1024.0);
    ::close(terminal);
    if (!connected || display.bytesReceived() == 0) {
        std::fprintf(stderr, "the serial display was not connected\n");
        return 1;
    }
    return 0;
}
