/*
 * Keeps a QSizeF per property together with a minimum, a maximum and a decimal count, and mirrors
 * width and height into two sub-properties of one private double manager. Changes flow both ways.
 * The public setters update the record and pass a display callback (showValue or showRange) that
 * pushes the result into the sub-properties. An edit on a sub-property comes back through
 * slotDoubleChanged, is merged into the parent's size and re-enters setValue, so the same checks
 * apply as for a direct call. The store holds the parent records and the parent-to-sub links, and
 * forgets a sub-property when the double manager reports it destroyed.
 */
#include "qtsizefpropertymanager.h"

#include "qtcompoundpropertystore_p.h"
#include "qtdoublepropertymanager.h"
#include "qtpropertymanagerhelpers_p.h"
#include "qtsizeorder_p.h"

#include <limits>

namespace {
// Slot indexes of a parent's sub-properties. ComponentCount sizes the store at two slots, so any
// component that is not Width is Height.
enum Component { Width, Height, ComponentCount };
using Order = QtSizeOrder<QSizeF>;
}

class QtSizeFPropertyManagerPrivate
{
public:
    struct Record : QtPropertyManagerHelpers::BoundedRecord<QSizeF, Order>
    {
        // Copied into both sub-properties when they are created and on each setDecimals, and used
        // by valueText to format the shown text.
        int decimals = 2;
    };

    explicit QtSizeFPropertyManagerPrivate(QtSizeFPropertyManager *manager)
        : q_ptr(manager), doubleManager(new QtDoublePropertyManager(manager))
    {
    }

    void showValue(const QtProperty *property, const Record &record)
    {
        QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
        doubleManager->setValue(store.subProperty(property, Width), record.value.width());
        doubleManager->setValue(store.subProperty(property, Height), record.value.height());
    }

    void showRange(const QtProperty *property, const Record &record)
    {
        QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
        QtProperty *width = store.subProperty(property, Width);
        // The range is set first and the value re-sent after it, so the sub-property ends on the
        // record's width whatever the range change did to its old value.
        doubleManager->setRange(width, record.minimum.width(), record.maximum.width());
        doubleManager->setValue(width, record.value.width());
        QtProperty *height = store.subProperty(property, Height);
        doubleManager->setRange(height, record.minimum.height(), record.maximum.height());
        doubleManager->setValue(height, record.value.height());
    }

    void setBound(QtProperty *property, QtPropertyManagerHelpers::Bound which, const QSizeF &bound)
    {
        // Properties this manager does not hold are ignored. showRange is the display callback, so
        // both sub-properties get their new ranges along with the possibly moved value.
        Record *record = store.record(property);
        if (!record)
            return;
        QtPropertyManagerHelpers::setBound(q_ptr, property, *record, which, bound,
                                           &QtSizeFPropertyManager::rangeChanged,
                                           &QtSizeFPropertyManager::valueChanged,
                                           [this, property](const Record &r) { showRange(property, r); });
    }

    QtSizeFPropertyManager *q_ptr;
    // One record and ComponentCount sub-property slots per parent property.
    QtCompoundPropertyStore<Record> store{ComponentCount};
    QtDoublePropertyManager *doubleManager;
};

QtSizeFPropertyManager::QtSizeFPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtSizeFPropertyManagerPrivate(this))
{
    // Edits made on the Width or Height sub-properties arrive here and are written back into the
    // parent's size.
    connect(d_ptr->doubleManager, &QtDoublePropertyManager::valueChanged, this,
            &QtSizeFPropertyManager::slotDoubleChanged);
    connect(d_ptr->doubleManager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtSizeFPropertyManager::slotPropertyDestroyed);
}

QtSizeFPropertyManager::~QtSizeFPropertyManager()
{
    // Runs while d_ptr and the double manager still exist, and virtual calls made from here still
    // reach this class's overrides such as uninitializeProperty.
    clear();
}

QtDoublePropertyManager *QtSizeFPropertyManager::subDoublePropertyManager() const
{
    return d_ptr->doubleManager;
}

QSizeF QtSizeFPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtSizeFPropertyManagerPrivate::Record::value, QSizeF());
}

QSizeF QtSizeFPropertyManager::minimum(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtSizeFPropertyManagerPrivate::Record::minimum, QSizeF());
}

QSizeF QtSizeFPropertyManager::maximum(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtSizeFPropertyManagerPrivate::Record::maximum, QSizeF());
}

int QtSizeFPropertyManager::decimals(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtSizeFPropertyManagerPrivate::Record::decimals, 0);
}

