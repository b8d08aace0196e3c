/*
 * Keeps a QSizePolicy per property and mirrors it into four sub-properties. The two policies are
 * shown as choices on a private enum manager, holding each policy's index in the meta-enum
 * provider's list. The two stretches are ints on a private int manager, limited to 0..255.
 * setValue stores the policy, refreshes all four sub-properties and announces the change. An edit
 * on a sub-property returns through slotIntChanged or slotEnumChanged, is merged into the parent's
 * policy and re-enters setValue. Both the enum names and the policy mapping depend on the
 * provider, and once it is gone edits to the policy choices are ignored.
 */
#include "qtsizepolicypropertymanager.h"

#include "qtcompoundpropertystore_p.h"
#include "qtenumpropertymanager.h"
#include "qtintpropertymanager.h"
#include "qtmetaenumprovider.h"
#include "qtpropertymanagerhelpers_p.h"

namespace {
// Slot indexes into the store. The int manager owns only the two stretch slots and the enum
// manager only the two policy slots.
enum Component { HorizontalPolicy, VerticalPolicy, HorizontalStretch, VerticalStretch, ComponentCount };

// Shared by the stretch sub-properties' range and the clamp in slotIntChanged.
constexpr int largestStretch = 255;

// -1 once the provider is gone at program exit.
int indexOfPolicy(QSizePolicy::Policy policy)
{
    const QtMetaEnumProvider *provider = metaEnumProvider();
    return provider ? provider->indexOfPolicy(policy) : -1;
}

// Empty once the provider is gone, so new policy sub-properties then get no names and valueText
// shows each policy as "<Invalid>".
QStringList policyNames()
{
    const QtMetaEnumProvider *provider = metaEnumProvider();
    return provider ? provider->policyNames() : QStringList();
}
} // namespace

class QtSizePolicyPropertyManagerPrivate
{
public:
    struct Record
    {
        // Only the policy is kept; there are no bounds to record, because stretches are clamped on
        // write-back and policies are picked from a fixed list.
        QSizePolicy value;
    };

    explicit QtSizePolicyPropertyManagerPrivate(QtSizePolicyPropertyManager *manager)
        : q_ptr(manager), intManager(new QtIntPropertyManager(manager)), enumManager(new QtEnumPropertyManager(manager))
    {
    }

    void showValue(const QtProperty *property, const QSizePolicy &policy)
    {
        QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
        // Policies are sent as list indexes, so -1 goes to the enum sub-property when the provider
        // is gone.
        enumManager->setValue(store.subProperty(property, HorizontalPolicy), indexOfPolicy(policy.horizontalPolicy()));
        enumManager->setValue(store.subProperty(property, VerticalPolicy), indexOfPolicy(policy.verticalPolicy()));
        intManager->setValue(store.subProperty(property, HorizontalStretch), policy.horizontalStretch());
        intManager->setValue(store.subProperty(property, VerticalStretch), policy.verticalStretch());
    }

    QtSizePolicyPropertyManager *q_ptr;
    QtCompoundPropertyStore<Record> store{ComponentCount};
    QtIntPropertyManager *intManager;
    QtEnumPropertyManager *enumManager;
};

QtSizePolicyPropertyManager::QtSizePolicyPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtSizePolicyPropertyManagerPrivate(this))
{
    Q_D(QtSizePolicyPropertyManager);
    // Both sub managers report edits and destroyed sub-properties to this manager; each kind of
    // manager has its own value slot.
    connect(d->intManager, &QtIntPropertyManager::valueChanged, this, &QtSizePolicyPropertyManager::slotIntChanged);
    connect(d->intManager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtSizePolicyPropertyManager::slotPropertyDestroyed);
    connect(d->enumManager, &QtEnumPropertyManager::valueChanged, this,
            &QtSizePolicyPropertyManager::slotEnumChanged);
    connect(d->enumManager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtSizePolicyPropertyManager::slotPropertyDestroyed);
}

QtSizePolicyPropertyManager::~QtSizePolicyPropertyManager()
{
    clear();
}

QtIntPropertyManager *QtSizePolicyPropertyManager::subIntPropertyManager() const
{
    return d_ptr->intManager;
}

QtEnumPropertyManager *QtSizePolicyPropertyManager::subEnumPropertyManager() const
{
    return d_ptr->enumManager;
}

QSizePolicy QtSizePolicyPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtSizePolicyPropertyManagerPrivate::Record::value, QSizePolicy());
}

