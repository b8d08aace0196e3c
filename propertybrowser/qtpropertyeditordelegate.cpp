/*
 * Turns a click on a value cell into an editor made by the tree browser's private part, tracks
 * each open editor per property and paints the rows. createEditor registers the editor, filters
 * its events and remembers it as the edited one until its destroyed signal clears that record.
 * closeEditor and blockEditorSignals act on every tracked editor of one property or of the whole
 * tree.
 */
#include "qtpropertyeditordelegate_p.h"

#include "qtproperty.h"
#include "qttreepropertybrowser_p.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTreeWidgetItem>

QtPropertyEditorDelegate::QtPropertyEditorDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

QWidget *QtPropertyEditorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                const QModelIndex &index) const
{
    // Only column 1 gets an editor, and only while a browser is attached.
    if (index.column() != 1 || !m_editorPrivate)
        return nullptr;
    QtProperty *property = m_editorPrivate->indexToProperty(index);
    QTreeWidgetItem *item = m_editorPrivate->indexToItem(index);
    if (!property || !item || !(item->flags() & Qt::ItemIsEnabled))
        return nullptr;
    QWidget *editor = m_editorPrivate->createEditor(property, parent);
    if (!editor)
        return nullptr;
    editor->setAutoFillBackground(true);
    // The filter is installed from a const member function, hence the cast; it lets eventFilter
    // see the editor's focus and key events.
    editor->installEventFilter(const_cast<QtPropertyEditorDelegate *>(this));
    connect(editor, &QObject::destroyed, this, &QtPropertyEditorDelegate::slotEditorDestroyed);
    m_editors.initializeEditor(property, editor);
    m_editedItem = item;
    m_editedEditor = editor;
    return editor;
}

// One pixel short at the bottom, so the row's grid line stays visible.
void QtPropertyEditorDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                    const QModelIndex &) const
{
    editor->setGeometry(option.rect.adjusted(0, 0, 0, -1));
}

void QtPropertyEditorDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const QtProperty *property = m_editorPrivate ? m_editorPrivate->indexToProperty(index) : nullptr;
    // A row without a property counts as having a value, so the later use of m_editorPrivate is
    // reached only when a property was found, and finding one needs m_editorPrivate.
    const bool hasValue = !property || property->hasValue();

    QStyleOptionViewItem opt = option;
    if ((index.column() == 0 || !hasValue) && property && property->isModified()) {
        opt.font.setWeight(QFont::Bold);
        opt.fontMetrics = QFontMetrics(opt.font);
    }
    if (!hasValue && m_editorPrivate->markPropertiesWithoutValue()) {
        const QColor shade = opt.palette.color(QPalette::Dark);
        opt.palette.setColor(QPalette::Text, opt.palette.color(QPalette::BrightText));
        painter->fillRect(option.rect, shade);
    }
    // The focus rectangle is never drawn on a cell.
    opt.state &= ~QStyle::State_HasFocus;
    QItemDelegate::paint(painter, opt, index);

    opt.palette.setCurrentColorGroup(QPalette::Active);
    const QColor gridColor = static_cast<QRgb>(QApplication::style()->styleHint(QStyle::SH_Table_GridLineColor, &opt));
    painter->save();
    painter->setPen(QPen(gridColor));
    // The vertical grid line is drawn on the trailing edge (right in left-to-right layouts, left
    // otherwise), except on the last column and on rows without a value.
    if (!m_editorPrivate || (!m_editorPrivate->lastColumn(index.column()) && hasValue)) {
        const int x = option.direction == Qt::LeftToRight ? option.rect.right() : option.rect.left();
        painter->drawLine(x, option.rect.y(), x, option.rect.bottom());
    }
    painter->restore();
}

QSize QtPropertyEditorDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Pads the default hint by 3 pixels across and 4 down.
    return QItemDelegate::sizeHint(option, index) + QSize(3, 4);
}

// Switching to another window neither commits nor closes the editor.
// Escape closes it without a commit: an editor holding a typed value would
// commit it on losing the focus as it closes, so it is silenced first.
bool QtPropertyEditorDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Returning false here bypasses QItemDelegate's filter, which would commit and close the
    // editor when it loses the focus.
    if (event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)
        && m_editors.propertyOf(object))
        object->blockSignals(true);
    return QItemDelegate::eventFilter(object, event);
}

void QtPropertyEditorDelegate::closeEditor(QtProperty *property)
{
    const QList<QWidget *> editors = m_editors.editors(property);
    // deleteLater defers deletion to the event loop, so an editor whose own handler is still on
    // the stack is not deleted under it.
    for (QWidget *editor : editors)
        editor->deleteLater();
}

void QtPropertyEditorDelegate::blockEditorSignals()
{
    for (const auto &entry : qAsConst(m_editors.m_editorToProperty))
        entry.editor->blockSignals(true);
}

void QtPropertyEditorDelegate::slotEditorDestroyed(QObject *object)
{
    m_editors.slotEditorDestroyed(object);
    // Only the last-made editor is tracked as the edited one; when an older editor is destroyed,
    // that record stays as it is.
    if (object == m_editedEditor) {
        m_editedEditor = nullptr;
        m_editedItem = nullptr;
    }
}
