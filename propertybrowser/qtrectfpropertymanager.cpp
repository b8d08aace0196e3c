/*
 * Keeps one QRectF per property, normalized and, while the constraint is not null, inside that
 * constraint. The rectangle is mirrored into four double sub-properties of a
 * QtDoublePropertyManager that is a child of this manager. Changes go through setValue or
 * setConstraint, which update the record, push ranges and values down with showRanges and
 * showValue, and then emit the signals. An edit to a sub-property comes back through
 * slotDoubleChanged, which rebuilds the parent rectangle for that component and sends it through
 * setValue, so the same clipping applies. Records and sub-properties live in a
 * QtCompoundPropertyStore sized by ComponentCount.
 */
#include "qtrectfpropertymanager.h"

#include "qtcompoundpropertystore_p.h"
#include "qtdoublepropertymanager.h"
#include "qtpropertymanagerhelpers_p.h"

#include <limits>

namespace {
// These index the sub-properties in the store; ComponentCount sizes it at four.
enum Component { X, Y, Width, Height, ComponentCount };

constexpr double largestFloat = std::numeric_limits<float>::max();

// The sub-property ranges are kept in single precision; values beyond the
// float range end at its limits instead of overflowing the conversion.
double inFloatPrecision(double value)
{
    // For example, 1e39 ends at the float maximum of about 3.4e38, and 0.1 becomes the nearest
    // float, 0.10000000149...
    return double(float(qBound(-largestFloat, value, largestFloat)));
}

bool isFinite(const QRectF &rect)
{
    // setValue and setConstraint return early on a rectangle that fails this test.
    return qIsFinite(rect.x()) && qIsFinite(rect.y()) && qIsFinite(rect.width()) && qIsFinite(rect.height());
}

// Edges may touch. Compared edge by edge, so that an empty rectangle inside
// the constraint counts as inside and keeps its exact coordinates.
bool contains(const QRectF &outer, const QRectF &inner)
{
    // Example: outer (0, 0, 10, 10) and inner (10, 5, 0, 0) give 0 <= 10, 10 + 0 <= 10, 0 <= 5 and
    // 5 + 0 <= 10, so the empty rectangle on the right edge is inside.
    return outer.x() <= inner.x() && inner.x() + inner.width() <= outer.x() + outer.width()
           && outer.y() <= inner.y() && inner.y() + inner.height() <= outer.y() + outer.height();
}
} // namespace

class QtRectFPropertyManagerPrivate
{
public:
    // Each held property has one record: its value, its constraint (a null one means none) and the
    // decimals shown. A new property gets 2 decimals.
    struct Record
    {
        QRectF value;
        QRectF constraint;
        int decimals = 2;
    };

    // The double manager is created as a QObject child of the manager, so it is deleted along with
    // it.
    explicit QtRectFPropertyManagerPrivate(QtRectFPropertyManager *manager)
        : q_ptr(manager), doubleManager(new QtDoublePropertyManager(manager))
    {
    }

    void showValue(const QtProperty *property, const QRectF &value)
    {
        // All four writes happen under the store's SyncGuard for this property.
        QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
        doubleManager->setValue(store.subProperty(property, X), value.x());
        doubleManager->setValue(store.subProperty(property, Y), value.y());
        doubleManager->setValue(store.subProperty(property, Width), value.width());
        doubleManager->setValue(store.subProperty(property, Height), value.height());
    }

    // X and Y may reach the constraint's far edge, where the rectangle is
    // clipped to nothing.
    void showRanges(const QtProperty *property, const Record &record)
    {
        {
            QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
            const QRectF &c = record.constraint;
            // A null constraint opens X and Y to the whole float range and the sizes to 0 up to
            // the float maximum.
            if (c.isNull()) {
                doubleManager->setRange(store.subProperty(property, X), -largestFloat, largestFloat);
                doubleManager->setRange(store.subProperty(property, Y), -largestFloat, largestFloat);
                doubleManager->setRange(store.subProperty(property, Width), 0, largestFloat);
                doubleManager->setRange(store.subProperty(property, Height), 0, largestFloat);
            } else {
                // Example: constraint (10, 20, 100, 50) gives X 10..110, Y 20..70, Width 0..100
                // and Height 0..50, each bound rounded to float precision.
                doubleManager->setRange(store.subProperty(property, X), inFloatPrecision(c.left()),
                                        inFloatPrecision(c.left() + c.width()));
                doubleManager->setRange(store.subProperty(property, Y), inFloatPrecision(c.top()),
                                        inFloatPrecision(c.top() + c.height()));
                doubleManager->setRange(store.subProperty(property, Width), 0, inFloatPrecision(c.width()));
                doubleManager->setRange(store.subProperty(property, Height), 0, inFloatPrecision(c.height()));
            }
        }
        // This runs after the inner scope has closed the first guard, so the two guards do not
        // overlap. It rewrites every sub-value after the range changes, which may have moved them.
        showValue(property, record.value);
    }

