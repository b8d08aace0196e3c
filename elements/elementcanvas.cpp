/*
 * Finds the canvas above an element by climbing its parent widgets, and casts an object to the
 * ElementCanvas interface with qobject_cast.
 */
#include "elementcanvas.h"

#include <QWidget>

QWidget *canvasAbove(const QWidget *element)
{
    for (QWidget *widget = element ? element->parentWidget() : nullptr; widget;
         widget = widget->parentWidget()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name == QLatin1String("background"))
            return widget;
    }
    return nullptr;
}

ElementCanvas *canvasOf(QObject *object)
{
    return qobject_cast<ElementCanvas *>(object);
}
