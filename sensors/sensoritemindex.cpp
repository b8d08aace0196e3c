#include "sensoritemindex.h"

uint qHash(const SensorItemIndex::Key &key, uint seed)
{
    return qHash(key.sensorName, seed) ^ qHash(key.readingName, seed * 31 + 7) ^ uint(key.type);
}

bool SensorItemIndex::isCurrent(const QList<SensorItem> &items) const
{
    // Items are stored apart from the list, so the first one's address
    // changes whenever the list is replaced.
    return items.size() == m_size && (items.isEmpty() || &items.first() == m_first);
}

void SensorItemIndex::rebuild(const QList<SensorItem> &items)
{
    m_positions.clear();
    m_positions.reserve(items.size());
    for (int i = 0; i < items.size(); ++i) {
        const SensorItem &item = items.at(i);
        const Key key{item.sensorName, item.readingName, item.type};
        if (!m_positions.contains(key))
            m_positions.insert(key, i);
    }
    m_size = items.size();
    m_first = items.isEmpty() ? nullptr : &items.first();
}

int SensorItemIndex::find(const QList<SensorItem> &items, const QString &sensorName,
                          const QString &readingName, int type)
{
    const Key key{sensorName, readingName, type};
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt == 1 || !isCurrent(items))
            rebuild(items);
        const int at = m_positions.value(key, -1);
        if (at < 0)
            return -1;
        const SensorItem &item = items.at(at);
        // An item changed in place: trust the index only where it still holds.
        if (item.type == type && item.sensorName == sensorName && item.readingName == readingName)
            return at;
    }
    return -1;
}
