#ifndef CORVANE_INISNAPSHOTS_H
#define CORVANE_INISNAPSHOTS_H

#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariantMap>

struct stat;

// The keys of ini files as they now stand on disk, each file parsed again only
// when it changed. A read costs one stat() while the file stays the same; a
// file counts as changed when its device, inode, size or modification or
// change time (in nanoseconds) differs, so a replacement (a new inode) is
// always seen, even one of the same size written within the same millisecond,
// which QSettings' own cache of a path takes for the file it read before.
//
// A file that is missing, unreadable, or not a regular file (a fifo, a
// device, a folder, or a link to one) reads as empty; a fifo is never opened.
// Thread-safe.
class IniSnapshots
{
public:
    static IniSnapshots &instance();

    // Every key of the file at path as "group/key", valued as QSettings reads
    // it.
    QVariantMap keys(const QString &path);

private:
    // What tells one state of a file from another.
    struct Version
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const Version &other) const;
    };
    struct Snapshot
    {
        Version version;
        QVariantMap keys;
    };

    IniSnapshots() = default;
    static Version versionOf(const struct stat &status);
    // Parses bytes as an ini file, never from QSettings' cache (path is read
    // itself only where no file in memory can be made).
    QVariantMap parse(const QByteArray &bytes, const QString &path);
    // Drops what was read of path; problem, when not empty, is logged once
    // until the file is read again.
    void forget(const QString &path, const QString &problem = QString());

    QMutex mutex;
    QHash<QString, Snapshot> snapshots;
    QHash<QString, QString> toldProblems;
    qint64 parses = 0;
};

#endif
