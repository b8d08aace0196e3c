#ifndef CORVANE_WHOLEFILE_H
#define CORVANE_WHOLEFILE_H

#include <QByteArray>
#include <QString>

// Every file the program stores is written whole or not at all. The new bytes
// go to a temporary file beside the target, are flushed to the disk and
// checked, and only then take the target's name; a failure leaves the old
// file as it was and says why (QSaveFile::commit() alone renames even when
// the last flush of a small buffered write failed on a full disk, and leaves
// an empty file behind).
//
// Only regular files are read or replaced. A fifo, a device, a socket or a
// folder where a file is expected counts as unreadable and is never written
// through, directly or through a symbolic link: opening a fifo blocks until
// a writer comes, and replacing a link's target would replace a device node.
//
// The reasons returned are translated, one line, without the file's name:
// callers put the name in front ("Cannot write %1: %2").
namespace WholeFile {

// True when path names a regular file, directly or through links.
bool isRegularFile(const QString &path);

// True when path names nothing yet, or a regular file (directly or through
// links). Otherwise false with the reason in *reason.
bool mayReplace(const QString &path, QString *reason = nullptr);

// True when path is a regular file that could be opened for reading;
// otherwise false with the reason ("No such file", "Not a regular file", or
// the system's own).
bool canRead(const QString &path, QString *reason = nullptr);

// Replaces path with bytes, or leaves it untouched and returns false.
bool write(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

// Copies source, which must be a regular file, to target with the same
// guarantees as write(). An existing target is replaced.
bool copy(const QString &source, const QString &target, QString *reason = nullptr);

// Writes bytes as a new file at path, made only where nothing stands (not
// even a link), so that no file is ever replaced: Taken when something does.
// Flushed to the disk as write() does; a file that cannot be written whole
// is removed again (Failed, with the reason).
enum class Creation { Written, Taken, Failed };
Creation create(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

} // namespace WholeFile

#endif
