/*
 * Keeps a QPoint per property in a compound store and mirrors it into two int sub-properties, X
 * and Y, held by a private int manager that is a child of this object. setValue updates the
 * record, copies it into the sub-properties and announces it. An edit of a sub-property returns
 * through slotIntChanged, which rebuilds the point and passes it to the same setValue. The
 * destruction of a sub-property is reported back so the store can drop it.
 */
#include "qtpointpropertymanager.h"

#include "qtcompoundpropertystore_p.h"
#include "qtintpropertymanager.h"
#include "qtpropertymanagerhelpers_p.h"

namespace {
enum Component { X, Y, ComponentCount };
}

class QtPointPropertyManagerPrivate
{
public:
    struct Record
    {
        QPoint value;
    };

    explicit QtPointPropertyManagerPrivate(QtPointPropertyManager *manager)
        : q_ptr(manager), intManager(new QtIntPropertyManager(manager))
    {
    }

    // Copies the stored point into the X and Y sub-properties, with the store's SyncGuard held
    // across both writes; a property without a record is left alone.
    void showValue(const QtProperty *property)
    {
        const Record *record = store.record(property);
        if (!record)
            return;
        QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
        intManager->setValue(store.subProperty(property, X), record->value.x());
        intManager->setValue(store.subProperty(property, Y), record->value.y());
    }

    QtPointPropertyManager *q_ptr;
    QtCompoundPropertyStore<Record> store{ComponentCount};
    QtIntPropertyManager *intManager;
};

QtPointPropertyManager::QtPointPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtPointPropertyManagerPrivate(this))
{
    connect(d_ptr->intManager, &QtIntPropertyManager::valueChanged, this, &QtPointPropertyManager::slotIntChanged);
    connect(d_ptr->intManager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtPointPropertyManager::slotPropertyDestroyed);
}

QtPointPropertyManager::~QtPointPropertyManager()
{
    // Runs while d_ptr and the int manager still exist, so uninitializeProperty can still reach
    // the store.
    clear();
}

QtIntPropertyManager *QtPointPropertyManager::subIntPropertyManager() const
{
    return d_ptr->intManager;
}

QPoint QtPointPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtPointPropertyManagerPrivate::Record::value, QPoint());
}

void QtPointPropertyManager::setValue(QtProperty *property, const QPoint &value)
{
    Q_D(QtPointPropertyManager);
    auto *record = d->store.record(property);
    // Unlike the QPointF manager, this one accepts any point; only an unknown property or an
    // unchanged point is refused.
    if (!record || record->value == value)
        return;
    record->value = value;
    d->showValue(property);
    QtPropertyManagerHelpers::announceValue(this, property, value, &QtPointPropertyManager::valueChanged);
}

QString QtPointPropertyManager::valueText(const QtProperty *property) const
{
    const auto *record = d_ptr->store.record(property);
    if (!record)
        return QString();
    // A point (3, -4) reads "(3, -4)".
    return tr("(%1, %2)").arg(record->value.x()).arg(record->value.y());
}

void QtPointPropertyManager::initializeProperty(QtProperty *property)
{
    Q_D(QtPointPropertyManager);
    d->store.insertRecord(property, {QPoint(0, 0)});
    d->store.addSubProperty(property, X, d->intManager, tr("X"));
    d->store.addSubProperty(property, Y, d->intManager, tr("Y"));
}

void QtPointPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->store.remove(property);
}

void QtPointPropertyManager::slotIntChanged(QtProperty *property, int value)
{
    Q_D(QtPointPropertyManager);
    // The first lambda stores the edited number in the coordinate named by the component index;
    // the second passes the rebuilt point to setValue, so the parent's record is updated, its
    // sub-properties are refreshed and valueChanged is emitted.
    d->store.writeBack(
        property,
        [value](int component, QPoint &point) {
            if (component == X)
                point.setX(value);
            else
                point.setY(value);
            return true;
        },
        [this](QtProperty *parent, const QPoint &point) { setValue(parent, point); });
}

void QtPointPropertyManager::slotPropertyDestroyed(QtProperty *property)
{
    d_ptr->store.forget(property);
}
