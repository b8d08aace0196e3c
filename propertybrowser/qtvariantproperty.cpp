/*
 * Gives QtVariantProperty its behaviour by sending every read and write to the variant manager it
 * was created with. The property holds no value or attributes of its own, only that manager
 * pointer.
 */
#include "qtvariantproperty.h"

#include "qtvariantpropertymanager.h"

class QtVariantPropertyPrivate
{
public:
    explicit QtVariantPropertyPrivate(QtVariantPropertyManager *manager) : manager(manager) {}

    // Fixed at construction, so a property always consults the manager that made it.
    QtVariantPropertyManager *const manager;
};

QtVariantProperty::QtVariantProperty(QtVariantPropertyManager *manager)
    : QtProperty(manager), d_ptr(new QtVariantPropertyPrivate(manager))
{
}

QtVariantProperty::~QtVariantProperty() = default;

QVariant QtVariantProperty::value() const
{
    // Passes this property as the subject; the manager resolves it to the internal property.
    return d_ptr->manager->value(this);
}

QVariant QtVariantProperty::attributeValue(const QString &attribute) const
{
    return d_ptr->manager->attributeValue(this, attribute);
}

int QtVariantProperty::valueType() const
{
    return d_ptr->manager->valueType(this);
}

int QtVariantProperty::propertyType() const
{
    return d_ptr->manager->propertyType(this);
}

void QtVariantProperty::setValue(const QVariant &value)
{
    d_ptr->manager->setValue(this, value);
}

void QtVariantProperty::setAttribute(const QString &attribute, const QVariant &value)
{
    d_ptr->manager->setAttribute(this, attribute, value);
}
