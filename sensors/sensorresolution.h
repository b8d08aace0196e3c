#ifndef CORVANE_SENSORRESOLUTION_H
#define CORVANE_SENSORRESOLUTION_H

// Turning canonical sensor keys into this machine's readings, the device
// name lists the user picks from, and the choice lists of an element's
// sensor binding. All of it reads allSensorItems and the selected names.

#include "sensoritem.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The first item of allSensorItems that the key's rule accepts; a default
// item (type 0) when none does or the key is unknown.
SensorItem findSensor(const QString &key);
// The same, with or without a value now: the reading a key stands for while
// its device is away. A default item when the key has never had a reading.
SensorItem findListedSensor(const QString &key);

// Fills the network, GPU and disk lists (first-seen order, no duplicates);
// the audio list is left untouched.
void getDeviceNameLists(QStringList *networks, QStringList *gpus, QStringList *disks,
                        QStringList *audio);
// The names of those lists none of whose readings has a value now: a device
// gone since start-up, or asleep since then.
QSet<QString> devicesWithoutValues();

// The type name ("Fan", "Frequency", "Usage", "Temperature", "Other") under
// which a canonical key's choice lists are built; empty for other keys.
QString sensorCategoryForKey(const QString &key);

// Resolves canonical key *key and fills the choice lists for its reading.
void sensorListsForKey(int *key, int *sensorIndex, int *typeIndex, int *readingIndex,
                       QString *unit, QStringList *sensorNames, QStringList *typeNames,
                       QStringList *readingNames, QStringList *units);

// Rebuilds the choice lists from allSensorItems and points the indexes at
// the given names; a name that is not found falls back to index 0 and an
// empty unit.
void buildSensorLists(const QString &typeName, const QString &sensorName,
                      const QString &readingName, int *sensorIndex, int *typeIndex,
                      int *readingIndex, QString *unit, QStringList *sensorNames,
                      QStringList *typeNames, QStringList *readingNames, QStringList *units);

// The same with the fast-sensor index the element property pages pass
// along; it is neither read nor changed.
void buildSensorLists(const QString &typeName, const QString &sensorName,
                      const QString &readingName, int *fastIndex, int *sensorIndex,
                      int *typeIndex, int *readingIndex, QString *unit,
                      QStringList *sensorNames, QStringList *typeNames,
                      QStringList *readingNames, QStringList *units);

#endif
