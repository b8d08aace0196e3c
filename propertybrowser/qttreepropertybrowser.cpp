/*
 * Shows a property browser as a two-column QTreeWidget of names and values, with one tree row for
 * each browser item. Two maps, from row to browser item and from browser item to row, are kept in
 * step by propertyInserted and propertyRemoved. Every refresh goes through updateItem. The current
 * item is mirrored both ways between the tree and the browser, with a guard flag and signal
 * blocking to stop the two from echoing each other. closeView takes the view down in an order that
 * keeps late editor commits from reaching a browser that is half destroyed.
 */
#include "qttreepropertybrowser.h"

#include "qtbrowseritem.h"
#include "qtproperty.h"
#include "qtpropertyeditordelegate_p.h"
#include "qtpropertyeditorview_p.h"
#include "qttreepropertybrowser_p.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOption>

namespace {

QPixmap branchArrow(QWidget *widget, QStyle::State state)
{
    // The style draws its branch indicator in a 9×9 square set 2 pixels in from the edge of a
    // transparent 14×14 pixmap.
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QStyleOption option;
    option.rect = QRect(2, 2, 9, 9);
    option.palette = widget->palette();
    option.state = state;
    QPainter painter(&pixmap);
    widget->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter, widget);
    return pixmap;
}

// The arrow in front of group rows, closed (Off) and open (On).
QIcon drawExpandIcon(QWidget *widget)
{
    const QPixmap closed = branchArrow(widget, QStyle::State_Children);
    // The QIcon constructor stores the closed arrow for the Normal/Off state, and the lines after
    // it fill in the other three mode and state pairs.
    QIcon icon(closed);
    icon.addPixmap(closed, QIcon::Selected, QIcon::Off);
    const QPixmap open = branchArrow(widget, QStyle::State_Children | QStyle::State_Open);
    icon.addPixmap(open, QIcon::Normal, QIcon::On);
    icon.addPixmap(open, QIcon::Selected, QIcon::On);
    return icon;
}

} // namespace

QtTreePropertyBrowserPrivate::QtTreePropertyBrowserPrivate(QtTreePropertyBrowser *browser)
    : q_ptr(browser)
{
}

void QtTreePropertyBrowserPrivate::init()
{
    QtTreePropertyBrowser *q = q_ptr;
    auto *layout = new QHBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);

    m_treeWidget = new QtPropertyEditorView(q);
    m_treeWidget->setEditorPrivate(this);
    m_treeWidget->setIconSize(QSize(18, 18));
    layout->addWidget(m_treeWidget);
    m_treeWidget->setColumnCount(2);
    m_treeWidget->setHeaderLabels({QtTreePropertyBrowser::tr("Property"), QtTreePropertyBrowser::tr("Value")});
    m_treeWidget->setAlternatingRowColors(true);
    // Only the edit key opens an editor by itself through the view's trigger.
    m_treeWidget->setEditTriggers(QAbstractItemView::EditKeyPressed);

    m_delegate = new QtPropertyEditorDelegate(q);
    m_delegate->setEditorPrivate(this);
    m_treeWidget->setItemDelegate(m_delegate);

    m_treeWidget->header()->setSectionsMovable(false);
    m_treeWidget->header()->setSectionResizeMode(QHeaderView::Stretch);

    // The icon is drawn once, from the style in use at this moment.
    m_expandIcon = drawExpandIcon(q);

    QObject::connect(m_treeWidget, &QTreeView::collapsed, q, &QtTreePropertyBrowser::slotCollapsed);
    QObject::connect(m_treeWidget, &QTreeView::expanded, q, &QtTreePropertyBrowser::slotExpanded);
    QObject::connect(m_treeWidget, &QTreeWidget::currentItemChanged, q,
                     &QtTreePropertyBrowser::slotCurrentTreeItemChanged);
    // The browser's own currentItemChanged signal is sent back to it, so that a current item
    // chosen through the browser is also selected in the tree.
    QObject::connect(q, &QtAbstractPropertyBrowser::currentItemChanged, q,
                     &QtTreePropertyBrowser::slotCurrentBrowserItemChanged);
}

