#ifndef CORVANE_THEMESENSORLIST_H
#define CORVANE_THEMESENSORLIST_H

#include "sensoritem.h"
#include "themefile.h"

#include <QDomDocument>
#include <QList>
#include <QString>

// The sensors a theme shows: one item per number or progress bar of the theme
// document that the display shows (not hidden by isHide, which the build
// leaves out), in document order, carrying the element's globalID + 1 and its
// binding. A binding to a fast sensor takes the names of the reading the key
// resolves to, or of the reading it stands for while that one has no value
// (its device away); a key that has no reading on this machine is left out.
namespace ThemeSensorList {

QList<SensorItem> fromDocument(const QDomDocument &document);

// Reads the theme file into *list. A file that cannot be used returns false,
// leaves *list as it was and says why in *error (when given).
bool load(const QString &path, QList<SensorItem> *list, ThemeFile::ReadError *error = nullptr);

}

#endif
