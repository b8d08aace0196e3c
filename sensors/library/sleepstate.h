#ifndef CORVANE_SLEEPSTATE_H
#define CORVANE_SLEEPSTATE_H

// The runtime power state of a device (its power/runtime_status). Reading
// a sensor of a suspended device wakes it, and a discrete GPU woken five
// times a second never sleeps; so its readings wait while it is suspended.
// A device without runtime power management never counts as suspended.

#include "kernelfile.h"

#include <string>

class OpenFileBudget;

class SleepState
{
public:
    // deviceFolder ends in "/"; budget must outlive this. The state is read
    // once here, and again by each refresh().
    SleepState(const std::string &deviceFolder, OpenFileBudget &budget);

    void refresh(std::string &buffer);
    bool isSuspended() const { return m_suspended; }

private:
    KernelFile m_status;
    bool m_suspended = false;
};

#endif
