/*
 * Checks root first, then each direct child in order. A match that is not a widget yields null;
 * the search does not go on.
 */
#include "findwidgetbyname.h"

#include <QWidget>

QWidget *findWidgetByName(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return qobject_cast<QWidget *>(root);
    for (QObject *child : root->children()) {
        if (child->objectName() == name)
            return qobject_cast<QWidget *>(child);
    }
    return nullptr;
}
