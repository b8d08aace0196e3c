/*
 * Each accessor returns a field of the private data set at construction. children() returns the
 * list by value, a copy as it stands at the call.
 */
#include "qtbrowseritem.h"

#include "qtbrowseritem_p.h"

QtBrowserItem::QtBrowserItem(QtAbstractPropertyBrowser *browser, QtProperty *property, QtBrowserItem *parent)
    : d_ptr(new QtBrowserItemPrivate(browser, property, parent, this))
{
}

QtBrowserItem::~QtBrowserItem() = default;

QtProperty *QtBrowserItem::property() const { return d_ptr->property; }
QtBrowserItem *QtBrowserItem::parent() const { return d_ptr->parent; }
QList<QtBrowserItem *> QtBrowserItem::children() const { return d_ptr->children; }
QtAbstractPropertyBrowser *QtBrowserItem::browser() const { return d_ptr->browser; }
