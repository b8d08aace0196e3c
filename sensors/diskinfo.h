#ifndef CORVANE_DISKINFO_H
#define CORVANE_DISKINFO_H

#include <QList>

// Disk totals over every mounted block device, each counted once:
// total GiB, used GiB, free GiB, load in percent.
QList<quint64> getDiskInfo();

// The arithmetic behind getDiskInfo: whole GiB (truncated), used = total -
// free (never below 0), load = used * 100 / total (0 for an empty total).
QList<quint64> diskTotals(quint64 totalBytes, quint64 availableBytes);

#endif
