/*
 * Constructor and destructor of editor factories; destruction removes the factory from the
 * browsers' registry.
 */
#include "qtabstracteditorfactorybase.h"

#include "qtfactoryregistry_p.h"

QtAbstractEditorFactoryBase::QtAbstractEditorFactoryBase(QObject *parent)
    : QObject(parent)
{
}

QtAbstractEditorFactoryBase::~QtAbstractEditorFactoryBase()
{
    QtFactoryRegistry::forgetFactory(this);
}
