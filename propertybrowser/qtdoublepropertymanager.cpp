/*
 * Stores a bounded double record per property, extended with a single step and a decimals count,
 * and routes bounded writes through the shared helpers. Reads of a property that is not held fall
 * back to zero; writes to one do nothing. Each setter emits its own signal (range, value, step or
 * decimals) only through the helper or the explicit check in setDecimals. Text shows the value in
 * fixed notation with the property's decimals.
 */
#include "qtdoublepropertymanager.h"

#include "qtpropertymanagerhelpers_p.h"

#include <limits>

using namespace QtPropertyManagerHelpers;

namespace {
// Adds step and decimals to the base record, which holds value, minimum and maximum.
struct DoubleRecord : BoundedRecord<double>
{
    // -max() is the most negative finite double; numeric_limits<double>::min() would instead be
    // the smallest positive one.
    DoubleRecord()
        : BoundedRecord<double>{0.0, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()}
    {
    }
    double singleStep = 1.0;
    int decimals = 2;
};
} // namespace

class QtDoublePropertyManagerPrivate
{
public:
    explicit QtDoublePropertyManagerPrivate(QtDoublePropertyManager *manager) : q_ptr(manager) {}

    QtDoublePropertyManager *q_ptr;
    RecordMap<DoubleRecord> records;
};

QtDoublePropertyManager::QtDoublePropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtDoublePropertyManagerPrivate(this))
{
}

QtDoublePropertyManager::~QtDoublePropertyManager()
{
    clear();
}

double QtDoublePropertyManager::value(const QtProperty *property) const
{
    // Every getter falls back to 0, so a zero can mean either a stored 0 or a property that is not
    // held.
    return fieldOr(d_ptr->records, property, &DoubleRecord::value, 0.0);
}

double QtDoublePropertyManager::minimum(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &DoubleRecord::minimum, 0.0);
}

double QtDoublePropertyManager::maximum(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &DoubleRecord::maximum, 0.0);
}

double QtDoublePropertyManager::singleStep(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &DoubleRecord::singleStep, 0.0);
}

int QtDoublePropertyManager::decimals(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &DoubleRecord::decimals, 0);
}

void QtDoublePropertyManager::setValue(QtProperty *property, double value)
{
    if (DoubleRecord *record = findRecord(d_ptr->records, property))
        setBoundedValue(this, property, *record, value, &QtDoublePropertyManager::valueChanged);
}

void QtDoublePropertyManager::setMinimum(QtProperty *property, double minimum)
{
    if (DoubleRecord *record = findRecord(d_ptr->records, property))
        setBound(this, property, *record, Bound::Minimum, minimum, &QtDoublePropertyManager::rangeChanged,
                 &QtDoublePropertyManager::valueChanged);
}

void QtDoublePropertyManager::setMaximum(QtProperty *property, double maximum)
{
    if (DoubleRecord *record = findRecord(d_ptr->records, property))
        setBound(this, property, *record, Bound::Maximum, maximum, &QtDoublePropertyManager::rangeChanged,
                 &QtDoublePropertyManager::valueChanged);
}

void QtDoublePropertyManager::setRange(QtProperty *property, double minimum, double maximum)
{
    if (DoubleRecord *record = findRecord(d_ptr->records, property))
        setBoundedRange(this, property, *record, minimum, maximum, &QtDoublePropertyManager::rangeChanged,
                        &QtDoublePropertyManager::valueChanged);
}

void QtDoublePropertyManager::setSingleStep(QtProperty *property, double step)
{
    if (DoubleRecord *record = findRecord(d_ptr->records, property))
        QtPropertyManagerHelpers::setSingleStep(this, property, *record, step,
                                                &QtDoublePropertyManager::singleStepChanged);
}

void QtDoublePropertyManager::setDecimals(QtProperty *property, int decimals)
{
    DoubleRecord *record = findRecord(d_ptr->records, property);
    // Normalized before the comparison, so a request that normalizes to the stored count emits
    // nothing.
    decimals = boundedDecimals(decimals);
    // For a property that is not held, the count is normalized but nothing is stored or emitted.
    if (!record || record->decimals == decimals)
        return;
    record->decimals = decimals;
    emit decimalsChanged(property, decimals);
}

QString QtDoublePropertyManager::valueText(const QtProperty *property) const
{
    const DoubleRecord *record = findRecord(d_ptr->records, property);
    // The stored value keeps full precision; only the text is rounded, e.g. 3.14159 with 2
    // decimals shows as 3.14.
    return record ? QString::number(record->value, 'f', record->decimals) : QString();
}

void QtDoublePropertyManager::initializeProperty(QtProperty *property)
{
    // Each new property gets the defaults set in DoubleRecord's constructor and field
    // initializers.
    d_ptr->records.insert(property, DoubleRecord());
}

void QtDoublePropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->records.remove(property);
}
