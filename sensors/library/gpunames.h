#pragma once

// Display names of graphics adapters from their PCI ids, shared by the
// program's GPU list and the sensor library so that both name a card alike.
// Plain C++: the sensor library links nothing but the C++ runtime.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace GpuNames {

inline std::string vendorShortName(unsigned vendor)
{
    switch (vendor) {
    case 0x1002: return "AMD";
    case 0x10de: return "NVIDIA";
    case 0x8086: return "Intel";
    case 0x1af4: return "Virtio";
    case 0x1234: return "QEMU";
    case 0x15ad: return "VMware";
    case 0x1a03: return "ASPEED";
    case 0x5143: return "Qualcomm";
    default: return std::string();
    }
}

inline bool parseHexLine(const std::string &line, std::size_t at, unsigned *id, std::string *name)
{
    if (line.size() < at + 6)
        return false;
    char *end = nullptr;
    const std::string digits = line.substr(at, 4);
    const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
    if (end != digits.c_str() + 4)
        return false;
    *id = unsigned(value);
    std::size_t start = at + 4;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    *name = line.substr(start);
    return true;
}

// The vendor's and the device's names from the PCI id list, when one is
// installed under root.
inline bool lookupPciIds(const std::string &root, unsigned vendor, unsigned device,
                         std::string *vendorName, std::string *deviceName)
{
    for (const char *file : {"usr/share/misc/pci.ids", "usr/share/hwdata/pci.ids"}) {
        std::ifstream in(root + file);
        if (!in)
            continue;
        std::string line;
        bool inVendor = false;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            unsigned id = 0;
            std::string name;
            if (line[0] != '\t') {
                if (inVendor)
                    return true; // vendor known, device not listed
                if (parseHexLine(line, 0, &id, &name) && id == vendor) {
                    inVendor = true;
                    *vendorName = name;
                }
            } else if (inVendor && line.size() > 1 && line[1] != '\t') {
                if (parseHexLine(line, 1, &id, &name) && id == device) {
                    *deviceName = name;
                    return true;
                }
            }
        }
        if (inVendor)
            return true;
    }
    return false;
}

// E.g. "AMD Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]", or "AMD GPU 73bf"
// without an id list. root ends in "/".
inline std::string displayName(const std::string &root, unsigned vendor, unsigned device)
{
    std::string vendorName;
    std::string deviceName;
    lookupPciIds(root, vendor, device, &vendorName, &deviceName);
    std::string shortVendor = vendorShortName(vendor);
    if (shortVendor.empty())
        shortVendor = vendorName;
    if (shortVendor.empty()) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04x", vendor);
        shortVendor = buffer;
    }
    if (!deviceName.empty())
        return shortVendor + " " + deviceName;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, " GPU %04x", device);
    return shortVendor + buffer;
}

} // namespace GpuNames
