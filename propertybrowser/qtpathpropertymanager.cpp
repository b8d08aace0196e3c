#include "qtpathpropertymanager.h"

#include "qttextpropertymanagercore_p.h"

using namespace QtPropertyManagerHelpers;

class QtPathPropertyManagerPrivate : public TextPropertyManagerCore<QtPathPropertyManager>
{
public:
    using TextPropertyManagerCore::TextPropertyManagerCore;
};

QtPathPropertyManager::QtPathPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtPathPropertyManagerPrivate(this))
{
}

QtPathPropertyManager::~QtPathPropertyManager()
{
    clear();
}

QString QtPathPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->value(property);
}

QRegExp QtPathPropertyManager::regExp(const QtProperty *property) const
{
    return d_ptr->regExp(property);
}

void QtPathPropertyManager::setValue(QtProperty *property, const QString &value)
{
    d_ptr->setValue(property, value);
}

void QtPathPropertyManager::setRegExp(QtProperty *property, const QRegExp &regExp)
{
    d_ptr->setRegExp(property, regExp);
}

QString QtPathPropertyManager::valueText(const QtProperty *property) const
{
    return d_ptr->value(property);
}

void QtPathPropertyManager::initializeProperty(QtProperty *property)
{
    d_ptr->records.insert(property, TextRecord());
}

void QtPathPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->records.remove(property);
}
