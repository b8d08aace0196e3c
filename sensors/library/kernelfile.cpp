#include "kernelfile.h"

#include "kerneltext.h"
#include "openfilebudget.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A sysfs attribute is at most one page; /proc/stat of the largest machines
// stays well below the table limit.
constexpr std::size_t attributeLimit = 4096;
constexpr std::size_t tableLimit = std::size_t(16) << 20;

} // namespace

namespace {

// Never waits for a writer: a fifo in a fake or damaged tree reads as
// nothing instead of stopping the program.
int openForReading(const std::string &path)
{
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

} // namespace

KernelFile::KernelFile(const std::string &path)
    : m_fd(openForReading(path))
{
    if (m_fd < 0)
        return;
    m_keepsOpen = true;
    m_path = path;
}

KernelFile::KernelFile(const std::string &path, OpenFileBudget &budget)
    : m_fd(openForReading(path))
{
    if (m_fd < 0)
        return;
    m_path = path;
    // The place stays taken while the file lives, also while its descriptor
    // is dropped, so that a file read again is kept open again.
    if (budget.take()) {
        m_budget = &budget;
        m_keepsOpen = true;
        return;
    }
    ::close(m_fd);
    m_fd = -1;
}

KernelFile::KernelFile(KernelFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_keepsOpen(std::exchange(other.m_keepsOpen, false))
    , m_budget(std::exchange(other.m_budget, nullptr))
    , m_path(std::move(other.m_path))
{
    other.m_path.clear();
}

KernelFile &KernelFile::operator=(KernelFile &&other) noexcept
{
    std::swap(m_fd, other.m_fd);
    std::swap(m_keepsOpen, other.m_keepsOpen);
    std::swap(m_budget, other.m_budget);
    std::swap(m_path, other.m_path);
    return *this;
}

KernelFile::~KernelFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_budget)
        m_budget->giveBack();
}

bool KernelFile::readTable(std::string &buffer)
{
    return read(buffer, tableLimit, false);
}

bool KernelFile::readAttribute(std::string &buffer)
{
    // One read: a second one at an offset makes sysfs ask the driver again.
    return read(buffer, attributeLimit, true);
}

bool KernelFile::read(std::string &buffer, std::size_t limit, bool once)
{
    buffer.clear();
    if (opensByPath())
        m_fd = openForReading(m_path);
    if (m_fd < 0)
        return false;
    // Nothing at all is no reading either: some drivers leave the attribute
    // of a removed device open and readable, empty, where sysfs would answer
    // ENODEV. Dropped like a broken descriptor, the path is opened afresh
    // next time.
    const bool complete = readFrom(m_fd, buffer, limit, once) && !buffer.empty();
    if (!complete || !m_keepsOpen) {
        ::close(m_fd);
        m_fd = -1;
    }
    return complete;
}

bool KernelFile::readFrom(int fd, std::string &buffer, std::size_t limit, bool once)
{
    // One byte beyond the limit tells a text that fits from one that does not.
    buffer.resize(once ? limit + 1
                       : std::min(std::max(buffer.capacity(), std::size_t(4096)), limit + 1));
    std::size_t used = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, &buffer[used], buffer.size() - used, off_t(used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            buffer.clear();
            return false;
        }
        used += std::size_t(got);
        if (used > limit) {
            buffer.clear();
            return false;
        }
        if (got == 0 || once)
            break;
        if (used == buffer.size())
            buffer.resize(std::min(buffer.size() * 2, limit + 1));
    }
    buffer.resize(used);
    return true;
}

std::string KernelFile::readText(const std::string &path)
{
    std::string text;
    KernelFile(path).readAttribute(text);
    return std::string(KernelText::trimmed(text));
}

bool KernelFile::exists(const std::string &path)
{
    return ::access(path.c_str(), R_OK) == 0;
}

std::vector<std::string> KernelFile::numberedEntries(const std::string &folder,
                                                     const std::string &prefix)
{
    std::vector<std::pair<std::int64_t, std::string>> found;
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            std::int64_t number = 0;
            if (KernelText::startsWith(name, prefix)
                && KernelText::toInteger(name.substr(prefix.size()), 0, INT32_MAX, &number))
                found.emplace_back(number, std::string(name));
        }
        ::closedir(dir);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (auto &entry : found)
        names.push_back(std::move(entry.second));
    return names;
}

std::vector<std::string> KernelFile::entries(const std::string &folder, std::size_t limit)
{
    std::vector<std::string> names;
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (names.size() < limit) {
            const dirent *entry = ::readdir(dir);
            if (!entry)
                break;
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                names.emplace_back(name);
        }
        ::closedir(dir);
    }
    return names;
}

std::string KernelFile::realPath(const std::string &path)
{
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::string();
    std::string result = resolved;
    std::free(resolved);
    return result;
}
