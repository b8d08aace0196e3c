#ifndef CORVANE_QTEDITORFACTORYPRIVATE_P_H
#define CORVANE_QTEDITORFACTORYPRIVATE_P_H

#include <QList>
#include <QHash>

class QObject;
class QtProperty;

// The live editors a factory made: per property (a property may be open in
// several views at once) and per editor. A property has an entry only while
// it has at least one editor.
//
// Editors are looked up by their QObject address: destroyed() delivers only
// that, when the editor's own class is already gone.
template <class Editor>
class EditorFactoryPrivate
{
public:
    using EditorList = QList<Editor *>;

    struct EditorEntry
    {
        Editor *editor;
        QtProperty *property;
    };

    void initializeEditor(QtProperty *property, Editor *editor)
    {
        m_createdEditors[property].append(editor);
        m_editorToProperty.insert(editor, EditorEntry{editor, property});
    }

    void slotEditorDestroyed(QObject *object)
    {
        const auto entry = m_editorToProperty.find(object);
        if (entry == m_editorToProperty.end())
            return;
        const auto editors = m_createdEditors.find(entry->property);
        if (editors != m_createdEditors.end()) {
            editors->removeAll(entry->editor);
            if (editors->isEmpty())
                m_createdEditors.erase(editors);
        }
        m_editorToProperty.erase(entry);
    }

    // The property is being deleted, or its manager is no longer served: its
    // editors stay with their view, cut loose from the property, so that a
    // late edit from one is dropped instead of reaching a deleted property.
    // They are still recorded, so that the factory deletes them with itself.
    void forgetProperty(QtProperty *property)
    {
        const EditorList editors = m_createdEditors.take(property);
        for (Editor *editor : editors)
            m_editorToProperty.insert(editor, EditorEntry{editor, nullptr});
    }

    // Null for an object that is no recorded editor (an edit from elsewhere)
    // and for an editor cut loose from its property.
    QtProperty *propertyOf(const QObject *editor) const
    {
        const auto entry = m_editorToProperty.constFind(editor);
        return entry == m_editorToProperty.cend() ? nullptr : entry->property;
    }

    EditorList editors(QtProperty *property) const { return m_createdEditors.value(property); }

    QHash<QtProperty *, EditorList> m_createdEditors;
    QHash<const QObject *, EditorEntry> m_editorToProperty;
};

#endif
