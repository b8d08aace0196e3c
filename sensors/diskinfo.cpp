#include "diskinfo.h"

#include <QSet>
#include <QStorageInfo>

QList<quint64> diskTotals(quint64 totalBytes, quint64 availableBytes)
{
    const quint64 total = totalBytes >> 30;
    const quint64 free = availableBytes >> 30;
    const quint64 used = total > free ? total - free : 0;
    const quint64 load = total == 0 ? 0 : used * 100 / total;
    return {total, used, free, load};
}

QList<quint64> getDiskInfo()
{
    // A device mounted at several places (bind mounts, btrfs subvolumes)
    // counts once; read-only images (snaps, live media) and file systems
    // without a block device are no disks the user fills.
    static const QSet<QByteArray> pseudoTypes = {
        "tmpfs", "devtmpfs", "ramfs", "squashfs", "overlay", "proc", "sysfs", "fuse.portal",
    };
    QSet<QByteArray> seen;
    quint64 total = 0;
    quint64 available = 0;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (!volume.isValid() || !volume.isReady() || volume.isReadOnly())
            continue;
        if (!volume.device().startsWith("/dev/") || pseudoTypes.contains(volume.fileSystemType()))
            continue;
        if (seen.contains(volume.device()))
            continue;
        seen.insert(volume.device());
        total += quint64(qMax<qint64>(0, volume.bytesTotal()));
        available += quint64(qMax<qint64>(0, volume.bytesAvailable()));
    }
    return diskTotals(total, available);
}
