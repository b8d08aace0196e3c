#include "focusring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSplitter>
#include <QWidget>

namespace {

// The drawn ring: a transparent widget over the target and a margin around
// it, painting only its border.
class RingWidget : public QWidget
{
public:
    explicit RingWidget(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A band one pixel wide, dark, around one of the ring's remaining
        // width, bright; the target itself shows through the middle.
        const QRect outer = rect();
        const QRect middle = outer.adjusted(1, 1, -1, -1);
        const int in = FocusRing::width;
        QPainterPath darkBand;
        darkBand.addRect(outer);
        darkBand.addRect(middle);
        QPainterPath brightBand;
        brightBand.addRect(middle);
        brightBand.addRect(outer.adjusted(in, in, -in, -in));
        QPainter painter(this);
        painter.fillPath(darkBand, QColor(16, 16, 16));
        painter.fillPath(brightBand, QColor(255, 176, 0));
    }
};

} // namespace

FocusRing::FocusRing(QWidget *window)
    : QObject(window)
    , window(window)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
    focusChanged(QApplication::focusWidget());
}

void FocusRing::follow(QWidget *window)
{
    new FocusRing(window);
}

void FocusRing::focusChanged(QWidget *now)
{
    if (target)
        target->removeEventFilter(this);
    // Focus in another window (a popup list, a message box) hides the ring
    // until it comes back.
    target = now && now != window && now->window() == window ? now : nullptr;
    if (target)
        target->installEventFilter(this);
    place();
}

void FocusRing::place()
{
    QWidget *parent = target ? target->parentWidget() : nullptr;
    // A splitter takes every child widget for one of its panes.
    while (qobject_cast<QSplitter *>(parent))
        parent = parent->parentWidget();
    if (!parent || !target->isVisible()) {
        if (ring)
            ring->hide();
        return;
    }
    if (!ring)
        ring = new RingWidget(parent);
    else if (ring->parentWidget() != parent)
        ring->setParent(parent);
    // Where the parent leaves no room outside the target, the ring is drawn
    // over the target's edge instead of being cut off.
    const QRect around(target->mapTo(parent, QPoint(0, 0)), target->size());
    ring->setGeometry(around.adjusted(-width, -width, width, width) & parent->rect());
    ring->raise();
    ring->show();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
        case QEvent::ZOrderChange:
            place();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
