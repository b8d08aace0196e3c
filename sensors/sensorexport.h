#ifndef CORVANE_SENSOREXPORT_H
#define CORVANE_SENSOREXPORT_H

#include "sensoritem.h"

#include <QDateTime>
#include <QString>

// The text export of the sensor list: the text and its file. The window
// asks for the file name with the caption, proposed name and filter below.
class SensorExport
{
public:
    // Four lines and two empty lines per item; an empty list gives "". An
    // item without a value says so in place of its value.
    static QString text(const QList<SensorItem> &items);

    // The file name proposed in the save dialog at the given local time.
    static QString proposedFileName(const QDateTime &now);
    static QString caption();
    static QString filter();

    // Writes text in the locale's encoding, replacing an existing file only
    // once the whole text is written. False with the reason on failure.
    static bool write(const QString &fileName, const QString &text, QString *errorString);
};

#endif
