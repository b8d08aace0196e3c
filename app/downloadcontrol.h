#ifndef CORVANE_DOWNLOADCONTROL_H
#define CORVANE_DOWNLOADCONTROL_H

#include "themebuild.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <functional>

class HidDownload;
class HidUsb;
class Protocol;
class QThread;

// Runs one file transfer to the device at a time: quiets the protocol
// worker, resets the device into its loader over the live HID link, closes
// that link and hands the file to a download worker on a thread of its own,
// which ends with the transfer. Every transfer, whether it ran, failed or
// could not start, ends with finished(), which says whether the device was
// reset for it: then its live link starts afresh, else nothing was sent and
// the link goes on as it was. A file that could not be sent whole (missing,
// empty, unreadable, too large, a name too long for the loader) is refused
// before the device is touched.
// A transfer that stops once the device is in its loader leaves the device
// without a whole file: interrupted() says so before finished().
class DownloadControl : public QObject
{
    Q_OBJECT
public:
    // The largest file the device's image area holds.
    static constexpr qint64 maxFileSize = themeImageMaxFileSize;

    DownloadControl(HidUsb *hid, Protocol *protocol, QObject *parent = nullptr);
    ~DownloadControl() override;

    // How the control waits between steps; by default it keeps the event
    // loop running for that long on the program's steady clock.
    using Wait = std::function<void(int ms)>;
    void setWait(Wait wait) { this->wait = std::move(wait); }

    bool isBusy() const { return busy; }

    // Sends one file. Returns at once when the file cannot be sent, and
    // otherwise once the download worker has the file; the transfer then
    // goes on in the background.
    void download(const QString &path);

    // Stops a running transfer and waits for its thread; afterwards nothing
    // more is started.
    void shutdown();

    // Keeps the event loop running for ms of steady-clock time.
    static void delay(int ms);

signals:
    void statusMessage(const QString &text, int ms);
    // "connect" or "disconnect" after the control opened the HID link itself.
    void connectionTextChanged(const QString &text);
    // The device was reset for the file at path but did not confirm all of
    // it, for the reason given (e.g. "usb disconnect"); it may need the file
    // again. Also said on the status line, until the next message.
    void interrupted(const QString &path, const QString &reason);
    void finished(bool deviceReset);
    // isBusy() changed: a transfer has the device from the start of
    // download() until just before finished().
    void busyChanged(bool busy);

private:
    struct WorkerSlot;

    // Why the file at path cannot be sent; empty when it can.
    static QString refusal(const QString &path);
    void setBusy(bool on);
    void endWithoutTransfer(const QString &reason, int ms);
    void stopWorker();
    void threadFinished();

    HidUsb *hid;
    QPointer<Protocol> protocol;
    Wait wait;
    bool busy = false;
    bool stopped = false;
    QPointer<QThread> downloadThread;
    QString transferPath;
    QString transferEndReason; // the worker's last word, for interrupted()
    // The worker is deleted on its own thread once its loop has ended; the
    // slot is cleared, under its lock, before that can happen.
    QSharedPointer<WorkerSlot> worker;
};

#endif
