// One full sensor poll with the real config.dat on this machine: hardware
// count, update, hardware x 512 x 6 reads and the merge into the item list.
// Prints microseconds per poll; with --export also the sensor list export.

#include "sensorcatalogue.h"
#include "sensorexport.h"
#include "sensorhub.h"
#include "sensorlibraryloader.h"
#include "systemvolume.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool showExport = app.arguments().contains(QStringLiteral("--export"));

    QString error;
    const SensorLibraryApi api = SensorLibraryLoader::load(SensorLibraryLoader::defaultPath(), &error);
    if (!api.isComplete()) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(SensorLibraryLoader::defaultPath()),
                     qPrintable(error));
        return 1;
    }
    SystemVolume volume;
    volume.init();
    SensorHub hub(SystemSensorSources::forThisMachine(&volume));
    if (!hub.loadSensorLibrary(api)) {
        std::fprintf(stderr, "sensor library initialisation failed\n");
        return 1;
    }

    // Let the rates settle, as the program's first polls would.
    for (int i = 0; i < 3; ++i) {
        QThread::msleep(200);
        hub.poll();
    }
    hub.refreshCpuClockSensors();
    hub.refreshVolumeSensor();

    if (showExport) {
        QTextStream out(stdout);
        out << SensorExport::text(allSensorItems);
        out.flush();
    }

    const int polls = 500;
    std::vector<double> pollMicros;
    std::vector<double> updateMicros;
    QElapsedTimer timer;
    for (int i = 0; i < polls; ++i) {
        timer.start();
        hub.poll();
        pollMicros.push_back(timer.nsecsElapsed() / 1000.0);
        timer.start();
        api.libUpdate();
        updateMicros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    const int hardwareCount = api.libHardwareCount();
    hub.shutdown();

    double sum = 0;
    for (const double value : pollMicros)
        sum += value;
    std::printf("sensor poll: %d hardware units, %d listed items, %d polls\n",
                hardwareCount, int(allSensorItems.size()),
                polls);
    std::printf("  one poll:   median %.1f us, mean %.1f us, min %.1f us\n", median(pollMicros),
                sum / polls, *std::min_element(pollMicros.begin(), pollMicros.end()));
    std::printf("  of which the library update alone: median %.1f us\n", median(updateMicros));
    std::printf("  at five polls a second: %.3f %% of one core\n", median(pollMicros) * 5 / 1e4);
    return 0;
}
