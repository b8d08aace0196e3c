#ifndef CORVANE_HIDDOWNLOAD_H
#define CORVANE_HIDDOWNLOAD_H

#include "deadline.h"
#include "hidreports.h"

#include <QByteArray>
#include <QColor>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

// Sends files to the display's loader by YMODEM-1K over HID, one worker per
// transfer.
//
// Use: move the worker to a new thread whose started() runs slotWorkLoop(),
// start the thread, then open() its own HID handle and startDownload() from
// the creating thread. The loop feeds every byte the device sends to the
// sender: the device asks for each block with 'C' and confirms it with ACK.
// Progress goes out through emitSetStatusBar; the worker ends the transfer
// with emitExit() after the closing block is confirmed, after a time-out, a
// file it cannot send, an unplugged device ("usb disconnect": a read or write
// failed) or slotForceExit(). Just before emitExit() it says through
// emitTransferResult() whether the device confirmed every file it was given
// (only a confirmed closing block counts). It closes its own handle before
// emitExit(). The loop returns after emitExit(); ending the thread is up to
// its owner (e.g. emitExit() connected to the thread's quit()). No signal is
// emitted while the worker holds its lock, so a receiver on a direct
// connection may call back into it.
//
// Every wait has a deadline on the SteadyClock, checked in the loop (the loop
// never returns to an event loop while it runs): 30 s to be given a handle
// and a file, 30 s for a block request, 30 s for block 0, EOT or the closing
// block to be confirmed (the loader may be writing flash), 3 s for a data
// block.
class HidDownload : public QObject
{
    Q_OBJECT

public:
    explicit HidDownload(QObject *parent = nullptr);
    ~HidDownload() override;

    // Opens the worker's own handle; an open handle is kept.
    bool open();
    // Writes in 65-byte reports, as the HID link writes frames; false when
    // the device is gone.
    bool writeData(const char *data, int length);
    // Queues first and then second, each only if it names an existing
    // regular file, and sends the start command. With nothing to send the
    // worker says "file does not exist." and ends.
    void startDownload(QString first, QString second);

public slots:
    void slotWorkLoop();
    void slotForceExit();
    // The device did not answer in time: stop the transfer.
    void slotTimeOut();

signals:
    void emitExit();
    void emitTransferResult(bool complete);
    void emitSetStatusBar(QString text, int ms);
    void emitAddConsoleOutput(QString text, QColor color);

private:
    // A status or console line, kept while senderLock is held and emitted
    // once it is released.
    struct Notice
    {
        QString text;
        int statusMs = -1; // a status line for so long; -1: a console line
        QColor color;
    };

    void receive(char byte);
    void requestFile();
    void sendNextBlock();
    bool send(const QByteArray &unit);
    void stop(const QString &statusText, const QString &consoleText);
    void fail(const QString &text);
    void showProgress(int ms);
    void status(const QString &text, int ms);
    void console(const QString &text, const QColor &color);
    void emitNotices();
    void closeHandle();

    std::atomic<hid_device *> handle{nullptr};
    quint8 state = 0;
    QStringList files;
    Deadline timer;
    QByteArray fileData;   // the whole file being sent
    int sentBytes = 0;     // of fileData, in blocks already written
    quint8 blockNumber = 0;
    qint64 startTime = -1; // SteadyClock ms of the loader's first ACK; -1 until then
    std::atomic<bool> running{true};
    bool complete = false; // the closing block was confirmed
    QVector<Notice> notices;
    // Guards the sender's state and notices: startDownload fills them on the
    // creating thread while the loop already reads.
    QMutex senderLock;
};

#endif
