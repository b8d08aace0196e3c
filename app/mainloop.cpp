#include "mainloop.h"
#include "applogging.h"

#include "hidusb.h"
#include "protocol.h"
#include "settingsstore.h"
#include "uart.h"

#include <QDebug>
#include <QFile>
#include <QSerialPort>

#include <sys/stat.h>

namespace {
constexpr quint16 framePeriod = 2;
constexpr quint16 connectPeriod = 5;
constexpr quint16 fastSensorPeriod = 10;
constexpr quint16 slowSensorPeriod = 600;
constexpr qint32 serialBaudRate = 115200;
}

MainLoop::MainLoop(HidUsb *hid, uart *serial, Protocol *protocol, QObject *parent)
    : QObject(parent), hid(hid), serial(serial), protocol(protocol)
{
    // The serial link has closed the lost port already; the next check
    // opens the configured port again once it is there.
    connect(serial, &uart::emitError, this, [this] {
        qCDebug(lcApp) << "serial port lost";
        connected = false;
        emit connectionTextChanged(tr("disconnect"));
    });
}

bool MainLoop::serialPortPresent(const QString &name)
{
    // One stat of the configured port rather than a scan of every port of
    // the machine twice a second.
    if (name.isEmpty())
        return false;
    const QString path = name.contains(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
    struct stat node = {};
    return ::stat(QFile::encodeName(path).constData(), &node) == 0 && S_ISCHR(node.st_mode);
}

void MainLoop::tick()
{
    ++frameTicks;
    ++connectTicks;
    ++fastSensorTicks;
    ++slowSensorTicks;

    if (frameTicks >= framePeriod) {
        frameTicks = 0;
        emit frameDue();
    }
    if (connectTicks >= connectPeriod) {
        connectTicks = 0;
        if (!connected && !suspended)
            checkConnection();
    }
    if (fastSensorTicks >= fastSensorPeriod) {
        fastSensorTicks = 0;
        emit fastSensorsDue();
    }
    if (slowSensorTicks >= slowSensorPeriod) {
        slowSensorTicks = 0;
        emit slowSensorsDue();
    }
}

void MainLoop::checkConnection()
{
    // Read afresh each time, so a hand edit of config.ini takes effect at
    // the next attempt.
    if (configIsUart())
        checkSerial();
    else
        checkHid();
}

void MainLoop::checkHid()
{
    if (serial->isOpen())
        serial->close();
    // A link left open by a transfer or a model request is taken over when
    // healthy; otherwise the worker would stay paused with the link open.
    if (hid->isOpen()) {
        if (hid->isConnected()) {
            linkOpened();
            return;
        }
        hid->close();
    }
    if (!hid->open()) {
        emit connectionTextChanged(tr("disconnect"));
        return;
    }
    qCDebug(lcApp) << "hid open success";
    linkOpened();
}

void MainLoop::checkSerial()
{
    if (hid->isOpen())
        hid->close();
    if (serial->isOpen())
        return;
    const QString name = configPortName();
    if (!serialPortPresent(name))
        return;
    if (!serial->open(name, serialBaudRate, QSerialPort::Data8, QSerialPort::OneStop,
                      QSerialPort::NoParity)) {
        emit connectionTextChanged(tr("disconnect"));
        return;
    }
    linkOpened();
}

void MainLoop::linkOpened()
{
    connected = true;
    emit connectionTextChanged(tr("connect"));
    emit deviceConnected();
    if (protocol)
        protocol->setPause(false);
}

void MainLoop::reconnect()
{
    qCDebug(lcApp) << "reconnect";
    if (hid->isOpen()) {
        hid->close();
        emit connectionTextChanged(tr("disconnect"));
    }
    connected = false;
}
