/*
 * Stores an int value, its bounds and its single step per property in a record map. Every setter
 * looks the record up and hands it to a shared helper from QtPropertyManagerHelpers, along with
 * the signals to emit. A property the manager does not hold is ignored by the setters and gives
 * defaults to the getters.
 */
#include "qtintpropertymanager.h"

#include "qtpropertymanagerhelpers_p.h"

#include <limits>

using namespace QtPropertyManagerHelpers;

namespace {
// The lower bound is -max rather than numeric_limits::min(), which is one lower, so the range is
// symmetric.
struct IntRecord : BoundedRecord<int>
{
    IntRecord() : BoundedRecord<int>{0, -std::numeric_limits<int>::max(), std::numeric_limits<int>::max()} {}
    // The step is 1 for a fresh property.
    int singleStep = 1;
};
} // namespace

class QtIntPropertyManagerPrivate
{
public:
    explicit QtIntPropertyManagerPrivate(QtIntPropertyManager *manager) : q_ptr(manager) {}

    QtIntPropertyManager *q_ptr;
    RecordMap<IntRecord> records;
};

QtIntPropertyManager::QtIntPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtIntPropertyManagerPrivate(this))
{
}

QtIntPropertyManager::~QtIntPropertyManager()
{
    clear();
}

int QtIntPropertyManager::value(const QtProperty *property) const
{
    // fieldOr gives the fallback 0 for an unknown property, so callers cannot tell it from a real
    // 0.
    return fieldOr(d_ptr->records, property, &IntRecord::value, 0);
}

int QtIntPropertyManager::minimum(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &IntRecord::minimum, 0);
}

int QtIntPropertyManager::maximum(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &IntRecord::maximum, 0);
}

int QtIntPropertyManager::singleStep(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &IntRecord::singleStep, 0);
}

void QtIntPropertyManager::setValue(QtProperty *property, int value)
{
    // An unknown property is ignored without any signal.
    if (IntRecord *record = findRecord(d_ptr->records, property))
        setBoundedValue(this, property, *record, value, &QtIntPropertyManager::valueChanged);
}

void QtIntPropertyManager::setMinimum(QtProperty *property, int minimum)
{
    if (IntRecord *record = findRecord(d_ptr->records, property))
        setBound(this, property, *record, Bound::Minimum, minimum, &QtIntPropertyManager::rangeChanged,
                 &QtIntPropertyManager::valueChanged);
}

void QtIntPropertyManager::setMaximum(QtProperty *property, int maximum)
{
    if (IntRecord *record = findRecord(d_ptr->records, property))
        setBound(this, property, *record, Bound::Maximum, maximum, &QtIntPropertyManager::rangeChanged,
                 &QtIntPropertyManager::valueChanged);
}

void QtIntPropertyManager::setRange(QtProperty *property, int minimum, int maximum)
{
    if (IntRecord *record = findRecord(d_ptr->records, property))
        setBoundedRange(this, property, *record, minimum, maximum, &QtIntPropertyManager::rangeChanged,
                        &QtIntPropertyManager::valueChanged);
}

void QtIntPropertyManager::setSingleStep(QtProperty *property, int step)
{
    if (IntRecord *record = findRecord(d_ptr->records, property))
        QtPropertyManagerHelpers::setSingleStep(this, property, *record, step,
                                                &QtIntPropertyManager::singleStepChanged);
}

QString QtIntPropertyManager::valueText(const QtProperty *property) const
{
    const IntRecord *record = findRecord(d_ptr->records, property);
    // The value as a decimal number, or an empty string for an unknown property.
    return record ? QString::number(record->value) : QString();
}

void QtIntPropertyManager::initializeProperty(QtProperty *property)
{
    // A fresh record holds value 0.
    d_ptr->records.insert(property, IntRecord());
}

void QtIntPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->records.remove(property);
}
