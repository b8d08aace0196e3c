/*
 * Builds the character editor as a read-only line edit inside a widget that takes the keys itself.
 * keyPressEvent() turns one printable typed character into the value, shows it and emits
 * valueChanged(). event() swallows shortcuts and key releases. The focus events are passed on to
 * the line edit so that it draws as focused. An event filter replaces the line edit's context menu
 * with a shortcut-free copy led by a Clear Char action.
 */
#include "qtcharedit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

QtCharEdit::QtCharEdit(QWidget *parent)
    : QWidget(parent), m_lineEdit(new QLineEdit(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_lineEdit);
    layout->setContentsMargins(0, 0, 0, 0);
    m_lineEdit->installEventFilter(this);
    // Read-only, so the line edit never changes its own text. The focus proxy redirects focus
    // given to it to this widget, where keyPressEvent() runs.
    m_lineEdit->setReadOnly(true);
    m_lineEdit->setFocusProxy(this);
    setFocusPolicy(m_lineEdit->focusPolicy());
    setAttribute(Qt::WA_InputMethodEnabled);
}

QChar QtCharEdit::value() const
{
    return m_value;
}

void QtCharEdit::setValue(const QChar &value)
{
    // An unchanged value skips rewriting the text.
    if (value == m_value)
        return;
    m_value = value;
    showValue();
}

void QtCharEdit::showValue()
{
    m_lineEdit->setText(m_value.isNull() ? QString() : QString(m_value));
}

void QtCharEdit::slotClearChar()
{
    if (m_value.isNull())
        return;
    // setValue() emits nothing, so the change is announced here, once per actual clearing.
    setValue(QChar());
    emit valueChanged(m_value);
}

// The line edit's own menu, without shortcuts (keys are values here), with
// "Clear Char" in front.
bool QtCharEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_lineEdit || event->type() != QEvent::ContextMenu)
        return QWidget::eventFilter(watched, event);

    auto *contextEvent = static_cast<QContextMenuEvent *>(event);
    // The menu is the line edit's child: if the view closes this editor while
    // the menu runs, the menu goes with it.
    const QPointer<QMenu> menu = m_lineEdit->createStandardContextMenu();
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        action->setShortcut(QKeySequence());
        QString text = action->text();
        // This cuts the shortcut text after the last tab, so "Copy\tCtrl+C" becomes "Copy". A tab
        // at index 0 is left in place.
        const int tab = text.lastIndexOf(QLatin1Char('\t'));
        if (tab > 0) {
            text.truncate(tab);
            action->setText(text);
        }
    }
    // In an empty menu this is null, and insertAction() and insertSeparator() then append.
    QAction *first = actions.value(0);
    auto *clearAction = new QAction(tr("Clear Char"), menu);
    menu->insertAction(first, clearAction);
    menu->insertSeparator(first);
    clearAction->setEnabled(!m_value.isNull());
    connect(clearAction, &QAction::triggered, this, &QtCharEdit::slotClearChar);
    menu->exec(contextEvent->globalPos());
    // exec() blocks. If the menu was destroyed meanwhile, the QPointer is null and the delete does
    // nothing.
    delete menu;
    event->accept();
    return true;
}

bool QtCharEdit::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

void QtCharEdit::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    // Modifier keys on their own and Return are ignored, so pressing Shift before a letter does
    // not change the value.
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_Super_L:
    case Qt::Key_Return:
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Only a key whose text is exactly one UTF-16 unit counts. An empty text, or a surrogate pair
    // of two units, changes nothing.
    if (text.size() != 1)
        return;
    const QChar typed = text.at(0);
    // Unprintable characters and a repeat of the current value are neither stored nor announced.
    if (!typed.isPrint() || typed == m_value)
        return;
    m_value = typed;
    showValue();
    emit valueChanged(m_value);
}

void QtCharEdit::focusInEvent(QFocusEvent *event)
{
    // Forwarded so that the line edit shows focus and selects its text, although the focus stays
    // on this widget.
    QCoreApplication::sendEvent(m_lineEdit, event);
    m_lineEdit->selectAll();
    QWidget::focusInEvent(event);
}

void QtCharEdit::focusOutEvent(QFocusEvent *event)
{
    QCoreApplication::sendEvent(m_lineEdit, event);
    QWidget::focusOutEvent(event);
}
