/*
 * Holds one QRect per property, kept normalized and clipped to a non-null constraint, and shows it
 * through four int sub-properties of a QtIntPropertyManager that is a child of this manager. Edge
 * arithmetic runs in 64 bits through Edges, because a QRect's width and edge sums can pass the int
 * range. Results are pulled back into int before they become a QRect again. setValue and
 * setConstraint update the record, push ranges and values down with showRanges and showValue, and
 * then emit the signals. slotIntChanged turns an edit of X, Y, Width or Height back into a
 * rectangle and routes it through setValue.
 */
#include "qtrectpropertymanager.h"

#include "qtcompoundpropertystore_p.h"
#include "qtintpropertymanager.h"
#include "qtpropertymanagerhelpers_p.h"

#include <limits>

namespace {
enum Component { X, Y, Width, Height, ComponentCount };

// These are held as qint64 so that clamps against 64-bit edges compare without narrowing.
constexpr qint64 smallestInt = std::numeric_limits<int>::min();
constexpr qint64 largestInt = std::numeric_limits<int>::max();

int toInt(qint64 value)
{
    // Example: a width of 4294967296, the full int span, becomes 2147483647.
    return int(qBound(smallestInt, value, largestInt));
}

// A rectangle's edges in 64 bits: a QRect may span the whole int range, whose
// width and edge sums do not fit in an int.
struct Edges
{
    qint64 left;
    qint64 top;
    qint64 right;
    qint64 bottom;

    // QRect's right and bottom edges are inclusive, so right = left + width - 1.
    static Edges of(const QRect &rect) { return {rect.left(), rect.top(), rect.right(), rect.bottom()}; }

    qint64 width() const { return right - left + 1; }
    qint64 height() const { return bottom - top + 1; }
    // QRect() has left 0 and right -1, so its width and height are 0 and it counts as null, which
    // means no constraint.
    bool isNull() const { return width() == 0 && height() == 0; }

    // As QRect::normalized(): crossed edges swap places.
    Edges normalized() const
    {
        Edges edges = *this;
        // Only a negative width swaps the edges. Left 10 and right 5 (width -4) becomes left 5 and
        // right 10, while left 10 and right 9 (width 0) stays as it is.
        if (right < left - 1)
            qSwap(edges.left, edges.right);
        if (bottom < top - 1)
            qSwap(edges.top, edges.bottom);
        return edges;
    }

    // Edges moved past the int range are pulled back to its end, so the
    // rectangle ends there rather than wrapping around.
    Edges withinInt() const
    {
        return {qBound(smallestInt, left, largestInt), qBound(smallestInt, top, largestInt),
                qBound(smallestInt, right, largestInt), qBound(smallestInt, bottom, largestInt)};
    }

    QRect toRect() const
    {
        // The int casts assume the edges are inside the int range, as they are when taken from a
        // QRect or after withinInt.
        return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
    }
};
} // namespace

class QtRectPropertyManagerPrivate
{
public:
    struct Record
    {
        QRect value;
        QRect constraint;
    };

    explicit QtRectPropertyManagerPrivate(QtRectPropertyManager *manager)
        : q_ptr(manager), intManager(new QtIntPropertyManager(manager))
    {
    }

    void showValue(const QtProperty *property, const QRect &value)
    {
        QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
        // X and Y are ints already. Width and height go through 64 bits and are clamped, so a
        // rectangle spanning the whole int range shows a width of 2147483647.
        const Edges edges = Edges::of(value);
        intManager->setValue(store.subProperty(property, X), value.left());
        intManager->setValue(store.subProperty(property, Y), value.top());
        intManager->setValue(store.subProperty(property, Width), toInt(edges.width()));
        intManager->setValue(store.subProperty(property, Height), toInt(edges.height()));
    }

