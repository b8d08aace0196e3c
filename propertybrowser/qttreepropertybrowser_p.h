#ifndef CORVANE_QTTREEPROPERTYBROWSER_P_H
#define CORVANE_QTTREEPROPERTYBROWSER_P_H

#include "qttreepropertybrowser.h"

#include <QIcon>
#include <QMap>

class QModelIndex;
class QTreeWidgetItem;
class QtBrowserItem;
class QtProperty;
class QtPropertyEditorDelegate;
class QtPropertyEditorView;

// The tree browser's record, shared with its view and delegate: which row
// shows which browser item, and the browser's settings.
class QtTreePropertyBrowserPrivate
{
public:
    explicit QtTreePropertyBrowserPrivate(QtTreePropertyBrowser *browser);

    void init();

    QWidget *createEditor(QtProperty *property, QWidget *parent) const;
    QtProperty *indexToProperty(const QModelIndex &index) const;
    QTreeWidgetItem *indexToItem(const QModelIndex &index) const;
    QtBrowserItem *indexToBrowserItem(const QModelIndex &index) const;
    // False for a row this browser does not know.
    bool hasValue(QTreeWidgetItem *item) const;
    // Whether the column is shown last, whatever its logical number.
    bool lastColumn(int column) const;
    QTreeWidgetItem *editedItem() const;
    bool markPropertiesWithoutValue() const { return m_markPropertiesWithoutValue; }

    void propertyInserted(QtBrowserItem *item, QtBrowserItem *afterItem);
    void propertyRemoved(QtBrowserItem *item);
    void propertyChanged(QtBrowserItem *item);
    void updateItem(QTreeWidgetItem *item);
    void updateItemsWithoutValue();

    void disableItem(QTreeWidgetItem *item) const;
    void enableItem(QTreeWidgetItem *item) const;
    void closeEditors(QTreeWidgetItem *item) const;

    void slotCollapsed(const QModelIndex &index);
    void slotExpanded(const QModelIndex &index);
    void slotCurrentBrowserItemChanged(QtBrowserItem *item);
    void slotCurrentTreeItemChanged(QTreeWidgetItem *current);

    // For the browser's destructor.
    void closeView();

    QtTreePropertyBrowser *const q_ptr;
    QMap<QtBrowserItem *, QTreeWidgetItem *> m_indexToItem;
    QMap<QTreeWidgetItem *, QtBrowserItem *> m_itemToIndex;
    QtPropertyEditorView *m_treeWidget = nullptr;
    bool m_headerVisible = true;
    QtTreePropertyBrowser::ResizeMode m_resizeMode = QtTreePropertyBrowser::Stretch;
    QtPropertyEditorDelegate *m_delegate = nullptr;
    bool m_markPropertiesWithoutValue = false;
    bool m_browserChangedBlocked = false;
    bool m_finishingEdit = false;
    QIcon m_expandIcon;
};

#endif
