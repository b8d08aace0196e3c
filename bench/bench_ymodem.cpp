// Time to send a 512 KiB file by YMODEM-1K to the simulated display over a
// USB full-speed HID link: one 64-byte report per millisecond, each block
// answered a millisecond after its last report. No sender can beat 17
// reports (1029 bytes in 64-byte chunks) and one answer per 1 KiB block;
// the figure is the transfer time as a ratio to that floor, so it shows
// what the sender's own waits add. The start command, block 0, EOT and the
// closing block (8 reports and 4 answers) lie above the floor.
//
// Usage: bench_ymodem [runs]

#include "hiddownload.h"
#include "hidsimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace {

constexpr int FileSize = 512 * 1024;
constexpr int ReportUs = 1000;
constexpr int AnswerUs = 1000;
constexpr int ReportsPerBlock = 17; // 1029 bytes in 64-byte chunks
constexpr double FloorMs = double(FileSize / 1024) * (ReportsPerBlock * ReportUs + AnswerUs) / 1000.0;

// One transfer; returns its milliseconds, or -1 when the file did not arrive intact.
double timeOneTransfer(const QString &path, const QByteArray &content)
{
    HidSimulator &device = HidSimulator::instance();
    device.reset();
    device.enableYmodem(true);
    device.setReportLatencyUs(ReportUs);
    device.setYmodemAnswerLatencyUs(AnswerUs);

    QThread thread;
    auto *worker = new HidDownload;
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, worker, &HidDownload::slotWorkLoop);
    QElapsedTimer clock;
    std::atomic<qint64> endedNs{-1};
    // The worker, and with it this connection, is deleted on every way out of
    // this function, before the captured locals go.
    QObject::connect(worker, &HidDownload::emitExit, worker, [&] {
        endedNs = clock.nsecsElapsed(); // clazy:exclude=lambda-in-connect
        thread.quit(); // clazy:exclude=lambda-in-connect
    }, Qt::DirectConnection);
    thread.start();
    if (!worker->open()) {
        worker->slotForceExit();
        thread.wait();
        delete worker;
        return -1;
    }
    clock.start();
    worker->startDownload(path, QString());
    thread.wait();
    delete worker;

    const QList<HidSimulator::ReceivedFile> files = device.ymodemFiles();
    const bool intact = device.errors().isEmpty() && device.ymodemBatchClosed() && files.size() == 1
        && files.first().data == content;
    return intact ? double(endedNs) / 1e6 : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;

    QTemporaryDir dir;
    QByteArray content(FileSize, '\0');
    QRandomGenerator random(2026);
    for (char &byte : content)
        byte = char(random.bounded(256));
    QFile file(dir.filePath(QStringLiteral("img.dat")));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write the test file\n");
        return 1;
    }
    file.close();

    std::printf("YMODEM-1K, %d KiB, %d us per report, %d us per block answer\n", FileSize / 1024, ReportUs,
                AnswerUs);
    std::printf("link floor: %.0f ms (%d reports and one answer per 1 KiB block)\n", FloorMs,
                ReportsPerBlock);
    double best = -1;
    for (int run = 1; run <= runs; ++run) {
        const double ms = timeOneTransfer(file.fileName(), content);
        if (ms < 0) {
            std::fprintf(stderr, "run %d: the file did not arrive intact\n", run);
            return 1;
        }
        std::printf("run %d: %.0f ms, ratio %.3f\n", run, ms, ms / FloorMs);
        best = best < 0 ? ms : qMin(best, ms);
    }
    std::printf("best: %.0f ms, ratio to the link floor %.3f\n", best, best / FloorMs);
    return 0;
}
