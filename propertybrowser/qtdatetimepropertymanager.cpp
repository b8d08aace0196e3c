/*
 * Keeps one unbounded QDateTime per property in a map that gains an entry on initialization and
 * loses it on uninitialization. Writes go through a shared helper that stores the value and emits
 * valueChanged. Text uses the format captured when the manager was built.
 */
#include "qtdatetimepropertymanager.h"

#include "qtpropertybrowserutils.h"
#include "qtpropertymanagerhelpers_p.h"

using namespace QtPropertyManagerHelpers;

class QtDateTimePropertyManagerPrivate
{
public:
    explicit QtDateTimePropertyManagerPrivate(QtDateTimePropertyManager *manager)
        : q_ptr(manager), format(QtPropertyBrowserUtils::dateTimeFormat())
    {
    }

    QtDateTimePropertyManager *q_ptr;
    const QString format;
    // Holds the bare value with no bounds record, because nothing here limits it.
    RecordMap<QDateTime> values;
};

QtDateTimePropertyManager::QtDateTimePropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtDateTimePropertyManagerPrivate(this))
{
}

QtDateTimePropertyManager::~QtDateTimePropertyManager()
{
    clear();
}

QDateTime QtDateTimePropertyManager::value(const QtProperty *property) const
{
    return d_ptr->values.value(property, QDateTime());
}

void QtDateTimePropertyManager::setValue(QtProperty *property, const QDateTime &value)
{
    // Passes the map and the signal so the helper can find the record and announce a write.
    setPlainValue(this, d_ptr->values, property, value, &QtDateTimePropertyManager::valueChanged);
}

QString QtDateTimePropertyManager::valueText(const QtProperty *property) const
{
    const QDateTime *value = findRecord(d_ptr->values, property);
    return value ? value->toString(d_ptr->format) : QString();
}

void QtDateTimePropertyManager::initializeProperty(QtProperty *property)
{
    // Each new property starts at the moment it is initialized, in local time.
    d_ptr->values.insert(property, QDateTime::currentDateTime());
}

void QtDateTimePropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->values.remove(property);
}
