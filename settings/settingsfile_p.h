#ifndef CORVANE_SETTINGSFILE_P_H
#define CORVANE_SETTINGSFILE_P_H

#include <QSettings>

// QSettings reads an ini file's sections lazily and looks a key up only in
// the nearest section sorting before it. A hand-edited file can hold a
// section whose name extends another's ("[setting/x]" beside "[setting]"),
// and the key is then not found although the file holds it and the next
// write keeps it. Reading every section first gives what the file holds.
inline void readAllSections(QSettings &settings)
{
    settings.allKeys();
}

// Writes what was set and tells whether the file system took it. Its
// destruction would write silently. FormatError only says that reading
// skipped lines it could not parse (a hand-edited file): what was set has
// still been written.
inline bool writeOut(QSettings &settings)
{
    settings.sync();
    return settings.status() != QSettings::AccessError;
}

#endif
