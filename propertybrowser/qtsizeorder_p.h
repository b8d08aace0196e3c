#ifndef CORVANE_QTSIZEORDER_P_H
#define CORVANE_QTSIZEORDER_P_H

#include <QSize>
#include <QSizeF>
#include <QtGlobal>

// Orders sizes for the bounded-record helpers: width and height are bounded
// separately. QSizeF's own equality is fuzzy, so sizes that differ only by
// rounding count as equal.
template <class Size>
struct QtSizeOrder
{
    static bool equal(const Size &a, const Size &b) { return a == b; }
    // A size whose components cannot be ordered or shown is refused.
    static bool acceptableBound(const Size &size)
    {
        return qIsFinite(qreal(size.width())) && qIsFinite(qreal(size.height()));
    }
    static Size lower(const Size &a, const Size &b)
    {
        return Size(qMin(a.width(), b.width()), qMin(a.height(), b.height()));
    }
    static Size upper(const Size &a, const Size &b)
    {
        return Size(qMax(a.width(), b.width()), qMax(a.height(), b.height()));
    }
    static Size raisedTo(const Size &value, const Size &floor)
    {
        return Size(value.width() < floor.width() ? floor.width() : value.width(),
                    value.height() < floor.height() ? floor.height() : value.height());
    }
    static Size loweredTo(const Size &value, const Size &ceiling)
    {
        return Size(value.width() > ceiling.width() ? ceiling.width() : value.width(),
                    value.height() > ceiling.height() ? ceiling.height() : value.height());
    }
    static Size bounded(const Size &value, const Size &minimum, const Size &maximum)
    {
        return Size(value.width() < minimum.width() ? minimum.width() : qMin(value.width(), maximum.width()),
                    value.height() < minimum.height() ? minimum.height() : qMin(value.height(), maximum.height()));
    }
};

#endif
