/*
 * Builds an editor factory for variant managers out of one typed editor factory per editable
 * property type. The constructor creates each inner factory, files it under the property type it
 * edits and adds a service closure for it. Connecting or disconnecting a variant manager runs
 * every closure with true or false, so each inner factory starts or stops serving the typed
 * managers of its class found inside that variant manager. createEditor picks the inner factory by
 * the variant property's type and gives it the internal property, not the variant one.
 */
#include "qtvarianteditorfactory.h"

#include "qtchareditorfactory.h"
#include "qtcheckboxfactory.h"
#include "qtcoloreditorfactory.h"
#include "qtcursoreditorfactory.h"
#include "qtdateeditfactory.h"
#include "qtdatetimeeditfactory.h"
#include "qtdoublespinboxfactory.h"
#include "qtenumeditorfactory.h"
#include "qtfonteditorfactory.h"
#include "qtkeysequenceeditorfactory.h"
#include "qtlineeditfactory.h"
#include "qtpatheditfactory.h"
#include "qtspinboxfactory.h"
#include "qttimeeditfactory.h"
#include "qtvariantpropertymanager_p.h"

#include <QList>
#include <QMap>

#include <functional>
#include <type_traits>
#include <utility>

namespace {

// The typed manager class a factory class serves.
template <class Manager>
Manager *servedBy(QtAbstractEditorFactory<Manager> *);
// The manager type is deduced from the factory's QtAbstractEditorFactory base. servedBy is only
// declared because it is only named inside decltype and never called.
template <class Factory>
using ManagerOf = std::remove_pointer_t<decltype(servedBy(std::declval<Factory *>()))>;

} // namespace

class QtVariantEditorFactoryPrivate
{
public:
    // Starts (true) or stops (false) serving every typed manager of one class
    // inside a variant manager. The same list serves and unserves, so the two
    // cannot drift apart.
    using Service = std::function<void(QtVariantPropertyManager *, bool)>;

    // The new factory is made with owner as its parent. propertyType is the key createEditor looks
    // up.
    template <class Factory>
    void addFactory(QtVariantEditorFactory *owner, int propertyType)
    {
        auto *factory = new Factory(owner);
        factoryByType.insert(propertyType, factory);
        // The closure captures only the factory pointer. The child search runs each time the
        // closure is called, so it finds the typed managers that exist when a variant manager is
        // connected or disconnected, not when the factory was added.
        services.append([factory](QtVariantPropertyManager *variant, bool serve) {
            // The search is recursive, so a compound manager's sub-managers
            // (a rect's ints, a font's family enum) are served as well.
            const QList<ManagerOf<Factory> *> managers = variant->findChildren<ManagerOf<Factory> *>();
            // serve selects add or remove per manager, so one loop handles both directions.
            for (ManagerOf<Factory> *manager : managers)
                serve ? factory->addPropertyManager(manager) : factory->removePropertyManager(manager);
        });
    }

    // Runs every service in the order the factories were added, each with the same flag.
    void serve(QtVariantPropertyManager *manager, bool on) const
    {
        for (const Service &service : services)
            service(manager, on);
    }

    // The inner factories are QObject children of the variant factory.
    QMap<int, QtAbstractEditorFactoryBase *> factoryByType;
    QList<Service> services;
};

QtVariantEditorFactory::QtVariantEditorFactory(QObject *parent)
    : QtAbstractEditorFactory<QtVariantPropertyManager>(parent), d_ptr(new QtVariantEditorFactoryPrivate)
{
    Q_D(QtVariantEditorFactory);
    // Each id here must equal what the variant manager's propertyType() returns for that kind of
    // property. Enum and path use the variant manager's own ids rather than built-in meta-type
    // ids.
    d->addFactory<QtSpinBoxFactory>(this, QMetaType::Int);
    d->addFactory<QtDoubleSpinBoxFactory>(this, QMetaType::Double);
    d->addFactory<QtCheckBoxFactory>(this, QMetaType::Bool);
    d->addFactory<QtLineEditFactory>(this, QMetaType::QString);
    d->addFactory<QtDateEditFactory>(this, QMetaType::QDate);
    d->addFactory<QtTimeEditFactory>(this, QMetaType::QTime);
    d->addFactory<QtDateTimeEditFactory>(this, QMetaType::QDateTime);
    d->addFactory<QtKeySequenceEditorFactory>(this, QMetaType::QKeySequence);
    d->addFactory<QtCharEditorFactory>(this, QMetaType::QChar);
    d->addFactory<QtCursorEditorFactory>(this, QMetaType::QCursor);
    d->addFactory<QtColorEditorFactory>(this, QMetaType::QColor);
    d->addFactory<QtFontEditorFactory>(this, QMetaType::QFont);
    d->addFactory<QtEnumEditorFactory>(this, QtVariantPropertyManager::enumTypeId());
    d->addFactory<QtPathEditFactory>(this, qtPathTypeId);
}

QtVariantEditorFactory::~QtVariantEditorFactory() = default;

void QtVariantEditorFactory::connectPropertyManager(QtVariantPropertyManager *manager)
{
    d_ptr->serve(manager, true);
}

void QtVariantEditorFactory::disconnectPropertyManager(QtVariantPropertyManager *manager)
{
    d_ptr->serve(manager, false);
}

QWidget *QtVariantEditorFactory::createEditor(QtVariantPropertyManager *manager, QtProperty *property,
                                              QWidget *parent)
{
    // A type with no inner factory, such as a group or a point, gives null here, so no editor is
    // made for it.
    QtAbstractEditorFactoryBase *factory = d_ptr->factoryByType.value(manager->propertyType(property), nullptr);
    // The editor edits the internal property, so its changes reach the typed manager and come back
    // through the variant manager's forwarding.
    QtProperty *internal = qtInternalProperty(property);
    // Null when the type has no factory or the property is not bound to an internal property.
    return factory && internal ? factory->createEditor(internal, parent) : nullptr;
}
