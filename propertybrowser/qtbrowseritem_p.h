/*
 * Private data of one browser item: the browser and property it was created for, the parent given
 * at construction, a back pointer and the child items. The item's own accessors only read these
 * fields.
 */
#ifndef CORVANE_QTBROWSERITEM_P_H
#define CORVANE_QTBROWSERITEM_P_H

#include <QList>

class QtAbstractPropertyBrowser;
class QtBrowserItem;
class QtProperty;

class QtBrowserItemPrivate
{
public:
    QtBrowserItemPrivate(QtAbstractPropertyBrowser *browser, QtProperty *property, QtBrowserItem *parent,
                         QtBrowserItem *item)
        : browser(browser), property(property), parent(parent), q_ptr(item)
    {
    }

    QtAbstractPropertyBrowser *browser;
    QtProperty *property;
    QtBrowserItem *parent;
    QtBrowserItem *q_ptr;
    QList<QtBrowserItem *> children;
};

#endif
