/*
 * Sends one firmware file to the device per call, as a fixed sequence. The file is checked first.
 * Then the protocol is paused, the HID link is opened or checked, a reset is sent, the link is
 * closed, and a HidDownload worker is started on a new QThread, with waits between the steps. The
 * waits run the event loop, so download() and shutdown() can be re-entered during them. That is
 * why busy is set before the first wait and stopped is checked after every wait. The worker's
 * thread and the GUI thread share a WorkerSlot under its mutex. threadFinished reads the result
 * from it and emits interrupted() and finished().
 */
#include "downloadcontrol.h"

#include "hiddownload.h"
#include "hidusb.h"
#include "protocol.h"
#include "steadyclock.h"
#include "ymodemblocks.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QTimer>

// Shared by the lambdas on the worker's thread and by this object; the mutex guards both fields.
struct DownloadControl::WorkerSlot
{
    QMutex mutex;
    // Set to null on emitExit; after that, stopWorker leaves the worker alone.
    HidDownload *worker = nullptr;
    // The last emitTransferResult value; it stays false if none came.
    bool complete = false;
};

namespace {
constexpr int pauseSettleMs = 500;
constexpr int resetSettleMs = 500;
constexpr int loaderStartMs = 2000;
constexpr int disconnectMessageMs = 3000;
// Long enough to cover the reset and the 500 + 500 + 2000 ms of waits that follow, until "start
// download" replaces it.
constexpr int waitFormatMessageMs = 30000;
constexpr int startMessageMs = 3000;
constexpr int refusalMessageMs = 5000;
}

DownloadControl::DownloadControl(HidUsb *hid, Protocol *protocol, QObject *parent)
    : QObject(parent), hid(hid), protocol(protocol), wait(&DownloadControl::delay)
{
}

DownloadControl::~DownloadControl()
{
    shutdown();
}

// Runs a local event loop until the single-shot timer quits it, so signals and timers keep being
// handled meanwhile.
void DownloadControl::delay(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(SteadyClock::realMs(ms), &loop, &QEventLoop::quit);
    loop.exec();
}

void DownloadControl::download(const QString &path)
{
    if (stopped)
        return;
    // A call made during one of the waits below lands here.
    if (busy) {
        emit statusMessage(tr("a download is already running"), refusalMessageMs);
        return;
    }

    // Check the file before the device is touched: a reset with nothing to
    // send would leave the display in its loader.
    const QString refused = refusal(path);
    if (!refused.isEmpty()) {
        endWithoutTransfer(refused, refusalMessageMs);
        return;
    }

    // Set before the first wait, so a call re-entered during the wait is refused.
    setBusy(true);
    if (protocol)
        protocol->setPause(true);
    wait(pauseSettleMs);
    // A shutdown during the wait ends the transfer here without a finished() signal.
    if (stopped)
        return;

    if (!hid->isOpen())
        emit connectionTextChanged(hid->open() ? tr("connect") : tr("disconnect"));
    // Nothing has been reset yet, so finished(false) tells the caller the link goes on as before.
    if (!hid->isConnected()) {
        endWithoutTransfer(tr("usb disconnect"), disconnectMessageMs);
        return;
    }

    emit statusMessage(tr("wait format"), waitFormatMessageMs);
    // From this point the device counts as reset: every later end that is not cut short by a
    // shutdown goes through threadFinished, which emits finished(true).
    if (protocol)
        protocol->sendReset();
    wait(resetSettleMs);
    if (stopped)
        return;
    // The live link is closed before the worker opens its own link to the loader.
    hid->close();
    wait(loaderStartMs);
    if (stopped)
        return;
    emit statusMessage(tr("start download"), startMessageMs);

    auto *thread = new QThread(this);
    // The worker has no parent because Qt cannot move an object that has one to another thread.
    auto *downloader = new HidDownload(nullptr);
    downloader->moveToThread(thread);
    // A new slot for each transfer. The lambdas hold their own copy, so the slot outlives
    // worker.reset() in threadFinished.
    worker = QSharedPointer<WorkerSlot>::create();
    worker->worker = downloader;
    downloadThread = thread;

    const QSharedPointer<WorkerSlot> slot = worker;
    transferPath = path;
    transferEndReason.clear();
    connect(thread, &QThread::started, downloader, &HidDownload::slotWorkLoop);
    // DirectConnection runs this on the worker's thread, so the mutex guards the write.
    connect(downloader, &HidDownload::emitTransferResult, thread, [slot](bool complete) {
        QMutexLocker lock(&slot->mutex);
        slot->complete = complete;
    }, Qt::DirectConnection);
    // The loop has returned once it says so: from then on the worker is not
    // touched from here, and its thread ends so that both are deleted.
    connect(downloader, &HidDownload::emitExit, thread, [slot, thread]() {
        {
            QMutexLocker lock(&slot->mutex);
            slot->worker = nullptr;
        }
        thread->quit();
    }, Qt::DirectConnection);
    // When the thread ends, the worker is freed and threadFinished runs on this object's thread.
    connect(thread, &QThread::finished, downloader, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, &DownloadControl::threadFinished);
    connect(downloader, &HidDownload::emitSetStatusBar, this, [this](const QString &text, int ms) {
        // Each status text is kept, so interrupted() can give the worker's last word as the
        // reason.
        transferEndReason = text;
        emit statusMessage(text, ms);
    });
    thread->start(QThread::InheritPriority);

    if (!downloader->open()) {
        // The device left its live link for the loader and is not there.
        stopWorker();
        transferEndReason = tr("usb disconnect");
        return;
    }
    // A file that went away during the waits ends the transfer in the worker.
    downloader->startDownload(QString(), path);
}

