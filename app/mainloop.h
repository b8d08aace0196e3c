#ifndef CORVANE_MAINLOOP_H
#define CORVANE_MAINLOOP_H

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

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
// reconnect() drops the HID link so that the next check opens it again.
class MainLoop : public QObject
{
    Q_OBJECT
public:
    using PortLister = std::function<QStringList()>;

    MainLoop(HidUsb *hid, uart *serial, Protocol *protocol, QObject *parent = nullptr);

    // The serial ports present; the serial link's own list unless replaced.
    void setPortLister(PortLister lister);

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
    PortLister portLister;
    bool connected = false;
    bool suspended = false;

    quint16 frameTicks = 0;
    quint16 connectTicks = 0;
    quint16 fastSensorTicks = 0;
    quint16 slowSensorTicks = 0;
};

#endif
