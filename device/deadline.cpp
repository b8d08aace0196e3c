/*
 * Keeps an expiry time in SteadyClock nanoseconds and compares it with the clock on each query.
 */
#include "deadline.h"

#include "steadyclock.h"

void Deadline::start(qint64 ms)
{
    active = true;
    expiryNs = SteadyClock::nowNs() + qMax<qint64>(ms, 0) * 1000000;
}

void Deadline::stop()
{
    active = false;
}

bool Deadline::hasExpired() const
{
    return active && SteadyClock::nowNs() >= expiryNs;
}

qint64 Deadline::remainingMs() const
{
    if (!active)
        return -1;
    const qint64 leftNs = expiryNs - SteadyClock::nowNs();
    // Rounds up, so 1 ns left reports 1 ms rather than 0.
    return leftNs <= 0 ? 0 : (leftNs + 999999) / 1000000;
}
