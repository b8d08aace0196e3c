#ifndef CORVANE_QTBROWSERITEM_H
#define CORVANE_QTBROWSERITEM_H

#include <QList>
#include <QScopedPointer>

class QtAbstractPropertyBrowser;
class QtBrowserItemPrivate;
class QtProperty;

// One shown occurrence of a property in one browser. Only the browser creates
// and deletes items.
class QtBrowserItem
{
public:
    QtProperty *property() const;
    QtBrowserItem *parent() const;
    QList<QtBrowserItem *> children() const;
    QtAbstractPropertyBrowser *browser() const;

private:
    explicit QtBrowserItem(QtAbstractPropertyBrowser *browser, QtProperty *property, QtBrowserItem *parent);
    ~QtBrowserItem();
    Q_DISABLE_COPY(QtBrowserItem)

    friend class QtAbstractPropertyBrowserPrivate;
    QScopedPointer<QtBrowserItemPrivate> d_ptr;
};

#endif
