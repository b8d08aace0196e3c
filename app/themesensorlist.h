#ifndef CORVANE_THEMESENSORLIST_H
#define CORVANE_THEMESENSORLIST_H

#include "sensoritem.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The sensors a theme shows: one item per number or progress bar of the theme
// document, in document order, carrying the element's globalID + 1 and its
// binding. A binding to a fast sensor takes the names of the reading the key
// resolves to; one that resolves to nothing is left out.
namespace ThemeSensorList {

QList<SensorItem> fromDocument(const QByteArray &xml);

// Reads and deciphers the theme file into *list. A missing or unreadable file
// returns false and leaves *list as it was; a file that is no theme document
// gives an empty list (so does one nested too deep to parse safely).
bool load(const QString &path, QList<SensorItem> *list);

}

#endif
