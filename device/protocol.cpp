#include "protocol.h"

#include "steadyclock.h"

#include <QTimer>

#include <algorithm>

namespace {
constexpr char CommandPrefix = 0x01;
} // namespace

Protocol::Protocol(QObject *parent)
    : QObject(parent), pacer(new QTimer(this))
{
    // The display takes a frame every 250 ms, not one within 5 % of it.
    pacer->setTimerType(Qt::PreciseTimer);
    connect(pacer, &QTimer::timeout, this, &Protocol::pace);
}

void Protocol::pace()
{
    // After the first request, which comes at once.
    if (pacer->interval() == 0)
        pacer->start(SteadyClock::realMs(sendIntervalMs));
    emit emitFrameWanted();
}

void Protocol::sendFrame(const QByteArray &frame)
{
    // Paused since the request: a command has the device.
    if (paused || isAllZero(frame))
        return;
    emit emitSendData(frame);
}

bool Protocol::isAllZero(const QByteArray &frame)
{
    return std::all_of(frame.cbegin(), frame.cend(), [](char byte) { return byte == 0; });
}

void Protocol::setPause(bool pause)
{
    if (pause == paused)
        return;
    paused = pause;
    if (pause) {
        pacer->stop();
    } else {
        // The first frame at once, once the caller is done.
        pacer->start(0);
    }
    emit emitPauseChanged(pause);
}

void Protocol::sendReset()
{
    sendCommand("reset");
}

void Protocol::sendModel()
{
    sendCommand("model");
}

void Protocol::sendCommand(const char *name)
{
    setPause(true);
    emit emitSendCommand(QByteArray(1, CommandPrefix) + name);
}

#include "moc_protocol.cpp"