QString DownloadControl::refusal(const QString &path)
{
    const QFileInfo file(path);
    // Each check returns the first problem it finds. For example, a missing file is refused before
    // its size is looked at.
    if (!file.isFile())
        return tr("file does not exist.");
    if (file.size() > maxFileSize)
        return tr("file too large for the device: %1 bytes, at most %2").arg(file.size()).arg(maxFileSize);
    if (file.size() == 0)
        return tr("file is empty: %1").arg(file.fileName());
    if (!file.isReadable())
        return tr("file cannot be read: %1").arg(file.fileName());
    // An empty header block for this name and size means the loader cannot be told the name.
    if (YmodemBlocks::headerBlock(file.fileName(), file.size()).isEmpty())
        return tr("file name too long for the device: %1").arg(file.fileName());
    return QString();
}

void DownloadControl::setBusy(bool on)
{
    // A repeated value emits nothing, so busyChanged always marks a real change.
    if (busy == on)
        return;
    busy = on;
    emit busyChanged(on);
}

void DownloadControl::endWithoutTransfer(const QString &reason, int ms)
{
    setBusy(false);
    emit statusMessage(reason, ms);
    // false: nothing was reset.
    emit finished(false);
}

void DownloadControl::stopWorker()
{
    if (!worker)
        return;
    // Holding the lock keeps emitExit from clearing the pointer while slotForceExit is being
    // called.
    QMutexLocker lock(&worker->mutex);
    if (worker->worker)
        worker->worker->slotForceExit();
}

void DownloadControl::threadFinished()
{
    if (downloadThread) {
        // finished() is emitted while the thread is still winding down.
        downloadThread->wait();
        downloadThread->deleteLater();
        downloadThread = nullptr;
    }
    bool complete = false;
    if (worker) {
        QMutexLocker lock(&worker->mutex);
        complete = worker->complete;
    }
    // Drops this side's share; the slot itself goes once the lambdas are gone too.
    worker.reset();
    // Only a transfer still marked busy is reported, and only once.
    if (!busy)
        return;
    setBusy(false);
    if (stopped)
        return;
    if (!complete) {
        // Stays until the next message: the device may be left in its loader
        // or with part of the file.
        emit statusMessage(tr("%1 was not sent completely (%2); the device may need it again")
                               .arg(QFileInfo(transferPath).fileName(), transferEndReason),
                           0);
        emit interrupted(transferPath, transferEndReason);
    }
    // true even when the transfer was incomplete: the device was reset, so its link starts afresh.
    emit finished(true);
}

void DownloadControl::shutdown()
{
    // Set first, so any wait still running in download() ends there once it returns.
    stopped = true;
    stopWorker();
    if (downloadThread) {
        // Blocks until the worker's thread has ended.
        downloadThread->quit();
        downloadThread->wait();
    }
}
