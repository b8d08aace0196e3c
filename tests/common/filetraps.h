#ifndef CORVANE_FILETRAPS_H
#define CORVANE_FILETRAPS_H

// Files that are not what they seem, for the tests: a disk that fills up, a
// watchdog for reads that could block on a fifo, and a picture far larger
// than its file; and plain files written and read back.

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// While it lives, no file of this process may grow past bytes: a write
// beyond fails with EFBIG, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

// Ends the test process (SIGALRM) when the scope is not left within seconds,
// so a read that blocks on a fifo fails the test instead of hanging it.
class Watchdog
{
public:
    explicit Watchdog(unsigned seconds = 20) { alarm(seconds); }
    ~Watchdog() { alarm(0); }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;
};

inline bool makeFifo(const QString &path)
{
    return mkfifo(path.toLocal8Bit().constData(), 0600) == 0;
}

inline bool isFifo(const QString &path)
{
    struct stat info{};
    return lstat(path.toLocal8Bit().constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Writes bytes to path (in place, when it exists), making its folder first;
// false when that failed.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Replaces path with a new file holding bytes, as editors and the program's
// own writer do: the new file takes the name, so it has an inode of its own.
inline bool replaceFile(const QString &path, const QByteArray &bytes)
{
    const QString draft = path + QStringLiteral(".new");
    return writeFile(draft, bytes)
           && ::rename(QFile::encodeName(draft).constData(), QFile::encodeName(path).constData()) == 0;
}

// The bytes at path; "<missing>" when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The headers of a 24-bit BMP announcing width x height, without its pixels:
// decoding it would claim width x height x 4 bytes.
inline QByteArray oversizedPictureHeader(qint32 width, qint32 height)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(54) << quint32(0) << quint32(54);                   // file header
    out << quint32(40) << width << height << quint16(1) << quint16(24); // info header
    out << quint32(0) << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    return bytes;
}

#endif
