#ifndef CORVANE_QTPROPERTYEDITORDELEGATE_P_H
#define CORVANE_QTPROPERTYEDITORDELEGATE_P_H

#include "qteditorfactoryprivate_p.h"

#include <QItemDelegate>

class QTreeWidgetItem;
class QtProperty;
class QtTreePropertyBrowserPrivate;

// The tree browser's delegate: asks the browser for the editor of a value
// cell and paints the cells (modified properties in bold, group rows shaded,
// a grid line between the columns). Editors talk to their managers through
// their factories, so there is no model data to read or write.
class QtPropertyEditorDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit QtPropertyEditorDelegate(QObject *parent = nullptr);

    // Null (the browser is going away) leaves plain cells and no editors.
    void setEditorPrivate(QtTreePropertyBrowserPrivate *editorPrivate) { m_editorPrivate = editorPrivate; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override {}
    void setEditorData(QWidget *, const QModelIndex &) const override {}
    bool eventFilter(QObject *object, QEvent *event) override;

    // Schedules the property's open editors for deletion.
    void closeEditor(QtProperty *property);
    // Silences every open editor, so that hiding or deleting it commits nothing.
    void blockEditorSignals();
    // The row of the editor made last, while it is open.
    QTreeWidgetItem *editedItem() const { return m_editedItem; }

private Q_SLOTS:
    void slotEditorDestroyed(QObject *object);

private:
    QtTreePropertyBrowserPrivate *m_editorPrivate = nullptr;
    // Written by createEditor(), which QItemDelegate declares const.
    mutable EditorFactoryPrivate<QWidget> m_editors;
    mutable QTreeWidgetItem *m_editedItem = nullptr;
    mutable const QObject *m_editedEditor = nullptr;
};

#endif
