#ifndef CORVANE_WIDGETHANDLE_H
#define CORVANE_WIDGETHANDLE_H

#include <QPointer>
#include <QRect>
#include <QWidget>

// One 6 x 6 resize handle at a corner or edge midpoint of a selected widget.
// Types run clockwise from the top-left corner: 0 top-left, 1 top, 2
// top-right, 3 right, 4 bottom-right, 5 bottom, 6 bottom-left, 7 left.
//
// Dragging it asks for a new geometry through sizeChanged at every move.
// Handles that move the top or left edge keep the opposite edge in place and
// never shrink the widget below 20 px (or its minimum size); the others keep
// the top-left corner and stop at 16 px. Moves within 12 px of the canvas
// edge that the handle pulls away from are ignored.
class WidgetHandle : public QWidget
{
    Q_OBJECT

public:
    static constexpr int handleSize = 6;

    // A handle on the canvas (its parent); the frame binds it to a widget.
    WidgetHandle(QWidget *canvas, int type);

    int handleType() const { return m_type; }
    QWidget *widget() const { return m_widget; }
    void setWidget(QWidget *widget) { m_widget = widget; }

    // The resize cursor of the handle's type (an arrow outside 0..7).
    void updateCursor();

    // Where the handle's centre goes on a widget of rect (in canvas
    // coordinates): its corner or edge midpoint.
    static QPoint anchorOf(int type, const QRect &rect);

signals:
    // The geometry asked for the widget (x, y, width, height).
    void sizeChanged(int x, int y, int width, int height);
    // The drag ended: the widget's geometry at the press, and the press
    // geometry's corner with the size the drag reached.
    void mouse_button_release(const QRect &pressGeometry, const QRect &resizedGeometry);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // -1: the handle moves the left (top) edge, 1: the right (bottom) edge,
    // 0: that direction stays.
    int horizontalEdge() const;
    int verticalEdge() const;
    void applyEdgeRule(int x, int y, int width, int height);
    void applySizeRule(int width, int height);

    const int m_type;
    QPointer<QWidget> m_widget;
    QPoint m_pressPoint;
    QRect m_resizedGeometry;
    QRect m_pressGeometry;
};

#endif
