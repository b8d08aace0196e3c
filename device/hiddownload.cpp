#include "hiddownload.h"

#include "hidreports.h"
#include "steadyclock.h"
#include "ymodemblocks.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <hidapi.h>

#include <limits>

namespace {

constexpr int MaxReadMs = 3000;
constexpr qint64 RequestTimeoutMs = 30000;   // waiting for 'C', or for a handle and a file
constexpr qint64 LoaderTimeoutMs = 30000;    // block 0, EOT or closing block sent
constexpr qint64 BlockTimeoutMs = 3000;      // data block sent
constexpr qint64 ExitSettleMs = 100;
constexpr qint64 IdlePollMs = 1;
// A file is read whole into memory; refuse what a QByteArray cannot hold.
constexpr qint64 MaxFileSize = std::numeric_limits<int>::max() - 4096;

enum State {  // the values of the one-byte state member
    AwaitingFile = 0,  // start command or EOT confirmed; the next 'C' asks for block 0
    SendingData = 1,
    LastBlockSent = 2,
    EotSent = 3,
    ClosingSent = 4,
};

} // namespace

HidDownload::HidDownload(QObject *parent)
    : QObject(parent)
{
}

HidDownload::~HidDownload()
{
    closeHandle();
}

bool HidDownload::open()
{
    if (handle)
        return true;
    handle = hid_open(HidReports::VendorId, HidReports::ProductId, nullptr);
    return handle != nullptr;
}

void HidDownload::closeHandle()
{
    if (hid_device *open = handle.exchange(nullptr))
        hid_close(open);
}

bool HidDownload::writeData(const char *data, int length)
{
    return HidReports::write(handle, data, length);
}

void HidDownload::startDownload(QString first, QString second)
{
    {
        QMutexLocker locker(&senderLock);
        files.clear();
        const QStringList candidates{first, second};
        for (const QString &name : candidates) {
            const QFileInfo info(name);
            if (!name.isEmpty() && info.isFile())
                files << info.filePath();
        }
        if (files.isEmpty()) {
            fail(tr("file does not exist."));
        } else {
            state = AwaitingFile;
            timer.start(RequestTimeoutMs);
            send(YmodemBlocks::startCommand());
        }
    }
    emitNotices();
}

void HidDownload::slotWorkLoop()
{
    {
        // Whoever started the thread has this long to hand over a handle
        // and a file.
        QMutexLocker locker(&senderLock);
        if (!timer.isActive())
            timer.start(RequestTimeoutMs);
    }
    bool delivered = false;
    while (running) {
        hid_device *device = handle;
        if (!device) {
            {
                QMutexLocker locker(&senderLock);
                if (timer.hasExpired())
                    fail(tr("usb disconnect"));
            }
            emitNotices();
            SteadyClock::sleepMs(IdlePollMs);
            continue;
        }
        int waitMs = MaxReadMs;
        {
            QMutexLocker locker(&senderLock);
            if (timer.isActive())
                waitMs = int(qBound<qint64>(1, timer.remainingMs(), MaxReadMs));
        }
        unsigned char report[HidReports::ReportSize] = {};
        const int count = hid_read_timeout(device, report, sizeof report, waitMs);
        {
            QMutexLocker locker(&senderLock);
            if (count < 0)
                fail(tr("usb disconnect"));
            for (int i = 0; i < count; ++i)
                receive(char(report[i]));
            if (timer.hasExpired())
                stop(tr("download timeout"), tr("timeout, download stop."));
        }
        emitNotices();
        // Only an empty read waits: answers arrive while a block is being
        // written, and a pause there would slow every block.
        if (count == 0)
            SteadyClock::sleepMs(IdlePollMs);
    }
    {
        QMutexLocker locker(&senderLock);
        timer.stop();
        delivered = complete;
    }
    closeHandle();
    emit emitTransferResult(delivered);
    emit emitExit();
    SteadyClock::sleepMs(ExitSettleMs);
}

void HidDownload::slotForceExit()
{
    running = false;
}

void HidDownload::slotTimeOut()
{
    {
        QMutexLocker locker(&senderLock);
        stop(tr("download timeout"), tr("timeout, download stop."));
    }
    emitNotices();
}

