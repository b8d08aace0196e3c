/*
 * Helpers for the compound manager tests: finding a sub-property by name, listing sub-property
 * names in order, and counting propertyDestroyed per property across every manager one counter
 * watches.
 */
#ifndef CORVANE_COMPOUNDTESTSUPPORT_H
#define CORVANE_COMPOUNDTESTSUPPORT_H

#include "qtabstractpropertymanager.h"
#include "qtproperty.h"

#include <QHash>
#include <QObject>
#include <QStringList>

// Small look-ups shared by the compound manager tests.
namespace CompoundTest {

// Scans subProperties() in order, so with duplicate names the first match wins; gives nullptr when
// no name matches.
inline QtProperty *subProperty(const QtProperty *parent, const QString &name)
{
    const QList<QtProperty *> subs = parent->subProperties();
    for (QtProperty *sub : subs) {
        if (sub->propertyName() == name)
            return sub;
    }
    return nullptr;
}

inline QStringList subPropertyNames(const QtProperty *parent)
{
    QStringList names;
    const QList<QtProperty *> subs = parent->subProperties();
    for (const QtProperty *sub : subs)
        names << sub->propertyName();
    return names;
}

// Counts how often each property of the watched sub-managers is destroyed.
class DestructionCounter : public QObject
{
public:
    // Several managers can be watched at once, and all of them add to the same counts.
    void watch(QtAbstractPropertyManager *manager)
    {
        connect(manager, &QtAbstractPropertyManager::propertyDestroyed, this,
                [this](QtProperty *property) { ++m_counts[property]; });
    }
    // Gives 0 for a property that was never destroyed, because QHash::value returns a default int.
    int count(const QtProperty *property) const { return m_counts.value(property); }
    int total() const
    {
        int sum = 0;
        for (int n : m_counts)
            sum += n;
        return sum;
    }

private:
    QHash<const QtProperty *, int> m_counts;
};

} // namespace CompoundTest

#endif
