/*
 * Finds the graphics cards of the DRM class under a root folder and gives each a display name.
 * scan walks the numbered card entries and reads each card's vendor and device ids from its device
 * folder, dropping any entry whose ids do not parse. It then resolves the device link, builds the
 * name and reads the amdgpu memory totals. displayName prefers a fixed table of short vendor
 * names, then the PCI id list, then the hex id. lookupPciIds reads the first id list that opens
 * under root and stops at the end of the vendor's block.
 */
#include "drmcards.h"

#include "kernelfile.h"
#include "kerneltext.h"

#include <cstdio>
#include <fstream>

namespace DrmCards {

namespace {

std::string vendorShortName(unsigned vendor)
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

// "10de  NVIDIA Corporation" (after `at` tabs) into id and name.
bool parseIdLine(const std::string &line, std::size_t at, unsigned *id, std::string *name)
{
    // Fewer than six characters from at cannot hold four hex digits, a gap and a name: at 0, "10de
    // NVIDIA" is 12 long and passes.
    if (line.size() < at + 6 || !KernelText::toHexId(std::string_view(line).substr(at, 4), 0xffff, id))
        return false;
    *name = std::string(KernelText::trimmed(std::string_view(line).substr(at + 4)));
    return true;
}

void lookupPciIds(const std::string &root, unsigned vendor, unsigned device,
                  std::string *vendorName, std::string *deviceName)
{
    // The first list that opens decides once the vendor is in it: the second file is then never
    // read, even when the device is missing from the first.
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
            // Vendor lines start in column zero, so a new one after the vendor's block ends the
            // search. Device lines carry one tab; the check for a second tab keeps deeper-indented
            // lines from matching as devices.
            if (line[0] != '\t') {
                if (inVendor)
                    return; // vendor known, device not listed
                if (parseIdLine(line, 0, &id, &name) && id == vendor) {
                    inVendor = true;
                    *vendorName = name;
                }
            } else if (inVendor && line.size() > 1 && line[1] != '\t'
                       && parseIdLine(line, 1, &id, &name) && id == device) {
                *deviceName = name;
                return;
            }
        }
        if (inVendor)
            return;
    }
}

std::uint64_t bytesIn(const std::string &path)
{
    std::uint64_t bytes = 0;
    // A missing or unparsable file counts as 0, which the header treats as a size the driver does
    // not give.
    return KernelText::toCounter(KernelFile::readText(path), &bytes) ? bytes : 0;
}

} // namespace

std::string displayName(const std::string &root, unsigned vendor, unsigned device)
{
    std::string vendorName;
    std::string deviceName;
    lookupPciIds(root, vendor, device, &vendorName, &deviceName);
    std::string shortVendor = vendorShortName(vendor);
    // The short table name beats the list's long one: 0x10de gives "NVIDIA" whatever the list
    // says. A vendor in neither falls back to hex, so vendor 0xabcd and device 0x1234 with no list
    // give "abcd GPU 1234".
    if (shortVendor.empty())
        shortVendor = vendorName;
    char buffer[32];
    if (shortVendor.empty()) {
        std::snprintf(buffer, sizeof buffer, "%04x", vendor);
        shortVendor = buffer;
    }
    if (!deviceName.empty())
        return shortVendor + " " + deviceName;
    std::snprintf(buffer, sizeof buffer, " GPU %04x", device);
    return shortVendor + buffer;
}

std::vector<DrmCard> scan(const std::string &root)
{
    std::vector<DrmCard> cards;
    const std::string drm = root + "sys/class/drm/";
    for (const std::string &name : KernelFile::numberedEntries(drm, "card")) {
        DrmCard card;
        card.name = name;
        card.deviceFolder = drm + name + "/device/";
        // Both ids must parse before the vendor is compared, so an entry without a vendor file is
        // dropped before the vendor check.
        if (!KernelText::toHexId(KernelFile::readText(card.deviceFolder + "vendor"), 0xffff, &card.vendor)
            || !KernelText::toHexId(KernelFile::readText(card.deviceFolder + "device"), 0xffff, &card.device)
            || card.vendor == 0x1414)
            continue;
        // Resolved through the card's own link, not taken from deviceFolder, so it equals what a
        // hwmon chip's device link resolves to.
        card.devicePath = KernelFile::realPath(drm + name + "/device");
        card.displayName = displayName(root, card.vendor, card.device);
        card.vramTotalBytes = bytesIn(card.deviceFolder + "mem_info_vram_total");
        card.gttTotalBytes = bytesIn(card.deviceFolder + "mem_info_gtt_total");
        cards.push_back(std::move(card));
    }
    return cards;
}

} // namespace DrmCards
