/*
 * Builds QDoubleSpinBox editors for QtDoublePropertyManager properties by filling in the shared
 * editor-factory core. The manager's value, range, step and decimals signals each update every
 * open editor of the property with its signals blocked. A spin box change goes through
 * slotSetValue to the manager. Range and decimals changes reshow the manager's current value
 * afterwards, because either can change what the spin box holds.
 */
#include "qtdoublespinboxfactory.h"

#include "qteditorfactorycore_p.h"

#include <QDoubleSpinBox>

class QtDoubleSpinBoxFactoryPrivate
    : public QtEditorFactoryCore<QtDoubleSpinBoxFactoryPrivate, QtDoubleSpinBoxFactory, QtDoublePropertyManager,
                                 QDoubleSpinBox>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    // The same list serves connecting and disconnecting, so all four signals are always linked and
    // unlinked together.
    template <class Link>
    static void linkManager(Link link, QtDoublePropertyManager *manager, QtDoubleSpinBoxFactory *factory)
    {
        link(manager, &QtDoublePropertyManager::valueChanged, factory, &QtDoubleSpinBoxFactory::slotPropertyChanged);
        link(manager, &QtDoublePropertyManager::rangeChanged, factory, &QtDoubleSpinBoxFactory::slotRangeChanged);
        link(manager, &QtDoublePropertyManager::singleStepChanged, factory,
             &QtDoubleSpinBoxFactory::slotSingleStepChanged);
        link(manager, &QtDoublePropertyManager::decimalsChanged, factory,
             &QtDoubleSpinBoxFactory::slotDecimalsChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QDoubleSpinBox *editor, QtDoubleSpinBoxFactory *factory)
    {
        // QOverload selects the double overload of valueChanged, because the spin box also has a
        // QString overload.
        link(editor, QOverload<double>::of(&QDoubleSpinBox::valueChanged), factory,
             &QtDoubleSpinBoxFactory::slotSetValue);
        link(editor, &QObject::destroyed, factory, &QtDoubleSpinBoxFactory::slotEditorDestroyed);
    }

    // Decimals go before the value: the spin box rounds what it is given to
    // the decimals it has at that moment.
    static void setUpEditor(QDoubleSpinBox *editor, QtDoublePropertyManager *manager, QtProperty *property)
    {
        editor->setSingleStep(manager->singleStep(property));
        editor->setDecimals(manager->decimals(property));
        // Range also goes before the value, so setValue is clamped by the manager's bounds rather
        // than the spin box defaults.
        editor->setRange(manager->minimum(property), manager->maximum(property));
        editor->setValue(manager->value(property));
        // Keyboard tracking off: a partial entry such as 1 on the way to 12 never reaches the
        // manager.
        editor->setKeyboardTracking(false);
    }
};

QtDoubleSpinBoxFactory::QtDoubleSpinBoxFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtDoubleSpinBoxFactoryPrivate(this))
{
}

QtDoubleSpinBoxFactory::~QtDoubleSpinBoxFactory()
{
    d_ptr->deleteEditors();
}

void QtDoubleSpinBoxFactory::connectPropertyManager(QtDoublePropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtDoubleSpinBoxFactory::createEditor(QtDoublePropertyManager *manager, QtProperty *property,
                                              QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtDoubleSpinBoxFactory::disconnectPropertyManager(QtDoublePropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtDoubleSpinBoxFactory::slotPropertyChanged(QtProperty *property, double value)
{
    d_ptr->updateEditors(property, [value](QDoubleSpinBox *editor) {
        // Only differing editors are set; the spin box holds its value rounded to its decimals, so
        // 3.14159 against a shown 3.14 is set again.
        if (editor->value() != value)
            editor->setValue(value);
    });
}

void QtDoubleSpinBoxFactory::slotRangeChanged(QtProperty *property, double minimum, double maximum)
{
    d_ptr->updateConstraint(
        property, [=](QDoubleSpinBox *editor) { editor->setRange(minimum, maximum); }, &QDoubleSpinBox::setValue);
}

void QtDoubleSpinBoxFactory::slotSingleStepChanged(QtProperty *property, double step)
{
    // This slot bypasses updateConstraint, so it checks the manager itself; a step alone is
    // applied without reshowing the value.
    if (!propertyManager(property))
        return;
    d_ptr->updateEditors(property, [step](QDoubleSpinBox *editor) { editor->setSingleStep(step); });
}

void QtDoubleSpinBoxFactory::slotDecimalsChanged(QtProperty *property, int decimals)
{
    // Fewer decimals make the spin box round its value, e.g. 2.567 goes from 3 to 1 decimal, and
    // then the manager's value is shown at the new precision.
    d_ptr->updateConstraint(
        property, [decimals](QDoubleSpinBox *editor) { editor->setDecimals(decimals); }, &QDoubleSpinBox::setValue);
}

void QtDoubleSpinBoxFactory::slotSetValue(double value)
{
    // The core finds the property from the sending spin box; the manager may still refuse or clamp
    // the value.
    d_ptr->setValue(sender(), value);
}

void QtDoubleSpinBoxFactory::slotEditorDestroyed(QObject *object)
{
    // Reached through each editor's destroyed() link made in linkEditor.
    d_ptr->slotEditorDestroyed(object);
}
