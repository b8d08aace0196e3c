/*
 * Implements the base manager. addProperty() gets a property from createProperty(), names it,
 * records it in the private set and then lets the typed manager set up its data in
 * initializeProperty(). A property's own notifications reach the outside only through the notify
 * members, which re-emit them as this manager's signals. Deletion runs the other way: a dying
 * property calls forgetDestroyedProperty(), which announces it, lets the typed manager drop its
 * data and removes it from the set.
 */
#include "qtabstractpropertymanager.h"

#include "qtabstractpropertymanager_p.h"
#include "qtfactoryregistry_p.h"
#include "qtproperty.h"

QtAbstractPropertyManager::QtAbstractPropertyManager(QObject *parent)
    : QObject(parent), d_ptr(new QtAbstractPropertyManagerPrivate(this))
{
}

QtAbstractPropertyManager::~QtAbstractPropertyManager()
{
    // A typed manager has already called clear() in its own destructor, so for it the set is empty
    // by now.
    clear();
    // A manager address may be reused; no browser may find a factory under it.
    QtFactoryRegistry::forgetManager(this);
}

QSet<QtProperty *> QtAbstractPropertyManager::properties() const
{
    return d_ptr->properties;
}

void QtAbstractPropertyManager::clear()
{
    // Each deletion takes the property out of the set (see ~QtProperty).
    while (!d_ptr->properties.isEmpty())
        delete *d_ptr->properties.cbegin();
}

QtProperty *QtAbstractPropertyManager::addProperty(const QString &name)
{
    QtProperty *property = createProperty();
    // A null from an overridden createProperty() is passed on, and nothing is recorded.
    if (!property)
        return nullptr;
    property->setPropertyName(name);
    // The property joins the set before initializeProperty(), so the typed manager already finds
    // it among properties().
    d_ptr->properties.insert(property);
    initializeProperty(property);
    return property;
}

void QtAbstractPropertyManager::notifyPropertyInserted(QtProperty *property, QtProperty *parent,
                                                       QtProperty *after)
{
    emit propertyInserted(property, parent, after);
}

void QtAbstractPropertyManager::notifyPropertyChanged(QtProperty *property)
{
    emit propertyChanged(property);
}

void QtAbstractPropertyManager::notifyPropertyRemoved(QtProperty *property, QtProperty *parent)
{
    emit propertyRemoved(property, parent);
}

void QtAbstractPropertyManager::forgetDestroyedProperty(QtProperty *property)
{
    // A second call, or a property of another manager, does nothing, so propertyDestroyed is not
    // emitted twice for the same removal.
    if (!d_ptr->properties.contains(property))
        return;
    // This is emitted before uninitializeProperty(), while the typed manager still holds the data
    // and receivers can still read the value.
    emit propertyDestroyed(property);
    uninitializeProperty(property);
    d_ptr->properties.remove(property);
}

bool QtAbstractPropertyManager::hasValue(const QtProperty *) const { return true; }
QIcon QtAbstractPropertyManager::valueIcon(const QtProperty *) const { return QIcon(); }
QString QtAbstractPropertyManager::valueText(const QtProperty *) const { return QString(); }
void QtAbstractPropertyManager::uninitializeProperty(QtProperty *) {}
QtProperty *QtAbstractPropertyManager::createProperty() { return new QtProperty(this); }
