/*
 * Builds the bool editor as a check box in a horizontal layout. The box's toggled() is re-emitted
 * as the widget's own, and the box receives the focus.
 */
#include "qtbooledit.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMouseEvent>

QtBoolEdit::QtBoolEdit(QWidget *parent)
    : QWidget(parent), m_checkBox(new QCheckBox(this))
{
    auto *layout = new QHBoxLayout;
    // The 4-pixel inset goes on the side where the box starts: the right side in right-to-left
    // layouts, the left side otherwise.
    if (QApplication::layoutDirection() == Qt::RightToLeft)
        layout->setContentsMargins(0, 0, 4, 0);
    else
        layout->setContentsMargins(4, 0, 0, 0);
    layout->addWidget(m_checkBox);
    setLayout(layout);
    connect(m_checkBox, &QCheckBox::toggled, this, &QtBoolEdit::toggled);
    setFocusProxy(m_checkBox);
    m_checkBox->setText(tr("True"));
}

bool QtBoolEdit::isChecked() const
{
    return m_checkBox->isChecked();
}

void QtBoolEdit::setChecked(bool checked)
{
    m_checkBox->setChecked(checked);
    m_checkBox->setText(m_checkBox->isChecked() ? tr("True") : tr("False"));
}

bool QtBoolEdit::blockCheckBoxSignals(bool block)
{
    return m_checkBox->blockSignals(block);
}

void QtBoolEdit::mousePressEvent(QMouseEvent *event)
{
    // Only a press with the left button alone clicks the box, which toggles it and emits
    // toggled(). Any other combination gets the default handling.
    if (event->buttons() == Qt::LeftButton) {
        m_checkBox->click();
        event->accept();
    } else {
        QWidget::mousePressEvent(event);
    }
}
