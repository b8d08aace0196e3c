#ifndef CORVANE_DEADLINE_H
#define CORVANE_DEADLINE_H

#include <QtGlobal>

// A point in time on the SteadyClock after which a wait has gone on too long.
//
// Use it where a loop cannot return to an event loop and a QTimer therefore
// could never fire: start it, and ask hasExpired() whenever the loop comes
// round. A stopped deadline never expires. It is a plain value, not shared
// between threads.
class Deadline
{
public:
    Deadline() = default;               // stopped
    explicit Deadline(qint64 ms) { start(ms); }

    // Expires ms of clock time from now (at once for ms <= 0).
    void start(qint64 ms);
    void stop();

    bool isActive() const { return active; }
    bool hasExpired() const;

    // Clock milliseconds left: 0 once expired, -1 while stopped.
    qint64 remainingMs() const;

private:
    bool active = false;
    qint64 expiryNs = 0;
};

#endif
