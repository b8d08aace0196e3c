#ifndef CORVANE_QTCOMPOUNDPROPERTYSTORE_P_H
#define CORVANE_QTCOMPOUNDPROPERTYSTORE_P_H

#include "qtabstractpropertymanager.h"
#include "qtproperty.h"
#include "qtpropertymanagerhelpers_p.h"

#include <QHash>
#include <QMap>
#include <QVector>

// The bookkeeping every compound manager shares: one record per property, one
// sub-property per component ("kind"), living in a simpler manager, with a map
// from each parent to its sub-property of a kind and one back to the parent.
//
// `Record` must have a `value` member: the compound value that a component edit
// changes and writes back through the manager's public setValue().
//
// While the manager writes a property's own value into its sub-properties it
// holds a SyncGuard for that property; edits that come back from those writes
// are not written back. So a sub-manager that bounds a component differently
// from the parent (a point at the smallest int, a pixel-sized font's point
// size) never makes the parent report a value it was not given.
template <class Record>
class QtCompoundPropertyStore
{
public:
    explicit QtCompoundPropertyStore(int kindCount)
        : m_forward(kindCount)
    {
    }

    class SyncGuard
    {
    public:
        SyncGuard(QtCompoundPropertyStore &store, const QtProperty *parent)
            : m_store(store), m_parent(parent)
        {
            ++m_store.m_syncing[m_parent];
        }
        ~SyncGuard()
        {
            if (--m_store.m_syncing[m_parent] == 0)
                m_store.m_syncing.remove(m_parent);
        }

    private:
        Q_DISABLE_COPY(SyncGuard)
        QtCompoundPropertyStore &m_store;
        const QtProperty *const m_parent;
    };

    bool contains(const QtProperty *property) const { return m_records.contains(property); }
    Record *record(const QtProperty *property) { return QtPropertyManagerHelpers::findRecord(m_records, property); }
    const Record *record(const QtProperty *property) const
    {
        return QtPropertyManagerHelpers::findRecord(m_records, property);
    }
    // A field of the property's record, or `fallback` for a property the
    // manager does not hold.
    template <class Owner, class Field, class Fallback>
    Field field(const QtProperty *property, Field Owner::*member, const Fallback &fallback) const
    {
        return QtPropertyManagerHelpers::fieldOr(m_records, property, member, fallback);
    }
    void insertRecord(const QtProperty *property, const Record &record)
    {
        m_records.insert(property, record);
    }

    // Makes a sub-property named `name` in `subManager` and lets `setup` give
    // it its initial settings before it is entered in the maps, so those
    // settings never flow back into the parent. Then it is appended under
    // `parent`. Call in component order: the sub-properties appear in it.
    template <class Setup>
    QtProperty *addSubProperty(QtProperty *parent, int kind, QtAbstractPropertyManager *subManager,
                               const QString &name, Setup setup)
    {
        QtProperty *sub = subManager->addProperty();
        if (!sub)
            return nullptr;
        sub->setPropertyName(name);
        setup(sub);
        m_forward[kind].insert(parent, sub);
        m_reverse.insert(sub, {parent, kind});
        parent->addSubProperty(sub);
        return sub;
    }
    QtProperty *addSubProperty(QtProperty *parent, int kind, QtAbstractPropertyManager *subManager,
                               const QString &name)
    {
        return addSubProperty(parent, kind, subManager, name, [](QtProperty *) {});
    }

    // Null when the parent has none of that kind, or it was deleted from outside.
    QtProperty *subProperty(const QtProperty *parent, int kind) const
    {
        return m_forward.at(kind).value(parent, nullptr);
    }

    // The parents that hold an existing sub-property of `kind`, in map order.
    QList<const QtProperty *> parentsWithSubProperty(int kind) const
    {
        QList<const QtProperty *> parents;
        for (auto it = m_forward.at(kind).cbegin(); it != m_forward.at(kind).cend(); ++it) {
            if (it.value())
                parents.append(it.key());
        }
        return parents;
    }

    // The parent of `sub` and, through `kind`, which component it is; null for
    // a property that is not one of our sub-properties.
    QtProperty *parentOf(const QtProperty *sub, int *kind = nullptr) const
    {
        const auto it = m_reverse.constFind(sub);
        if (it == m_reverse.constEnd())
            return nullptr;
        if (kind)
            *kind = it->kind;
        return it->parent;
    }

    // Deletes the parent's sub-properties in kind order and drops its record.
    // Each is taken out of the maps before it is deleted, so its destruction
    // signal finds nothing to forget.
    void remove(const QtProperty *parent)
    {
        for (int k = 0; k < m_forward.size(); ++k) {
            QtProperty *sub = m_forward[k].take(parent);
            if (sub) {
                m_reverse.remove(sub);
                delete sub;
            }
        }
        m_records.remove(parent);
    }

    // A sub-property deleted from outside: its parent keeps working without it.
    void forget(const QtProperty *sub)
    {
        const auto it = m_reverse.find(sub);
        if (it == m_reverse.end())
            return;
        m_forward[it->kind][it->parent] = nullptr;
        m_reverse.erase(it);
    }

    // A component edit of `sub`: `edit(kind, value)` changes one component of
    // a copy of the parent's value (false: the edit is refused), and
    // `setValue(parent, value)` is the manager's public setter, which bounds,
    // clips or refuses the result as for any other caller. Returns false when
    // nothing was passed on.
    template <class Edit, class SetValue>
    bool writeBack(const QtProperty *sub, Edit edit, SetValue setValue)
    {
        int kind = -1;
        QtProperty *parent = parentOf(sub, &kind);
        if (!parent || m_syncing.contains(parent))
            return false;
        auto value = m_records.value(parent).value;
        if (!edit(kind, value))
            return false;
        setValue(parent, value);
        return true;
    }

private:
    QtPropertyManagerHelpers::RecordMap<Record> m_records;
    QVector<QMap<const QtProperty *, QtProperty *>> m_forward;
    // Each sub-property's parent and which component it is.
    struct Place
    {
        QtProperty *parent;
        int kind;
    };
    QMap<const QtProperty *, Place> m_reverse;
    // Parents whose sub-properties are being written, with the nesting depth.
    QHash<const QtProperty *, int> m_syncing;
};

#endif
