/*
 * Connects int properties to QSpinBox editors through the shared editor factory core. The three
 * static hooks of QtSpinBoxFactoryPrivate tell the core which manager signals and editor signals
 * to link, and how to prepare a new editor; the public methods hand their work to the core.
 * Changes in the manager reach the property's editors through the slots, and an edit in a spin box
 * goes back through slotSetValue, which finds its property from the editor that sent the signal.
 */
#include "qtspinboxfactory.h"

#include "qteditorfactorycore_p.h"

#include <QSpinBox>

class QtSpinBoxFactoryPrivate
    : public QtEditorFactoryCore<QtSpinBoxFactoryPrivate, QtSpinBoxFactory, QtIntPropertyManager, QSpinBox>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    template <class Link>
    static void linkManager(Link link, QtIntPropertyManager *manager, QtSpinBoxFactory *factory)
    {
        // Each manager signal is linked to the factory slot that updates the open editors for that
        // property.
        link(manager, &QtIntPropertyManager::valueChanged, factory, &QtSpinBoxFactory::slotPropertyChanged);
        link(manager, &QtIntPropertyManager::rangeChanged, factory, &QtSpinBoxFactory::slotRangeChanged);
        link(manager, &QtIntPropertyManager::singleStepChanged, factory, &QtSpinBoxFactory::slotSingleStepChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QSpinBox *editor, QtSpinBoxFactory *factory)
    {
        // QSpinBox::valueChanged is overloaded, so QOverload picks the int version.
        link(editor, QOverload<int>::of(&QSpinBox::valueChanged), factory, &QtSpinBoxFactory::slotSetValue);
        link(editor, &QObject::destroyed, factory, &QtSpinBoxFactory::slotEditorDestroyed);
    }

    static void setUpEditor(QSpinBox *editor, QtIntPropertyManager *manager, QtProperty *property)
    {
        editor->setSingleStep(manager->singleStep(property));
        // The range is set before the value, because QSpinBox clamps setValue to its current
        // range. With the default range of 0 to 99, a stored value of 150 would become 99 if it
        // were set first.
        editor->setRange(manager->minimum(property), manager->maximum(property));
        editor->setValue(manager->value(property));
        // With keyboard tracking off, typing does not send each digit to the manager. The value is
        // reported when editing finishes or when an arrow step is taken.
        editor->setKeyboardTracking(false);
    }
};

QtSpinBoxFactory::QtSpinBoxFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtSpinBoxFactoryPrivate(this))
{
}

QtSpinBoxFactory::~QtSpinBoxFactory()
{
    // The editors are deleted while d_ptr still exists. Any signal they send while being destroyed
    // can then still reach the core.
    d_ptr->deleteEditors();
}

void QtSpinBoxFactory::connectPropertyManager(QtIntPropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtSpinBoxFactory::createEditor(QtIntPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtSpinBoxFactory::disconnectPropertyManager(QtIntPropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtSpinBoxFactory::slotPropertyChanged(QtProperty *property, int value)
{
    d_ptr->updateEditors(property, [value](QSpinBox *editor) {
        // Editors that already show the value are skipped, such as the one whose edit caused this
        // change.
        if (editor->value() != value)
            editor->setValue(value);
    });
}

void QtSpinBoxFactory::slotRangeChanged(QtProperty *property, int minimum, int maximum)
{
    d_ptr->updateConstraint(
        property, [=](QSpinBox *editor) { editor->setRange(minimum, maximum); }, &QSpinBox::setValue);
}

void QtSpinBoxFactory::slotSingleStepChanged(QtProperty *property, int step)
{
    d_ptr->updateEditors(property, [step](QSpinBox *editor) { editor->setSingleStep(step); });
}

void QtSpinBoxFactory::slotSetValue(int value)
{
    // sender() is the spin box whose valueChanged called this slot. The core uses it to find the
    // property, so this slot must only be called through that signal.
    d_ptr->setValue(sender(), value);
}

void QtSpinBoxFactory::slotEditorDestroyed(QObject *object)
{
    d_ptr->slotEditorDestroyed(object);
}
