#ifndef CORVANE_DRMCARDS_H
#define CORVANE_DRMCARDS_H

// The graphics cards of the kernel's DRM class (/sys/class/drm/cardN with
// PCI ids), shared by the program's GPU list and the sensor library so that
// both find and name the same cards. Plain C++: the sensor library links
// nothing but the C++ runtime.

#include <cstdint>
#include <string>
#include <vector>

struct DrmCard
{
    std::string name;           // "card0"
    std::string deviceFolder;   // its device folder under the root, ending in "/"
    std::string devicePath;     // the same with every link resolved
    unsigned vendor = 0;
    unsigned device = 0;
    std::string displayName;    // e.g. "AMD Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]"
    std::uint64_t vramTotalBytes = 0; // 0 where the driver does not say
    std::uint64_t gttTotalBytes = 0;
};

namespace DrmCards {

// The cards under root (which ends in "/"), in card order. Outputs
// (cardN-DP-1), cards without PCI ids (virtual frame buffers) and the
// software renderer of a Windows host (vendor 0x1414) are no cards.
std::vector<DrmCard> scan(const std::string &root);

// The vendor's and the device's names from the PCI id list under root,
// else "AMD GPU 73bf".
std::string displayName(const std::string &root, unsigned vendor, unsigned device);

} // namespace DrmCards

#endif