QWidget *QtTreePropertyBrowserPrivate::createEditor(QtProperty *property, QWidget *parent) const
{
    return q_ptr->createEditor(property, parent);
}

QTreeWidgetItem *QtTreePropertyBrowserPrivate::indexToItem(const QModelIndex &index) const
{
    return m_treeWidget->indexToItem(index);
}

QtBrowserItem *QtTreePropertyBrowserPrivate::indexToBrowserItem(const QModelIndex &index) const
{
    // Gives null for an invalid index or for a row that has no browser item.
    return m_itemToIndex.value(indexToItem(index));
}

QtProperty *QtTreePropertyBrowserPrivate::indexToProperty(const QModelIndex &index) const
{
    const QtBrowserItem *browserItem = indexToBrowserItem(index);
    return browserItem ? browserItem->property() : nullptr;
}

bool QtTreePropertyBrowserPrivate::hasValue(QTreeWidgetItem *item) const
{
    const QtBrowserItem *browserItem = m_itemToIndex.value(item);
    return browserItem && browserItem->property()->hasValue();
}

bool QtTreePropertyBrowserPrivate::lastColumn(int column) const
{
    // Compares visual positions, so the check follows the header's section order. With two
    // columns, the column whose visual index is 1 is the last one.
    return m_treeWidget->header()->visualIndex(column) == m_treeWidget->columnCount() - 1;
}

QTreeWidgetItem *QtTreePropertyBrowserPrivate::editedItem() const
{
    return m_delegate->editedItem();
}

void QtTreePropertyBrowserPrivate::propertyInserted(QtBrowserItem *item, QtBrowserItem *afterItem)
{
    QTreeWidgetItem *afterRow = m_indexToItem.value(afterItem);
    QTreeWidgetItem *parentRow = m_indexToItem.value(item->parent());
    // When afterItem has no row, the preceding row is null and Qt puts the new row first. When the
    // parent has no row, the new row goes at the top level.
    auto *row = parentRow ? new QTreeWidgetItem(parentRow, afterRow) : new QTreeWidgetItem(m_treeWidget, afterRow);
    m_itemToIndex.insert(row, item);
    // Both maps are filled before updateItem, which looks up the browser item of the row and would
    // otherwise dereference null.
    m_indexToItem.insert(item, row);
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    row->setExpanded(true);
    updateItem(row);
}

void QtTreePropertyBrowserPrivate::propertyRemoved(QtBrowserItem *item)
{
    QTreeWidgetItem *row = m_indexToItem.take(item);
    if (!row)
        return;
    // The current row is cleared while it is still in the maps. The tree's currentItemChanged then
    // sets the browser's current item to null before the row is deleted.
    if (m_treeWidget->currentItem() == row)
        m_treeWidget->setCurrentItem(nullptr);
    m_itemToIndex.remove(row);
    delete row;
}

void QtTreePropertyBrowserPrivate::propertyChanged(QtBrowserItem *item)
{
    if (QTreeWidgetItem *row = m_indexToItem.value(item))
        updateItem(row);
}

