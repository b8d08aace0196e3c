/*
 * Edits cursor properties by reusing the enum editors: each edited cursor property gets a hidden
 * enum property in an internal QtEnumPropertyManager, with the names and icons of the editor's
 * cursor table. Its combo boxes are made by an internal QtEnumEditorFactory. A cursor change is
 * copied into the enum property under the updatingEnum flag. An enum change, meaning a combo-box
 * choice, is mapped back to a cursor and written through the property's own manager.
 * enumOfProperty and propertyOfEnum link the two sides. The enum property is deleted once its last
 * combo box is gone, or once its cursor property is destroyed or its manager is disconnected. The
 * destructor cuts every link back into this factory before deleting the internal factory and
 * manager.
 */
#include "qtcursoreditorfactory.h"

#include "qtcursordatabase.h"
#include "qteditorfactorycore_p.h"
#include "qtenumeditorfactory.h"
#include "qtenumpropertymanager.h"

#include <QMap>
#include <QScopedValueRollback>
#include <QWidget>

class QtCursorEditorFactoryPrivate
{
public:
    explicit QtCursorEditorFactoryPrivate(QtCursorEditorFactory *factory)
        : q_ptr(factory), enumEditorFactory(new QtEnumEditorFactory(factory)),
          enumManager(new QtEnumPropertyManager(factory))
    {
    }

    template <class Link>
    static void linkManager(Link link, QtCursorPropertyManager *manager, QtCursorEditorFactory *factory)
    {
        link(manager, &QtCursorPropertyManager::valueChanged, factory, &QtCursorEditorFactory::slotPropertyChanged);
    }

    // Editors of the same cursor property share one enum property; only the first one builds it,
    // filling in names, icons and the current shape's row.
    QtProperty *enumPropertyFor(QtCursorPropertyManager *manager, QtProperty *property)
    {
        if (QtProperty *existing = enumOfProperty.value(property))
            return existing;
        const QtCursorDatabase *database = QtCursorDatabase::editorInstance();
        QtProperty *enumProperty = enumManager->addProperty(property->propertyName());
        enumManager->setEnumNames(enumProperty, database->cursorShapeNames());
        enumManager->setEnumIcons(enumProperty, database->cursorShapeIcons());
        // A shape outside the table gives -1 here.
        enumManager->setValue(enumProperty, database->cursorToValue(manager->value(property)));
        enumOfProperty.insert(property, enumProperty);
        propertyOfEnum.insert(enumProperty, property);
        return enumProperty;
    }

    void connectManager(QtCursorPropertyManager *manager)
    {
        linkManager(QtConnectLink(), manager, q_ptr);
        // A cursor property deleted while combo boxes are open must take its enum property with
        // it.
        propertyWatch.watch(manager, q_ptr, [this](QtProperty *property) { forgetProperty(property); });
    }

    void disconnectManager(QtCursorPropertyManager *manager)
    {
        linkManager(QtDisconnectLink(), manager, q_ptr);
        propertyWatch.unwatch(manager);
        const QSet<QtProperty *> held = manager->properties();
        // Takes a copy of the keys, because forgetProperty removes entries while the loop runs;
        // only properties of this manager are forgotten.
        const QList<QtProperty *> edited = enumOfProperty.keys();
        for (QtProperty *property : edited) {
            if (held.contains(property))
                forgetProperty(property);
        }
    }

    // The last editor of an enum property takes the property with it.
    void forgetEditor(QObject *object)
    {
        // Looked up before slotEditorDestroyed removes the editor's entry.
        QtProperty *enumProperty = editors.propertyOf(object);
        editors.slotEditorDestroyed(object);
        if (enumProperty && editors.editors(enumProperty).isEmpty())
            deleteEnumProperty(enumProperty);
    }

    // A cursor property that is deleted, or no longer served, while its combo
    // boxes are open: they stay with their view, cut off from both sides.
    void forgetProperty(QtProperty *property)
    {
        if (QtProperty *enumProperty = enumOfProperty.value(property)) {
            // Detaches the open combo boxes so their later destruction finds no property to
            // delete.
            editors.forgetProperty(enumProperty);
            deleteEnumProperty(enumProperty);
        }
    }

