/*
 * Keeps eight handles on the canvas in step with one widget. Binding installs this object as an
 * event filter on the widget and on each ancestor below the canvas. A move, resize or re-parent
 * anywhere in that chain then re-places the handles, and a stacking change raises them again. A
 * handle's sizeChanged sets the widget's geometry and re-places the handles; its release is
 * relayed together with the widget.
 */
#include "widgetselection.h"

#include "widgethandle.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {
constexpr int handleTypes = 8;
}

WidgetSelection::WidgetSelection(QWidget *canvas)
    : m_canvas(canvas)
{
    // Handle i has type i, so handle(type) can index the list directly.
    for (int type = 0; type < handleTypes; ++type) {
        auto *handle = new WidgetHandle(canvas, type);
        connect(handle, &WidgetHandle::sizeChanged, this, &WidgetSelection::changedsize);
        connect(handle, &WidgetHandle::mouse_button_release, this,
                &WidgetSelection::mouse_button_release);
        handle->hide();
        m_handles.append(handle);
    }
}

WidgetSelection::~WidgetSelection()
{
    // Unbinding first takes the event filters off the widget's chain. Handles already destroyed
    // read as null through QPointer, and delete ignores null.
    setWidget(nullptr);
    for (const QPointer<WidgetHandle> &handle : qAsConst(m_handles))
        delete handle.data();
}

QList<QWidget *> WidgetSelection::watchedChain(QWidget *w) const
{
    QList<QWidget *> chain;
    // The walk stops below the canvas. A widget outside it is watched up to its top level, and a
    // null widget gives an empty chain.
    for (QWidget *widget = w; widget && widget != m_canvas; widget = widget->parentWidget())
        chain.append(widget);
    return chain;
}

void WidgetSelection::setWidget(QWidget *w)
{
    // Filters come off the chain as the old widget's parents stand now.
    const QList<QWidget *> previous = watchedChain(m_widget);
    for (QWidget *watched : previous)
        watched->removeEventFilter(this);

    m_widget = w;
    for (const QPointer<WidgetHandle> &handle : qAsConst(m_handles)) {
        if (handle) {
            handle->setWidget(w);
            if (!w)
                handle->hide();
        }
    }
    if (!w)
        return;
    const QList<QWidget *> chain = watchedChain(w);
    for (QWidget *watched : chain)
        watched->installEventFilter(this);
    updateGeometry();
    show();
}

void WidgetSelection::updateGeometry()
{
    if (!m_widget || !m_widget->parentWidget() || !m_canvas)
        return;
    // Mapping through global coordinates places the handles correctly even when the widget is
    // nested inside other widgets on the canvas.
    const QPoint topLeft = m_canvas->mapFromGlobal(m_widget->mapToGlobal(QPoint(0, 0)));
    const QRect rect(topLeft, m_widget->size());
    // Subtracting half the handle's size centres it: anchor (110, 70) puts the 6 px handle at
    // (107, 67).
    const QPoint centre(WidgetHandle::handleSize / 2, WidgetHandle::handleSize / 2);
    for (const QPointer<WidgetHandle> &handle : qAsConst(m_handles)) {
        if (handle)
            handle->move(WidgetHandle::anchorOf(handle->handleType(), rect) - centre);
    }
}

void WidgetSelection::show()
{
    for (const QPointer<WidgetHandle> &handle : qAsConst(m_handles)) {
        if (handle) {
            handle->show();
            // raise puts each handle above its canvas siblings, so the widget cannot cover it.
            handle->raise();
        }
    }
}

WidgetHandle *WidgetSelection::handle(int type) const
{
    return type >= 0 && type < m_handles.size() ? m_handles.at(type).data() : nullptr;
}

void WidgetSelection::changedsize(int x, int y, int width, int height)
{
    if (!m_widget)
        return;
    m_widget->setProperty("geometry", QRect(x, y, width, height));
    updateGeometry();
}

void WidgetSelection::mouse_button_release(const QRect &pressGeometry, const QRect &resizedGeometry)
{
    emit sizeChanged(m_widget, pressGeometry, resizedGeometry);
}

bool WidgetSelection::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Objects other than the widget and its ancestors are ignored, and the filter always returns
    // false so every event goes on.
    if (!m_widget || !widget || (widget != m_widget && !widget->isAncestorOf(m_widget)))
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ParentChange:
        updateGeometry();
        break;
    case QEvent::ZOrderChange:
        show();
        break;
    default:
        break;
    }
    return false;
}
