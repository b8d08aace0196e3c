#ifndef CORVANE_SENSORCATALOGUE_H
#define CORVANE_SENSORCATALOGUE_H

// The fixed vocabulary of the sensor subsystem and the program-wide sensor
// containers. The tables are filled before main() runs and never change;
// the containers start empty and are used from the GUI thread only.

#include "sensoritem.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The 21 canonical sensor keys, "none" first, "sound volume" last. The index
// is what number and progress-bar elements store as their sensor key.
extern const QStringList sensorItemNamesEn;
// Labels of the keys in the other interface languages. The Traditional
// Chinese, Korean and Japanese lists carry a 22nd label (air temperature)
// that has no English key and resolves to no reading.
extern const QStringList sensorItemNamesZhCn;
extern const QStringList sensorItemNamesZhTw;
extern const QStringList sensorItemNamesKo;
extern const QStringList sensorItemNamesJa;

// The nine English sensor type names, indexed by type code ("None" ...
// "Other"). One list under both names; the catalogue fills it itself, so it
// is usable without a main window.
extern QStringList sensorTypeNames;
extern QStringList &sensorTypeNamesEn;
// English type name -> Simplified Chinese type name. Not const: the
// property pages look names up with the inserting operator[].
extern QMap<QString, QString> sensorTypeNameMap;
extern const QStringList sensorTypeNamesZhTw;
extern const QStringList sensorTypeNamesKo;
extern const QStringList sensorTypeNamesJa;

// (sensor name part, reading name part) pairs whose readings are never
// listed; an empty reading part matches every reading name.
extern const QList<QPair<QString, QString>> sensorSkipList;

// Every listed reading, built-in entries first, in insertion order.
extern QList<SensorItem> allSensorItems;

// The devices the network, GPU, disk and audio keys refer to. An empty
// name matches every sensor name.
extern QString selectedNetworkName;
extern QString selectedGpuName;
extern QString selectedDiskName;
extern QString selectedAudioName;

// The type name of a type code, or an empty text for a code outside the
// nine known types (a library may hand us anything).
QString sensorTypeName(int type);

#endif
