#include "diskinfo.h"

#include <QFile>
#include <QSet>
#include <QStorageInfo>

namespace {

// A field of the mount table, with its blanks, tabs, newlines and
// backslashes given back (the kernel writes them as "\040" and the like).
QByteArray unescapedField(const QByteArray &field)
{
    QByteArray text;
    text.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool octal = true;
            for (char digit : digits)
                octal = octal && digit >= '0' && digit <= '7';
            if (octal) {
                text += char(digits.toInt(nullptr, 8));
                i += 3;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace

QList<quint64> diskTotals(quint64 totalBytes, quint64 availableBytes)
{
    const quint64 total = totalBytes >> 30;
    const quint64 free = availableBytes >> 30;
    const quint64 used = total > free ? total - free : 0;
    const quint64 load = total == 0 ? 0 : used * 100 / total;
    return {total, used, free, load};
}

QStringList diskMountPoints(const QByteArray &mountTable)
{
    // A device mounted at several places (bind mounts, btrfs subvolumes)
    // counts once; read-only images (snaps, live media) and file systems
    // without a block device are no disks the user fills.
    static const QSet<QByteArray> pseudoTypes = {
        "tmpfs", "devtmpfs", "ramfs", "squashfs", "overlay", "proc", "sysfs", "fuse.portal",
    };
    QSet<QByteArray> seen;
    QStringList mountPoints;
    const QList<QByteArray> lines = mountTable.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 4)
            continue;
        const QByteArray device = unescapedField(fields.at(0));
        const QList<QByteArray> options = fields.at(3).split(',');
        if (!device.startsWith("/dev/") || pseudoTypes.contains(fields.at(2))
            || options.contains("ro") || seen.contains(device))
            continue;
        seen.insert(device);
        mountPoints << QFile::decodeName(unescapedField(fields.at(1)));
    }
    return mountPoints;
}

QList<quint64> getDiskInfo()
{
    QFile table(QStringLiteral("/proc/self/mounts"));
    if (!table.open(QIODevice::ReadOnly))
        return diskTotals(0, 0);
    quint64 total = 0;
    quint64 available = 0;
    const QStringList mountPoints = diskMountPoints(table.readAll());
    for (const QString &mountPoint : mountPoints) {
        const QStorageInfo volume(mountPoint);
        if (!volume.isValid() || !volume.isReady() || volume.isReadOnly())
            continue;
        total += quint64(qMax<qint64>(0, volume.bytesTotal()));
        available += quint64(qMax<qint64>(0, volume.bytesAvailable()));
    }
    return diskTotals(total, available);
}
