#include "deviceidentity.h"

#include "kernelfile.h"

DeviceIdentity::DeviceIdentity(std::string folder, std::vector<std::string> files)
    : m_folder(std::move(folder))
    , m_files(std::move(files))
    , m_signature(signature())
{
}

bool DeviceIdentity::isPresent()
{
    if (!m_checked) {
        m_present = signature() == m_signature;
        m_checked = true;
    }
    return m_present;
}

std::string DeviceIdentity::signature() const
{
    // A folder that is gone reads as no link and empty texts, which no
    // folder found with a name has.
    std::string text = KernelFile::realPath(m_folder + "device");
    for (const std::string &file : m_files) {
        text += '\n';
        text += KernelFile::readText(m_folder + file);
    }
    return text;
}
