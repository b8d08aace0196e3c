/*
 * Keeps a QColor per property and shows it as four int sub-properties held by an internal
 * QtIntPropertyManager. The bookkeeping is done by QtCompoundPropertyStore: one Record per
 * property, plus one sub-property per Component kind. setValue stores the colour, copies its
 * components into the sub-properties under a SyncGuard, and then announces the change. Going the
 * other way, an edit of a sub-property arrives in slotIntChanged, and writeBack turns it into a
 * new colour passed through the public setValue. A sub-property deleted from outside is forgotten,
 * so its parent keeps working without it.
 */
#include "qtcolorpropertymanager.h"

#include "qtcompoundpropertystore_p.h"
#include "qtintpropertymanager.h"
#include "qtpropertybrowserutils.h"
#include "qtpropertymanagerhelpers_p.h"

namespace {
// Each value is both the store's kind index and the position of its sub-property under the parent;
// ComponentCount sizes the store.
enum Component { Red, Green, Blue, Alpha, ComponentCount };

int component(const QColor &color, int which)
{
    switch (which) {
    case Red:
        return color.red();
    case Green:
        return color.green();
    case Blue:
        return color.blue();
    default:
        // Alpha falls here, as does any out-of-range index.
        return color.alpha();
    }
}
} // namespace

class QtColorPropertyManagerPrivate
{
public:
    struct Record
    {
        QColor value;
    };

    explicit QtColorPropertyManagerPrivate(QtColorPropertyManager *manager)
        : q_ptr(manager), intManager(new QtIntPropertyManager(manager))
    {
    }

    void showValue(const QtProperty *property, const QColor &color)
    {
        // The int manager's valueChanged from these writes comes straight back into
        // slotIntChanged; the guard makes writeBack refuse those calls instead of feeding them
        // back into setValue.
        QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
        for (int which = 0; which < ComponentCount; ++which)
            intManager->setValue(store.subProperty(property, which), component(color, which));
    }

    QtColorPropertyManager *q_ptr;
    QtCompoundPropertyStore<Record> store{ComponentCount};
    QtIntPropertyManager *intManager;
};

QtColorPropertyManager::QtColorPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtColorPropertyManagerPrivate(this))
{
    connect(d_ptr->intManager, &QtIntPropertyManager::valueChanged, this, &QtColorPropertyManager::slotIntChanged);
    // A sub-property deleted from outside must be dropped from the store's maps, so its parent no
    // longer reaches a freed pointer.
    connect(d_ptr->intManager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtColorPropertyManager::slotPropertyDestroyed);
}

QtColorPropertyManager::~QtColorPropertyManager()
{
    clear();
}

QtIntPropertyManager *QtColorPropertyManager::subIntPropertyManager() const
{
    return d_ptr->intManager;
}

QColor QtColorPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtColorPropertyManagerPrivate::Record::value, QColor());
}

void QtColorPropertyManager::setValue(QtProperty *property, const QColor &value)
{
    Q_D(QtColorPropertyManager);
    auto *record = d->store.record(property);
    // An unknown property or an unchanged colour emits nothing.
    if (!record || record->value == value)
        return;
    record->value = value;
    // Sub-properties are updated before the signal, so listeners find them matching the new
    // colour.
    d->showValue(property, value);
    QtPropertyManagerHelpers::announceValue(this, property, value, &QtColorPropertyManager::valueChanged);
}

QIcon QtColorPropertyManager::valueIcon(const QtProperty *property) const
{
    const auto *record = d_ptr->store.record(property);
    return record ? QtPropertyBrowserUtils::brushValueIcon(QBrush(record->value)) : QIcon();
}

QString QtColorPropertyManager::valueText(const QtProperty *property) const
{
    const auto *record = d_ptr->store.record(property);
    return record ? QtPropertyBrowserUtils::colorValueText(record->value) : QString();
}

void QtColorPropertyManager::initializeProperty(QtProperty *property)
{
    Q_D(QtColorPropertyManager);
    // A new property starts out holding the invalid QColor().
    const QColor color;
    d->store.insertRecord(property, {color});
    const QString names[ComponentCount] = {tr("Red"), tr("Green"), tr("Blue"), tr("Alpha")};
    for (int which = 0; which < ComponentCount; ++which) {
        // setup runs inside addSubProperty, before the sub-property is entered in the maps, so its
        // initial value never flows back; capturing color by reference is enough because the call
        // is synchronous.
        d->store.addSubProperty(property, which, d->intManager, names[which], [d, &color, which](QtProperty *sub) {
            d->intManager->setValue(sub, component(color, which));
            // Each component is limited to 0..255.
            d->intManager->setRange(sub, 0, 255);
        });
    }
}

void QtColorPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->store.remove(property);
}

void QtColorPropertyManager::slotIntChanged(QtProperty *property, int value)
{
    // Example: a fresh property holds an invalid colour; setting Red to 200 first makes the copy
    // valid with setRgb, then sets red to 200, and the result goes through setValue, which stores
    // it and emits valueChanged.
    d_ptr->store.writeBack(
        property,
        [value](int which, QColor &color) {
            // setAlpha() alone would leave an invalid colour invalid.
            if (!color.isValid())
                color.setRgb(color.red(), color.green(), color.blue(), color.alpha());
            switch (which) {
            case Red:
                color.setRed(value);
                break;
            case Green:
                color.setGreen(value);
                break;
            case Blue:
                color.setBlue(value);
                break;
            default:
                color.setAlpha(value);
                break;
            }
            // No component edit is refused; any clipping is left to setValue and the int manager's
            // range.
            return true;
        },
        [this](QtProperty *parent, const QColor &color) { setValue(parent, color); });
}

void QtColorPropertyManager::slotPropertyDestroyed(QtProperty *property)
{
    d_ptr->store.forget(property);
}