    void deleteEnumProperty(QtProperty *enumProperty)
    {
        // Removes both map entries for the pair before the enum property is freed.
        enumOfProperty.remove(propertyOfEnum.take(enumProperty));
        delete enumProperty;
    }

    QtCursorEditorFactory *q_ptr;
    QtEnumEditorFactory *enumEditorFactory;
    QtEnumPropertyManager *enumManager;
    QMap<QtProperty *, QtProperty *> enumOfProperty;
    QMap<QtProperty *, QtProperty *> propertyOfEnum;
    // The combo boxes per enum property.
    EditorFactoryPrivate<QWidget> editors;
    QtPropertyDestructionWatch propertyWatch;
    // Set while a cursor change is copied into an enum property, so slotEnumChanged does not write
    // it back.
    bool updatingEnum = false;
};

QtCursorEditorFactory::QtCursorEditorFactory(QObject *parent)
    : QtAbstractEditorFactory(parent), d_ptr(new QtCursorEditorFactoryPrivate(this))
{
    connect(d_ptr->enumManager, &QtEnumPropertyManager::valueChanged, this, &QtCursorEditorFactory::slotEnumChanged);
    // Lets the internal enum factory serve the hidden enum properties.
    d_ptr->enumEditorFactory->addPropertyManager(d_ptr->enumManager);
}

// The combo boxes go with the enum factory; they must not come back here on
// their way out, nor their enum properties' last values.
QtCursorEditorFactory::~QtCursorEditorFactory()
{
    // Stops the destruction watch so properties deleted later no longer call into this factory.
    d_ptr->propertyWatch.unwatchAll();
    // Copied, because disconnecting must not run over a map that might change underneath it.
    const auto entries = d_ptr->editors.m_editorToProperty;
    for (const auto &entry : entries)
        disconnect(entry.editor, &QObject::destroyed, this, &QtCursorEditorFactory::slotEditorDestroyed);
    // Stops the enum manager's valueChanged, so the enum properties' last values never reach the
    // cursor managers.
    disconnect(d_ptr->enumManager, nullptr, this, nullptr);
    delete d_ptr->enumEditorFactory;
    delete d_ptr->enumManager;
}

void QtCursorEditorFactory::connectPropertyManager(QtCursorPropertyManager *manager)
{
    d_ptr->connectManager(manager);
}

QWidget *QtCursorEditorFactory::createEditor(QtCursorPropertyManager *manager, QtProperty *property,
                                             QWidget *parent)
{
    QtProperty *enumProperty = d_ptr->enumPropertyFor(manager, property);
    QWidget *editor = d_ptr->enumEditorFactory->createEditor(enumProperty, parent);
    if (!editor)
        return nullptr;
    // Registers the combo box under the enum property, so forgetEditor can tell when it was the
    // last one.
    d_ptr->editors.initializeEditor(enumProperty, editor);
    connect(editor, &QObject::destroyed, this, &QtCursorEditorFactory::slotEditorDestroyed);
    return editor;
}

void QtCursorEditorFactory::disconnectPropertyManager(QtCursorPropertyManager *manager)
{
    d_ptr->disconnectManager(manager);
}

void QtCursorEditorFactory::slotPropertyChanged(QtProperty *property, const QCursor &cursor)
{
    QtProperty *enumProperty = d_ptr->enumOfProperty.value(property);
    if (!enumProperty)
        return;
    // The rollback resets the flag even if setValue returns early.
    const QScopedValueRollback<bool> updating(d_ptr->updatingEnum, true);
    d_ptr->enumManager->setValue(enumProperty, QtCursorDatabase::editorInstance()->cursorToValue(cursor));
}

void QtCursorEditorFactory::slotEnumChanged(QtProperty *property, int value)
{
    if (d_ptr->updatingEnum)
        return;
    QtProperty *cursorProperty = d_ptr->propertyOfEnum.value(property);
    // Yields no manager when the enum property is unknown, so a stray change is dropped.
    QtCursorPropertyManager *manager = propertyManager(cursorProperty);
    if (manager)
        manager->setValue(cursorProperty, QtCursorDatabase::editorInstance()->valueToCursor(value));
}

void QtCursorEditorFactory::slotEditorDestroyed(QObject *object)
{
    d_ptr->forgetEditor(object);
}
