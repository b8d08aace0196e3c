#ifndef CORVANE_QTPROPERTYMANAGERHELPERS_P_H
#define CORVANE_QTPROPERTYMANAGERHELPERS_P_H

// Shared bodies of the typed managers. Every manager keeps one record per
// property in a map keyed by the property and follows one setter order:
// ignore a property it does not hold, ignore an equal value, store, emit
// propertyChanged, then the typed valueChanged. Range attributes emit their
// own signal first and the value pair only when the value moved.
//
// Signals are passed as pointers to the manager's signal members, so each
// manager stays a concrete Q_OBJECT class while the steps live here once. The
// manager itself emits them, through the member that
// QT_PROPERTY_MANAGER_SIGNAL_ACCESS gives it.

#include "qtabstractpropertymanager.h"
#include "qtproperty.h"

#include <QMap>
#include <QtGlobal>

#include <cmath>

namespace QtPropertyManagerHelpers {

template <class Record>
using RecordMap = QMap<const QtProperty *, Record>;

template <class Record>
Record *findRecord(RecordMap<Record> &records, const QtProperty *property)
{
    const auto it = records.find(property);
    return it == records.end() ? nullptr : &it.value();
}

template <class Record>
const Record *findRecord(const RecordMap<Record> &records, const QtProperty *property)
{
    const auto it = records.constFind(property);
    return it == records.cend() ? nullptr : &it.value();
}

// A field of the property's record, or `fallback` for a property the
// manager does not hold.
template <class Record, class Owner, class Field, class Fallback>
Field fieldOr(const RecordMap<Record> &records, const QtProperty *property, Field Owner::*field,
              const Fallback &fallback)
{
    const Record *record = findRecord(records, property);
    return record ? Field(record->*field) : Field(fallback);
}

// Has `manager` emit one of its own signals.
struct SignalAccess
{
    template <class Manager, class Signal, class... Args>
    static void emitSignal(Manager *manager, Signal signal, const Args &...args)
    {
        manager->emitSignal(signal, args...);
    }
};

struct NoStep
{
    template <class... Args>
    void operator()(Args &&...) const {}
};

// propertyChanged, then the typed valueChanged.
template <class Manager, class Value, class ValueSignal>
void announceValue(Manager *manager, QtProperty *property, const Value &value, ValueSignal valueChanged)
{
    SignalAccess::emitSignal(manager, &QtAbstractPropertyManager::propertyChanged, property);
    SignalAccess::emitSignal(manager, valueChanged, property, value);
}

// For managers whose record is the bare value.
template <class Manager, class Value, class ValueSignal>
void setPlainValue(Manager *manager, RecordMap<Value> &values, QtProperty *property, const Value &value,
                   ValueSignal valueChanged)
{
    Value *stored = findRecord(values, property);
    if (!stored || *stored == value)
        return;
    *stored = value;
    announceValue(manager, property, value, valueChanged);
}

// Ordering used by bounded records. A compound type supplies its own with the
// same members (component-wise raise and lower, its own equality).
template <class T>
struct ScalarOrder
{
    static bool equal(const T &a, const T &b) { return a == b; }
    // A bound that cannot order anything (NaN) is refused.
    static bool acceptableBound(const T &) { return true; }
    static T lower(const T &a, const T &b) { return b < a ? b : a; }
    static T upper(const T &a, const T &b) { return a < b ? b : a; }
    static T raisedTo(const T &value, const T &floor) { return value < floor ? floor : value; }
    static T loweredTo(const T &value, const T &ceiling) { return ceiling < value ? ceiling : value; }
    // Written so that a value no comparison holds for (NaN) ends at the minimum.
    static T bounded(const T &value, const T &minimum, const T &maximum)
    {
        const T capped = value > maximum ? maximum : value;
        return capped > minimum ? capped : minimum;
    }
};

template <>
inline bool ScalarOrder<double>::acceptableBound(const double &bound)
{
    return !std::isnan(bound);
}

// A value held between a minimum and a maximum. Moving one bound past the
// other drags the other bound and the value along.
template <class T, class OrderT = ScalarOrder<T>>
struct BoundedRecord
{
    using Order = OrderT;
    using ValueType = T;

    T value;
    T minimum;
    T maximum;

