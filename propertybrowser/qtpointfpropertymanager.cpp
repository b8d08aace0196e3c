/*
 * Keeps a QPointF and a decimal count per property in a compound store, and mirrors the point into
 * two double sub-properties, X and Y, held by a private double manager. A change from outside goes
 * through setValue, which updates the record, copies it into the sub-properties and announces it.
 * An edit of a sub-property comes back through slotDoubleChanged, which rebuilds the point and
 * sends it through the same setValue. The destruction of a sub-property is reported back so the
 * store can drop it.
 */
#include "qtpointfpropertymanager.h"

#include "qtcompoundpropertystore_p.h"
#include "qtdoublepropertymanager.h"
#include "qtpropertymanagerhelpers_p.h"

namespace {
// Sub-property indexes in the store: X is 0, Y is 1, and ComponentCount, 2, sizes the store.
enum Component { X, Y, ComponentCount };
}

class QtPointFPropertyManagerPrivate
{
public:
    struct Record
    {
        QPointF value;
        int decimals = 2;
    };

    explicit QtPointFPropertyManagerPrivate(QtPointFPropertyManager *manager)
        : q_ptr(manager), doubleManager(new QtDoublePropertyManager(manager))
    {
    }

    // Copies the record's coordinates into the X and Y sub-properties, with the store's SyncGuard
    // alive until both writes are done; a property without a record is left alone.
    void showValue(const QtProperty *property)
    {
        const Record *record = store.record(property);
        if (!record)
            return;
        QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
        doubleManager->setValue(store.subProperty(property, X), record->value.x());
        doubleManager->setValue(store.subProperty(property, Y), record->value.y());
    }

    QtPointFPropertyManager *q_ptr;
    QtCompoundPropertyStore<Record> store{ComponentCount};
    QtDoublePropertyManager *doubleManager;
};

QtPointFPropertyManager::QtPointFPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtPointFPropertyManagerPrivate(this))
{
    connect(d_ptr->doubleManager, &QtDoublePropertyManager::valueChanged, this,
            &QtPointFPropertyManager::slotDoubleChanged);
    connect(d_ptr->doubleManager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtPointFPropertyManager::slotPropertyDestroyed);
}

QtPointFPropertyManager::~QtPointFPropertyManager()
{
    // Runs while d_ptr and the double manager, a child of this object, still exist, so
    // uninitializeProperty can still reach the store.
    clear();
}

QtDoublePropertyManager *QtPointFPropertyManager::subDoublePropertyManager() const
{
    return d_ptr->doubleManager;
}

QPointF QtPointFPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtPointFPropertyManagerPrivate::Record::value, QPointF());
}

int QtPointFPropertyManager::decimals(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtPointFPropertyManagerPrivate::Record::decimals, 0);
}

void QtPointFPropertyManager::setValue(QtProperty *property, const QPointF &value)
{
    Q_D(QtPointFPropertyManager);
    auto *record = d->store.record(property);
    // QPointF comparison is fuzzy, so a point that differs only by a tiny amount counts as
    // unchanged and announces nothing.
    if (!record || !qIsFinite(value.x()) || !qIsFinite(value.y()) || record->value == value)
        return;
    record->value = value;
    d->showValue(property);
    QtPropertyManagerHelpers::announceValue(this, property, value, &QtPointFPropertyManager::valueChanged);
}

void QtPointFPropertyManager::setDecimals(QtProperty *property, int decimals)
{
    Q_D(QtPointFPropertyManager);
    // Bounding comes before the comparison, so a request that bounds to the stored count changes
    // nothing and emits nothing.
    decimals = QtPropertyManagerHelpers::boundedDecimals(decimals);
    auto *record = d->store.record(property);
    if (!record || record->decimals == decimals)
        return;
    d->doubleManager->setDecimals(d->store.subProperty(property, X), decimals);
    d->doubleManager->setDecimals(d->store.subProperty(property, Y), decimals);
    record->decimals = decimals;
    emit decimalsChanged(property, decimals);
}

QString QtPointFPropertyManager::valueText(const QtProperty *property) const
{
    const auto *record = d_ptr->store.record(property);
    if (!record)
        return QString();
    // Uses the record's own decimals: (1.5, -2) with 2 decimals reads "(1.50, -2.00)".
    return tr("(%1, %2)")
        .arg(QString::number(record->value.x(), 'f', record->decimals),
             QString::number(record->value.y(), 'f', record->decimals));
}

void QtPointFPropertyManager::initializeProperty(QtProperty *property)
{
    Q_D(QtPointFPropertyManager);
    d->store.insertRecord(property, {QPointF(0, 0), 2});
    const int decimals = d->store.record(property)->decimals;
    // Handed to addSubProperty for both X and Y, so each starts with the record's decimals and a
    // zero value.
    const auto setup = [d, decimals](QtProperty *sub) {
        d->doubleManager->setDecimals(sub, decimals);
        d->doubleManager->setValue(sub, 0.0);
    };
    d->store.addSubProperty(property, X, d->doubleManager, tr("X"), setup);
    d->store.addSubProperty(property, Y, d->doubleManager, tr("Y"), setup);
}

void QtPointFPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->store.remove(property);
}

void QtPointFPropertyManager::slotDoubleChanged(QtProperty *property, double value)
{
    Q_D(QtPointFPropertyManager);
    // The first lambda writes the edited number into the coordinate named by the component index;
    // the second sends the rebuilt point through setValue, so a sub-property edit gets the same
    // finite and equality checks and the same announcement. Example: Y set to 3 on (1, 2) gives
    // (1, 3).
    d->store.writeBack(
        property,
        [value](int component, QPointF &point) {
            if (component == X)
                point.setX(value);
            else
                point.setY(value);
            return true;
        },
        [this](QtProperty *parent, const QPointF &point) { setValue(parent, point); });
}

void QtPointFPropertyManager::slotPropertyDestroyed(QtProperty *property)
{
    d_ptr->store.forget(property);
}
