/*
 * Connects colour property managers to QtColorEditWidget editors by giving the shared
 * QtEditorFactoryCore template three static hooks. linkManager ties a manager's value changes to
 * the factory. linkEditor ties an editor's edits and its destruction back to the factory.
 * setUpEditor seeds each new editor with the property's current colour. The public overrides and
 * slots only forward to that core through d_ptr. A manager change is shown in the property's open
 * editors, and an edit in one editor is written to its property, which is found from sender().
 */
#include "qtcoloreditorfactory.h"

#include "qtcoloreditwidget.h"
#include "qteditorfactorycore_p.h"

class QtColorEditorFactoryPrivate
    : public QtEditorFactoryCore<QtColorEditorFactoryPrivate, QtColorEditorFactory, QtColorPropertyManager,
                                 QtColorEditWidget>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    // Link is the callable that applies one signal/slot pair, so the same list of pairs serves
    // both to connect and to disconnect.
    template <class Link>
    static void linkManager(Link link, QtColorPropertyManager *manager, QtColorEditorFactory *factory)
    {
        link(manager, &QtColorPropertyManager::valueChanged, factory, &QtColorEditorFactory::slotPropertyChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QtColorEditWidget *editor, QtColorEditorFactory *factory)
    {
        link(editor, &QtColorEditWidget::valueChanged, factory, &QtColorEditorFactory::slotSetValue);
        // Lets the core drop a destroyed editor from its maps, so no later value change reaches a
        // deleted widget.
        link(editor, &QObject::destroyed, factory, &QtColorEditorFactory::slotEditorDestroyed);
    }

    static void setUpEditor(QtColorEditWidget *editor, QtColorPropertyManager *manager, QtProperty *property)
    {
        // Runs on a fresh editor so it opens on the property's colour and not on a default one.
        editor->setValue(manager->value(property));
    }
};

QtColorEditorFactory::QtColorEditorFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtColorEditorFactoryPrivate(this))
{
}

QtColorEditorFactory::~QtColorEditorFactory()
{
    // Deletes the open editors while d_ptr and its maps still exist.
    d_ptr->deleteEditors();
}

void QtColorEditorFactory::connectPropertyManager(QtColorPropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtColorEditorFactory::createEditor(QtColorPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtColorEditorFactory::disconnectPropertyManager(QtColorPropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtColorEditorFactory::slotPropertyChanged(QtProperty *property, const QColor &value)
{
    d_ptr->showValue(property, value, &QtColorEditWidget::setValue);
}

void QtColorEditorFactory::slotSetValue(const QColor &value)
{
    // sender() is the only way to tell which editor sent the edit, so this slot does its work only
    // when a signal invokes it.
    d_ptr->setValue(sender(), value);
}

void QtColorEditorFactory::slotEditorDestroyed(QObject *object)
{
    d_ptr->slotEditorDestroyed(object);
}
