#ifndef CORVANE_DEVICEIDENTITY_H
#define CORVANE_DEVICEIDENTITY_H

// Which device a sysfs folder held when its readings were found: where its
// device link led and what its naming files said (a hwmon chip's name, a
// drive's model, a card's PCI ids). The kernel hands hwmon and card numbers
// out again: a chip that takes a gone chip's number, or a card another
// card's, is another device, and a file opened by path there must not be
// read under the old one's name. A descriptor kept open needs no such check:
// it stays with its file, whose reads fail once its device is gone.

#include <string>
#include <vector>

class DeviceIdentity
{
public:
    // folder ends in "/"; files are relative to it.
    DeviceIdentity(std::string folder, std::vector<std::string> files);

    // Whether the folder holds the device it held at the start. Looked at
    // once until expire(), which each update calls first.
    bool isPresent();
    void expire() { m_checked = false; }

private:
    std::string signature() const;

    const std::string m_folder;
    const std::vector<std::string> m_files;
    const std::string m_signature;
    bool m_checked = false;
    bool m_present = false;
};

#endif
