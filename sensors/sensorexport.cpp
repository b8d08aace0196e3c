#include "sensorexport.h"
#include "sensorslogging.h"

#include "sensorcatalogue.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QSaveFile>
#include <QTextStream>

namespace {

SensorExport::SaveFileNameHook &saveFileNameHook()
{
    static SensorExport::SaveFileNameHook hook;
    return hook;
}

QString askSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (saveFileNameHook())
        return saveFileNameHook()(parent, caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

} // namespace

QString SensorExport::text(const QList<SensorItem> &items)
{
    QString out;
    for (const SensorItem &item : items) {
        out += QString::asprintf("type: %03d\n", item.type);
        out += QString::asprintf("id:   %03d  ", item.classCode) + item.sensorName + QLatin1Char('\n');
        out += QString::asprintf("id:   %03d  ", item.readingCode) + item.readingName
            + QLatin1Char('\n');
        out += QStringLiteral("value:     ") + QString::asprintf("%g", item.value) + item.unit
            + QStringLiteral("\n\n\n");
    }
    return out;
}

QString SensorExport::proposedFileName(const QDateTime &now)
{
    return QStringLiteral("./viVuzaDave") + now.toString(QStringLiteral(" yyyy-MM-dd hh-mm"));
}

void SensorExport::setSaveFileNameHook(SaveFileNameHook hook)
{
    saveFileNameHook() = std::move(hook);
}

SensorExport::Result SensorExport::save(QWidget *parent, QString *errorString)
{
    const QString content = text(allSensorItems);
    const QString fileName =
        askSaveFileName(parent, QCoreApplication::translate("SensorExport", "save info"),
                        proposedFileName(QDateTime::currentDateTime()),
                        QCoreApplication::translate("SensorExport", "info(*.txt)"));
    if (fileName.isEmpty())
        return Result::Cancelled;

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorString)
            *errorString = file.errorString();
        qCWarning(lcSensors) << "cannot write" << fileName << file.errorString();
        return Result::WriteFailed;
    }
    QTextStream out(&file);
    out.setGenerateByteOrderMark(false);
    out << content;
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        if (errorString)
            *errorString = file.errorString();
        qCWarning(lcSensors) << "cannot write" << fileName << file.errorString();
        return Result::WriteFailed;
    }
    return Result::Saved;
}
