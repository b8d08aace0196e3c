/*
 * Keeps an integer QSize per property with a per-component minimum and maximum, and mirrors width
 * and height into two sub-properties of one private int manager. Public setters update the record
 * through the bounded-record helpers, with showValue or showRange as the callback that refreshes
 * the sub-properties. An edit on a sub-property returns through slotIntChanged, is merged into the
 * parent's size and goes back through setValue. The store holds the records and sub-property links
 * and forgets a sub-property its manager destroys.
 */
#include "qtsizepropertymanager.h"

#include "qtcompoundpropertystore_p.h"
#include "qtintpropertymanager.h"
#include "qtpropertymanagerhelpers_p.h"
#include "qtsizeorder_p.h"

#include <limits>

namespace {
// Slot indexes into the store. With two slots, any component that is not Width is Height.
enum Component { Width, Height, ComponentCount };
}

class QtSizePropertyManagerPrivate
{
public:
    using Record = QtPropertyManagerHelpers::BoundedRecord<QSize, QtSizeOrder<QSize>>;

    explicit QtSizePropertyManagerPrivate(QtSizePropertyManager *manager)
        : q_ptr(manager), intManager(new QtIntPropertyManager(manager))
    {
    }

    void showValue(const QtProperty *property, const Record &record)
    {
        QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
        intManager->setValue(store.subProperty(property, Width), record.value.width());
        intManager->setValue(store.subProperty(property, Height), record.value.height());
    }

    void showRange(const QtProperty *property, const Record &record)
    {
        QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
        QtProperty *width = store.subProperty(property, Width);
        // Each range is set before the value, so the sub-property ends on the record's value
        // whatever setting the range did to its old value.
        intManager->setRange(width, record.minimum.width(), record.maximum.width());
        intManager->setValue(width, record.value.width());
        QtProperty *height = store.subProperty(property, Height);
        intManager->setRange(height, record.minimum.height(), record.maximum.height());
        intManager->setValue(height, record.value.height());
    }

    void setBound(QtProperty *property, QtPropertyManagerHelpers::Bound which, const QSize &bound)
    {
        // Properties this manager does not hold are ignored. showRange refreshes both sub-property
        // ranges, since moving a bound can also move the value.
        Record *record = store.record(property);
        if (!record)
            return;
        QtPropertyManagerHelpers::setBound(q_ptr, property, *record, which, bound,
                                           &QtSizePropertyManager::rangeChanged,
                                           &QtSizePropertyManager::valueChanged,
                                           [this, property](const Record &r) { showRange(property, r); });
    }

    QtSizePropertyManager *q_ptr;
    QtCompoundPropertyStore<Record> store{ComponentCount};
    QtIntPropertyManager *intManager;
};

QtSizePropertyManager::QtSizePropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtSizePropertyManagerPrivate(this))
{
    // Edits on Width or Height come back here, and destroyed sub-properties are dropped from the
    // store.
    connect(d_ptr->intManager, &QtIntPropertyManager::valueChanged, this, &QtSizePropertyManager::slotIntChanged);
    connect(d_ptr->intManager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtSizePropertyManager::slotPropertyDestroyed);
}

QtSizePropertyManager::~QtSizePropertyManager()
{
    // Runs while d_ptr and the int manager still exist, and virtual calls made from here still
    // reach this class's uninitializeProperty.
    clear();
}

QtIntPropertyManager *QtSizePropertyManager::subIntPropertyManager() const
{
    return d_ptr->intManager;
}

QSize QtSizePropertyManager::value(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtSizePropertyManagerPrivate::Record::value, QSize());
}

QSize QtSizePropertyManager::minimum(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtSizePropertyManagerPrivate::Record::minimum, QSize());
}

QSize QtSizePropertyManager::maximum(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtSizePropertyManagerPrivate::Record::maximum, QSize());
}

void QtSizePropertyManager::setValue(QtProperty *property, const QSize &value)
{
    Q_D(QtSizePropertyManager);
    auto *record = d->store.record(property);
    // Unlike the QSizeF manager there is no finiteness check, since every int component is finite.
    if (!record)
        return;
    QtPropertyManagerHelpers::setBoundedValue(this, property, *record, value, &QtSizePropertyManager::valueChanged,
                                              [d, property](const QtSizePropertyManagerPrivate::Record &r) { d->showValue(property, r); });
}

void QtSizePropertyManager::setMinimum(QtProperty *property, const QSize &minimum)
{
    d_ptr->setBound(property, QtPropertyManagerHelpers::Bound::Minimum, minimum);
}

void QtSizePropertyManager::setMaximum(QtProperty *property, const QSize &maximum)
{
    d_ptr->setBound(property, QtPropertyManagerHelpers::Bound::Maximum, maximum);
}

void QtSizePropertyManager::setRange(QtProperty *property, const QSize &minimum, const QSize &maximum)
{
    Q_D(QtSizePropertyManager);
    auto *record = d->store.record(property);
    if (!record)
        return;
    // Both bounds go to the helper in one call, with one showRange refresh for the sub-properties.
    QtPropertyManagerHelpers::setBoundedRange(this, property, *record, minimum, maximum,
                                              &QtSizePropertyManager::rangeChanged,
                                              &QtSizePropertyManager::valueChanged,
                                              [d, property](const QtSizePropertyManagerPrivate::Record &r) { d->showRange(property, r); });
}

QString QtSizePropertyManager::valueText(const QtProperty *property) const
{
    const auto *record = d_ptr->store.record(property);
    if (!record)
        return QString();
    // For example, QSize(640, 480) reads "640 x 480".
    return tr("%1 x %2").arg(record->value.width()).arg(record->value.height());
}

void QtSizePropertyManager::initializeProperty(QtProperty *property)
{
    Q_D(QtSizePropertyManager);
    constexpr int largest = std::numeric_limits<int>::max();
    // The braces fill value, minimum and maximum, giving a start at 0 x 0 bounded below by 0 x 0
    // and above by int's largest value in each component.
    d->store.insertRecord(property, {QSize(0, 0), QSize(0, 0), QSize(largest, largest)});
    // The sub-properties get only a floor of 0; their upper limits are set later, by showRange.
    const auto setup = [d](QtProperty *sub) {
        d->intManager->setValue(sub, 0);
        d->intManager->setMinimum(sub, 0);
    };
    d->store.addSubProperty(property, Width, d->intManager, tr("Width"), setup);
    d->store.addSubProperty(property, Height, d->intManager, tr("Height"), setup);
}

void QtSizePropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->store.remove(property);
}

void QtSizePropertyManager::slotIntChanged(QtProperty *property, int value)
{
    d_ptr->store.writeBack(
        property,
        [value](int component, QSize &size) {
            // For example, setting Height to 300 on (100, 200) yields (100, 300), with the width
            // kept from the record.
            if (component == Width)
                size.setWidth(value);
            else
                size.setHeight(value);
            return true;
        },
        [this](QtProperty *parent, const QSize &size) { setValue(parent, size); });
}

void QtSizePropertyManager::slotPropertyDestroyed(QtProperty *property)
{
    // Called for sub-properties the int manager destroys, so the store forgets that link.
    d_ptr->store.forget(property);
}
