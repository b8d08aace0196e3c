#ifndef CORVANE_KERNELFILE_H
#define CORVANE_KERNELFILE_H

// A kernel file kept open and re-read from offset 0: /proc and /sys
// regenerate the text on every read at the start, so one pread per update
// replaces open + read + close. A file that may stay open only while a
// budget lasts is opened for each read once it is spent. Also the few
// folder and file look-ups that finding the sources needs.

#include <string>
#include <vector>

class OpenFileBudget;

class KernelFile
{
public:
    KernelFile() = default;
    // Kept open: for the few files read on every update whatever the
    // machine holds, and for reads of the moment.
    explicit KernelFile(const std::string &path);
    // Kept open while budget allows, else opened for each read; budget must
    // outlive the file.
    KernelFile(const std::string &path, OpenFileBudget &budget);
    KernelFile(KernelFile &&other) noexcept;
    KernelFile &operator=(KernelFile &&other) noexcept;
    KernelFile(const KernelFile &) = delete;
    KernelFile &operator=(const KernelFile &) = delete;
    ~KernelFile();

    // The file could be opened when it was made (and may have been closed
    // again to be opened per read).
    bool isReadable() const { return m_fd >= 0 || !m_reopenPath.empty(); }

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
    static bool readFrom(int fd, std::string &buffer, std::size_t limit, bool once);

    int m_fd = -1;
    OpenFileBudget *m_budget = nullptr; // set while m_fd counts against it
    std::string m_reopenPath;           // set when opened per read
};

#endif