// The value column is filled only for properties that have a value, and its tooltip falls back to
// the value text. A group row spans the first column and gets the arrow icon only while marking is
// on and the root is not decorated. Otherwise its icon is cleared.
void QtTreePropertyBrowserPrivate::updateItem(QTreeWidgetItem *item)
{
    const QtProperty *property = m_itemToIndex.value(item)->property();
    QIcon expandIcon;
    if (property->hasValue()) {
        const QString toolTip = property->valueToolTip();
        const QString text = property->valueText();
        item->setToolTip(1, toolTip.isEmpty() ? text : toolTip);
        item->setIcon(1, property->valueIcon());
        item->setText(1, text);
    } else if (m_markPropertiesWithoutValue && !m_treeWidget->rootIsDecorated()) {
        expandIcon = m_expandIcon;
    }
    item->setIcon(0, expandIcon);
    item->setFirstColumnSpanned(!property->hasValue());
    const QString description = property->descriptionToolTip();
    item->setToolTip(0, description.isEmpty() ? property->propertyName() : description);
    item->setStatusTip(0, property->statusTip());
    item->setWhatsThis(0, property->whatsThis());
    item->setText(0, property->propertyName());

    const QTreeWidgetItem *parent = item->parent();
    const bool wasEnabled = item->flags() & Qt::ItemIsEnabled;
    // A row is enabled only when its own property is enabled and its parent row is enabled as
    // well. A disabled parent therefore keeps an enabled child greyed out.
    const bool enabled = property->isEnabled() && (!parent || (parent->flags() & Qt::ItemIsEnabled));
    // Only a change of state calls a helper, so the rows below are walked only when something
    // changes.
    if (wasEnabled && !enabled)
        disableItem(item);
    else if (!wasEnabled && enabled)
        enableItem(item);
    m_treeWidget->viewport()->update();
}

void QtTreePropertyBrowserPrivate::updateItemsWithoutValue()
{
    // Every mapped row is visited, but only rows without a value are refreshed, because only their
    // icon and spanning depend on the marking and decoration settings.
    for (auto it = m_itemToIndex.cbegin(); it != m_itemToIndex.cend(); ++it) {
        if (!it.value()->property()->hasValue())
            updateItem(it.key());
    }
}

// The tree carries the cleared flag down to the child rows itself, so their
// editors are closed here whatever their flags say by now.
void QtTreePropertyBrowserPrivate::disableItem(QTreeWidgetItem *item) const
{
    const Qt::ItemFlags flags = item->flags();
    // Stopping here when the row is already disabled keeps editors from being closed a second
    // time.
    if (!(flags & Qt::ItemIsEnabled))
        return;
    item->setFlags(flags & ~Qt::ItemIsEnabled);
    closeEditors(item);
}

void QtTreePropertyBrowserPrivate::closeEditors(QTreeWidgetItem *item) const
{
    if (const QtBrowserItem *browserItem = m_itemToIndex.value(item))
        m_delegate->closeEditor(browserItem->property());
    // The walk goes down through every child, including rows that have no browser item.
    for (int i = 0; i < item->childCount(); ++i)
        closeEditors(item->child(i));
}

// The tree re-enables child rows that it disabled along with this one; a
// child whose own property is disabled is disabled again here.
void QtTreePropertyBrowserPrivate::enableItem(QTreeWidgetItem *item) const
{
    item->setFlags(item->flags() | Qt::ItemIsEnabled);
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        const QtBrowserItem *browserItem = m_itemToIndex.value(child);
        if (browserItem && browserItem->property()->isEnabled())
            enableItem(child);
        else if (child->flags() & Qt::ItemIsEnabled)
            child->setFlags(child->flags() & ~Qt::ItemIsEnabled);
    }
}

void QtTreePropertyBrowserPrivate::slotCollapsed(const QModelIndex &index)
{
    if (QTreeWidgetItem *row = indexToItem(index))
        emit q_ptr->collapsed(m_itemToIndex.value(row));
}

void QtTreePropertyBrowserPrivate::slotExpanded(const QModelIndex &index)
{
    if (QTreeWidgetItem *row = indexToItem(index))
        emit q_ptr->expanded(m_itemToIndex.value(row));
}

void QtTreePropertyBrowserPrivate::slotCurrentBrowserItemChanged(QtBrowserItem *item)
{
    // This returns when the change came from the tree itself, or when the tree already shows that
    // item.
    if (m_browserChangedBlocked || item == m_itemToIndex.value(m_treeWidget->currentItem()))
        return;
    // Blocking signals stops setCurrentItem from calling slotCurrentTreeItemChanged again. The
    // earlier blocking state is put back afterwards instead of being forced to false.
    const bool blocked = m_treeWidget->blockSignals(true);
    m_treeWidget->setCurrentItem(m_indexToItem.value(item));
    m_treeWidget->blockSignals(blocked);
}