    T bounded(const T &v) const { return Order::bounded(v, minimum, maximum); }
    void applyMinimum(const T &m)
    {
        minimum = m;
        maximum = Order::raisedTo(maximum, m);
        value = Order::raisedTo(value, m);
    }
    void applyMaximum(const T &m)
    {
        maximum = m;
        minimum = Order::loweredTo(minimum, m);
        value = Order::loweredTo(value, m);
    }
};

// `afterStore(record)` runs between storing and the signals (a compound
// manager writes its sub-properties there).
template <class Manager, class Record, class ValueSignal, class AfterStore = NoStep>
void setBoundedValue(Manager *manager, QtProperty *property, Record &record,
                     const typename Record::ValueType &value, ValueSignal valueChanged,
                     AfterStore afterStore = AfterStore())
{
    using Order = typename Record::Order;
    if (Order::equal(value, record.value))
        return;
    const auto old = record.value;
    record.value = record.bounded(value);
    if (Order::equal(record.value, old))
        return;
    afterStore(record);
    announceValue(manager, property, record.value, valueChanged);
}

// After the bounds moved: rangeChanged, then `afterRange(record)`, then the
// value pair only when the value moved from `old`.
template <class Manager, class Record, class RangeSignal, class ValueSignal, class AfterRange>
void announceRange(Manager *manager, QtProperty *property, Record &record, const typename Record::ValueType &old,
                   RangeSignal rangeChanged, ValueSignal valueChanged, AfterRange afterRange)
{
    SignalAccess::emitSignal(manager, rangeChanged, property, record.minimum, record.maximum);
    afterRange(record);
    if (!Record::Order::equal(record.value, old))
        announceValue(manager, property, record.value, valueChanged);
}

// `afterRange(record)` runs after rangeChanged and before the value signals.
template <class Manager, class Record, class RangeSignal, class ValueSignal, class AfterRange = NoStep>
void setBoundedRange(Manager *manager, QtProperty *property, Record &record, const typename Record::ValueType &a,
                     const typename Record::ValueType &b, RangeSignal rangeChanged, ValueSignal valueChanged,
                     AfterRange afterRange = AfterRange())
{
    using Order = typename Record::Order;
    if (!Order::acceptableBound(a) || !Order::acceptableBound(b))
        return;
    const auto from = Order::lower(a, b);
    const auto to = Order::upper(a, b);
    if (Order::equal(record.minimum, from) && Order::equal(record.maximum, to))
        return;
    const auto old = record.value;
    record.applyMinimum(from);
    record.applyMaximum(to);
    announceRange(manager, property, record, old, rangeChanged, valueChanged, afterRange);
}

enum class Bound { Minimum, Maximum };

template <class Manager, class Record, class RangeSignal, class ValueSignal, class AfterRange = NoStep>
void setBound(Manager *manager, QtProperty *property, Record &record, Bound which,
              const typename Record::ValueType &bound, RangeSignal rangeChanged, ValueSignal valueChanged,
              AfterRange afterRange = AfterRange())
{
    using Order = typename Record::Order;
    if (!Order::acceptableBound(bound))
        return;
    const auto &current = which == Bound::Minimum ? record.minimum : record.maximum;
    if (Order::equal(bound, current))
        return;
    const auto old = record.value;
    if (which == Bound::Minimum)
        record.applyMinimum(bound);
    else
        record.applyMaximum(bound);
    announceRange(manager, property, record, old, rangeChanged, valueChanged, afterRange);
}

// A single step below zero becomes zero; a NaN step is refused. Emits only
// the step signal.
template <class Manager, class Record, class Step, class StepSignal>
void setSingleStep(Manager *manager, QtProperty *property, Record &record, Step step, StepSignal stepChanged)
{
    if (!ScalarOrder<Step>::acceptableBound(step))
        return;
    if (step < 0)
        step = 0;
    if (record.singleStep == step)
        return;
    record.singleStep = step;
    SignalAccess::emitSignal(manager, stepChanged, property, step);
}

constexpr int maximumDecimals = 13;

inline int boundedDecimals(int decimals)
{
    return qBound(0, decimals, maximumDecimals);
}

} // namespace QtPropertyManagerHelpers

#endif
