#ifndef CORVANE_MAINLOOP_H
#define CORVANE_MAINLOOP_H

#include <QObject>
#include <QPointer>
#include <QString>

class HidUsb;
class Protocol;
class uart;

// The program's heartbeat, driven by the main window's 100 ms timer through
// tick(): a data frame is due every 2nd tick, the connection check runs every
// 5th tick, the fast sensors are refreshed every 10th tick and the slow ones
// every 600th.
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

    void tick();
    void checkConnection();
    // Closes the HID link; the next check opens it again.
    void reconnect();
    // The device starts afresh (it was reset for a transfer): the HID link
    // is closed, and whichever link the next check finds up is taken up as
    // newly opened.
    void restartLink();

    // A link is up and counted as the live one.
    bool isConnected() const { return live != Link::None; }
    // While suspended (a transfer or a model request has the device) the
    // tick runs no connection check; the first check after it resumes the
    // data frames on the configured link.
    void setSuspended(bool on) { suspended = on; }

signals:
    void frameDue();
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

    HidUsb *hid;
    uart *serial;
    QPointer<Protocol> protocol;
    Link live = Link::None;
    bool suspended = false;

    quint16 frameTicks = 0;
    quint16 connectTicks = 0;
    quint16 fastSensorTicks = 0;
    quint16 slowSensorTicks = 0;
};

#endif
