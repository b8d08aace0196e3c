#ifndef CORVANE_DISKINFO_H
#define CORVANE_DISKINFO_H

#include <QByteArray>
#include <QList>
#include <QStringList>

// Disk totals over every mounted block device, each counted once:
// total GiB, used GiB, free GiB, load in percent.
QList<quint64> getDiskInfo();

// The mount points, decoded, of the disks the user fills, from a mount table
// as /proc/self/mounts gives it: a block device ("/dev/...") mounted
// writable, of no pseudo or image file system, first place of each device.
// Only these are asked for their sizes: asking a network mount whose server
// is gone would hold the caller until the server answers.
QStringList diskMountPoints(const QByteArray &mountTable);

// The arithmetic behind getDiskInfo: whole GiB (truncated), used = total -
// free (never below 0), load = used * 100 / total (0 for an empty total).
QList<quint64> diskTotals(quint64 totalBytes, quint64 availableBytes);

#endif
