/*
 * Reads one numeric field of the process's own /proc status file, and returns -1 when the file
 * cannot be opened or the field is missing or not a number.
 */
#ifndef CORVANE_PROCESSSTATUS_H
#define CORVANE_PROCESSSTATUS_H

#include <QByteArray>
#include <QFile>
#include <QList>

// A /proc/self/status field in KiB, e.g. "VmRSS"; -1 when it cannot be read.
inline long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(prefix)) {
            bool ok = false;
            // Only the first word after the colon counts, so "VmRSS:   1234 kB" gives 1234.
            const long kib = line.mid(prefix.size()).trimmed().split(' ').first().toLong(&ok);
            return ok ? kib : -1;
        }
    }
    return -1;
}

#endif
