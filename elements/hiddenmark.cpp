/*
 * Lays a hatched, dash-bordered overlay on an element that the display hides. mark keeps at most
 * one such mark as a direct child. The mark follows the element's size through an event filter and
 * lets mouse events pass, so the element beneath still receives clicks.
 */
#include "hiddenmark.h"

#include <QEvent>
#include <QPainter>

void HiddenMark::mark(QWidget *element, bool hidden)
{
    HiddenMark *existing = element->findChild<HiddenMark *>(QString(), Qt::FindDirectChildrenOnly);
    // Marking an element that is already marked adds no second overlay.
    if (hidden && !existing)
        (new HiddenMark(element))->show();
    else if (!hidden)
        delete existing;
}

HiddenMark::HiddenMark(QWidget *element)
    : QWidget(element)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(element->rect());
    element->installEventFilter(this);
}

bool HiddenMark::eventFilter(QObject *watched, QEvent *event)
{
    // Returning false lets the resize reach the element as well.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void HiddenMark::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), QBrush(QColor(128, 128, 128, 160), Qt::BDiagPattern));
    painter.setPen(QPen(QColor(96, 96, 96), 1, Qt::DashLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
