/*
 * Stores one text per property, guarded by a regular expression, by handing every operation to the
 * shared text core. The only state kept here is that core's record map, which initializeProperty
 * and uninitializeProperty keep in step with the properties.
 */
#include "qtstringpropertymanager.h"

#include "qttextpropertymanagercore_p.h"

using namespace QtPropertyManagerHelpers;

class QtStringPropertyManagerPrivate : public TextPropertyManagerCore<QtStringPropertyManager>
{
public:
    using TextPropertyManagerCore::TextPropertyManagerCore;
};

QtStringPropertyManager::QtStringPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtStringPropertyManagerPrivate(this))
{
}

QtStringPropertyManager::~QtStringPropertyManager()
{
    // d_ptr is destroyed only after this body has run, so any overrides that clear() reaches can
    // still use the record map.
    clear();
}

QString QtStringPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->value(property);
}

QRegExp QtStringPropertyManager::regExp(const QtProperty *property) const
{
    return d_ptr->regExp(property);
}

void QtStringPropertyManager::setValue(QtProperty *property, const QString &value)
{
    d_ptr->setValue(property, value);
}

void QtStringPropertyManager::setRegExp(QtProperty *property, const QRegExp &regExp)
{
    d_ptr->setRegExp(property, regExp);
}

QString QtStringPropertyManager::valueText(const QtProperty *property) const
{
    // The displayed text is the stored value as it is, and it is empty for a property this manager
    // does not hold.
    return d_ptr->value(property);
}

void QtStringPropertyManager::initializeProperty(QtProperty *property)
{
    // A new record starts with empty text and the wildcard "*", so any text is accepted until
    // setRegExp narrows it.
    d_ptr->records.insert(property, TextRecord());
}

void QtStringPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->records.remove(property);
}
