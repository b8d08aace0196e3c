#ifndef CORVANE_SLEEPSTATE_H
#define CORVANE_SLEEPSTATE_H

// The runtime power state of a device (its power/runtime_status). Reading
// a sensor of a suspended device wakes it, and a discrete GPU woken five
// times a second never sleeps; so its readings wait while it is suspended.
// A device without runtime power management never counts as suspended, nor
// does one that is gone: its readings are asked, fail and say so.

#include "kernelfile.h"

#include <memory>
#include <string>

class DeviceIdentity;
class OpenFileBudget;

class SleepState
{
public:
    // deviceFolder ends in "/" and belongs to device; budget must outlive
    // this. The state is read once here, and again by each refresh().
    SleepState(const std::string &deviceFolder, std::shared_ptr<DeviceIdentity> device,
               OpenFileBudget &budget);

    void refresh(std::string &buffer);
    bool isSuspended() const { return m_suspended; }

private:
    KernelFile m_status;
    std::shared_ptr<DeviceIdentity> m_device;
    bool m_suspended = false;
};

#endif
