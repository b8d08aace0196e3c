/*
 * Builds the shared editor row on an owner widget: a margin, the preview label, the text label, a
 * stretching spacer and a fixed 20-pixel button at the trailing end. The owner takes the button's
 * focus and filters its events. show() refreshes the two labels, and the owner's eventFilter
 * passes button events on to filtersKey.
 */
#include "qtpreviewbuttonrow_p.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>

QtPreviewButtonRow::QtPreviewButtonRow(QWidget *owner, const QString &buttonText)
    : m_pixmapLabel(new QLabel), m_textLabel(new QLabel), m_button(new QToolButton)
{
    auto *layout = new QHBoxLayout(owner);
    // The 4-pixel margin goes on the side where the preview starts, which is left or right
    // depending on the layout direction.
    if (QApplication::layoutDirection() == Qt::RightToLeft)
        layout->setContentsMargins(0, 0, 4, 0);
    else
        layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pixmapLabel);
    layout->addWidget(m_textLabel);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Ignored));
    layout->addWidget(m_button);

    // An Ignored vertical policy lets the button take the row's full height.
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    m_button->setFixedWidth(20);
    m_button->setText(buttonText);
    m_button->installEventFilter(owner);
    owner->setFocusProxy(m_button);
    owner->setFocusPolicy(m_button->focusPolicy());
}

void QtPreviewButtonRow::show(const QPixmap &preview, const QString &text)
{
    m_pixmapLabel->setPixmap(preview);
    m_textLabel->setText(text);
}

bool QtPreviewButtonRow::filtersKey(QObject *watched, QEvent *event) const
{
    if (watched != m_button)
        return false;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->ignore();
        return true;
    default:
        return false;
    }
}
