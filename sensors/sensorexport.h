#pragma once

#include "sensoritem.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QWidget;

// The text export of the sensor list.
class SensorExport
{
public:
    // Four lines and two empty lines per item; an empty list gives "".
    static QString text(const QList<SensorItem> &items);

    // The file name proposed in the save dialog at the given local time.
    static QString proposedFileName(const QDateTime &now);

    // Stands in for QFileDialog::getSaveFileName(parent, caption, dir, filter).
    using SaveFileNameHook = std::function<QString(QWidget *parent, const QString &caption,
                                                   const QString &dir, const QString &filter)>;
    // Tests replace the dialog; an empty hook restores the real one.
    static void setSaveFileNameHook(SaveFileNameHook hook);

    enum class Result { Saved, Cancelled, WriteFailed };

    // Builds the text from allSensorItems, asks for a file name and writes
    // the text in the locale's encoding, replacing an existing file.
    static Result save(QWidget *parent, QString *errorString = nullptr);
};
