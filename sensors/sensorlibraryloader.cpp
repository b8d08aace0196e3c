#include "sensorlibraryloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads exactly size bytes at offset; false when the file ends before.
bool readAt(int fd, void *into, std::size_t size, off_t offset)
{
    auto *bytes = static_cast<char *>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= std::size_t(got);
        offset += got;
    }
    return true;
}

// Why a library of this machine's kind does not hold what its headers
// promise: the program headers, or a loadable segment's bytes, past the end.
QString cutShort(int fd, quint64 fileSize)
{
    ElfW(Ehdr) header;
    if (!readAt(fd, &header, sizeof header, 0)
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != (sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32))
        return QString(); // no library of ours: the loader says so itself
    const QString cut = QStringLiteral("the file is cut short");
    if (header.e_phentsize != sizeof(ElfW(Phdr)))
        return QStringLiteral("its program headers are damaged");
    const quint64 tableSize = quint64(header.e_phnum) * sizeof(ElfW(Phdr));
    if (header.e_phoff > fileSize || tableSize > fileSize - header.e_phoff)
        return cut;
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        if (!readAt(fd, &segment, sizeof segment, off_t(header.e_phoff + quint64(i) * sizeof segment)))
            return cut;
        if (segment.p_type != PT_LOAD)
            continue;
        if (segment.p_offset > fileSize || segment.p_filesz > fileSize - segment.p_offset)
            return cut;
    }
    return QString();
}

// Why the file at path must not be handed to the loader; empty when it may
// (a file that is missing, or no library at all, the loader refuses itself).
QString refusal(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const auto refused = [&path](const QString &reason) {
        return QStringLiteral("Cannot load library %1: %2").arg(path, reason);
    };
    // A device is never opened, and the file is opened without waiting, so
    // that a fifo put there after the look is found out rather than waited on.
    struct stat info{};
    if (::stat(name.constData(), &info) != 0)
        return QString();
    if (!S_ISREG(info.st_mode))
        return refused(QStringLiteral("not a regular file"));
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QString();
    QString reason;
    if (::fstat(fd, &info) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISREG(info.st_mode))
        reason = QStringLiteral("not a regular file");
    else
        reason = cutShort(fd, quint64(info.st_size));
    ::close(fd);
    return reason.isEmpty() ? reason : refused(reason);
}

} // namespace

QString SensorLibraryLoader::defaultPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/config.dat");
}

SensorLibraryApi SensorLibraryLoader::load(const QString &path, QString *errorString)
{
    SensorLibraryApi api;
    const QString refused = refusal(path);
    if (!refused.isEmpty()) {
        if (errorString)
            *errorString = refused;
        return api;
    }
    // Destroying a QLibrary without unload() keeps the file mapped, so the
    // pointers handed out stay valid for the life of the process.
    QLibrary candidate(path);
    if (!candidate.load()) {
        if (errorString)
            *errorString = candidate.errorString();
        return api;
    }
    QFunctionPointer resolved[7] = {};
    for (int i = 0; i < 7; ++i) {
        resolved[i] = candidate.resolve(sensorLibraryEntries[i].name);
        if (!resolved[i]) {
            if (errorString)
                *errorString = QStringLiteral("%1 lacks %2")
                                   .arg(path, QLatin1String(sensorLibraryEntries[i].name));
            return api;
        }
    }
    api.libInitialize = reinterpret_cast<SensorLibraryApi::InitializeFn>(resolved[0]);
    api.libShutdown = reinterpret_cast<SensorLibraryApi::ShutdownFn>(resolved[1]);
    api.libHardwareCount = reinterpret_cast<SensorLibraryApi::HardwareCountFn>(resolved[2]);
    api.libUpdate = reinterpret_cast<SensorLibraryApi::UpdateFn>(resolved[3]);
    api.libSelectHardware = reinterpret_cast<SensorLibraryApi::SelectHardwareFn>(resolved[4]);
    api.libHardwareName = reinterpret_cast<SensorLibraryApi::HardwareNameFn>(resolved[5]);
    api.libReadSensor = reinterpret_cast<SensorLibraryApi::ReadSensorFn>(resolved[6]);
    return api;
}
