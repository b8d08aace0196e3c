#ifndef CORVANE_FOCUSRING_H
#define CORVANE_FOCUSRING_H

#include <QObject>
#include <QPointer>

class QWidget;

// Shows which control of a window has the keyboard focus: a ring around it,
// dark outside and bright inside, so that it stands out on the windows' dark
// pictures and on plain light dialogs alike. The style's own focus marks are
// faint, and under the forms' style sheets missing; Space would then act on a
// control nobody can see.
class FocusRing : public QObject
{
    Q_OBJECT

public:
    // The ring follows the focus among window's controls from now on.
    static void follow(QWidget *window);

    // The ring's width outside the control, in pixels.
    static constexpr int width = 3;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusRing(QWidget *window);
    void focusChanged(QWidget *now);
    void place();

    QWidget *window;
    QPointer<QWidget> target;
    // A sibling of the target, above it; rebuilt when its parent goes.
    QPointer<QWidget> ring;
};

#endif
