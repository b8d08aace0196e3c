/*
 * Edits font properties with a QtFontEditWidget through the shared editor-factory core. The
 * manager's valueChanged reaches open widgets through slotPropertyChanged. A widget's valueChanged
 * goes back through slotSetValue together with the sending widget, and a destroyed widget is
 * dropped through slotEditorDestroyed. The destructor deletes the widgets that are still recorded.
 */
#include "qtfonteditorfactory.h"

#include "qteditorfactorycore_p.h"
#include "qtfonteditwidget.h"

class QtFontEditorFactoryPrivate
    : public QtEditorFactoryCore<QtFontEditorFactoryPrivate, QtFontEditorFactory, QtFontPropertyManager,
                                 QtFontEditWidget>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    template <class Link>
    static void linkManager(Link link, QtFontPropertyManager *manager, QtFontEditorFactory *factory)
    {
        // valueChanged is the only manager signal the widgets follow.
        link(manager, &QtFontPropertyManager::valueChanged, factory, &QtFontEditorFactory::slotPropertyChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QtFontEditWidget *editor, QtFontEditorFactory *factory)
    {
        link(editor, &QtFontEditWidget::valueChanged, factory, &QtFontEditorFactory::slotSetValue);
        link(editor, &QObject::destroyed, factory, &QtFontEditorFactory::slotEditorDestroyed);
    }

    static void setUpEditor(QtFontEditWidget *editor, QtFontPropertyManager *manager, QtProperty *property)
    {
        // A new widget starts at the manager's current font.
        editor->setValue(manager->value(property));
    }
};

QtFontEditorFactory::QtFontEditorFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtFontEditorFactoryPrivate(this))
{
}

QtFontEditorFactory::~QtFontEditorFactory()
{
    // Runs while the factory still exists, so the widgets it recorded are deleted with it.
    d_ptr->deleteEditors();
}

void QtFontEditorFactory::connectPropertyManager(QtFontPropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtFontEditorFactory::createEditor(QtFontPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtFontEditorFactory::disconnectPropertyManager(QtFontPropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtFontEditorFactory::slotPropertyChanged(QtProperty *property, const QFont &value)
{
    d_ptr->showValue(property, value, &QtFontEditWidget::setValue);
}

void QtFontEditorFactory::slotSetValue(const QFont &value)
{
    // The slot carries only the font, so the sending widget is what identifies the property.
    d_ptr->setValue(sender(), value);
}

void QtFontEditorFactory::slotEditorDestroyed(QObject *object)
{
    d_ptr->slotEditorDestroyed(object);
}
