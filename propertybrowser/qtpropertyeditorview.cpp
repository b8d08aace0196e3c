/*
 * A QTreeWidget that opens the value editor from a press on column 1 or from Return, Enter or
 * Space, and lets a press near the left edge expand or collapse rows of properties without a
 * value. It also shades those rows and draws a grid line under each row. The mouse, key and
 * painting paths all consult the browser's private object through m_editorPrivate, and while it is
 * null they keep plain tree behaviour.
 */
#include "qtpropertyeditorview_p.h"

#include "qtproperty.h"
#include "qttreepropertybrowser_p.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Rows of group properties can be toggled by a press this close to the left.
constexpr int expandMarkWidth = 20;

// True only when the item is both editable and enabled, so a disabled editable row opens no
// editor.
bool isEditable(const QTreeWidgetItem *item)
{
    const Qt::ItemFlags wanted = Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return (item->flags() & wanted) == wanted;
}

} // namespace

QtPropertyEditorView::QtPropertyEditorView(QWidget *parent)
    : QTreeWidget(parent)
{
    connect(header(), &QHeaderView::sectionDoubleClicked, this, &QTreeView::resizeColumnToContents);
}

void QtPropertyEditorView::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs first, so the selection and current item are already updated when an
    // editor opens.
    QTreeWidget::mousePressEvent(event);
    QTreeWidgetItem *item = itemAt(event->pos());
    if (!item || !m_editorPrivate)
        return;

    // Column 1 holds the value. A left press there on a row not already being edited opens its
    // editor at once.
    if (item != m_editorPrivate->editedItem() && event->button() == Qt::LeftButton
        && header()->logicalIndexAt(event->pos().x()) == 1 && isEditable(item)) {
        editItem(item, 1);
    } else if (!m_editorPrivate->hasValue(item) && m_editorPrivate->markPropertiesWithoutValue()
               && !rootIsDecorated()) {
        // Adding header()->offset() counts the horizontal scroll, so the 20-pixel zone stays at
        // the content's left edge. Scrolled by 5, a press at x 16 counts as 21 and does not
        // toggle.
        if (event->pos().x() + header()->offset() < expandMarkWidth)
            item->setExpanded(!item->isExpanded());
    }
}

void QtPropertyEditorView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        const QTreeWidgetItem *item = currentItem();
        // This only applies while no editor is open. The key then edits column 1, even when the
        // current index sits on the name column.
        if (m_editorPrivate && !m_editorPrivate->editedItem() && item && item->columnCount() >= 2
            && isEditable(item)) {
            event->accept();
            QModelIndex index = currentIndex();
            if (index.column() == 0) {
                index = index.sibling(index.row(), 1);
                setCurrentIndex(index);
            }
            edit(index);
            return;
        }
        break;
    }
    default:
        break;
    }
    QTreeWidget::keyPressEvent(event);
    // Return and Enter end here. An editor commits on them and passes them
    // on; a window around the browser must not take them for its default
    // button (a dialog would close under the edit).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}

void QtPropertyEditorView::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    const QtProperty *property = m_editorPrivate ? m_editorPrivate->indexToProperty(index) : nullptr;
    if (property && !property->hasValue() && m_editorPrivate->markPropertiesWithoutValue()) {
        const QColor shade = option.palette.color(QPalette::Dark);
        painter->fillRect(option.rect, shade);
        // AlternateBase gets the same shade so that alternating row colours do not paint over it.
        opt.palette.setColor(QPalette::AlternateBase, shade);
    }
    QTreeWidget::drawRow(painter, opt, index);

    const QColor gridColor = static_cast<QRgb>(QApplication::style()->styleHint(QStyle::SH_Table_GridLineColor, &opt));
    painter->save();
    painter->setPen(QPen(gridColor));
    painter->drawLine(opt.rect.x(), opt.rect.bottom(), opt.rect.right(), opt.rect.bottom());
    painter->restore();
}
