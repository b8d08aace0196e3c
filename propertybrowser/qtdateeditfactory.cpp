/*
 * Builds QDateEdit editors for properties of a QtDatePropertyManager and keeps them in step with
 * it by filling in the hooks of the shared editor-factory core. The core calls linkManager when a
 * manager is attached or detached, and calls setUpEditor before linkEditor for each new editor, so
 * the first date shown is never reported as an edit. Value and range changes in the manager reach
 * every open editor of the property. A date picked in an editor goes back to the manager through
 * slotSetValue.
 */
#include "qtdateeditfactory.h"

#include "qteditorfactorycore_p.h"
#include "qtpropertybrowserutils.h"

#include <QDateEdit>

class QtDateEditFactoryPrivate
    : public QtEditorFactoryCore<QtDateEditFactoryPrivate, QtDateEditFactory, QtDatePropertyManager, QDateEdit>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    // Used with both connect and disconnect links, so a signal added here is also removed when the
    // manager is detached.
    template <class Link>
    static void linkManager(Link link, QtDatePropertyManager *manager, QtDateEditFactory *factory)
    {
        link(manager, &QtDatePropertyManager::valueChanged, factory, &QtDateEditFactory::slotPropertyChanged);
        link(manager, &QtDatePropertyManager::rangeChanged, factory, &QtDateEditFactory::slotRangeChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QDateEdit *editor, QtDateEditFactory *factory)
    {
        link(editor, &QDateEdit::dateChanged, factory, &QtDateEditFactory::slotSetValue);
        link(editor, &QObject::destroyed, factory, &QtDateEditFactory::slotEditorDestroyed);
    }

    static void setUpEditor(QDateEdit *editor, QtDatePropertyManager *manager, QtProperty *property)
    {
        editor->setDisplayFormat(QtPropertyBrowserUtils::dateFormat());
        editor->setCalendarPopup(true);
        // The range goes before the date, so setDate is clamped by the manager's bounds rather
        // than the editor's own defaults.
        editor->setDateRange(manager->minimum(property), manager->maximum(property));
        editor->setDate(manager->value(property));
    }
};

QtDateEditFactory::QtDateEditFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtDateEditFactoryPrivate(this))
{
}

QtDateEditFactory::~QtDateEditFactory()
{
    // Deletes the editors while the private core still exists; each one is disconnected first, so
    // its destruction reaches no slot of this half-destroyed factory.
    d_ptr->deleteEditors();
}

void QtDateEditFactory::connectPropertyManager(QtDatePropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtDateEditFactory::createEditor(QtDatePropertyManager *manager, QtProperty *property, QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtDateEditFactory::disconnectPropertyManager(QtDatePropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtDateEditFactory::slotPropertyChanged(QtProperty *property, const QDate &value)
{
    d_ptr->showValue(property, value, &QDateEdit::setDate);
}

void QtDateEditFactory::slotRangeChanged(QtProperty *property, const QDate &minimum, const QDate &maximum)
{
    // The editor's range is set first, then the manager's value, read after the change, is shown;
    // the editor never keeps a date it picked by clamping on its own.
    d_ptr->updateConstraint(
        property, [&](QDateEdit *editor) { editor->setDateRange(minimum, maximum); }, &QDateEdit::setDate);
}

void QtDateEditFactory::slotSetValue(const QDate &value)
{
    // sender() is the QDateEdit whose dateChanged fired, and the core maps it back to its
    // property.
    d_ptr->setValue(sender(), value);
}

void QtDateEditFactory::slotEditorDestroyed(QObject *object)
{
    // Reached through each editor's destroyed() link made in linkEditor.
    d_ptr->slotEditorDestroyed(object);
}
