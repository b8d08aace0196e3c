#ifndef CORVANE_QTEDITORFACTORYCORE_P_H
#define CORVANE_QTEDITORFACTORYCORE_P_H

#include "qtabstractpropertymanager.h"
#include "qteditorfactoryprivate_p.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSignalBlocker>

#include <functional>
#include <utility>

class QWidget;

// Applies one (sender, signal, receiver, slot) link of a connection list, so
// that the same list connects and disconnects and the two cannot drift apart.
struct QtConnectLink
{
    template <class Sender, class Signal, class Receiver, class Slot>
    void operator()(Sender *sender, Signal signal, Receiver *receiver, Slot slot) const
    {
        QObject::connect(sender, signal, receiver, slot);
    }
};

struct QtDisconnectLink
{
    template <class Sender, class Signal, class Receiver, class Slot>
    void operator()(Sender *sender, Signal signal, Receiver *receiver, Slot slot) const
    {
        QObject::disconnect(sender, signal, receiver, slot);
    }
};

// Tells a factory when a property of a served manager is deleted, so that it
// lets go of that property's editors. The factories' own links cover only
// value changes; without this an editor that outlives its property (a view
// closes editors later, not at once) would reach the deleted property.
class QtPropertyDestructionWatch
{
public:
    template <class Callback>
    void watch(QtAbstractPropertyManager *manager, QObject *context, Callback callback)
    {
        m_connections.insert(manager, QObject::connect(manager, &QtAbstractPropertyManager::propertyDestroyed,
                                                       context, std::move(callback)));
    }

    void unwatch(QtAbstractPropertyManager *manager) { QObject::disconnect(m_connections.take(manager)); }

    void unwatchAll()
    {
        for (const QMetaObject::Connection &connection : qAsConst(m_connections))
            QObject::disconnect(connection);
        m_connections.clear();
    }

private:
    // A destroyed manager takes its connection along; its stale entry is
    // replaced when a new manager is watched at the same address.
    QHash<const QObject *, QMetaObject::Connection> m_connections;
};

// What every editor factory does the same way, around the few steps that
// differ per factory. `Derived` is the factory's private class (a friend of the
// factory, so it can name the factory's private slots) and supplies:
//
//   template <class Link> static void linkManager(Link, Manager *, Factory *);
//       the manager signals the factory listens to;
//   template <class Link> static void linkEditor(Link, Editor *, Factory *);
//       the editor's edit signal to slotSetValue and its destroyed() to
//       slotEditorDestroyed;
//   static void setUpEditor(Editor *, Manager *, QtProperty *);
//       shows the manager's value and constraints in a new editor.
//
// Editors are recorded before they are set up and connected only afterwards,
// so the setup is never reported back as an edit.
template <class Derived, class Factory, class Manager, class Editor>
class QtEditorFactoryCore : public EditorFactoryPrivate<Editor>
{
public:
    explicit QtEditorFactoryCore(Factory *factory) : q_ptr(factory) {}

    void connectManager(Manager *manager)
    {
        Derived::linkManager(QtConnectLink(), manager, q_ptr);
        m_propertyWatch.watch(manager, q_ptr, [this](QtProperty *property) { this->forgetProperty(property); });
    }

    // Open editors of the manager's properties are let go as well: nothing
    // would tell this factory any more when their properties are deleted.
    void disconnectManager(Manager *manager)
    {
        Derived::linkManager(QtDisconnectLink(), manager, q_ptr);
        m_propertyWatch.unwatch(manager);
        const QSet<QtProperty *> held = manager->properties();
        const QList<QtProperty *> edited = this->m_createdEditors.keys();
        for (QtProperty *property : edited) {
            if (held.contains(property))
                this->forgetProperty(property);
        }
    }

    Editor *createEditor(Manager *manager, QtProperty *property, QWidget *parent)
    {
        auto *editor = new Editor(parent);
        this->initializeEditor(property, editor);
        Derived::setUpEditor(editor, manager, property);
        Derived::linkEditor(QtConnectLink(), editor, q_ptr);
        return editor;
    }

    // Pushes a manager change into every open editor of the property with the
    // editor's signals blocked: a refresh is never an edit.
    template <class Update>
    void updateEditors(QtProperty *property, Update update) const
    {
        const typename EditorFactoryPrivate<Editor>::EditorList editors = this->editors(property);
        for (Editor *editor : editors) {
            const QSignalBlocker blocker(editor);
            update(editor);
        }
    }

    // updateEditors() for the common case of one setter, e.g. &QTimeEdit::setTime.
    template <class Value, class Show>
    void showValue(QtProperty *property, const Value &value, Show show) const
    {
        updateEditors(property, [&](Editor *editor) { std::invoke(show, editor, value); });
    }

    // A constraint change may have moved the value: after `apply`, every
    // editor shows the manager's current value through `show`. Nothing
    // happens for a property of a manager this factory does not serve.
    template <class Apply, class Show>
    void updateConstraint(QtProperty *property, Apply apply, Show show) const
    {
        Manager *manager = q_ptr->propertyManager(property);
        if (!manager)
            return;
        const auto value = manager->value(property);
        updateEditors(property, [&](Editor *editor) {
            apply(editor);
            std::invoke(show, editor, value);
        });
    }

    // The edit path: the sending editor's property, then the factory's own
    // manager of it, which may still refuse or clamp the value.
    template <class Value>
    void setValue(const QObject *sender, const Value &value) const
    {
        QtProperty *property = this->propertyOf(sender);
        Manager *manager = property ? q_ptr->propertyManager(property) : nullptr;
        if (manager)
            manager->setValue(property, value);
    }

    // For the factory's destructor. Each editor is cut off first, so that
    // going away neither reports an edit nor reaches back into the factory.
    void deleteEditors()
    {
        m_propertyWatch.unwatchAll();
        const auto entries = this->m_editorToProperty;
        this->m_editorToProperty.clear();
        this->m_createdEditors.clear();
        for (const auto &entry : entries) {
            Derived::linkEditor(QtDisconnectLink(), entry.editor, q_ptr);
            delete entry.editor;
        }
    }

    Factory *const q_ptr;

private:
    QtPropertyDestructionWatch m_propertyWatch;
};

#endif
