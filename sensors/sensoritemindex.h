#ifndef CORVANE_SENSORITEMINDEX_H
#define CORVANE_SENSORITEMINDEX_H

// Where a reading stands in the item list, by sensor name, reading name and
// type: the position of the first item with that key, as the merge rule
// asks, found in constant time instead of a scan of every item per reading.
// The index rebuilds itself when the list changed behind its back (items
// appended, or the list replaced).

#include "sensoritem.h"

#include <QHash>
#include <QList>
#include <QString>

class SensorItemIndex
{
public:
    // -1 when no item of items has this key.
    int find(const QList<SensorItem> &items, const QString &sensorName,
             const QString &readingName, int type);

private:
    struct Key
    {
        QString sensorName;
        QString readingName;
        int type;
        bool operator==(const Key &other) const
        {
            return type == other.type && sensorName == other.sensorName
                && readingName == other.readingName;
        }
    };
    friend uint qHash(const Key &key, uint seed);

    bool isCurrent(const QList<SensorItem> &items) const;
    void rebuild(const QList<SensorItem> &items);

    QHash<Key, int> m_positions;
    int m_size = -1;
    const SensorItem *m_first = nullptr;
};

#endif
