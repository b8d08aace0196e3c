/*
 * Turns a sensor list into plain text and writes it to a file, and supplies the save dialog's
 * caption, filter and proposed name. text formats each item's codes with three zero-padded digits,
 * so type 7 prints as "type: 007". write hands the whole UTF-8 text to WholeFile and, on failure,
 * logs the reason and passes it back.
 */
#include "sensorexport.h"
#include "wholefile.h"
#include "sensorslogging.h"

#include <QCoreApplication>
#include <QDebug>

QString SensorExport::text(const QList<SensorItem> &items)
{
    QString out;
    for (const SensorItem &item : items) {
        out += QString::asprintf("type: %03d\n", item.type);
        out += QString::asprintf("id:   %03d  ", item.classCode) + item.sensorName + QLatin1Char('\n');
        out += QString::asprintf("id:   %03d  ", item.readingCode) + item.readingName
            + QLatin1Char('\n');
        out += QStringLiteral("value:     ")
            + (item.available ? QString::asprintf("%g", item.value) + item.unit
                              : QCoreApplication::translate("SensorExport", "unavailable"))
            + QStringLiteral("\n\n\n");
    }
    return out;
}

QString SensorExport::proposedFileName(const QDateTime &now)
{
    // The local time is appended after a space, so 14:05 on the day gives the name plus "
    // yyyy-MM-dd 14-05".
    return QStringLiteral("./viVuzaDave") + now.toString(QStringLiteral(" yyyy-MM-dd hh-mm"));
}

QString SensorExport::caption()
{
    return QCoreApplication::translate("SensorExport", "save info");
}

QString SensorExport::filter()
{
    return QCoreApplication::translate("SensorExport", "info(*.txt)");
}

bool SensorExport::write(const QString &fileName, const QString &text, QString *errorString)
{
    QString reason;
    if (WholeFile::write(fileName, text.toUtf8(), &reason))
        return true;
    // The reason reaches the caller only when it passed a non-null errorString; it is logged in
    // either case.
    if (errorString)
        *errorString = reason;
    qCWarning(lcSensors) << "cannot write" << fileName << reason;
    return false;
}
