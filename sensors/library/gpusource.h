#pragma once

// One unit per DRM graphics card with the readings the card itself offers:
// load (amdgpu), memory in use and its share (amdgpu), the current clock
// (i915). A card that its runtime power management has suspended is not
// read; its hwmon chip waits with it.

#include "attributereadings.h"
#include "sensorsnapshot.h"

#include <memory>
#include <string>
#include <vector>

class SleepState;

class GpuSource
{
public:
    struct Card
    {
        std::string devicePath; // links resolved, to match hwmon chips
        int hardware;
        std::shared_ptr<SleepState> sleep;
    };

    GpuSource(const std::string &root, SensorSnapshot &snapshot);

    const std::vector<Card> &cards() const { return m_cards; }

    // Refreshes the cards' power states first: call before any reader that
    // waits on them.
    void update(SensorSnapshot &snapshot, double now);

private:
    std::vector<Card> m_cards;
    AttributeReadings m_readings;
    std::string m_buffer;
};
