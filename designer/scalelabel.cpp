/*
 * The press stores the cursor's offset from the label's corner; each left-button move puts the
 * label at the cursor minus that offset, so the grabbed point stays under the cursor.
 */
#include "scalelabel.h"

#include <QMouseEvent>

scaleLabel::scaleLabel(QWidget *parent)
    : QLabel(parent)
{
}

scaleLabel::~scaleLabel() = default;

void scaleLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragOffset = event->globalPos() - frameGeometry().topLeft();
}

void scaleLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPos() - dragOffset);
}
