#ifndef CORVANE_FAKESENSORLIBRARY_H
#define CORVANE_FAKESENSORLIBRARY_H

// A scripted sensor library behind the seven entry points, for driving the
// polling code without loading a file.

#include "sensorlibraryapi.h"

#include <QSet>
#include <QString>
#include <QVector>

struct FakeReading
{
    int hardware;
    int type;
    int index;
    SensorReading record;
};

struct FakeSensorLibrary
{
    int initResult = 0;
    int initArgument = -1;
    int hardwareCount = 0;
    QVector<FakeReading> readings;

    int updates = 0;
    int shutdowns = 0;
    int nameCalls = 0;
    int reads = 0;
    int highestIndexAsked = -1;
    QSet<int> typesAsked;

    static FakeSensorLibrary &instance();
    static void reset();
    static SensorLibraryApi api();

    // A record of the given kind, texts as UTF-8.
    static SensorReading record(const QString &sensorName, const QString &readingName,
                                int classCode, int readingCode, int type, double value,
                                const QString &unit = QString());
    void add(int hardware, int index, const SensorReading &record);
};

#endif
