#ifndef CORVANE_SENSORITEM_H
#define CORVANE_SENSORITEM_H

#include <QList>
#include <QMetaType>
#include <QString>

// One sensor reading as the program passes it around: a library reading,
// a built-in system entry, a resolution result (type 0 = nothing matched)
// or an item of the current theme's bound-sensor list.
struct SensorItem
{
    QString sensorName;     // the device or group, e.g. "System" or "Network: eth0"
    int classCode = 0;      // hardware class of the reading
    QString readingName;    // e.g. "Total CPU Usage"
    int readingCode = 0;    // code of the reading within its class
    int type = 0;           // sensor type code, index into sensorTypeNames
    int auxCode = 0;        // carried along, never tested
    double value = 0.0;     // current value in unit, kept at full width
    QString unit;
    quint8 globalID = 0;    // theme-bound items: element globalID + 1, else 0
    int valid = 0;          // theme-bound items: the fast-sensor key index, else 0
    // False while the library offers the reading without a value (a GPU
    // asleep since start-up, a counter only root may read, a device gone
    // since): value is then 0 and no reading, and no canonical key
    // resolves to the item.
    bool available = true;
};

Q_DECLARE_METATYPE(SensorItem)

#endif