void QtSizePolicyPropertyManager::setValue(QtProperty *property, const QSizePolicy &value)
{
    Q_D(QtSizePolicyPropertyManager);
    auto *record = d->store.record(property);
    // An equal policy returns early, so it emits nothing and leaves the sub-properties as they
    // are.
    if (!record || record->value == value)
        return;
    // The record is written before showValue and the signal, so anything reacting to either reads
    // the new policy through value().
    record->value = value;
    d->showValue(property, value);
    QtPropertyManagerHelpers::announceValue(this, property, value, &QtSizePolicyPropertyManager::valueChanged);
}

QString QtSizePolicyPropertyManager::valueText(const QtProperty *property) const
{
    const auto *record = d_ptr->store.record(property);
    if (!record)
        return QString();
    const QSizePolicy &policy = record->value;
    // The names are fetched once per call and then indexed for both directions.
    const QStringList names = policyNames();
    const auto nameOf = [&names](QSizePolicy::Policy p) {
        const int index = indexOfPolicy(p);
        // For example, a policy at index 2 shows names[2], while an index of -1 or one past the
        // list end shows "<Invalid>".
        return index >= 0 && index < names.size() ? names.at(index) : tr("<Invalid>");
    };
    // The two-string arg fills %1 and %2, and each int arg then fills the lowest marker left,
    // giving "[h, v, hs, vs]".
    return tr("[%1, %2, %3, %4]")
        .arg(nameOf(policy.horizontalPolicy()), nameOf(policy.verticalPolicy()))
        .arg(policy.horizontalStretch())
        .arg(policy.verticalStretch());
}

void QtSizePolicyPropertyManager::initializeProperty(QtProperty *property)
{
    Q_D(QtSizePolicyPropertyManager);
    // QSizePolicy() is Fixed in both directions with zero stretch, which matches what the setup
    // lambdas below put into the sub-properties.
    d->store.insertRecord(property, {QSizePolicy()});
    const auto policySetup = [d](QtProperty *sub) {
        d->enumManager->setEnumNames(sub, policyNames());
        d->enumManager->setValue(sub, indexOfPolicy(QSizePolicy::Fixed));
    };
    const auto stretchSetup = [d](QtProperty *sub) {
        d->intManager->setValue(sub, 0);
        // The value 0 is set before the range, so it already lies inside 0..255 when the range is
        // applied.
        d->intManager->setRange(sub, 0, largestStretch);
    };
    d->store.addSubProperty(property, HorizontalPolicy, d->enumManager, tr("Horizontal Policy"), policySetup);
    d->store.addSubProperty(property, VerticalPolicy, d->enumManager, tr("Vertical Policy"), policySetup);
    d->store.addSubProperty(property, HorizontalStretch, d->intManager, tr("Horizontal Stretch"), stretchSetup);
    d->store.addSubProperty(property, VerticalStretch, d->intManager, tr("Vertical Stretch"), stretchSetup);
}

void QtSizePolicyPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->store.remove(property);
}

void QtSizePolicyPropertyManager::slotIntChanged(QtProperty *property, int value)
{
    d_ptr->store.writeBack(
        property,
        [value](int which, QSizePolicy &policy) {
            // The stretch is clamped before it is stored. For example, 300 becomes 255 and -4
            // becomes 0.
            const int stretch = qBound(0, value, largestStretch);
            if (which == HorizontalStretch)
                policy.setHorizontalStretch(stretch);
            else if (which == VerticalStretch)
                policy.setVerticalStretch(stretch);
            else
                return false;
            return true;
        },
        [this](QtProperty *parent, const QSizePolicy &policy) { setValue(parent, policy); });
}

void QtSizePolicyPropertyManager::slotEnumChanged(QtProperty *property, int value)
{
    // With no provider an index cannot be mapped back to a policy, so the edit is dropped.
    const QtMetaEnumProvider *provider = metaEnumProvider();
    if (!provider)
        return;
    d_ptr->store.writeBack(
        property,
        [provider, value](int which, QSizePolicy &policy) {
            // Indexes outside the provider's list are refused, for example -1 from a cleared
            // choice.
            if (value < 0 || value >= provider->policyNames().size())
                return false;
            if (which == HorizontalPolicy)
                policy.setHorizontalPolicy(provider->policyAtIndex(value));
            else if (which == VerticalPolicy)
                policy.setVerticalPolicy(provider->policyAtIndex(value));
            else
                return false;
            return true;
        },
        [this](QtProperty *parent, const QSizePolicy &policy) { setValue(parent, policy); });
}

void QtSizePolicyPropertyManager::slotPropertyDestroyed(QtProperty *property)
{
    // Called when either sub manager destroys one of its properties, so the store drops that
    // sub-property.
    d_ptr->store.forget(property);
}
