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
// 5th tick while no device link is open, the fast sensors are refreshed every
// 10th tick and the slow ones every 600th.
//
// The connection check opens the HID device or the serial port, whichever
// config.ini names, and resumes the protocol worker once a link is open;
// reconnect() drops the HID link so that the next check opens it again. A
// serial port is only tried while its device node exists; one that is lost
// (closed by the serial link) shows "disconnect" and is tried again at the
// next checks, under the name config.ini gives then.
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
    void reconnect();

    bool isConnected() const { return connected; }
    // The download flow keeps the link counted as connected while it has
    // closed it for the transfer, so the check leaves the device alone.
    void setConnected(bool on) { connected = on; }
    // While suspended (a transfer or a model request has the device) the
    // tick runs no connection check.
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
    void checkHid();
    void checkSerial();
    void linkOpened();

    HidUsb *hid;
    uart *serial;
    QPointer<Protocol> protocol;
    bool connected = false;
    bool suspended = false;

    quint16 frameTicks = 0;
    quint16 connectTicks = 0;
    quint16 fastSensorTicks = 0;
    quint16 slowSensorTicks = 0;
};

#endif
