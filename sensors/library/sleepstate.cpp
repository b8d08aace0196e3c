#include "sleepstate.h"

#include "kerneltext.h"

SleepState::SleepState(const std::string &deviceFolder, OpenFileBudget &budget)
    : m_status(deviceFolder + "power/runtime_status", budget)
{
    // Known from the start: the sources that list a card's readings must not
    // wake it to find out what it offers.
    std::string buffer;
    refresh(buffer);
}

void SleepState::refresh(std::string &buffer)
{
    m_suspended = m_status.readAttribute(buffer) && KernelText::trimmed(buffer) == "suspended";
}
