#include "widgettitlebar.h"

#include <QMouseEvent>

#include <cmath>

namespace {

// Screen positions may be fractional on scaled screens; both the press and
// the move are rounded the same way (half away from zero) so the delta of a
// mouse that returns to its press point is exactly zero.
QPoint roundedScreenPos(const QMouseEvent *event)
{
    const QPointF pos = event->screenPos();
    return QPoint(static_cast<int>(std::lround(pos.x())), static_cast<int>(std::lround(pos.y())));
}

} // namespace

widgetTitleBar::widgetTitleBar(QWidget *parent)
    : QWidget(parent)
    , pressed(false)
{
    // Lets the signal travel through queued and string-based connections.
    qRegisterMetaType<QEvent::Type>();
    installEventFilter(this);
}

widgetTitleBar::~widgetTitleBar() = default;

bool widgetTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    // Children placed on the strip (a close button) keep their own events.
    if (watched != this)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressed = true;
        pressPoint = roundedScreenPos(static_cast<QMouseEvent *>(event));
        emit emitMouseState(QEvent::MouseButtonPress, QPoint(0, 0));
        return true;
    case QEvent::MouseButtonRelease:
        pressed = false;
        emit emitMouseState(QEvent::MouseButtonRelease, QPoint(0, 0));
        return true;
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (pressed && (mouse->buttons() & Qt::LeftButton)) {
            emit emitMouseState(QEvent::MouseMove, roundedScreenPos(mouse) - pressPoint);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void widgetTitleBar::followDrag(QWidget *window, QPoint *origin, QEvent::Type type, QPoint delta)
{
    if (type == QEvent::MouseButtonPress)
        *origin = window->pos();
    else if (type == QEvent::MouseMove)
        window->move(*origin + delta);
}
