#include "windowfront.h"

#include <QWidget>

// X11 and Wayland window managers decide about stacking and focus
// themselves; asking through Qt is all a program can do.
void WindowFront::bringToFront(QWidget *window)
{
    if (!window)
        return;
    window->showNormal();
    window->raise();
    window->activateWindow();
}
