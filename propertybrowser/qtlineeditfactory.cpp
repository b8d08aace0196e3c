/*
 * Edits string properties in QLineEdit editors made through the shared editor core. The manager's
 * value and regular-expression changes reach this factory's slots and are shown in the property's
 * editors. A finished edit in an editor goes back to its property through the core's setValue. An
 * editor's destruction is reported to the core, and the destructor has the core delete the editors
 * it still holds.
 */
#include "qtlineeditfactory.h"

#include "qteditorfactorycore_p.h"
#include "qtlineeditsupport_p.h"

#include <QLineEdit>

class QtLineEditFactoryPrivate
    : public QtEditorFactoryCore<QtLineEditFactoryPrivate, QtLineEditFactory, QtStringPropertyManager, QLineEdit>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    // Names, once, each manager signal and the factory slot it feeds; what link does with each
    // pair is up to the core that passes it.
    template <class Link>
    static void linkManager(Link link, QtStringPropertyManager *manager, QtLineEditFactory *factory)
    {
        link(manager, &QtStringPropertyManager::valueChanged, factory, &QtLineEditFactory::slotPropertyChanged);
        link(manager, &QtStringPropertyManager::regExpChanged, factory, &QtLineEditFactory::slotRegExpChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QLineEdit *editor, QtLineEditFactory *factory)
    {
        link(editor, &QLineEdit::editingFinished, factory, &QtLineEditFactory::slotEditingFinished);
        link(editor, &QObject::destroyed, factory, &QtLineEditFactory::slotEditorDestroyed);
    }

    // Brings a new editor in line with the property's current rule and value before it is shown.
    static void setUpEditor(QLineEdit *editor, QtStringPropertyManager *manager, QtProperty *property)
    {
        QtLineEditSupport::setRegExpValidator(editor, manager->regExp(property));
        editor->setText(manager->value(property));
    }
};

QtLineEditFactory::QtLineEditFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtLineEditFactoryPrivate(this))
{
}

QtLineEditFactory::~QtLineEditFactory()
{
    d_ptr->deleteEditors();
}

void QtLineEditFactory::connectPropertyManager(QtStringPropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtLineEditFactory::createEditor(QtStringPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtLineEditFactory::disconnectPropertyManager(QtStringPropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtLineEditFactory::slotPropertyChanged(QtProperty *property, const QString &value)
{
    d_ptr->showValue(property, value, &QtLineEditSupport::showText);
}

void QtLineEditFactory::slotRegExpChanged(QtProperty *property, const QRegExp &regExp)
{
    // A rule change is passed on only for a property this factory has a manager for.
    if (propertyManager(property))
        d_ptr->showValue(property, regExp, &QtLineEditSupport::setRegExpValidator);
}

// What was typed is taken when the edit is finished (Return, or the
// editor losing the focus), not at every keystroke: a half-typed value
// never reaches the property, and Escape leaves the property as it was.
void QtLineEditFactory::slotEditingFinished()
{
    if (const auto *editor = qobject_cast<const QLineEdit *>(sender()))
        d_ptr->setValue(editor, editor->text());
}

void QtLineEditFactory::slotEditorDestroyed(QObject *object)
{
    d_ptr->slotEditorDestroyed(object);
}
