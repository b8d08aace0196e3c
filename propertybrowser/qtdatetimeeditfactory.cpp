/*
 * Builds QDateTimeEdit editors for QtDateTimePropertyManager properties through the shared
 * editor-factory core. The core runs setUpEditor before linkEditor, so showing the first value is
 * not reported as an edit. A manager value change is pushed into every open editor of the property
 * with signals blocked. An edit comes back through slotSetValue to the manager.
 */
#include "qtdatetimeeditfactory.h"

#include "qteditorfactorycore_p.h"
#include "qtpropertybrowserutils.h"

#include <QDateTimeEdit>

class QtDateTimeEditFactoryPrivate
    : public QtEditorFactoryCore<QtDateTimeEditFactoryPrivate, QtDateTimeEditFactory, QtDateTimePropertyManager,
                                 QDateTimeEdit>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    template <class Link>
    static void linkManager(Link link, QtDateTimePropertyManager *manager, QtDateTimeEditFactory *factory)
    {
        // Only valueChanged is linked: this manager has no range, so setUpEditor sets no bounds
        // either.
        link(manager, &QtDateTimePropertyManager::valueChanged, factory, &QtDateTimeEditFactory::slotPropertyChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QDateTimeEdit *editor, QtDateTimeEditFactory *factory)
    {
        link(editor, &QDateTimeEdit::dateTimeChanged, factory, &QtDateTimeEditFactory::slotSetValue);
        link(editor, &QObject::destroyed, factory, &QtDateTimeEditFactory::slotEditorDestroyed);
    }

    static void setUpEditor(QDateTimeEdit *editor, QtDateTimePropertyManager *manager, QtProperty *property)
    {
        // Uses the same format helper as the manager's own text, so the editor and the text match.
        editor->setDisplayFormat(QtPropertyBrowserUtils::dateTimeFormat());
        editor->setDateTime(manager->value(property));
    }
};

QtDateTimeEditFactory::QtDateTimeEditFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtDateTimeEditFactoryPrivate(this))
{
}

QtDateTimeEditFactory::~QtDateTimeEditFactory()
{
    d_ptr->deleteEditors();
}

void QtDateTimeEditFactory::connectPropertyManager(QtDateTimePropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtDateTimeEditFactory::createEditor(QtDateTimePropertyManager *manager, QtProperty *property, QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtDateTimeEditFactory::disconnectPropertyManager(QtDateTimePropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtDateTimeEditFactory::slotPropertyChanged(QtProperty *property, const QDateTime &value)
{
    // Signals are blocked during the update, so this setDateTime is not echoed back through
    // slotSetValue.
    d_ptr->showValue(property, value, &QDateTimeEdit::setDateTime);
}

void QtDateTimeEditFactory::slotSetValue(const QDateTime &value)
{
    // The core finds the property from the sending editor and hands the value to that property's
    // manager.
    d_ptr->setValue(sender(), value);
}

void QtDateTimeEditFactory::slotEditorDestroyed(QObject *object)
{
    d_ptr->slotEditorDestroyed(object);
}
