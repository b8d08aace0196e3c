#include "sleepstate.h"

#include "deviceidentity.h"
#include "kerneltext.h"

SleepState::SleepState(const std::string &deviceFolder, std::shared_ptr<DeviceIdentity> device,
                       OpenFileBudget &budget)
    : m_status(deviceFolder + "power/runtime_status", budget)
    , m_device(std::move(device))
{
    // Known from the start: the sources that list a card's readings must not
    // wake it to find out what it offers.
    std::string buffer;
    refresh(buffer);
}

void SleepState::refresh(std::string &buffer)
{
    m_suspended = (!m_status.opensByPath() || m_device->isPresent())
        && m_status.readAttribute(buffer) && KernelText::trimmed(buffer) == "suspended";
}
