/*
 * Edits path properties in QtPathEditWidget editors made through the shared editor core. The
 * manager's value, regular-expression and filter changes are shown in the property's editors. A
 * finished edit goes back to the property, whether it was typed or picked through the widget's
 * file dialog. A new editor starts with the property's rule, value and filter.
 */
#include "qtpatheditfactory.h"

#include "qteditorfactorycore_p.h"
#include "qtlineeditsupport_p.h"
#include "qtpatheditwidget.h"

class QtPathEditFactoryPrivate
    : public QtEditorFactoryCore<QtPathEditFactoryPrivate, QtPathEditFactory, QtPathPropertyManager, QtPathEditWidget>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    // Has the same role as the line-edit factory's version, with the filter signal added.
    template <class Link>
    static void linkManager(Link link, QtPathPropertyManager *manager, QtPathEditFactory *factory)
    {
        link(manager, &QtPathPropertyManager::valueChanged, factory, &QtPathEditFactory::slotPropertyChanged);
        link(manager, &QtPathPropertyManager::regExpChanged, factory, &QtPathEditFactory::slotRegExpChanged);
        link(manager, &QtPathPropertyManager::filterChanged, factory, &QtPathEditFactory::slotFilterChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QtPathEditWidget *editor, QtPathEditFactory *factory)
    {
        link(editor, &QtPathEditWidget::editingFinished, factory, &QtPathEditFactory::slotEditingFinished);
        link(editor, &QObject::destroyed, factory, &QtPathEditFactory::slotEditorDestroyed);
    }

    static void setUpEditor(QtPathEditWidget *editor, QtPathPropertyManager *manager, QtProperty *property)
    {
        // The path widget is a QLineEdit, so the line-edit helpers apply to it.
        QtLineEditSupport::setRegExpValidator(editor, manager->regExp(property));
        editor->setText(manager->value(property));
        // The filter is only stored in the widget and is read when its dialog opens.
        editor->setFilter(manager->filter(property));
    }
};

QtPathEditFactory::QtPathEditFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtPathEditFactoryPrivate(this))
{
}

QtPathEditFactory::~QtPathEditFactory()
{
    d_ptr->deleteEditors();
}

void QtPathEditFactory::connectPropertyManager(QtPathPropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtPathEditFactory::createEditor(QtPathPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtPathEditFactory::disconnectPropertyManager(QtPathPropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtPathEditFactory::slotPropertyChanged(QtProperty *property, const QString &value)
{
    d_ptr->showValue(property, value, &QtLineEditSupport::showText);
}

void QtPathEditFactory::slotRegExpChanged(QtProperty *property, const QRegExp &regExp)
{
    // A rule change is passed on only for a property whose manager this factory knows.
    if (propertyManager(property))
        d_ptr->showValue(property, regExp, &QtLineEditSupport::setRegExpValidator);
}

void QtPathEditFactory::slotFilterChanged(QtProperty *property, const QString &filter)
{
    // The widget's own setFilter stores the new filter for its next dialog.
    d_ptr->showValue(property, filter, &QtPathEditWidget::setFilter);
}

// What was typed is taken when the edit is finished (Return, or the
// editor losing the focus), not at every keystroke: a half-typed value
// never reaches the property, and Escape leaves the property as it was.
void QtPathEditFactory::slotEditingFinished()
{
    // The cast to QLineEdit succeeds for the path widget, which derives from it. A file picked in
    // the dialog also arrives here, through editingFinished.
    if (const auto *editor = qobject_cast<const QLineEdit *>(sender()))
        d_ptr->setValue(editor, editor->text());
}

void QtPathEditFactory::slotEditorDestroyed(QObject *object)
{
    d_ptr->slotEditorDestroyed(object);
}
