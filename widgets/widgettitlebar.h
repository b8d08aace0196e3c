#ifndef CORVANE_WIDGETTITLEBAR_H
#define CORVANE_WIDGETTITLEBAR_H

// The drag strip of a frameless window. It reports presses, left-button
// drags and releases on itself as emitMouseState(type, delta): the delta is
// the mouse's global offset from the press point for a move, (0, 0) for a
// press and a release. The window adds that delta to its own position at
// the press, so it follows the mouse without drift however many moves are
// lost.

#include <QEvent>
#include <QPoint>
#include <QWidget>

class widgetTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit widgetTitleBar(QWidget *parent = nullptr);
    ~widgetTitleBar() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // What a dragged window does with a report: a press keeps the window's
    // position in *origin, a move puts the window at *origin plus the delta.
    static void followDrag(QWidget *window, QPoint *origin, QEvent::Type type, QPoint delta);

signals:
    void emitMouseState(QEvent::Type type, QPoint delta);

private:
    bool pressed;
    QPoint pressPoint;
};

#endif
