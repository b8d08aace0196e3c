#ifndef CORVANE_GPUSOURCE_H
#define CORVANE_GPUSOURCE_H

// One unit per DRM graphics card with the readings the card itself offers:
// load (amdgpu), memory in use and its share (amdgpu), the actual clock
// (i915). A card that its runtime power management has suspended is not
// read; its hwmon chip and the management library wait with it. A card
// that ends up with no reading at all says so in a reading of its own.
// Files of a card read by path are read only while its card number still
// holds it (the same device link and PCI ids).

#include "attributereadings.h"
#include "sensorsnapshot.h"

#include <memory>
#include <string>
#include <vector>

class DeviceIdentity;
class SleepState;

class GpuSource
{
public:
    struct Card
    {
        std::string devicePath; // links resolved, to match hwmon chips
        std::string pciAddress; // "0000:01:00.0": the last part of devicePath
        unsigned vendor;
        int hardware;
        std::shared_ptr<SleepState> sleep;
        std::shared_ptr<DeviceIdentity> identity;
    };

    // budget must outlive this.
    GpuSource(const std::string &root, SensorSnapshot &snapshot, OpenFileBudget &budget);

    const std::vector<Card> &cards() const { return m_cards; }

    // Gives each card without a reading, once every source has added its
    // own, the one that says its driver offers none; it never has a value.
    void markCardsWithoutReadings(SensorSnapshot &snapshot) const;

    // Refreshes the cards' power states first: call before any reader that
    // waits on them.
    void update(SensorSnapshot &snapshot, double now);

private:
    std::vector<Card> m_cards;
    AttributeReadings m_readings;
    std::string m_buffer;
};

#endif
