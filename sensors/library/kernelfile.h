#ifndef CORVANE_KERNELFILE_H
#define CORVANE_KERNELFILE_H

// A kernel file kept open and re-read from offset 0: /proc and /sys
// regenerate the text on every read at the start, so one pread per update
// replaces open + read + close. A file that may stay open only while a
// budget lasts is opened for each read once it is spent. A descriptor that
// stops reading, or reads nothing, is dropped, and the path opened afresh by
// the next read: sysfs answers ENODEV (some drivers an empty text) for good
// once a file's device is removed, and a device that comes back does so
// under new files. Also the few folder and file look-ups that finding the
// sources needs.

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
    bool isReadable() const { return !m_path.empty(); }
    // The next read opens the path: whatever is there now is read, so a
    // caller that must not read another device's file checks first.
    bool opensByPath() const { return m_fd < 0 && !m_path.empty(); }
    const std::string &path() const { return m_path; }

    // A /proc table, read to its end, into buffer (which keeps its capacity
    // between calls). False when unreadable, empty or larger than any real
    // table.
    bool readTable(std::string &buffer);
    // A sysfs attribute: one page at most, else false; false when empty.
    bool readAttribute(std::string &buffer);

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
    bool read(std::string &buffer, std::size_t limit, bool once);
    static bool readFrom(int fd, std::string &buffer, std::size_t limit, bool once);

    int m_fd = -1;
    bool m_keepsOpen = false;           // m_fd stays open between reads
    OpenFileBudget *m_budget = nullptr; // set while the file counts against it
    std::string m_path;                 // set when the file could be opened
};

#endif
