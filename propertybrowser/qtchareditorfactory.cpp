/*
 * Adapts the shared factory core to character properties. The core calls linkManager() to tie a
 * manager's valueChanged to slotPropertyChanged, linkEditor() to tie each new editor's
 * valueChanged and destruction to this factory, and setUpEditor() to load a fresh editor with the
 * manager's value. The public overrides and slots only forward to the core, which keeps track of
 * which editor belongs to which property.
 */
#include "qtchareditorfactory.h"

#include "qtcharedit.h"
#include "qteditorfactorycore_p.h"

class QtCharEditorFactoryPrivate
    : public QtEditorFactoryCore<QtCharEditorFactoryPrivate, QtCharEditorFactory, QtCharPropertyManager, QtCharEdit>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    template <class Link>
    static void linkManager(Link link, QtCharPropertyManager *manager, QtCharEditorFactory *factory)
    {
        // The core supplies the link operation, so each signal-and-slot pair is named only here.
        link(manager, &QtCharPropertyManager::valueChanged, factory, &QtCharEditorFactory::slotPropertyChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QtCharEdit *editor, QtCharEditorFactory *factory)
    {
        link(editor, &QtCharEdit::valueChanged, factory, &QtCharEditorFactory::slotSetValue);
        link(editor, &QObject::destroyed, factory, &QtCharEditorFactory::slotEditorDestroyed);
    }

    static void setUpEditor(QtCharEdit *editor, QtCharPropertyManager *manager, QtProperty *property)
    {
        // A property the manager does not hold loads the null character, which shows as an empty
        // text.
        editor->setValue(manager->value(property));
    }
};

QtCharEditorFactory::QtCharEditorFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtCharEditorFactoryPrivate(this))
{
}

QtCharEditorFactory::~QtCharEditorFactory()
{
    // This runs in the destructor body, before d_ptr and its editor records are destroyed.
    d_ptr->deleteEditors();
}

void QtCharEditorFactory::connectPropertyManager(QtCharPropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtCharEditorFactory::createEditor(QtCharPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtCharEditorFactory::disconnectPropertyManager(QtCharPropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtCharEditorFactory::slotPropertyChanged(QtProperty *property, const QChar &value)
{
    d_ptr->showValue(property, value, &QtCharEdit::setValue);
}

void QtCharEditorFactory::slotSetValue(const QChar &value)
{
    // sender() is the editor that changed. It is the only link from the new value back to its
    // property.
    d_ptr->setValue(sender(), value);
}

void QtCharEditorFactory::slotEditorDestroyed(QObject *object)
{
    d_ptr->slotEditorDestroyed(object);
}
