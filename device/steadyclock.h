#ifndef CORVANE_STEADYCLOCK_H
#define CORVANE_STEADYCLOCK_H

#include <QtGlobal>

// The program's one time base for waits, time-outs and deadlines.
//
// It is monotonic and never reads the time of day, so a clock change on the
// PC cannot stretch or cut a wait. Every sleep and deadline in the program
// goes through it, which lets tests run time faster than real time
// (setSpeed) or jump it forward (advance) instead of sleeping for seconds.
//
// All functions are thread-safe. Readings only ever grow, also across
// setSpeed and advance.
class SteadyClock
{
public:
    // Time since the clock was first used, in clock time.
    static qint64 nowMs();
    static qint64 nowNs();

    // Blocks the calling thread for ms of clock time (nothing for ms <= 0).
    // A sleeper notices advance() at once.
    static void sleepMs(qint64 ms);

    // The real milliseconds that ms of clock time take at the current speed,
    // rounded up and at least 1 for a positive ms: for timer intervals and
    // for blocking system calls that only know real time.
    static int realMs(qint64 ms);

    // Test hooks. A speed of 10 makes a 3000 ms wait take 300 ms of real
    // time. advance() moves the clock forward at once. Tests restore
    // setSpeed(1.0) when they finish; the readings stay where they are.
    static void setSpeed(double factor);
    static double speed();
    static void advance(qint64 ms);

private:
    SteadyClock() = delete;
};

#endif
