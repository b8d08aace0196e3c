#include "sensorlibraryloader.h"

#include <QCoreApplication>
#include <QLibrary>

QString SensorLibraryLoader::defaultPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/config.dat");
}

SensorLibraryApi SensorLibraryLoader::load(const QString &path, QString *errorString)
{
    SensorLibraryApi api;
    // Destroying a QLibrary without unload() keeps the file mapped, so the
    // pointers handed out stay valid for the life of the process.
    QLibrary candidate(path);
    if (!candidate.load()) {
        if (errorString)
            *errorString = candidate.errorString();
        return api;
    }
    QFunctionPointer resolved[7] = {};
    for (int i = 0; i < 7; ++i) {
        resolved[i] = candidate.resolve(sensorLibraryEntries[i].name);
        if (!resolved[i]) {
            if (errorString)
                *errorString = QStringLiteral("%1 lacks %2")
                                   .arg(path, QLatin1String(sensorLibraryEntries[i].name));
            return api;
        }
    }
    api.libInitialize = reinterpret_cast<SensorLibraryApi::InitializeFn>(resolved[0]);
    api.libShutdown = reinterpret_cast<SensorLibraryApi::ShutdownFn>(resolved[1]);
    api.libHardwareCount = reinterpret_cast<SensorLibraryApi::HardwareCountFn>(resolved[2]);
    api.libUpdate = reinterpret_cast<SensorLibraryApi::UpdateFn>(resolved[3]);
    api.libSelectHardware = reinterpret_cast<SensorLibraryApi::SelectHardwareFn>(resolved[4]);
    api.libHardwareName = reinterpret_cast<SensorLibraryApi::HardwareNameFn>(resolved[5]);
    api.libReadSensor = reinterpret_cast<SensorLibraryApi::ReadSensorFn>(resolved[6]);
    return api;
}