void QtTreePropertyBrowserPrivate::slotCurrentTreeItemChanged(QTreeWidgetItem *current)
{
    // The flag is set back when this method returns, so the browser's echo back to
    // slotCurrentBrowserItemChanged is dropped only during this call.
    const QScopedValueRollback<bool> blocked(m_browserChangedBlocked, true);
    q_ptr->setCurrentItem(m_itemToIndex.value(current));
}

// An open editor that is hidden or deleted may commit what was typed into it;
// the managers would then call back into a browser that is half gone. The
// editors are silenced, the delegate can no longer ask the dying view to
// commit or close, and the editors go with the view while this record exists.
void QtTreePropertyBrowserPrivate::closeView()
{
    m_delegate->blockEditorSignals();
    QObject::disconnect(m_delegate, nullptr, m_treeWidget, nullptr);
    QObject::disconnect(m_treeWidget, nullptr, q_ptr, nullptr);
    QObject::disconnect(q_ptr, &QtAbstractPropertyBrowser::currentItemChanged, q_ptr,
                        &QtTreePropertyBrowser::slotCurrentBrowserItemChanged);
    delete m_treeWidget;
    m_treeWidget = nullptr;
    m_delegate->setEditorPrivate(nullptr);
}

QtTreePropertyBrowser::QtTreePropertyBrowser(QWidget *parent)
    : QtAbstractPropertyBrowser(parent), d_ptr(new QtTreePropertyBrowserPrivate(this))
{
    d_ptr->init();
}

QtTreePropertyBrowser::~QtTreePropertyBrowser()
{
    // This runs while d_ptr is still alive. After it, m_treeWidget is null, so the accessors below
    // must not run.
    d_ptr->closeView();
}

int QtTreePropertyBrowser::indentation() const
{
    return d_ptr->m_treeWidget->indentation();
}

void QtTreePropertyBrowser::setIndentation(int indentation)
{
    d_ptr->m_treeWidget->setIndentation(indentation);
}

bool QtTreePropertyBrowser::rootIsDecorated() const
{
    return d_ptr->m_treeWidget->rootIsDecorated();
}

// Refreshed even when unchanged: the arrow of group rows depends on it.
void QtTreePropertyBrowser::setRootIsDecorated(bool show)
{
    d_ptr->m_treeWidget->setRootIsDecorated(show);
    d_ptr->updateItemsWithoutValue();
}

bool QtTreePropertyBrowser::alternatingRowColors() const
{
    return d_ptr->m_treeWidget->alternatingRowColors();
}

void QtTreePropertyBrowser::setAlternatingRowColors(bool enable)
{
    d_ptr->m_treeWidget->setAlternatingRowColors(enable);
}

bool QtTreePropertyBrowser::isHeaderVisible() const
{
    return d_ptr->m_headerVisible;
}

void QtTreePropertyBrowser::setHeaderVisible(bool visible)
{
    if (d_ptr->m_headerVisible == visible)
        return;
    d_ptr->m_headerVisible = visible;
    d_ptr->m_treeWidget->header()->setVisible(visible);
}

QtTreePropertyBrowser::ResizeMode QtTreePropertyBrowser::resizeMode() const
{
    return d_ptr->m_resizeMode;
}

// The cast needs each ResizeMode value to equal the matching QHeaderView::ResizeMode value. A
// value outside Interactive to ResizeToContents is treated as Stretch, and then nothing is done if
// Stretch is already set.
void QtTreePropertyBrowser::setResizeMode(ResizeMode mode)
{
    if (mode < Interactive || mode > ResizeToContents)
        mode = Stretch;
    if (d_ptr->m_resizeMode == mode)
        return;
    d_ptr->m_resizeMode = mode;
    d_ptr->m_treeWidget->header()->setSectionResizeMode(static_cast<QHeaderView::ResizeMode>(mode));
}

