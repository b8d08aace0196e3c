/*
 * Sizes and centres a frameless window on its screen once, then keeps a size grip in its lower
 * right corner. The object is reachable only through install; it and the grip are parented to the
 * window, so both live as long as the window does. After construction, a filter on the window's
 * resize events re-places the grip after each resize.
 */
#include "screenfit.h"

#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSizeGrip>
#include <QStyle>

ScreenFit::ScreenFit(QWidget *window, QScrollArea *area)
    : QObject(window)
    , window(window)
    , grip(new QSizeGrip(window))
{
    const QWidget *page = area->widget();
    const QSize drawn = page->maximumSize();
    const QSize least = page->minimumSize().expandedTo(page->minimumSizeHint());
    const QRect free = window->screen()->availableGeometry();

    // A scroll bar takes room from the other direction, which may then need
    // one too.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    // Example with free 1280×720, least 1300×600 and bar 16: across is true; down tests 600 > 704,
    // false; largest becomes drawn plus (0, 16).
    bool across = least.width() > free.width();
    const bool down = least.height() > free.height() - (across ? bar : 0);
    across = across || (down && least.width() > free.width() - bar);
    const QSize largest = drawn + QSize(down ? bar : 0, across ? bar : 0);

    window->setMaximumSize(largest);
    // The window opens at its largest size, clipped to the free area.
    QRect placed(QPoint(0, 0), largest.boundedTo(free.size()));
    placed.moveCenter(free.center());
    window->setGeometry(placed);

    window->installEventFilter(this);
    placeGrip();
}

void ScreenFit::install(QWidget *window, QScrollArea *area)
{
    new ScreenFit(window, area);
}

void ScreenFit::placeGrip()
{
    const QSize size = grip->sizeHint();
    // The window rect's bottom right is (w−1, h−1), so adding (1, 1) puts the grip flush with the
    // corner.
    grip->setGeometry(QRect(window->rect().bottomRight() - QPoint(size.width(), size.height())
                                + QPoint(1, 1),
                            size));
    // Raised so the scroll area cannot cover the grip.
    grip->raise();
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Resize)
        placeGrip();
    return QObject::eventFilter(watched, event);
}
