/*
 * Keeps one QChar per property from initializeProperty() until uninitializeProperty(). value()
 * reads it, and setValue() goes through the shared setPlainValue() helper, with valueChanged as
 * the signal.
 */
#include "qtcharpropertymanager.h"

#include "qtpropertymanagerhelpers_p.h"

using namespace QtPropertyManagerHelpers;

class QtCharPropertyManagerPrivate
{
public:
    explicit QtCharPropertyManagerPrivate(QtCharPropertyManager *manager) : q_ptr(manager) {}

    QtCharPropertyManager *q_ptr;
    RecordMap<QChar> values;
};

QtCharPropertyManager::QtCharPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtCharPropertyManagerPrivate(this))
{
}

QtCharPropertyManager::~QtCharPropertyManager()
{
    clear();
}

QChar QtCharPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->values.value(property, QChar());
}

void QtCharPropertyManager::setValue(QtProperty *property, const QChar &value)
{
    setPlainValue(this, d_ptr->values, property, value, &QtCharPropertyManager::valueChanged);
}

QString QtCharPropertyManager::valueText(const QtProperty *property) const
{
    const QChar *value = findRecord(d_ptr->values, property);
    if (!value)
        return QString();
    // A held property with the null character and a property not held both give an empty text. Any
    // other character gives its one-character string.
    return value->isNull() ? QString() : QString(*value);
}

void QtCharPropertyManager::initializeProperty(QtProperty *property)
{
    d_ptr->values.insert(property, QChar());
}

void QtCharPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->values.remove(property);
}
