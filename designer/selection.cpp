/*
 * Maps each selected widget to a WidgetSelection frame on the canvas. Frames sit in a pool, and
 * one with no widget is free for reuse. A widget's destroyed signal drops its entry through
 * forget().
 */
#include "selection.h"

#include "widgetselection.h"

#include <QWidget>

Selection::Selection(QWidget *canvas)
    : m_canvas(canvas)
{
}

Selection::~Selection()
{
    clear();
}

WidgetSelection *Selection::addWidget(QWidget *w)
{
    if (!w)
        return nullptr;
    if (WidgetSelection *frame = m_selectionByWidget.value(w)) {
        frame->show();
        return frame;
    }
    WidgetSelection *frame = nullptr;
    for (WidgetSelection *pooled : qAsConst(m_pool)) {
        // forget() unsets a frame's widget without deleting it, which makes the frame free here.
        if (!pooled->widget()) {
            frame = pooled;
            break;
        }
    }
    if (!frame) {
        frame = new WidgetSelection(m_canvas);
        // Connected once when a frame is made, so a reused frame relays each signal only once.
        connect(frame, &WidgetSelection::sizeChanged, this, &Selection::sizeChanged);
        m_pool.append(frame);
    }
    m_selectionByWidget.insert(w, frame);
    connect(w, &QObject::destroyed, this, &Selection::forget, Qt::UniqueConnection);
    frame->setWidget(w);
    return frame;
}

void Selection::clear()
{
    for (auto it = m_selectionByWidget.cbegin(); it != m_selectionByWidget.cend(); ++it) {
        disconnect(it.key(), &QObject::destroyed, this, &Selection::forget);
        it.value()->setWidget(nullptr);
    }
    m_selectionByWidget.clear();
    // The pool itself is emptied: frames are deleted, and later selections create new ones.
    qDeleteAll(m_pool);
    m_pool.clear();
}

QList<QWidget *> Selection::selectedWidgets() const
{
    return m_selectionByWidget.keys();
}

bool Selection::isSelected(QWidget *w) const
{
    return m_selectionByWidget.contains(w);
}

void Selection::forget(QObject *destroyed)
{
    // Only the address is compared: the widget is already being torn down.
    for (auto it = m_selectionByWidget.begin(); it != m_selectionByWidget.end(); ++it) {
        if (static_cast<QObject *>(it.key()) == destroyed) {
            it.value()->setWidget(nullptr);
            // Returning at once avoids using the erased iterator.
            m_selectionByWidget.erase(it);
            return;
        }
    }
}
