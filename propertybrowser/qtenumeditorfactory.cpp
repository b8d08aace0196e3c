/*
 * Edits enum properties in combo boxes through the shared editor-factory core: the public
 * overrides hand manager and editor work to QtEnumEditorFactoryPrivate, whose static hooks list
 * the signal wiring and fill each new combo box. Manager changes reach open combo boxes through
 * slotPropertyChanged and slotEnumNamesChanged. A user's choice goes back through slotSetValue
 * together with the sending combo box, and a destroyed combo box is dropped from the records
 * through slotEditorDestroyed.
 */
#include "qtenumeditorfactory.h"

#include "qteditorfactorycore_p.h"

#include <QAbstractItemView>
#include <QComboBox>

class QtEnumEditorFactoryPrivate
    : public QtEditorFactoryCore<QtEnumEditorFactoryPrivate, QtEnumEditorFactory, QtEnumPropertyManager, QComboBox>
{
public:
    using QtEditorFactoryCore::QtEditorFactoryCore;

    // Each pair is passed to Link, so this one list names the manager-to-factory wiring for
    // whichever link operation the core applies.
    template <class Link>
    static void linkManager(Link link, QtEnumPropertyManager *manager, QtEnumEditorFactory *factory)
    {
        link(manager, &QtEnumPropertyManager::valueChanged, factory, &QtEnumEditorFactory::slotPropertyChanged);
        link(manager, &QtEnumPropertyManager::enumNamesChanged, factory,
             &QtEnumEditorFactory::slotEnumNamesChanged);
    }

    template <class Link>
    static void linkEditor(Link link, QComboBox *editor, QtEnumEditorFactory *factory)
    {
        link(editor, QOverload<int>::of(&QComboBox::currentIndexChanged), factory, &QtEnumEditorFactory::slotSetValue);
        link(editor, &QObject::destroyed, factory, &QtEnumEditorFactory::slotEditorDestroyed);
    }

    static void setUpEditor(QComboBox *editor, QtEnumPropertyManager *manager, QtProperty *property)
    {
        // An ignored width keeps a long name from widening the combo box; the popup list elides it
        // instead.
        editor->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        editor->view()->setTextElideMode(Qt::ElideRight);
        fill(editor, manager->enumNames(property), manager->enumIcons(property), manager->value(property));
    }

    // Index i gets icon i, or none.
    static void fill(QComboBox *editor, const QStringList &names, const QMap<int, QIcon> &icons, int value)
    {
        editor->addItems(names);
        for (int i = 0; i < names.size(); ++i)
            editor->setItemIcon(i, icons.value(i));
        // Set only after the items exist; a value of -1 leaves no item selected.
        editor->setCurrentIndex(value);
    }
};

QtEnumEditorFactory::QtEnumEditorFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtEnumEditorFactoryPrivate(this))
{
}

QtEnumEditorFactory::~QtEnumEditorFactory()
{
    // Deletes the combo boxes still recorded, including those cut loose from a removed property.
    d_ptr->deleteEditors();
}

void QtEnumEditorFactory::connectPropertyManager(QtEnumPropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtEnumEditorFactory::createEditor(QtEnumPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    return d_ptr->createEditor(manager, property, parent);
}

void QtEnumEditorFactory::disconnectPropertyManager(QtEnumPropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtEnumEditorFactory::slotPropertyChanged(QtProperty *property, int value)
{
    d_ptr->showValue(property, value, &QComboBox::setCurrentIndex);
}

void QtEnumEditorFactory::slotEnumNamesChanged(QtProperty *property, const QStringList &names)
{
    // A property whose manager this factory does not know gets no refill.
    QtEnumPropertyManager *manager = propertyManager(property);
    if (!manager)
        return;
    const QMap<int, QIcon> icons = manager->enumIcons(property);
    // The manager resets its value before emitting enumNamesChanged, so this is already 0 for new
    // names or -1 for none.
    const int value = manager->value(property);
    d_ptr->updateEditors(property, [&](QComboBox *editor) {
        // Cleared first so that the new names replace the old ones instead of being appended after
        // them.
        editor->clear();
        QtEnumEditorFactoryPrivate::fill(editor, names, icons, value);
    });
}

void QtEnumEditorFactory::slotSetValue(int value)
{
    // The slot carries only the index, so the sending combo box is what ties the edit to its
    // property.
    d_ptr->setValue(sender(), value);
}

void QtEnumEditorFactory::slotEditorDestroyed(QObject *object)
{
    d_ptr->slotEditorDestroyed(object);
}
