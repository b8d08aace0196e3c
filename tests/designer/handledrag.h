/*
 * Drives one drag of a selection handle in a test: a press at the handle's centre, one move to the
 * target carrying the held left button, then a release at that same point.
 */
#ifndef CORVANE_HANDLEDRAG_H
#define CORVANE_HANDLEDRAG_H

#include "widgethandle.h"

#include <QMouseEvent>
#include <QTest>

// Drags handle from its centre to target (canvas coordinates) and releases.
inline void dragHandle(WidgetHandle *handle, QWidget *canvas, QPoint target)
{
    // The handle's own coordinates: half of handleSize on each axis is its middle.
    const QPoint centre(WidgetHandle::handleSize / 2, WidgetHandle::handleSize / 2);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, centre);
    const QPoint global = canvas->mapToGlobal(target);
    QMouseEvent move(QEvent::MouseMove, handle->mapFromGlobal(global), global, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, handle->mapFromGlobal(global));
}

#endif
