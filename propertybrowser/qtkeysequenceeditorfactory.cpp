/*
 * Builds QKeySequenceEdit editors for key-sequence properties by plugging three static hooks into
 * QtEditorFactoryCore. linkManager and linkEditor name the signal-slot pairs, each applied through
 * the `link` the core passes in. setUpEditor loads the property's sequence into a new editor. The
 * factory's methods forward to the core: manager changes reach editors through
 * slotPropertyChanged, a sequence recorded in an editor goes back through slotSetValue, and
 * destroyed editors are dropped in slotEditorDestroyed.
 */
#include "qtkeysequenceeditorfactory.h"

#include "qteditorfactorycore_p.h"

#include <QKeySequenceEdit>

class QtKeySequenceEditorFactoryPrivate
    : public QtEditorFactoryCore<QtKeySequenceEditorFactoryPrivate, QtKeySequenceEditorFactory,
                                 QtKeySequencePropertyManager, QKeySequenceEdit>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    template <class Link>
    static void linkManager(Link link, QtKeySequencePropertyManager *manager, QtKeySequenceEditorFactory *factory)
    {
        link(manager, &QtKeySequencePropertyManager::valueChanged, factory,
             &QtKeySequenceEditorFactory::slotPropertyChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QKeySequenceEdit *editor, QtKeySequenceEditorFactory *factory)
    {
        link(editor, &QKeySequenceEdit::keySequenceChanged, factory, &QtKeySequenceEditorFactory::slotSetValue);
        link(editor, &QObject::destroyed, factory, &QtKeySequenceEditorFactory::slotEditorDestroyed);
    }

    static void setUpEditor(QKeySequenceEdit *editor, QtKeySequencePropertyManager *manager, QtProperty *property)
    {
        editor->setKeySequence(manager->value(property));
    }
};

QtKeySequenceEditorFactory::QtKeySequenceEditorFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtKeySequenceEditorFactoryPrivate(this))
{
}

QtKeySequenceEditorFactory::~QtKeySequenceEditorFactory()
{
    // Editors still open are deleted by the core before the factory goes.
    d_ptr->deleteEditors();
}

void QtKeySequenceEditorFactory::connectPropertyManager(QtKeySequencePropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtKeySequenceEditorFactory::createEditor(QtKeySequencePropertyManager *manager, QtProperty *property,
                                                  QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtKeySequenceEditorFactory::disconnectPropertyManager(QtKeySequencePropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtKeySequenceEditorFactory::slotPropertyChanged(QtProperty *property, const QKeySequence &value)
{
    // The core is given the setter to call on each editor of the property.
    d_ptr->showValue(property, value, &QKeySequenceEdit::setKeySequence);
}

void QtKeySequenceEditorFactory::slotSetValue(const QKeySequence &value)
{
    // sender() tells the core which editor sent the sequence.
    d_ptr->setValue(sender(), value);
}

void QtKeySequenceEditorFactory::slotEditorDestroyed(QObject *object)
{
    d_ptr->slotEditorDestroyed(object);
}