void QtSizeFPropertyManager::setValue(QtProperty *property, const QSizeF &value)
{
    Q_D(QtSizeFPropertyManager);
    auto *record = d->store.record(property);
    // Non-finite sizes are dropped before the helper sees them. For example, (NaN, 5) leaves the
    // value and both sub-properties untouched.
    if (!record || !Order::acceptableBound(value))
        return;
    QtPropertyManagerHelpers::setBoundedValue(this, property, *record, value, &QtSizeFPropertyManager::valueChanged,
                                              [d, property](const QtSizeFPropertyManagerPrivate::Record &r) { d->showValue(property, r); });
}

void QtSizeFPropertyManager::setMinimum(QtProperty *property, const QSizeF &minimum)
{
    d_ptr->setBound(property, QtPropertyManagerHelpers::Bound::Minimum, minimum);
}

void QtSizeFPropertyManager::setMaximum(QtProperty *property, const QSizeF &maximum)
{
    d_ptr->setBound(property, QtPropertyManagerHelpers::Bound::Maximum, maximum);
}

void QtSizeFPropertyManager::setRange(QtProperty *property, const QSizeF &minimum, const QSizeF &maximum)
{
    Q_D(QtSizeFPropertyManager);
    auto *record = d->store.record(property);
    if (!record)
        return;
    // Unlike setBound, this passes both bounds in one call, with showRange refreshing both
    // sub-property ranges.
    QtPropertyManagerHelpers::setBoundedRange(this, property, *record, minimum, maximum,
                                              &QtSizeFPropertyManager::rangeChanged,
                                              &QtSizeFPropertyManager::valueChanged,
                                              [d, property](const QtSizeFPropertyManagerPrivate::Record &r) { d->showRange(property, r); });
}

void QtSizeFPropertyManager::setDecimals(QtProperty *property, int decimals)
{
    Q_D(QtSizeFPropertyManager);
    // The request is clamped before the comparison. Asking for 20 when the count is already 13 is
    // therefore a no-op and emits nothing.
    decimals = QtPropertyManagerHelpers::boundedDecimals(decimals);
    auto *record = d->store.record(property);
    if (!record || record->decimals == decimals)
        return;
    // The sub-properties are updated before the record and the signal, so a decimalsChanged
    // listener sees them already matching.
    d->doubleManager->setDecimals(d->store.subProperty(property, Width), decimals);
    d->doubleManager->setDecimals(d->store.subProperty(property, Height), decimals);
    record->decimals = decimals;
    emit decimalsChanged(property, decimals);
}

QString QtSizeFPropertyManager::valueText(const QtProperty *property) const
{
    const auto *record = d_ptr->store.record(property);
    if (!record)
        return QString();
    // For example, a value of (1.5, 2) with 2 decimals reads "1.50 x 2.00".
    return tr("%1 x %2")
        .arg(QString::number(record->value.width(), 'f', record->decimals),
             QString::number(record->value.height(), 'f', record->decimals));
}

void QtSizeFPropertyManager::initializeProperty(QtProperty *property)
{
    Q_D(QtSizeFPropertyManager);
    // The upper bound is the largest finite double, so a new property is effectively bounded only
    // from below at 0 x 0.
    constexpr double largest = std::numeric_limits<double>::max();
    QtSizeFPropertyManagerPrivate::Record record;
    record.value = QSizeF(0, 0);
    record.minimum = QSizeF(0, 0);
    record.maximum = QSizeF(largest, largest);
    d->store.insertRecord(property, record);
    // The setup copies the record's decimal count, so the sub-properties start with the same
    // precision that valueText uses.
    const auto setup = [d, decimals = record.decimals](QtProperty *sub) {
        d->doubleManager->setDecimals(sub, decimals);
        d->doubleManager->setValue(sub, 0.0);
        d->doubleManager->setMinimum(sub, 0.0);
    };
    d->store.addSubProperty(property, Width, d->doubleManager, tr("Width"), setup);
    d->store.addSubProperty(property, Height, d->doubleManager, tr("Height"), setup);
}

void QtSizeFPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->store.remove(property);
}

void QtSizeFPropertyManager::slotDoubleChanged(QtProperty *property, double value)
{
    d_ptr->store.writeBack(
        property,
        [value](int component, QSizeF &size) {
            // For example, typing 3.5 into Width of (10, 20) yields (3.5, 20), with the height
            // kept from the record.
            if (component == Width)
                size.setWidth(value);
            else
                size.setHeight(value);
            return true;
        },
        [this](QtProperty *parent, const QSizeF &size) { setValue(parent, size); });
}

void QtSizeFPropertyManager::slotPropertyDestroyed(QtProperty *property)
{
    // Called for sub-properties the double manager destroys, so the store drops its link to that
    // sub-property.
    d_ptr->store.forget(property);
}
