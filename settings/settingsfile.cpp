#include "settingsfile.h"
#include "inisnapshots.h"
#include "settingslogging.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a write waits for another writer of the same file. A write takes
// a few milliseconds; the window's thread, which writes the settings, also
// builds the device's frames and may not stop for longer than a moment.
constexpr int lockWaitMs = 50;
constexpr int lockRetryMs = 5;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A lock file no other user can read (made under a strict umask by a program
// that did not open it up) would keep every other user from saving for good.
// Its folder takes files (the settings are replaced in it), so a readable
// one takes its place. Returns the new file's descriptor, or -1 with errno.
int replaceUnreadableLockFile(const QByteArray &name)
{
    QByteArray fresh = name + ".XXXXXX";
    const int fd = ::mkostemp(fresh.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fchmod(fd, 0644) != 0 || ::rename(fresh.constData(), name.constData()) != 0) {
        const int error = errno;
        ::unlink(fresh.constData());
        ::close(fd);
        errno = error;
        return -1;
    }
    qCWarning(lcSettings) << "replaced the lock file no one else could read:" << QFile::decodeName(name);
    return fd;
}

// The kernel's lock on a lock file beside the file written. The lock file
// stays in place; the lock goes with its holder however that ends, so a
// writer that died, of whichever user, never holds up another.
class WriteLock
{
public:
    WriteLock() = default;
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;
    ~WriteLock()
    {
        if (fd >= 0)
            ::close(fd); // and with it the lock
    }

    bool take(const QString &path, QString *reason)
    {
        if (!open(path, reason))
            return false;
        QDeadlineTimer deadline(lockWaitMs);
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK) {
                *reason = systemError(errno);
                return false;
            }
            if (deadline.hasExpired()) {
                *reason = QCoreApplication::translate("SettingsFile",
                                                      "Another program is saving it at this moment");
                return false;
            }
            QThread::msleep(lockRetryMs);
        }
        return true;
    }

private:
    bool open(const QString &path, QString *reason)
    {
        const QByteArray name = QFile::encodeName(path);
        // Never through a link, and never held up by a fifo in its place.
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        fd = ::open(name.constData(), O_RDWR | O_CREAT | flags, 0644);
        const int error = errno;
        // Another user's lock file, or one on a disk mounted read-only: the
        // lock needs no write access to it.
        if (fd < 0 && (error == EACCES || error == EROFS))
            fd = ::open(name.constData(), O_RDONLY | flags);
        if (fd < 0 && error == EACCES && errno == EACCES)
            fd = replaceUnreadableLockFile(name);
        const QString fileName = QFileInfo(path).fileName();
        if (fd < 0) {
            *reason = error == ELOOP
                ? QCoreApplication::translate("SettingsFile", "%1 is a link, not a lock file").arg(fileName)
                : systemError(error);
            return false;
        }
        struct stat info = {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            *reason = QCoreApplication::translate("SettingsFile", "%1 is not a lock file").arg(fileName);
            return false;
        }
        // Every user of the folder locks it, read-only where it is not theirs.
        if (info.st_uid == ::geteuid() && (info.st_mode & 0044) != 0044)
            ::fchmod(fd, (info.st_mode & 07777) | 0044);
        return true;
    }

    int fd = -1;
};

// A write's scratch folder beside the file: this prefix and six letters.
QString draftFolderPrefix(const QFileInfo &target)
{
    return QStringLiteral(".") + target.fileName() + QStringLiteral(".draft-");
}

// Draft folders that writes killed midway left beside the file. Called under
// the lock, when no writer has one: those of this user's go; another user's
// are not this program's to remove.
void removeStaleDrafts(const QFileInfo &target)
{
    const QString prefix = draftFolderPrefix(target);
    const QDir folder = target.absoluteDir();
    const QStringList names =
        folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!name.startsWith(prefix) || name.size() != prefix.size() + 6)
            continue;
        const QString path = folder.filePath(name);
        struct stat info = {};
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
            && info.st_uid == ::geteuid() && !QDir(path).removeRecursively())
            qCWarning(lcSettings) << "cannot remove the stale draft folder" << path;
    }
}

bool readAll(const QString &path, QByteArray &bytes, QString *reason = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings) << "cannot read" << path << file.errorString();
        if (reason)
            *reason = file.errorString();
        return false;
    }
    bytes = file.readAll();
    if (file.error() == QFileDevice::NoError)
        return true;
    if (reason)
        *reason = file.errorString();
    return false;
}

} // namespace

SettingsFile::SettingsFile(const QString &path)
    : m_path(path)
{
}

QVariantMap SettingsFile::group(const QString &name) const
{
    const QVariantMap keys = IniSnapshots::instance().keys(m_path);
    // "[setting/x]" beside "[setting]" holds keys of another group.
    const QString prefix = name + QLatin1Char('/');
    QVariantMap values;
    for (auto it = keys.lowerBound(prefix); it != keys.cend() && it.key().startsWith(prefix); ++it) {
        const QString key = it.key().mid(prefix.size());
        if (!key.contains(QLatin1Char('/')))
            values.insert(key, it.value());
    }
    return values;
}

QVariant SettingsFile::value(const QString &group, const QString &key) const
{
    return this->group(group).value(key);
}

