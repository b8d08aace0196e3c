/*
 * Connects time properties to QTimeEdit editors through the shared editor factory core. The static
 * hooks link the manager's valueChanged signal, and each editor's timeChanged and destroyed
 * signals, to the factory's slots. setUpEditor gives a new editor the shared time format and the
 * stored time. Changes in the manager are shown in the open editors, and times edited in an editor
 * go back to the manager, with the property found from the sending editor.
 */
#include "qttimeeditfactory.h"

#include "qteditorfactorycore_p.h"
#include "qtpropertybrowserutils.h"

#include <QTimeEdit>

class QtTimeEditFactoryPrivate
    : public QtEditorFactoryCore<QtTimeEditFactoryPrivate, QtTimeEditFactory, QtTimePropertyManager, QTimeEdit>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    template <class Link>
    static void linkManager(Link link, QtTimePropertyManager *manager, QtTimeEditFactory *factory)
    {
        // Only valueChanged is linked, because time properties here have no range or step.
        link(manager, &QtTimePropertyManager::valueChanged, factory, &QtTimeEditFactory::slotPropertyChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QTimeEdit *editor, QtTimeEditFactory *factory)
    {
        link(editor, &QTimeEdit::timeChanged, factory, &QtTimeEditFactory::slotSetValue);
        link(editor, &QObject::destroyed, factory, &QtTimeEditFactory::slotEditorDestroyed);
    }

    static void setUpEditor(QTimeEdit *editor, QtTimePropertyManager *manager, QtProperty *property)
    {
        // The format comes from the same utility that the time manager uses for its text, so the
        // editor and the value column look alike.
        editor->setDisplayFormat(QtPropertyBrowserUtils::timeFormat());
        editor->setTime(manager->value(property));
    }
};

QtTimeEditFactory::QtTimeEditFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtTimeEditFactoryPrivate(this))
{
}

QtTimeEditFactory::~QtTimeEditFactory()
{
    // The editors are deleted before the private part goes away.
    d_ptr->deleteEditors();
}

void QtTimeEditFactory::connectPropertyManager(QtTimePropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtTimeEditFactory::createEditor(QtTimePropertyManager *manager, QtProperty *property, QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtTimeEditFactory::disconnectPropertyManager(QtTimePropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtTimeEditFactory::slotPropertyChanged(QtProperty *property, const QTime &value)
{
    // setTime is passed as the way each editor shows the new value.
    d_ptr->showValue(property, value, &QTimeEdit::setTime);
}

void QtTimeEditFactory::slotSetValue(const QTime &value)
{
    // sender() is the QTimeEdit whose timeChanged called this slot, and it is used to find the
    // property to write.
    d_ptr->setValue(sender(), value);
}

void QtTimeEditFactory::slotEditorDestroyed(QObject *object)
{
    d_ptr->slotEditorDestroyed(object);
}
