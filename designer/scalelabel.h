#ifndef CORVANE_SCALELABEL_H
#define CORVANE_SCALELABEL_H

#include <QLabel>
#include <QPoint>

// A picture the user drags about with the left mouse button inside the frame
// that clips it (its parent).
class scaleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit scaleLabel(QWidget *parent = nullptr);
    ~scaleLabel() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The mouse's global position at the press minus the label's position.
    QPoint dragOffset;
};

#endif
