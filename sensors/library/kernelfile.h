#ifndef CORVANE_KERNELFILE_H
#define CORVANE_KERNELFILE_H

// A kernel file kept open and re-read from offset 0: /proc and /sys
// regenerate the text on every read at the start, so one pread per update
// replaces open + read + close. Also the few folder and file look-ups that
// finding the sources needs.

#include <string>
#include <vector>

class KernelFile
{
public:
    KernelFile() = default;
    explicit KernelFile(const std::string &path);
    KernelFile(KernelFile &&other) noexcept;
    KernelFile &operator=(KernelFile &&other) noexcept;
    KernelFile(const KernelFile &) = delete;
    KernelFile &operator=(const KernelFile &) = delete;
    ~KernelFile();

    bool isOpen() const { return m_fd >= 0; }

    // A /proc table, read to its end, into buffer (which keeps its capacity
    // between calls). False when unreadable or larger than any real table.
    bool readTable(std::string &buffer) const;
    // A sysfs attribute: one page at most, else false.
    bool readAttribute(std::string &buffer) const;

    // The attribute at path with blanks and line feeds trimmed; empty when
    // unreadable.
    static std::string readText(const std::string &path);
    static bool exists(const std::string &path);
    // Entries of folder named prefix followed by a number, ordered by that
    // number (hwmon2 before hwmon10).
    static std::vector<std::string> numberedEntries(const std::string &folder,
                                                    const std::string &prefix);
    // The names in folder (without "." and ".."), at most limit of them.
    static std::vector<std::string> entries(const std::string &folder, std::size_t limit);
    // The path with every link resolved; empty when it does not exist.
    static std::string realPath(const std::string &path);

private:
    bool read(std::string &buffer, std::size_t limit, bool once) const;

    int m_fd = -1;
};

#endif
