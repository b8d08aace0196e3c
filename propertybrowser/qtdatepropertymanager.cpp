/*
 * Stores a bounded record of value, minimum and maximum for each property and sends every read and
 * write through the shared record helpers. Reads of a property that is not held give null dates,
 * and writes to one do nothing. The four setters hand both rangeChanged and valueChanged to the
 * helpers, so a bound change that moves the value can report both. Display text formats the value
 * with the format captured when the manager was built.
 */
#include "qtdatepropertymanager.h"

#include "qtpropertybrowserutils.h"
#include "qtpropertymanagerhelpers_p.h"

using namespace QtPropertyManagerHelpers;

namespace {
using DateRecord = BoundedRecord<QDate>;
}

class QtDatePropertyManagerPrivate
{
public:
    explicit QtDatePropertyManagerPrivate(QtDatePropertyManager *manager)
        : q_ptr(manager), format(QtPropertyBrowserUtils::dateFormat())
    {
    }

    QtDatePropertyManager *q_ptr;
    // Const and set only in the constructor: one format for every property of this manager.
    const QString format;
    RecordMap<DateRecord> records;
};

QtDatePropertyManager::QtDatePropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtDatePropertyManagerPrivate(this))
{
}

QtDatePropertyManager::~QtDatePropertyManager()
{
    clear();
}

QDate QtDatePropertyManager::value(const QtProperty *property) const
{
    // fieldOr reads one member of the property's record, or returns the given fallback when the
    // property is not held.
    return fieldOr(d_ptr->records, property, &DateRecord::value, QDate());
}

QDate QtDatePropertyManager::minimum(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &DateRecord::minimum, QDate());
}

QDate QtDatePropertyManager::maximum(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &DateRecord::maximum, QDate());
}

void QtDatePropertyManager::setValue(QtProperty *property, const QDate &value)
{
    if (DateRecord *record = findRecord(d_ptr->records, property))
        setBoundedValue(this, property, *record, value, &QtDatePropertyManager::valueChanged);
}

void QtDatePropertyManager::setMinimum(QtProperty *property, const QDate &minimum)
{
    if (DateRecord *record = findRecord(d_ptr->records, property))
        setBound(this, property, *record, Bound::Minimum, minimum, &QtDatePropertyManager::rangeChanged,
                 &QtDatePropertyManager::valueChanged);
}

void QtDatePropertyManager::setMaximum(QtProperty *property, const QDate &maximum)
{
    if (DateRecord *record = findRecord(d_ptr->records, property))
        setBound(this, property, *record, Bound::Maximum, maximum, &QtDatePropertyManager::rangeChanged,
                 &QtDatePropertyManager::valueChanged);
}

void QtDatePropertyManager::setRange(QtProperty *property, const QDate &minimum, const QDate &maximum)
{
    if (DateRecord *record = findRecord(d_ptr->records, property))
        setBoundedRange(this, property, *record, minimum, maximum, &QtDatePropertyManager::rangeChanged,
                        &QtDatePropertyManager::valueChanged);
}

QString QtDatePropertyManager::valueText(const QtProperty *property) const
{
    const DateRecord *record = findRecord(d_ptr->records, property);
    // No record gives an empty string rather than a formatted null date.
    return record ? record->value.toString(d_ptr->format) : QString();
}

void QtDatePropertyManager::initializeProperty(QtProperty *property)
{
    // Today always lies inside these initial bounds, so the fresh record starts consistent without
    // any clamping.
    d_ptr->records.insert(property, DateRecord{QDate::currentDate(), QDate(1752, 9, 14), QDate(9999, 12, 31)});
}

void QtDatePropertyManager::uninitializeProperty(QtProperty *property)
{
    // Once the record is removed, value(), minimum() and maximum() fall back to null dates.
    d_ptr->records.remove(property);
}
