#ifndef CORVANE_WINDOWFRONT_H
#define CORVANE_WINDOWFRONT_H

class QWidget;

// Brings a top-level window to the front: shown if hidden, restored if
// minimised, raised above the others and given the focus, as far as the
// window manager allows a program to take it.
class WindowFront
{
public:
    static void bringToFront(QWidget *window);
};

#endif