int QtTreePropertyBrowser::splitterPosition() const
{
    // The splitter position is the width of the first header section, the Property column.
    return d_ptr->m_treeWidget->header()->sectionSize(0);
}

void QtTreePropertyBrowser::setSplitterPosition(int position)
{
    d_ptr->m_treeWidget->header()->resizeSection(0, position);
}

bool QtTreePropertyBrowser::propertiesWithoutValueMarked() const
{
    return d_ptr->m_markPropertiesWithoutValue;
}

void QtTreePropertyBrowser::setPropertiesWithoutValueMarked(bool mark)
{
    if (d_ptr->m_markPropertiesWithoutValue == mark)
        return;
    d_ptr->m_markPropertiesWithoutValue = mark;
    d_ptr->updateItemsWithoutValue();
    d_ptr->m_treeWidget->viewport()->update();
}

void QtTreePropertyBrowser::setExpanded(QtBrowserItem *item, bool expanded)
{
    // A browser item that has no row is ignored.
    if (QTreeWidgetItem *row = d_ptr->m_indexToItem.value(item))
        row->setExpanded(expanded);
}

// A commit may rebuild the page (its writer re-selects the widget), which
// asks to finish editing again: the editor has committed by then.
void QtTreePropertyBrowser::finishEditing(OpenEditor after)
{
    QWidget *view = d_ptr->m_treeWidget;
    // There is no view after closeView, and the flag ends the second call that a commit can
    // trigger.
    if (!view || d_ptr->m_finishingEdit)
        return;
    // A QPointer is used because the focus events below may delete the editor.
    const QPointer<QWidget> editor = view->window()->focusWidget();
    // Only a focused widget that is inside the view, and is not the view itself, counts as an open
    // editor.
    if (!editor || editor == view || !view->isAncestorOf(editor))
        return;
    const QScopedValueRollback<bool> finishing(d_ptr->m_finishingEdit, true);
    // When the editor is meant to close and really has the focus, moving the focus to the view
    // makes it commit and close in the usual way.
    if (after == OpenEditor::Closes && editor->hasFocus()) {
        view->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Moving the focus sends nothing while the window is inactive, and would
    // take the editor away from a user still typing: the editor is told that
    // it lost the focus, which commits as leaving the cell does, and is given
    // it back. In an inactive window the delegate closes it on the way.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(editor, &focusOut);
    // The editor may have been deleted by the focus-out, which leaves the QPointer null.
    if (editor && editor->hasFocus()) {
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(editor, &focusIn);
    }
}

void QtTreePropertyBrowser::itemInserted(QtBrowserItem *item, QtBrowserItem *afterItem)
{
    d_ptr->propertyInserted(item, afterItem);
}

void QtTreePropertyBrowser::itemRemoved(QtBrowserItem *item)
{
    d_ptr->propertyRemoved(item);
}

void QtTreePropertyBrowser::itemChanged(QtBrowserItem *item)
{
    d_ptr->propertyChanged(item);
}

void QtTreePropertyBrowser::slotCollapsed(const QModelIndex &index)
{
    d_ptr->slotCollapsed(index);
}

void QtTreePropertyBrowser::slotExpanded(const QModelIndex &index)
{
    d_ptr->slotExpanded(index);
}

void QtTreePropertyBrowser::slotCurrentBrowserItemChanged(QtBrowserItem *item)
{
    d_ptr->slotCurrentBrowserItemChanged(item);
}

void QtTreePropertyBrowser::slotCurrentTreeItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    // The previously current tree item is not needed, because the browser keeps track of its own
    // previous item.
    d_ptr->slotCurrentTreeItemChanged(current);
}