    // X and Y may reach one past the constraint's far edge, where the
    // rectangle is clipped to nothing.
    void showRanges(const QtProperty *property, const Record &record)
    {
        {
            QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
            const Edges c = Edges::of(record.constraint);
            // A null constraint opens X and Y to the whole int range and the sizes to 0 up to the
            // int maximum.
            if (c.isNull()) {
                intManager->setRange(store.subProperty(property, X), toInt(smallestInt), toInt(largestInt));
                intManager->setRange(store.subProperty(property, Y), toInt(smallestInt), toInt(largestInt));
                intManager->setRange(store.subProperty(property, Width), 0, toInt(largestInt));
                intManager->setRange(store.subProperty(property, Height), 0, toInt(largestInt));
            } else {
                // Example: a constraint with left 10 and width 100 (right 109) gives X 10..110 and
                // Width 0..100.
                intManager->setRange(store.subProperty(property, X), toInt(c.left), toInt(c.left + c.width()));
                intManager->setRange(store.subProperty(property, Y), toInt(c.top), toInt(c.top + c.height()));
                intManager->setRange(store.subProperty(property, Width), 0, toInt(c.width()));
                intManager->setRange(store.subProperty(property, Height), 0, toInt(c.height()));
            }
        }
        // This runs after the inner scope has closed the first guard, and it rewrites every
        // sub-value after the range changes, which may have moved them.
        showValue(property, record.value);
    }

    QtRectPropertyManager *q_ptr;
    QtCompoundPropertyStore<Record> store{ComponentCount};
    QtIntPropertyManager *intManager;
};

QtRectPropertyManager::QtRectPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtRectPropertyManagerPrivate(this))
{
    connect(d_ptr->intManager, &QtIntPropertyManager::valueChanged, this, &QtRectPropertyManager::slotIntChanged);
    connect(d_ptr->intManager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtRectPropertyManager::slotPropertyDestroyed);
}

QtRectPropertyManager::~QtRectPropertyManager()
{
    clear();
}

QtIntPropertyManager *QtRectPropertyManager::subIntPropertyManager() const
{
    return d_ptr->intManager;
}

QRect QtRectPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtRectPropertyManagerPrivate::Record::value, QRect());
}

QRect QtRectPropertyManager::constraint(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtRectPropertyManagerPrivate::Record::constraint, QRect());
}

void QtRectPropertyManager::setValue(QtProperty *property, const QRect &value)
{
    Q_D(QtRectPropertyManager);
    auto *record = d->store.record(property);
    if (!record)
        return;
    // The value is normalized first, so clipping compares proper edges.
    Edges edges = Edges::of(value).normalized();
    const Edges c = Edges::of(record->constraint);
    // Clipping works edge by edge. With constraint (0, 0, 100, 100), whose edges run 0..99, a
    // value with left 90 and width 20 (right 109) keeps left 90 and gets right 99, which is width
    // 10.
    if (!c.isNull()) {
        edges.left = qMax(edges.left, c.left);
        edges.right = qMin(edges.right, c.right);
        edges.top = qMax(edges.top, c.top);
        edges.bottom = qMin(edges.bottom, c.bottom);
        // Width 0 is allowed. Left 100 with width 10 clips to left 100 and right 99, an empty
        // rectangle just past the edge. Left 150 gives right 99, which is width -50, and is
        // refused.
        if (edges.width() < 0 || edges.height() < 0)
            return;
    }
    const QRect clipped = edges.toRect();
    if (clipped == record->value)
        return;
    record->value = clipped;
    // The sub-properties are updated before the signals, so receivers of valueChanged already see
    // matching children.
    d->showValue(property, clipped);
    QtPropertyManagerHelpers::announceValue(this, property, clipped, &QtRectPropertyManager::valueChanged);
}

void QtRectPropertyManager::setConstraint(QtProperty *property, const QRect &constraint)
{
    Q_D(QtRectPropertyManager);
    auto *record = d->store.record(property);
    if (!record)
        return;
    // The constraint is normalized in 64 bits before the comparison, so a crossed rectangle that
    // swaps into the stored one is ignored.
    const Edges c = Edges::of(constraint).normalized();
    const QRect normalized = c.toRect();
    if (normalized == record->constraint)
        return;
    const QRect oldValue = record->value;
    record->constraint = normalized;

    // No containment test is made, because each step below acts only on a side that sticks out. A
    // value already inside is left as it was, and a null constraint leaves any value alone.
    if (!c.isNull()) {
        // Shrink to fit, then slide in from whichever side sticks out.
        Edges v = Edges::of(record->value);
        // Example: constraint (0, 0, 50, 50) with edges 0..49, and a value with left 40 and width
        // 30 (right 69). The width fits, but the right edge is 20 past 49, so the value slides to
        // left 20 and right 49.
        if (v.width() > c.width())
            v.right = v.left + c.width() - 1;
        if (v.height() > c.height())
            v.bottom = v.top + c.height() - 1;
        if (v.left < c.left) {
            v.right += c.left - v.left;
            v.left = c.left;
        } else if (v.right > c.right) {
            v.left -= v.right - c.right;
            v.right = c.right;
        }
        if (v.top < c.top) {
            v.bottom += c.top - v.top;
            v.top = c.top;
        } else if (v.bottom > c.bottom) {
            v.top -= v.bottom - c.bottom;
            v.bottom = c.bottom;
        }
        record->value = v.toRect();
    }

    // The record already holds the moved value, so a slot that reads value() on constraintChanged
    // sees it before valueChanged arrives.
    emit constraintChanged(property, normalized);
    d->showRanges(property, *record);
    if (record->value != oldValue)
        QtPropertyManagerHelpers::announceValue(this, property, record->value, &QtRectPropertyManager::valueChanged);
}

