#ifndef SETTINGSFILE_P_H
#define SETTINGSFILE_P_H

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

#endif // SETTINGSFILE_P_H