// The sender, one received byte at a time; called with senderLock held.
void HidDownload::receive(char byte)
{
    if (!running)
        return;
    const bool ack = byte == YmodemBlocks::Ack;
    const bool request = byte == YmodemBlocks::RequestBlock;
    switch (state) {
    case AwaitingFile:
        if (ack)
            startTime = SteadyClock::nowMs();
        else if (request)
            requestFile();
        break;
    case SendingData:
        if (ack) {
            timer.start(RequestTimeoutMs);
            showProgress(3000);
        } else if (request) {
            sendNextBlock();
        }
        break;
    case LastBlockSent:
        if (ack) {
            state = EotSent;
            timer.start(LoaderTimeoutMs);
            if (!send(QByteArray(1, YmodemBlocks::Eot)))
                break;
            showProgress(5000);
            const qint64 since = startTime >= 0 ? SteadyClock::nowMs() - startTime : 0;
            console(QStringLiteral("time : ") + QString::number(since / 1000.0, 'f', 1) + QStringLiteral("s"),
                    Qt::black);
        }
        break;
    case EotSent:
        if (ack) {
            timer.start(RequestTimeoutMs);
            if (!files.isEmpty())
                files.removeFirst();
            if (!files.isEmpty())
                state = AwaitingFile;
        } else if (request) {
            state = ClosingSent;
            timer.start(LoaderTimeoutMs);
            send(YmodemBlocks::closingBlock());
        }
        break;
    case ClosingSent:
        if (ack) {
            timer.stop();
            complete = true;
            running = false;
            state = AwaitingFile;
        }
        break;
    }
}

// 'C' while waiting for a file: read it and send block 0.
void HidDownload::requestFile()
{
    if (files.isEmpty()) {
        fail(tr("no file to send, download stop."));
        return;
    }
    const QString path = files.first();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize) {
        fail(tr("file cannot be read, download stop."));
        return;
    }
    fileData = file.readAll();
    if (file.error() != QFileDevice::NoError || fileData.size() != file.size()) {
        fail(tr("file cannot be read, download stop."));
        return;
    }
    if (fileData.isEmpty()) {
        fail(tr("file is empty, download stop."));
        return;
    }
    const QString name = QFileInfo(path).fileName();
    const QByteArray header = YmodemBlocks::headerBlock(name, fileData.size());
    if (header.isEmpty()) {
        fail(tr("file name too long, download stop."));
        return;
    }
    console(QStringLiteral("programing : ") + name.toLower(), Qt::black);
    console(QStringLiteral("size : ") + QString::number(fileData.size() / 1024.0, 'f', 1) + QStringLiteral("KB"),
            Qt::black);
    sentBytes = 0;
    status(tr("download 0%"), 0);
    timer.start(LoaderTimeoutMs);
    blockNumber = 1;
    state = SendingData;
    send(header);
}

// 'C' during the file: send the next data block.
void HidDownload::sendNextBlock()
{
    int taken = 0;
    // A view of what is left, so no block moves the rest of the file.
    const QByteArray remaining =
        QByteArray::fromRawData(fileData.constData() + sentBytes, fileData.size() - sentBytes);
    const QByteArray block = YmodemBlocks::dataBlock(blockNumber, remaining, &taken);
    if (block.isEmpty())
        return;
    timer.start(BlockTimeoutMs);
    sentBytes += taken;
    if (sentBytes == fileData.size())
        state = LastBlockSent;
    ++blockNumber;
    send(block);
}

// Writes one unit to the device; an unplugged device ends the transfer at
// once. senderLock held.
bool HidDownload::send(const QByteArray &unit)
{
    if (writeData(unit.constData(), unit.size()))
        return true;
    fail(tr("usb disconnect"));
    return false;
}

// Ends the transfer with reasons the user can read; senderLock held.
void HidDownload::stop(const QString &statusText, const QString &consoleText)
{
    if (!running)
        return;
    status(statusText, 3000);
    console(consoleText, Qt::red);
    timer.stop();
    running = false;
}

void HidDownload::fail(const QString &text)
{
    stop(text, text);
}

void HidDownload::showProgress(int ms)
{
    const float done = float(sentBytes) / float(fileData.size()) * 100.0f;
    status(tr("download ") + QString::number(double(done), 'f', 1) + QStringLiteral("%"), ms);
}

void HidDownload::status(const QString &text, int ms)
{
    notices.append({text, ms, QColor()});
}

void HidDownload::console(const QString &text, const QColor &color)
{
    notices.append({text, -1, color});
}

// Called without senderLock: a receiver may call back into the worker.
void HidDownload::emitNotices()
{
    QVector<Notice> pending;
    {
        QMutexLocker locker(&senderLock);
        pending.swap(notices);
    }
    for (const Notice &notice : qAsConst(pending)) {
        if (notice.statusMs >= 0)
            emit emitSetStatusBar(notice.text, notice.statusMs);
        else
            emit emitAddConsoleOutput(notice.text, notice.color);
    }
}

#include "moc_hiddownload.cpp"