QString QtRectPropertyManager::valueText(const QtProperty *property) const
{
    const auto *record = d_ptr->store.record(property);
    if (!record)
        return QString();
    const Edges edges = Edges::of(record->value);
    // The 64-bit width is used so that a full-range rectangle prints 4294967296 instead of a
    // wrapped int.
    return tr("[(%1, %2), %3 x %4]").arg(edges.left).arg(edges.top).arg(edges.width()).arg(edges.height());
}

void QtRectPropertyManager::initializeProperty(QtProperty *property)
{
    Q_D(QtRectPropertyManager);
    // QRect() is null, so a new property is unconstrained, and its value shows as 0, 0, 0, 0.
    d->store.insertRecord(property, {QRect(), QRect()});
    // Positions start at 0. The sizes also get a minimum of 0, so they cannot be set negative
    // through the sub-properties.
    const auto position = [d](QtProperty *sub) { d->intManager->setValue(sub, 0); };
    const auto extent = [d](QtProperty *sub) {
        d->intManager->setValue(sub, 0);
        d->intManager->setMinimum(sub, 0);
    };
    d->store.addSubProperty(property, X, d->intManager, tr("X"), position);
    d->store.addSubProperty(property, Y, d->intManager, tr("Y"), position);
    d->store.addSubProperty(property, Width, d->intManager, tr("Width"), extent);
    d->store.addSubProperty(property, Height, d->intManager, tr("Height"), extent);
}

void QtRectPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->store.remove(property);
}

void QtRectPropertyManager::slotIntChanged(QtProperty *property, int value)
{
    Q_D(QtRectPropertyManager);
    d->store.writeBack(
        property,
        [d, property, value](int component, QRect &rect) {
            // The constraint comes from the parent's record. Since width and height are qint64,
            // every sum below is done in 64 bits.
            const Edges c = Edges::of(d->store.record(d->store.parentOf(property))->constraint);
            Edges r = Edges::of(rect);
            const qint64 width = r.width();
            const qint64 height = r.height();
            switch (component) {
            case X:
                // Moving keeps the width. X at 2147483647 with width 10 puts the right edge at
                // 2147483656, which withinInt pulls back to 2147483647, leaving a width of 1.
                r.left = value;
                r.right = value + width - 1;
                break;
            case Y:
                r.top = value;
                r.bottom = value + height - 1;
                break;
            case Width:
                // Growing past the constraint's (or the int range's) right
                // edge moves the rectangle left instead of being clipped.
                if (!c.isNull() && c.left + c.width() < r.left + value)
                    r.left = c.left + c.width() - value;
                // Example without a constraint: left 2147483642 with width 10 would end at
                // 2147483651, so left becomes 2147483638 and right becomes 2147483647.
                if (r.left + value - 1 > largestInt)
                    r.left = largestInt - value + 1;
                r.right = r.left + value - 1;
                break;
            case Height:
                // Height follows the same two steps against the bottom edges.
                if (!c.isNull() && c.top + c.height() < r.top + value)
                    r.top = c.top + c.height() - value;
                if (r.top + value - 1 > largestInt)
                    r.top = largestInt - value + 1;
                r.bottom = r.top + value - 1;
                break;
            default:
                return false;
            }
            // withinInt catches positions moved past the int range before the QRect is built.
            // setValue then clips the result to the constraint.
            rect = r.withinInt().toRect();
            return true;
        },
        [this](QtProperty *parent, const QRect &rect) { setValue(parent, rect); });
}

void QtRectPropertyManager::slotPropertyDestroyed(QtProperty *property)
{
    // This is reached through the int manager's propertyDestroyed, for the sub-properties.
    d_ptr->store.forget(property);
}
