/*
 * Adapts the shared factory core to bool properties. linkManager() ties a manager's valueChanged
 * to slotPropertyChanged, linkEditor() ties each QtBoolEdit's toggled and destruction to this
 * factory, and setUpEditor() checks a new editor to match the manager's value. The remaining
 * members forward to the core.
 */
#include "qtcheckboxfactory.h"

#include "qtbooledit.h"
#include "qteditorfactorycore_p.h"

class QtCheckBoxFactoryPrivate
    : public QtEditorFactoryCore<QtCheckBoxFactoryPrivate, QtCheckBoxFactory, QtBoolPropertyManager, QtBoolEdit>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    template <class Link>
    static void linkManager(Link link, QtBoolPropertyManager *manager, QtCheckBoxFactory *factory)
    {
        link(manager, &QtBoolPropertyManager::valueChanged, factory, &QtCheckBoxFactory::slotPropertyChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QtBoolEdit *editor, QtCheckBoxFactory *factory)
    {
        // toggled reaches slotSetValue for every change of the box, whether it came from a click
        // or from setChecked().
        link(editor, &QtBoolEdit::toggled, factory, &QtCheckBoxFactory::slotSetValue);
        link(editor, &QObject::destroyed, factory, &QtCheckBoxFactory::slotEditorDestroyed);
    }

    static void setUpEditor(QtBoolEdit *editor, QtBoolPropertyManager *manager, QtProperty *property)
    {
        // setChecked() also sets the True or False text, so the new editor's label matches its
        // state.
        editor->setChecked(manager->value(property));
    }
};

QtCheckBoxFactory::QtCheckBoxFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtCheckBoxFactoryPrivate(this))
{
}

QtCheckBoxFactory::~QtCheckBoxFactory()
{
    // This runs in the destructor body, before d_ptr and its editor records are destroyed.
    d_ptr->deleteEditors();
}

void QtCheckBoxFactory::connectPropertyManager(QtBoolPropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtCheckBoxFactory::createEditor(QtBoolPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtCheckBoxFactory::disconnectPropertyManager(QtBoolPropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

// The box's own toggled() reaches the edit's through a signal of the edit,
// so blocking the edit's signals silences both.
void QtCheckBoxFactory::slotPropertyChanged(QtProperty *property, bool value)
{
    d_ptr->showValue(property, value, &QtBoolEdit::setChecked);
}

void QtCheckBoxFactory::slotSetValue(bool value)
{
    // sender() is the QtBoolEdit that toggled. It is the only link from the new value back to its
    // property.
    d_ptr->setValue(sender(), value);
}

void QtCheckBoxFactory::slotEditorDestroyed(QObject *object)
{
    d_ptr->slotEditorDestroyed(object);
}
