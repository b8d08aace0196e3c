#ifndef CORVANE_AUTORUN_H
#define CORVANE_AUTORUN_H

#include <QString>

// Starting the program when the user logs in.
class AutoRun
{
public:
    // Adds or removes the entry for the running executable. False when the
    // entry could not be written or removed.
    static bool setEnabled(bool on);

    // True only when the entry exists and starts this very executable; an
    // entry left by a copy of the program elsewhere counts as off.
    static bool isEnabled();

    // Where the entry lives.
    static QString entryPath();
};

#endif