    void setSubDecimals(const QtProperty *property, int decimals)
    {
        for (int component = 0; component < ComponentCount; ++component)
            doubleManager->setDecimals(store.subProperty(property, component), decimals);
    }

    QtRectFPropertyManager *q_ptr;
    QtCompoundPropertyStore<Record> store{ComponentCount};
    QtDoublePropertyManager *doubleManager;
};

QtRectFPropertyManager::QtRectFPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtRectFPropertyManagerPrivate(this))
{
    // Edits to sub-properties feed slotDoubleChanged, and destroyed sub-properties reach
    // slotPropertyDestroyed.
    connect(d_ptr->doubleManager, &QtDoublePropertyManager::valueChanged, this,
            &QtRectFPropertyManager::slotDoubleChanged);
    connect(d_ptr->doubleManager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtRectFPropertyManager::slotPropertyDestroyed);
}

QtRectFPropertyManager::~QtRectFPropertyManager()
{
    // clear() runs here while d_ptr still exists, because the scoped pointer is destroyed only
    // after this body.
    clear();
}

QtDoublePropertyManager *QtRectFPropertyManager::subDoublePropertyManager() const
{
    return d_ptr->doubleManager;
}

QRectF QtRectFPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtRectFPropertyManagerPrivate::Record::value, QRectF());
}

QRectF QtRectFPropertyManager::constraint(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtRectFPropertyManagerPrivate::Record::constraint, QRectF());
}

int QtRectFPropertyManager::decimals(const QtProperty *property) const
{
    // A held property starts at 2 decimals, but one not held reads as 0.
    return d_ptr->store.field(property, &QtRectFPropertyManagerPrivate::Record::decimals, 0);
}

void QtRectFPropertyManager::setValue(QtProperty *property, const QRectF &value)
{
    Q_D(QtRectFPropertyManager);
    auto *record = d->store.record(property);
    if (!record || !isFinite(value))
        return;
    // normalized() turns a negative width or height positive by moving the origin to the other
    // edge.
    QRectF rect = value.normalized();
    const QRectF &c = record->constraint;
    if (!c.isNull() && !contains(c, rect)) {
        // The value is intersected with the constraint. Example: constraint (0, 0, 100, 100) and
        // value (90, 10, 20, 30) give left 90, width min(100, 110) - 90 = 10, top 10 and height
        // min(100, 40) - 10 = 30, so the result is (90, 10, 10, 30).
        const double left = qMax(c.left(), rect.left());
        const double width = qMin(c.left() + c.width(), rect.left() + rect.width()) - left;
        const double top = qMax(c.top(), rect.top());
        const double height = qMin(c.top() + c.height(), rect.top() + rect.height()) - top;
        // A width or height of 0 is accepted and leaves an empty rectangle on the constraint's
        // edge. A value of (150, 0, 10, 10) gives width 100 - 150 = -50 and is refused.
        if (width < 0 || height < 0)
            return;
        rect = QRectF(left, top, width, height);
    }
    if (rect == record->value)
        return;
    record->value = rect;
    // The sub-properties are updated before the signals, so receivers of valueChanged already see
    // matching children.
    d->showValue(property, rect);
    QtPropertyManagerHelpers::announceValue(this, property, rect, &QtRectFPropertyManager::valueChanged);
}

void QtRectFPropertyManager::setConstraint(QtProperty *property, const QRectF &constraint)
{
    Q_D(QtRectFPropertyManager);
    auto *record = d->store.record(property);
    if (!record || !isFinite(constraint))
        return;
    const QRectF c = constraint.normalized();
    if (c == record->constraint)
        return;
    // This is kept to decide at the end whether the value signals are due.
    const QRectF oldValue = record->value;
    record->constraint = c;

    // A null new constraint leaves the value as it was.
    if (!c.isNull() && !contains(c, record->value)) {
        // Shrink to fit, then slide in from whichever side sticks out.
        QRectF v = record->value;
        // Example: constraint (0, 0, 50, 50) and value (40, 10, 30, 20). The width fits, but the
        // right edge at 70 passes 50, so the value moves left to 20 and becomes (20, 10, 30, 20).
        if (v.width() > c.width())
            v.setWidth(c.width());
        if (v.height() > c.height())
            v.setHeight(c.height());
        if (v.left() < c.left())
            v.moveLeft(c.left());
        else if (v.left() + v.width() > c.left() + c.width())
            v.moveLeft(c.left() + c.width() - v.width());
        if (v.top() < c.top())
            v.moveTop(c.top());
        else if (v.top() + v.height() > c.top() + c.height())
            v.moveTop(c.top() + c.height() - v.height());
        record->value = v;
    }

    // The record already holds the moved value, so a slot that reads value() on constraintChanged
    // sees it before valueChanged arrives.
    emit constraintChanged(property, c);
    d->showRanges(property, *record);
    if (record->value != oldValue)
        QtPropertyManagerHelpers::announceValue(this, property, record->value,
                                                &QtRectFPropertyManager::valueChanged);
}

