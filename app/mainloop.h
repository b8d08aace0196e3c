#ifndef CORVANE_MAINLOOP_H
#define CORVANE_MAINLOOP_H

#include <QObject>
#include <QPointer>
#include <QString>

class HidUsb;
class Protocol;
class QTimer;
class uart;

// The program's schedule. It wakes the window's thread only for work: the
// protocol worker asks for a data frame every 250 ms while it sends, and each
// of these beats asks for the frame (frameDue); every second beat then runs
// the connection check, and the fast sensors every second (fastSensorsDue)
// and the slow ones every minute (slowSensorsDue) follow when due. While no
// frames flow (no link, or the worker paused) the check runs every 500 ms on
// a timer of its own, the first 500 ms after start(). A link that goes down
// pauses the worker: no frame is made for a display that is not there.
// Frames are made to the schedule's clock (FrameBuilder::frameAt), the time
// since start().
//
// The connection check keeps the link that config.ini names (HID, or the
// serial port of the configured name) open and carrying data frames: it
// opens it when it is not, closes the other one, and follows a changed type
// or port name also while a link is up. A link that is up with the protocol
// worker paused (a transfer or a model request had the device) is taken
// back: the worker resumes and the label says so. reconnect() drops the HID
// link so that the next check opens it again. A serial port is only tried
// while its device node exists; one that is lost (closed by the serial link)
// shows "disconnect" and is tried again at the next checks.
class MainLoop : public QObject
{
    Q_OBJECT
public:
    MainLoop(HidUsb *hid, uart *serial, Protocol *protocol, QObject *parent = nullptr);

    // Whether the port's device node is there: a name with a "/" is a path,
    // a bare name ("ttyUSB0") lies in /dev, as for the serial link.
    static bool serialPortPresent(const QString &name);

    // The schedule's clock starts, and with it the connection checks.
    void start();
    // No more checks or frames.
    void stop();
    // The protocol worker asks for a frame.
    void beat();
    void checkConnection();
    // Closes the HID link; the next check opens it again.
    void reconnect();
    // The device starts afresh (it was reset for a transfer): the HID link
    // is closed, and whichever link the next check finds up is taken up as
    // newly opened.
    void restartLink();

    // A link is up and counted as the live one.
    bool isConnected() const { return live != Link::None; }
    // While suspended (a transfer or a model request has the device) no
    // connection check runs; the first check after it resumes the data
    // frames on the configured link.
    void setSuspended(bool on) { suspended = on; }

    static constexpr qint64 connectPeriodMs = 500;
    static constexpr qint64 fastSensorPeriodMs = 1000;
    static constexpr qint64 slowSensorPeriodMs = 60000;

signals:
    // elapsedMs: the schedule's clock, for FrameBuilder::frameAt.
    void frameDue(qint64 elapsedMs);
    void fastSensorsDue();
    void slowSensorsDue();
    // "connect" or "disconnect", for the connection label.
    void connectionTextChanged(const QString &text);
    // A link was opened: the theme's sensors may be read afresh.
    void deviceConnected();

private:
    enum class Link { None, Hid, Serial };

    void checkHid();
    void checkSerial(const QString &portName);
    // The link is open and healthy: it carries the data frames.
    void linkUp(Link link);
    // The live link is gone; says so when it was up.
    void linkDown();
    void closeHid();
    void dropLive();
    // The check timer ran out: no frame asked for a while.
    void checkWhileIdle();
    void restartCheckTimer();
    // Whether period has passed since *last (then *last moves to now).
    bool isDue(qint64 *last, qint64 period) const;
    qint64 elapsedMs() const;

    HidUsb *hid;
    uart *serial;
    QPointer<Protocol> protocol;
    QTimer *checkTimer;
    Link live = Link::None;
    bool suspended = false;
    bool running = false;

    qint64 startedMs = 0; // SteadyClock
    qint64 lastCheckMs = 0;
    qint64 lastFastMs = 0;
    qint64 lastSlowMs = 0;
};

#endif
