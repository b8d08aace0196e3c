/*
 * Writes files whole through QSaveFile. Each writer checks the target with mayReplace() and writes
 * to a temporary file; finish() then flushes and syncs, and commits only after both succeed,
 * cancelling on any failure so that the old file stays. copy() streams a checked source the same
 * way. create() makes a new file with NewOnly and removes it again when it cannot be finished.
 * Reasons go to an optional out-parameter through setReason(), and failures of the final steps are
 * also logged under lcSettings.
 */
#include "wholefile.h"
#include "settingslogging.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

void setReason(QString *reason, const QString &text)
{
    // Callers pass null when they do not want the reason.
    if (reason)
        *reason = text;
}

// Why writing to file failed. A short write (the disk filled up) leaves Qt
// without a system error to name, so errno, cleared before the attempt, is
// asked first.
QString writeFailure(const QFileDevice &file)
{
    // Meaningful only because each caller sets errno to 0 just before the write or flush it
    // reports on.
    if (errno != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // With no errno and no Qt error text, a write that fell short is reported as a possibly full
    // disk.
    if (file.error() == QFileDevice::WriteError || file.errorString().isEmpty())
        return QCoreApplication::translate("WholeFile", "Not everything could be written: the disk may be full");
    return file.errorString();
}

// fsync on a file system that cannot sync (some FUSE mounts) is no failure
// of the write itself; a full disk or an I/O error is.
bool syncToDisk(QFileDevice &file, QString *reason)
{
    // EINVAL and EROFS mean the file system cannot sync, so the data already written is accepted
    // as is.
    if (::fsync(file.handle()) == 0 || errno == EINVAL || errno == EROFS)
        return true;
    setReason(reason, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// The last step of write() and copy(): everything written so far must have
// reached the disk before the temporary file may take the target's name.
bool finish(QSaveFile &file, const QString &path, QString *reason)
{
    // Cleared so that writeFailure() names only an error raised by this flush.
    errno = 0;
    // A write error left by an earlier write() call fails here too, before anything is synced.
    bool written = file.error() == QFileDevice::NoError && file.flush();
    if (!written)
        setReason(reason, writeFailure(file));
    else
        written = syncToDisk(file, reason);
    if (!written) {
        qCWarning(lcSettings) << "cannot write" << path << (reason ? *reason : QString());
        // Discards the temporary file, leaving the target untouched.
        file.cancelWriting();
        return false;
    }
    // Renames the temporary file over the target; by this point its data is already on disk.
    if (!file.commit()) {
        setReason(reason, file.errorString());
        qCWarning(lcSettings) << "cannot replace" << path << file.errorString();
        return false;
    }
    return true;
}

} // namespace

namespace WholeFile {

bool isRegularFile(const QString &path)
{
    // QFileInfo follows links, and isFile() holds for regular files only.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool mayReplace(const QString &path, QString *reason)
{
    if (path.isEmpty()) {
        setReason(reason, QCoreApplication::translate("WholeFile", "No file name"));
        return false;
    }
    const QFileInfo info(path);
    // isSymLink() looks at the link itself while exists() follows it, so a true/false pair means
    // the link points nowhere.
    if (info.isSymLink() && !info.exists()) {
        // A dangling link: writing would create its target wherever it points.
        setReason(reason, QCoreApplication::translate("WholeFile", "A link to a missing file"));
        return false;
    }
    if (info.exists() && !info.isFile()) {
        setReason(reason, info.isDir() ? QCoreApplication::translate("WholeFile", "A folder has this name")
                                       : QCoreApplication::translate("WholeFile", "Not a regular file"));
        return false;
    }
    return true;
}

bool canRead(const QString &path, QString *reason)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        setReason(reason, QCoreApplication::translate("WholeFile", "No such file"));
        return false;
    }
    if (!info.isFile()) {
        setReason(reason, info.isDir() ? QCoreApplication::translate("WholeFile", "A folder, not a file")
                                       : QCoreApplication::translate("WholeFile", "Not a regular file"));
        return false;
    }
    QFile file(path);
    // Opening shows that the permissions allow reading, which the checks above do not.
    if (!file.open(QIODevice::ReadOnly)) {
        setReason(reason, file.errorString());
        return false;
    }
    return true;
}

bool write(const QString &path, const QByteArray &bytes, QString *reason)
{
    if (!mayReplace(path, reason))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setReason(reason, file.errorString());
        return false;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        setReason(reason, writeFailure(file));
        file.cancelWriting();
        return false;
    }
    return finish(file, path, reason);
}

bool copy(const QString &source, const QString &target, QString *reason)
{
    if (!mayReplace(target, reason))
        return false;
    if (!canRead(source, reason))
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        setReason(reason, in.errorString());
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        setReason(reason, out.errorString());
        return false;
    }
    // Read in 64 KiB blocks, so a large source never sits whole in memory.
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(block.data(), block.size());
        // -1 is a read error; 0 below marks the end of the file.
        if (got < 0) {
            setReason(reason, in.errorString());
            out.cancelWriting();
            return false;
        }
        if (got == 0)
            break;
        errno = 0;
        if (out.write(block.constData(), got) != got) {
            setReason(reason, writeFailure(out));
            out.cancelWriting();
            return false;
        }
    }
    return finish(out, target, reason);
}

Creation create(const QString &path, const QByteArray &bytes, QString *reason)
{
    QFile file(path);
    // NewOnly fails wherever anything already stands, which makes the check and the creation one
    // step.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QFileInfo info(path);
        // A dangling link does not exist but is a symlink, so it counts as Taken too; any other
        // failure to open is a real error.
        if (info.exists() || info.isSymLink())
            return Creation::Taken;
        setReason(reason, file.errorString());
        return Creation::Failed;
    }
    errno = 0;
    bool written = file.write(bytes) == bytes.size() && file.flush();
    if (!written)
        setReason(reason, writeFailure(file));
    else
        written = syncToDisk(file, reason);
    if (written) {
        // close() can still fail, so the error is checked after it.
        file.close();
        written = file.error() == QFileDevice::NoError;
        if (!written)
            setReason(reason, file.errorString());
    }
    if (written)
        return Creation::Written;
    qCWarning(lcSettings) << "cannot write" << path << (reason ? *reason : QString());
    file.close();
    // Removed so that no partial file is left behind, where a later create() would report Taken.
    QFile::remove(path);
    return Creation::Failed;
}

} // namespace WholeFile
