#include "mainloop.h"
#include "applogging.h"

#include "hidusb.h"
#include "protocol.h"
#include "settingsstore.h"
#include "steadyclock.h"
#include "uart.h"

#include <QDebug>
#include <QFile>
#include <QSerialPort>
#include <QTimer>

#include <sys/stat.h>

namespace {
constexpr qint32 serialBaudRate = 115200;
// Beats come every 250 ms, give or take: a period counts as passed half a
// beat early, so that one second is four beats rather than five.
constexpr qint64 beatSlackMs = 125;
}

MainLoop::MainLoop(HidUsb *hid, uart *serial, Protocol *protocol, QObject *parent)
    : QObject(parent), hid(hid), serial(serial), protocol(protocol), checkTimer(new QTimer(this))
{
    // The serial link has closed the lost port already; the next check
    // opens the configured port again once it is there.
    connect(serial, &uart::emitError, this, [this] {
        qCDebug(lcApp) << "serial port lost";
        if (live == Link::Serial)
            dropLive();
        emit connectionTextChanged(tr("disconnect"));
    });
    checkTimer->setSingleShot(true);
    connect(checkTimer, &QTimer::timeout, this, &MainLoop::checkWhileIdle);
    // While the worker asks for frames the check rides on them.
    if (protocol)
        connect(protocol, &Protocol::emitPauseChanged, this, [this](bool paused) {
            if (!running)
                return;
            if (paused)
                restartCheckTimer();
            else
                checkTimer->stop();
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

void MainLoop::start()
{
    running = true;
    startedMs = SteadyClock::nowMs();
    lastCheckMs = lastFastMs = lastSlowMs = startedMs;
    if (!protocol || protocol->isPaused())
        restartCheckTimer();
}

void MainLoop::stop()
{
    running = false;
    checkTimer->stop();
}

qint64 MainLoop::elapsedMs() const
{
    return SteadyClock::nowMs() - startedMs;
}

bool MainLoop::isDue(qint64 *last, qint64 period) const
{
    const qint64 now = SteadyClock::nowMs();
    if (now - *last < period - beatSlackMs)
        return false;
    *last = now;
    return true;
}

void MainLoop::beat()
{
    if (!running)
        return;
    emit frameDue(elapsedMs());
    if (isDue(&lastCheckMs, connectPeriodMs) && !suspended)
        checkConnection();
    if (isDue(&lastFastMs, fastSensorPeriodMs))
        emit fastSensorsDue();
    if (isDue(&lastSlowMs, slowSensorPeriodMs))
        emit slowSensorsDue();
}

void MainLoop::checkWhileIdle()
{
    if (!running)
        return;
    lastCheckMs = SteadyClock::nowMs();
    if (!suspended)
        checkConnection();
    if (!protocol || protocol->isPaused())
        restartCheckTimer();
}

void MainLoop::dropLive()
{
    live = Link::None;
    // No display takes frames: none are made until a link is up again.
    if (protocol)
        protocol->setPause(true);
}

void MainLoop::restartCheckTimer()
{
    checkTimer->start(SteadyClock::realMs(connectPeriodMs));
}

void MainLoop::checkConnection()
{
    // Read afresh each time, so a hand edit of config.ini takes effect at
    // the next check, also while a link is up.
    if (configIsUart())
        checkSerial(configPortName());
    else
        checkHid();
}

void MainLoop::checkHid()
{
    if (serial->isOpen())
        serial->close();
    // A link left open by a model request is taken over when healthy.
    if (hid->isOpen()) {
        if (hid->isConnected()) {
            linkUp(Link::Hid);
            return;
        }
        hid->close();
    }
    // Closed for a transfer, broken, or the serial link until now.
    dropLive();
    if (!hid->open()) {
        emit connectionTextChanged(tr("disconnect"));
        return;
    }
    qCDebug(lcApp) << "hid open success";
    linkUp(Link::Hid);
}

void MainLoop::checkSerial(const QString &portName)
{
    if (hid->isOpen())
        hid->close();
    if (serial->isOpen() && serial->portName() == portName) {
        linkUp(Link::Serial);
        return;
    }
    // Another port is named now, or the HID link was the live one.
    serial->close();
    linkDown();
    if (!serialPortPresent(portName))
        return;
    if (!serial->open(portName, serialBaudRate, QSerialPort::Data8, QSerialPort::OneStop,
                      QSerialPort::NoParity)) {
        emit connectionTextChanged(tr("disconnect"));
        return;
    }
    linkUp(Link::Serial);
}

void MainLoop::linkUp(Link link)
{
    const bool opened = live != link;
    // Paused while the link was up: a transfer or a model request had the
    // device, and frames go on from here.
    const bool taken = protocol && protocol->isPaused();
    if (!opened && !taken)
        return;
    live = link;
    emit connectionTextChanged(tr("connect"));
    if (opened)
        emit deviceConnected();
    if (protocol)
        protocol->setPause(false);
}

void MainLoop::linkDown()
{
    if (live == Link::None)
        return;
    dropLive();
    emit connectionTextChanged(tr("disconnect"));
}

void MainLoop::reconnect()
{
    qCDebug(lcApp) << "reconnect";
    closeHid();
    // The HID link's trouble says nothing about a serial link.
    if (live == Link::Hid)
        dropLive();
}

void MainLoop::restartLink()
{
    closeHid();
    dropLive();
}

void MainLoop::closeHid()
{
    if (hid->isOpen()) {
        hid->close();
        emit connectionTextChanged(tr("disconnect"));
    }
}
