#include "inisnapshots.h"
#include "settingslogging.h"

#include <QFile>
#include <QSettings>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int maxSnapshots = 64;

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

QVariantMap readKeys(QSettings &settings)
{
    QVariantMap keys;
    // allKeys() reads every section first: QSettings otherwise looks a key up
    // only in the nearest section sorting before it, and misses a key of
    // "[setting]" when a hand-edited "[setting/x]" stands beside it.
    const QStringList names = settings.allKeys();
    for (const QString &name : names)
        keys.insert(name, settings.value(name));
    return keys;
}

} // namespace

bool IniSnapshots::Version::operator==(const Version &other) const
{
    return device == other.device && inode == other.inode && size == other.size
           && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

IniSnapshots::Version IniSnapshots::versionOf(const struct stat &status)
{
    return {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
            nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

IniSnapshots &IniSnapshots::instance()
{
    static IniSnapshots snapshots;
    return snapshots;
}

QVariantMap IniSnapshots::keys(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    const bool found = !name.isEmpty() && ::stat(name.constData(), &status) == 0;
    const QMutexLocker locker(&mutex);
    if (!found) {
        forget(path);
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        forget(path, QStringLiteral("not a regular file, read as empty"));
        return {};
    }
    const auto known = snapshots.constFind(path);
    if (known != snapshots.cend() && known->version == versionOf(status))
        return known->keys;

    // What stands at the path may have changed since the stat: the version
    // kept is the one of the file read, and a fifo swapped in is not waited on.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        forget(path, fd < 0 ? qt_error_string(errno) : QStringLiteral("not a regular file, read as empty"));
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        forget(path, file.errorString());
        return {};
    }
    toldProblems.remove(path);
    if (snapshots.size() >= maxSnapshots)
        snapshots.clear();
    Snapshot &snapshot = snapshots[path];
    snapshot.version = versionOf(status);
    snapshot.keys = parse(bytes, path);
    return snapshot.keys;
}

// QSettings reads only files, and answers from its cache while a path's size
// and modification time (in milliseconds) stay the same. So the bytes are
// parsed from a file in memory, reached through /proc, whose modification
// time is a count of the parses: never one QSettings has cached for that
// path, whichever descriptor number the file gets.
QVariantMap IniSnapshots::parse(const QByteArray &bytes, const QString &path)
{
    if (bytes.isEmpty())
        return {};
    const int fd = ::memfd_create("corvane-ini", MFD_CLOEXEC);
    bool read = false;
    QVariantMap keys;
    if (fd >= 0) {
        qint64 written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
            if (n > 0)
                written += n;
            else if (errno != EINTR)
                break;
        }
        const timespec stamp{time_t(++parses), 0};
        const timespec times[2] = {stamp, stamp};
        if (written == bytes.size() && ::futimens(fd, times) == 0) {
            QSettings settings(QStringLiteral("/proc/self/fd/%1").arg(fd), QSettings::IniFormat);
            keys = readKeys(settings);
            read = settings.status() != QSettings::AccessError;
        }
        ::close(fd);
    }
    if (read)
        return keys;
    qCDebug(lcSettings) << "no file in memory to parse" << path << "from; read through its cache";
    QSettings settings(path, QSettings::IniFormat);
    return readKeys(settings);
}

void IniSnapshots::forget(const QString &path, const QString &problem)
{
    snapshots.remove(path);
    if (problem.isEmpty()) {
        toldProblems.remove(path);
        return;
    }
    // The connection check reads config.ini twice a second: a fifo or an
    // unreadable file there is told once, not at every read.
    auto told = toldProblems.find(path);
    if (told != toldProblems.end() && *told == problem)
        return;
    toldProblems.insert(path, problem);
    qCWarning(lcSettings) << "cannot read" << path << problem;
}
