/*
 * Draws one resize handle and turns a left-button drag on it into requested geometries. A press
 * records the pointer and the widget's geometry in the coordinates of the widget's parent. Each
 * move derives the new size from that press geometry plus the pointer offset, then passes it
 * through one of two clamping rules before sizeChanged is emitted. The release reports the press
 * geometry and the last size reached. The places table drives the cursor, the anchor point and
 * which edges a type moves.
 */
#include "widgethandle.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Each type's place on the widget in halves of its width and height
// (0 left/top, 1 middle, 2 right/bottom), clockwise from the top-left.
struct Place
{
    int across;
    int down;
};
// The index is the handle type; for example type 3 is {2, 1}, the middle of the right edge.
constexpr Place places[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
constexpr int typeCount = int(sizeof(places) / sizeof(places[0]));

bool isHandleType(int type)
{
    return type >= 0 && type < typeCount;
}

// Moves closer than this to the canvas edge the handle pulls away from are
// ignored: twice the handle's size.
constexpr int edgeMargin = 2 * WidgetHandle::handleSize;
// Smallest sizes a drag leaves: handles that move the top or left edge, and
// the others.
constexpr int edgeRuleFloor = 20;
constexpr int sizeRuleFloor = 16;

} // namespace

WidgetHandle::WidgetHandle(QWidget *canvas, int type)
    : QWidget(canvas), m_type(type)
{
    // Keeps the canvas from receiving child events for its handles; the background is filled in
    // the palette's text colour before paintEvent draws.
    setAttribute(Qt::WA_NoChildEventsForParent, true);
    setAttribute(Qt::WA_MouseTracking, false);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Text);
    setFixedSize(handleSize, handleSize);
    updateCursor();
}

int WidgetHandle::horizontalEdge() const
{
    // Maps 0, 1, 2 to -1, 0, 1; an unknown type moves nothing in either direction.
    return isHandleType(m_type) ? places[m_type].across - 1 : 0;
}

int WidgetHandle::verticalEdge() const
{
    return isHandleType(m_type) ? places[m_type].down - 1 : 0;
}

void WidgetHandle::updateCursor()
{
    const int across = horizontalEdge();
    const int down = verticalEdge();
    // Edge-midpoint handles get a straight cursor. Corners whose two offsets match (top-left,
    // bottom-right) get the falling diagonal, and the other two corners the rising one.
    if (!isHandleType(m_type))
        setCursor(Qt::ArrowCursor);
    else if (across == 0)
        setCursor(Qt::SizeVerCursor);
    else if (down == 0)
        setCursor(Qt::SizeHorCursor);
    else
        setCursor(across == down ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
}

QPoint WidgetHandle::anchorOf(int type, const QRect &rect)
{
    if (!isHandleType(type))
        return rect.topLeft();
    // For type 4 on (10, 20, 100, 50) this gives (110, 70): x plus the full width, one past
    // QRect::right().
    return QPoint(rect.x() + rect.width() * places[type].across / 2,
                  rect.y() + rect.height() * places[type].down / 2);
}

void WidgetHandle::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // The press is accepted even when no drag can start, so it never reaches the canvas.
    if (!m_widget || !m_widget->parentWidget() || event->button() != Qt::LeftButton)
        return;
    m_pressPoint = m_widget->parentWidget()->mapFromGlobal(event->screenPos().toPoint());
    m_pressGeometry = m_widget->geometry();
    m_resizedGeometry = m_pressGeometry;
}

void WidgetHandle::mouseMoveEvent(QMouseEvent *event)
{
    QWidget *holder = m_widget ? m_widget->parentWidget() : nullptr;
    if (!holder || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    event->accept();

    const QPoint p = holder->mapFromGlobal(event->screenPos().toPoint());
    const int dx = p.x() - m_pressPoint.x();
    const int dy = p.y() - m_pressPoint.y();
    const int canvasWidth = parentWidget() ? parentWidget()->width() : 0;
    const int canvasHeight = parentWidget() ? parentWidget()->height() : 0;
    const int across = horizontalEdge();
    const int down = verticalEdge();

    // A handle is not pulled to within the margin of the canvas edge opposite
    // the one it moves.
    if ((across < 0 && p.x() > canvasWidth - edgeMargin) || (across > 0 && p.x() < edgeMargin)
        || (down < 0 && p.y() > canvasHeight - edgeMargin) || (down > 0 && p.y() < edgeMargin))
        return;

    const QRect current = m_widget->geometry();
    // The size grows by the offset toward the moved edge. A left handle pressed on a 100 px widget
    // and dragged 10 px left gives dx -10 and width 100 + (-1)(-10) = 110.
    const int width = across == 0 ? current.width() : m_pressGeometry.width() + across * dx;
    const int height = down == 0 ? current.height() : m_pressGeometry.height() + down * dy;
    // Only the moved directions change the reported size; setWidth and setHeight keep the press
    // geometry's top-left.
    if (across != 0)
        m_resizedGeometry.setWidth(width);
    if (down != 0)
        m_resizedGeometry.setHeight(height);

    if (across < 0 || down < 0) {
        // A moved left or top edge keeps the current right or bottom edge: x 50 with width 100
        // growing to 110 gives x 40.
        const int x = across < 0 ? current.x() + current.width() - width : current.x();
        const int y = down < 0 ? current.y() + current.height() - height : current.y();
        applyEdgeRule(x, y, width, height);
    } else {
        applySizeRule(width, height);
    }
}

void WidgetHandle::applyEdgeRule(int x, int y, int width, int height)
{
    const int minWidth = qMax(m_widget->minimumWidth(), edgeRuleFloor);
    const int minHeight = qMax(m_widget->minimumHeight(), edgeRuleFloor);
    const int newWidth = qMax(width, minWidth);
    const int newHeight = qMax(height, minHeight);
    // A size above the widget's maximum leaves the widget as it is.
    if (newWidth > m_widget->maximumWidth() || newHeight > m_widget->maximumHeight())
        return;
    // At the floor the moving edge stops short, so the opposite edge stays.
    if (width < minWidth && x != m_widget->x())
        x -= minWidth - width;
    if (height < minHeight && y != m_widget->y())
        y -= minHeight - height;
    emit sizeChanged(x, y, newWidth, newHeight);
}

void WidgetHandle::applySizeRule(int width, int height)
{
    // There is no maximum check here, and the widget's own position is kept.
    const int newWidth = qMax(width, qMax(m_widget->minimumWidth(), sizeRuleFloor));
    const int newHeight = qMax(height, qMax(m_widget->minimumHeight(), sizeRuleFloor));
    emit sizeChanged(m_widget->x(), m_widget->y(), newWidth, newHeight);
}

void WidgetHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // Moves ignored near the canvas edge left m_resizedGeometry as it was, so it holds the last
    // accepted size.
    emit mouse_button_release(m_pressGeometry, m_resizedGeometry);
}

void WidgetHandle::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(Qt::blue);
    painter.setBrush(QBrush(Qt::darkBlue, Qt::SolidPattern));
    // Subtracting 1 keeps the pen's outline inside the 6 x 6 widget.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
