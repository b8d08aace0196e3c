#include "sensorexport.h"
#include "sensorslogging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSaveFile>
#include <QTextStream>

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
    QSaveFile file(fileName);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QTextStream out(&file);
        out.setGenerateByteOrderMark(false);
        out << text;
        out.flush();
        written = out.status() == QTextStream::Ok && file.commit();
    }
    if (!written) {
        if (errorString)
            *errorString = file.errorString();
        qCWarning(lcSensors) << "cannot write" << fileName << file.errorString();
    }
    return written;
}