void QtRectFPropertyManager::setDecimals(QtProperty *property, int decimals)
{
    Q_D(QtRectFPropertyManager);
    // The decimals are bounded before the comparison, so asking for 20 when 13 is stored changes
    // nothing.
    decimals = QtPropertyManagerHelpers::boundedDecimals(decimals);
    auto *record = d->store.record(property);
    if (!record || record->decimals == decimals)
        return;
    d->setSubDecimals(property, decimals);
    record->decimals = decimals;
    emit decimalsChanged(property, decimals);
}

QString QtRectFPropertyManager::valueText(const QtProperty *property) const
{
    const auto *record = d_ptr->store.record(property);
    if (!record)
        return QString();
    const QRectF &v = record->value;
    const int decimals = record->decimals;
    // Example: value (1.5, 2, 3, 4) with 2 decimals reads "[(1.50, 2.00), 3.00 x 4.00]".
    return tr("[(%1, %2), %3 x %4]")
        .arg(QString::number(v.x(), 'f', decimals), QString::number(v.y(), 'f', decimals),
             QString::number(v.width(), 'f', decimals), QString::number(v.height(), 'f', decimals));
}

void QtRectFPropertyManager::initializeProperty(QtProperty *property)
{
    Q_D(QtRectFPropertyManager);
    // Both rectangles start as QRectF(0, 0, 0, 0), which is null, so a new property is
    // unconstrained.
    d->store.insertRecord(property, {QRectF(0, 0, 0, 0), QRectF(0, 0, 0, 0), 2});
    const int decimals = d->store.record(property)->decimals;
    // X and Y get the record's decimals and a value of 0. Width and Height also get a minimum of
    // 0, so a size cannot be set negative through them.
    const auto position = [d, decimals](QtProperty *sub) {
        d->doubleManager->setDecimals(sub, decimals);
        d->doubleManager->setValue(sub, 0.0);
    };
    const auto extent = [d, decimals](QtProperty *sub) {
        d->doubleManager->setDecimals(sub, decimals);
        d->doubleManager->setValue(sub, 0.0);
        d->doubleManager->setMinimum(sub, 0.0);
    };
    d->store.addSubProperty(property, X, d->doubleManager, tr("X"), position);
    d->store.addSubProperty(property, Y, d->doubleManager, tr("Y"), position);
    d->store.addSubProperty(property, Width, d->doubleManager, tr("Width"), extent);
    d->store.addSubProperty(property, Height, d->doubleManager, tr("Height"), extent);
}

void QtRectFPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->store.remove(property);
}

void QtRectFPropertyManager::slotDoubleChanged(QtProperty *property, double value)
{
    Q_D(QtRectFPropertyManager);
    // The first lambda edits the rectangle for the changed component and returns false for any
    // index past Height. The second passes the result to setValue on the parent, so clipping and
    // the signals follow the usual path.
    d->store.writeBack(
        property,
        [d, property, value](int component, QRectF &rect) {
            // The constraint is read from the parent's record, which is found through the
            // sub-property.
            const QRectF &c = d->store.record(d->store.parentOf(property))->constraint;
            switch (component) {
            case X:
                rect.moveLeft(value);
                break;
            case Y:
                rect.moveTop(value);
                break;
            case Width:
                // Growing past the constraint's right edge moves the
                // rectangle left instead of being clipped.
                if (!c.isNull() && c.left() + c.width() < rect.left() + value)
                    rect.moveLeft(c.left() + c.width() - value);
                // Example: constraint (0, 0, 100, 100), left 80 and a new width of 50. Since 100 <
                // 130, the left edge moves to 50 and the rectangle spans 50..100.
                rect.setWidth(value);
                break;
            case Height:
                // Height does the same against the constraint's bottom edge.
                if (!c.isNull() && c.top() + c.height() < rect.top() + value)
                    rect.moveTop(c.top() + c.height() - value);
                rect.setHeight(value);
                break;
            default:
                return false;
            }
            return true;
        },
        [this](QtProperty *parent, const QRectF &rect) { setValue(parent, rect); });
}

void QtRectFPropertyManager::slotPropertyDestroyed(QtProperty *property)
{
    // This is reached through the double manager's propertyDestroyed, for the sub-properties.
    d_ptr->store.forget(property);
}
