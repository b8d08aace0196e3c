/*
 * Keeps one process-wide clock state behind a mutex. A reading is a base plus the real time
 * elapsed since then, multiplied by the speed. setSpeed and advance therefore re-base the clock
 * before they change it, so a reading never goes back. sleepMs turns the clock time left into a
 * real-time deadline for a condition wait. It re-checks after every wake, because setSpeed and
 * advance wake all sleepers and may have moved the clock.
 */
#include "steadyclock.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <cmath>
#include <limits>

namespace {

// The clock reads base + (real time since realBase) * speed; changing the
// speed re-bases it, so a reading never jumps back.
struct ClockState
{
    QMutex lock;
    QWaitCondition moved; // woken by advance()
    QElapsedTimer real;
    qint64 realBaseNs = 0;
    qint64 clockBaseNs = 0;
    double speed = 1.0;

    ClockState() { real.start(); }

    qint64 nowNsLocked() const
    {
        const qint64 realSpan = real.nsecsElapsed() - realBaseNs;
        // For example, at speed 10, 2 ms of real time since realBaseNs adds 20 ms to clockBaseNs.
        return clockBaseNs + qint64(double(realSpan) * speed);
    }

    // Folds the time read so far into clockBaseNs, so that a new speed counts only from now on.
    // The clock base must be read before realBaseNs moves, or that span would be lost.
    void rebaseLocked()
    {
        clockBaseNs = nowNsLocked();
        realBaseNs = real.nsecsElapsed();
    }
};

ClockState &state()
{
    // A function-local static is built once on first use, even across threads, so clock time 0 is
    // the first use.
    static ClockState clock;
    return clock;
}

} // namespace

qint64 SteadyClock::nowNs()
{
    ClockState &clock = state();
    QMutexLocker locker(&clock.lock);
    return clock.nowNsLocked();
}

qint64 SteadyClock::nowMs()
{
    return nowNs() / 1000000;
}

void SteadyClock::sleepMs(qint64 ms)
{
    if (ms <= 0)
        return;
    ClockState &clock = state();
    QMutexLocker locker(&clock.lock);
    const qint64 wakeNs = clock.nowNsLocked() + ms * 1000000;
    for (;;) {
        const qint64 leftNs = wakeNs - clock.nowNsLocked();
        if (leftNs <= 0)
            return;
        // For example, 3000 ms left at speed 10 is a real wait of 300 ms. The deadline is kept at
        // least 1 ns, so the loop does not spin on an already expired wait.
        const qint64 realLeftNs = qint64(std::ceil(double(leftNs) / clock.speed));
        clock.moved.wait(&clock.lock,
                         QDeadlineTimer(std::chrono::nanoseconds(qMax<qint64>(realLeftNs, 1))));
    }
}

int SteadyClock::realMs(qint64 ms)
{
    if (ms <= 0)
        return 0;
    // For example, 1 ms at speed 10 is ceil(0.1) = 1. qBound keeps the result between 1 and the
    // int maximum.
    const double real = std::ceil(double(ms) / speed());
    return int(qBound(1.0, real, double(std::numeric_limits<int>::max())));
}

void SteadyClock::setSpeed(double factor)
{
    // The negated test also rejects NaN, since every comparison with NaN is false.
    if (!(factor > 0.0))
        return;
    ClockState &clock = state();
    QMutexLocker locker(&clock.lock);
    clock.rebaseLocked();
    clock.speed = factor;
    clock.moved.wakeAll();
}

double SteadyClock::speed()
{
    ClockState &clock = state();
    QMutexLocker locker(&clock.lock);
    return clock.speed;
}

void SteadyClock::advance(qint64 ms)
{
    if (ms <= 0)
        return;
    ClockState &clock = state();
    QMutexLocker locker(&clock.lock);
    clock.rebaseLocked();
    clock.clockBaseNs += ms * 1000000;
    clock.moved.wakeAll();
}
