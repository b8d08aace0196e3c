#ifndef CORVANE_SENSORLIBRARYLOADER_H
#define CORVANE_SENSORLIBRARYLOADER_H

#include "sensorlibraryapi.h"

#include <QString>

// Binds the sensor library file by the names of its seven entry points.
// The library is never unloaded: the pointers stay valid for the life of
// the process.
class SensorLibraryLoader
{
public:
    // config.dat beside the executable (dlopen does not search the working
    // directory, so the path is always absolute).
    static QString defaultPath();

    // An incomplete table when the file is missing, is not a regular file
    // (a fifo would block the loader for good), is cut short (the loader
    // would map pages past its end and crash the program on touching them)
    // or lacks an entry point; errorString then says why.
    static SensorLibraryApi load(const QString &path, QString *errorString = nullptr);
};

#endif
