/*
 * Gives group properties no value: hasValue returns false for every property, and there is no
 * per-property state to set up or remove.
 */
#include "qtgrouppropertymanager.h"

QtGroupPropertyManager::QtGroupPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
{
}

QtGroupPropertyManager::~QtGroupPropertyManager() = default;

bool QtGroupPropertyManager::hasValue(const QtProperty *) const
{
    return false;
}

void QtGroupPropertyManager::initializeProperty(QtProperty *) {}

void QtGroupPropertyManager::uninitializeProperty(QtProperty *) {}
