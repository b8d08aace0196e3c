#include "protocol.h"

#include "steadyclock.h"

#include <QMutexLocker>

#include <algorithm>

namespace {
constexpr char CommandPrefix = 0x01;
constexpr qint64 PausedPollMs = 50;
constexpr qint64 SendIntervalMs = 200;
constexpr qint64 SendSettleMs = 50;
} // namespace

Protocol::Protocol(QObject *parent)
    : QObject(parent)
{
}

void Protocol::setData(QByteArray frame)
{
    QMutexLocker locker(&pendingLock);
    pending = std::move(frame);
}

bool Protocol::isAllZero(const QByteArray &frame)
{
    return std::all_of(frame.cbegin(), frame.cend(), [](char byte) { return byte == 0; });
}

void Protocol::setPause(bool pause)
{
    paused = pause;
}

bool Protocol::isPaused() const
{
    return paused;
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
    paused = true;
    emit emitSendCommand(QByteArray(1, CommandPrefix) + name);
}

void Protocol::slotWorkLoop()
{
    while (running) {
        // The pause is read under the lock that setData takes, so a frame
        // offered after a command has paused the worker is never taken.
        QByteArray frame;
        bool taken = false;
        {
            QMutexLocker locker(&pendingLock);
            if (!paused) {
                frame.swap(pending);
                taken = true;
            }
        }
        if (!taken) {
            SteadyClock::sleepMs(PausedPollMs);
            continue;
        }
        if (!frame.isEmpty() && !isAllZero(frame))
            emit emitSendData(frame);
        SteadyClock::sleepMs(SendIntervalMs);
        SteadyClock::sleepMs(SendSettleMs);
    }
}

void Protocol::slotForceExit()
{
    running = false;
}

#include "moc_protocol.cpp"
