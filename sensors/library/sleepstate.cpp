#include "sleepstate.h"

#include "kerneltext.h"

SleepState::SleepState(const std::string &deviceFolder, OpenFileBudget &budget)
    : m_status(deviceFolder + "power/runtime_status", budget)
{
}

void SleepState::refresh(std::string &buffer)
{
    m_suspended = m_status.readAttribute(buffer) && KernelText::trimmed(buffer) == "suspended";
}