// QSettings writes through QSaveFile, which commits an empty or shortened
// file when the disk fills up, and follows links to devices. So the change is
// made on a draft in a scratch folder beside the file, on the disk that must
// take the new file (a hidden folder, which the next write removes when a
// kill left it), shown to hold more than any draft of this content can
// take; the draft is read back under another name, and only when it holds
// what was set do its bytes replace the file, whole. The draft is not
// compared key by key with what QSettings meant: hand-edited keys (a trailing
// "/", stray bytes) do not always come back from a rewrite the same, and
// refusing every change for them would leave the user no way to save a
// setting.
//
// Two programs may share the file (two users of one program folder, a copy
// started past the single-instance guard). Each reads, changes and replaces
// it under a lock beside it, so that neither replaces the file with a copy
// read before the other's change. The lock lies beside the file that is
// replaced, a link's target: writers through other links share it, and its
// folder is the one that must take files.
bool SettingsFile::write(const QString &group,
                         std::initializer_list<QPair<QString, QVariant>> values,
                         QString *reason) const
{
    QVector<Change> changes;
    for (const auto &value : values)
        changes.append({group, value.first, value.second});
    return write(changes, reason);
}

bool SettingsFile::write(const QVector<Change> &changes, QString *reason) const
{
    QString why;
    const auto fail = [&](const char *step, const QString &detail) {
        qCWarning(lcSettings).noquote() << "cannot save" << QFileInfo(m_path).absoluteFilePath() << "-"
                                        << step << detail << why;
        if (reason)
            *reason = why;
        return false;
    };
    if (!WholeFile::mayReplace(m_path, &why))
        return fail("not a file to replace", QString());
    const QString canonical = QFileInfo(m_path).canonicalFilePath();
    const QFileInfo target(canonical.isEmpty() ? m_path : canonical);
    const QString lockPath = target.absoluteFilePath() + QStringLiteral(".lock");
    WriteLock lock;
    if (!lock.take(lockPath, &why))
        return fail("no lock:", lockPath);
    const QFileInfo before(m_path);
    QByteArray bytes;
    if (before.exists() && !readAll(m_path, bytes, &why))
        return fail("cannot read it", QString());

    removeStaleDrafts(target);
    const QTemporaryDir scratch(target.absoluteDir().filePath(draftFolderPrefix(target) + QStringLiteral("XXXXXX")));
    if (!scratch.isValid()) {
        why = scratch.errorString();
        return fail("no draft folder beside it", QString());
    }
    const QString draft = scratch.filePath(QStringLiteral("draft.ini"));
    const QString room = scratch.filePath(QStringLiteral("room"));
    const QString check = scratch.filePath(QStringLiteral("check.ini"));
    if (!WholeFile::write(draft, bytes, &why)
        || !WholeFile::write(room, QByteArray(largestDraft(bytes, changes), ' '), &why))
        return fail("no room for a draft in", scratch.path());
    QFile::remove(room);
    {
        QSettings settings(draft, QSettings::IniFormat);
        settings.allKeys();
        for (const Change &change : changes) {
            settings.beginGroup(change.group);
            settings.setValue(change.key, change.value);
            settings.endGroup();
        }
        settings.sync();
        // FormatError only says that reading skipped lines it could not
        // parse (a hand-edited file): what was set has still been written.
        if (settings.status() == QSettings::AccessError) {
            why = QCoreApplication::translate("SettingsFile", "The draft of the change could not be written");
            return fail("draft not written:", draft);
        }
    }
    // QSettings answers a second reader of the draft from its cache, so the
    // bytes are checked under another name.
    if (!readAll(draft, bytes, &why) || !WholeFile::write(check, bytes, &why))
        return fail("draft not read back in", scratch.path());
    QSettings written(check, QSettings::IniFormat);
    written.allKeys();
    for (const Change &change : changes) {
        written.beginGroup(change.group);
        const bool kept = written.value(change.key).toString() == change.value.toString();
        written.endGroup();
        if (!kept) {
            why = QCoreApplication::translate("SettingsFile", "The draft of the change did not keep %1/%2")
                      .arg(change.group, change.key);
            return fail("draft lost a key", QString());
        }
    }
    if (!WholeFile::write(m_path, bytes, &why))
        return fail("not replaced", QString());
    keepApartFrom(before);
    return true;
}

// QSettings writes each UTF-16 unit of a key or value as at most six bytes
// ("\xNNNN", "%UNNNN"); lines, brackets and separators add a few more.
int SettingsFile::largestDraft(const QByteArray &current, const QVector<Change> &changes)
{
    qint64 units = current.size();
    for (const Change &change : changes)
        units += change.group.size() + change.key.size() + change.value.toString().size() + 8;
    return int(qMin<qint64>(units * 8 + 4096, std::numeric_limits<int>::max() / 2));
}

// QSettings also caches the file it read last and takes the cache while the
// file's size and modification time (in milliseconds) stay the same. A write
// of the same size within the same millisecond would then go unseen by the
// next reader, so the new file is always dated after the one it replaced.
void SettingsFile::keepApartFrom(const QFileInfo &before) const
{
    if (!before.exists())
        return;
    const QDateTime previous = before.lastModified();
    if (QFileInfo(m_path).lastModified() > previous)
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(previous.addMSecs(1), QFileDevice::FileModificationTime))
        qCWarning(lcSettings) << "cannot date" << m_path << file.errorString();
}
