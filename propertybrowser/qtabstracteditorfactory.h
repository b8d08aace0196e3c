#ifndef CORVANE_QTABSTRACTEDITORFACTORY_H
#define CORVANE_QTABSTRACTEDITORFACTORY_H

#include "qtabstracteditorfactorybase.h"
#include "qtabstractpropertymanager.h"
#include "qtproperty.h"

#include <QHash>
#include <QSet>

// The typed face of an editor factory: the managers of type Manager that it
// serves, and the route from an editor request to the typed createEditor() of
// the property's manager.
//
// A concrete factory connects its slots to a manager in
// connectPropertyManager(), undoes exactly that in disconnectPropertyManager()
// and deletes the editors it still tracks in its own destructor.
template <class Manager>
class QtAbstractEditorFactory : public QtAbstractEditorFactoryBase
{
public:
    explicit QtAbstractEditorFactory(QObject *parent = nullptr) : QtAbstractEditorFactoryBase(parent) {}

    // Null for a null property and for one whose manager is not served.
    QWidget *createEditor(QtProperty *property, QWidget *parent) override
    {
        Manager *manager = propertyManager(property);
        return manager ? createEditor(manager, property, parent) : nullptr;
    }

    // Adding a served manager again, or removing one that is not served,
    // changes nothing.
    void addPropertyManager(Manager *manager)
    {
        if (!manager || m_managers.contains(manager))
            return;
        m_managers.insert(manager, manager);
        connectPropertyManager(manager);
        connect(manager, &QObject::destroyed, this, &QtAbstractEditorFactoryBase::managerDestroyed);
    }

    void removePropertyManager(Manager *manager)
    {
        if (!manager || !m_managers.contains(manager))
            return;
        disconnect(manager, &QObject::destroyed, this, &QtAbstractEditorFactoryBase::managerDestroyed);
        disconnectPropertyManager(manager);
        m_managers.remove(manager);
    }

    QSet<Manager *> propertyManagers() const
    {
        const QList<Manager *> managers = m_managers.values();
        return QSet<Manager *>(managers.cbegin(), managers.cend());
    }

    // The served manager that owns the property, or null.
    Manager *propertyManager(QtProperty *property) const
    {
        return property ? m_managers.value(property->propertyManager(), nullptr) : nullptr;
    }

    void breakConnection(QtAbstractPropertyManager *manager) override
    {
        if (Manager *served = m_managers.value(manager, nullptr))
            removePropertyManager(served);
    }

    // The manager is going away: it is forgotten without being disconnected.
    void managerDestroyed(QObject *manager) override { m_managers.remove(manager); }

protected:
    virtual void connectPropertyManager(Manager *manager) = 0;
    virtual QWidget *createEditor(Manager *manager, QtProperty *property, QWidget *parent) = 0;
    virtual void disconnectPropertyManager(Manager *manager) = 0;

private:
    // Keyed by the manager as a QObject: destroyed() hands over only that,
    // and a dying manager must not be cast back to its own type.
    QHash<const QObject *, Manager *> m_managers;
};

#endif
