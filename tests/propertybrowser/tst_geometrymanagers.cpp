/*
 * Tests the integer and floating-point point, size and rect property managers: how their value
 * follows edits of the X, Y, Width and Height sub-properties, how it is bounded by ranges and
 * constraints, how non-finite and merely rounded input is refused without signals, and what
 * happens at the ends of the int range. Each manager exposes a sub int or double manager; tests
 * look up its sub-properties with subProperty and write to them directly, which drives the
 * compound value. SignalRecorder records each emitted signal's name and arguments in order, so a
 * test can pin both which signals fire and their sequence.
 */
#include "compoundtestsupport.h"
#include "signalrecorder.h"

#include "qtdoublepropertymanager.h"
#include "qtintpropertymanager.h"
#include "qtpointfpropertymanager.h"
#include "qtpointpropertymanager.h"
#include "qtrectfpropertymanager.h"
#include "qtrectpropertymanager.h"
#include "qtsizefpropertymanager.h"
#include "qtsizepropertymanager.h"

#include <QtTest>

#include <limits>

using CompoundTest::subProperty;

namespace {
// int range limits, used to push rectangle edges to the ends of what int can hold.
constexpr int smallest = std::numeric_limits<int>::min();
constexpr int largest = std::numeric_limits<int>::max();

// Builds a rect from inclusive corners: edges(0, 0, 9, 9) is 10 x 10, and edges(smallest,
// smallest, largest, largest) is wider than any int width.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// QTest prints a QRect through its width, which overflows for rectangles
// spanning the int range; compare their edges instead.
QVector<int> edgesOf(const QRect &rect)
{
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}
} // namespace

// Point, size and rect managers, integer and floating-point.
template <class Manager>
static void checkDecimals()
{
    // One decimals check reused by both floating managers through the template parameter.
    Manager manager;
    QtProperty *property = manager.addProperty();
    SignalRecorder recorder(&manager);
    // Decimals are expected clamped to 0..13: -3 gives 0, 20 gives 13, and setting 13 again is
    // silent, which leaves exactly two decimalsChanged.
    manager.setDecimals(property, -3);
    QCOMPARE(manager.decimals(property), 0);
    manager.setDecimals(property, 20);
    QCOMPARE(manager.decimals(property), 13);
    manager.setDecimals(property, 13);
    QCOMPARE(recorder.names(), (QStringList{"decimalsChanged", "decimalsChanged"}));
    // Every component double sub-property must carry the same 13 decimals as its parent.
    const QList<QtProperty *> components = property->subProperties();
    for (QtProperty *component : components)
        QCOMPARE(manager.subDoublePropertyManager()->decimals(component), 13);
}

class tst_GeometryManagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The int sub-manager cannot hold the smallest int; the point still keeps
    // and reports exactly what it was given, once.
    void pointFollowsItsSubProperties()
    {
        QtPointPropertyManager manager;
        QtProperty *point = manager.addProperty(QStringLiteral("pos"));
        QtIntPropertyManager *sub = manager.subIntPropertyManager();
        manager.setValue(point, QPoint(3, -4));

        SignalRecorder recorder(&manager);
        // Editing Y through the sub-manager updates the point and emits one propertyChanged and
        // valueChanged pair.
        sub->setValue(subProperty(point, "Y"), 9);
        QCOMPARE(manager.value(point), QPoint(3, 9));
        // x = INT_MIN is a value the sub-manager cannot hold; the point must still store and
        // report it unchanged.
        const QPoint corner(smallest, 7);
        manager.setValue(point, corner);
        QCOMPARE(manager.value(point), corner);
        QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged", "propertyChanged", "valueChanged"}));
        // Index 3 is the second valueChanged, whose argument 1 is the new value.
        QCOMPARE(recorder.argumentAt(3, 1).toPoint(), corner);
    }

    // Values equal but for rounding, and values or bounds that are no numbers,
    // change nothing and are not announced; zero equals zero only.
    void roundingAndNonFiniteInputAreSilent()
    {
        QtPointFPropertyManager points;
        QtSizeFPropertyManager sizes;
        QtRectFPropertyManager rects;
        QtProperty *point = points.addProperty();
        QtProperty *size = sizes.addProperty();
        QtProperty *rect = rects.addProperty();
        sizes.setValue(size, QSizeF(2.5, 1));
        SignalRecorder pointRecorder(&points);
        SignalRecorder sizeRecorder(&sizes);
        SignalRecorder rectRecorder(&rects);
        // Offsets of 1e-13 from zero count as equal to the stored (0, 0), and NaN or infinite
        // coordinates are refused outright.
        points.setValue(point, QPointF(1e-13, 0));
        points.setValue(point, QPointF(0, -1e-13));
        points.setValue(point, QPointF(qQNaN(), 1));
        points.setValue(point, QPointF(1, qInf()));
        // 2.5 + 1e-14 rounds to the stored 2.5; the bound setters below also ignore NaN or
        // infinity in either component.
        sizes.setValue(size, QSizeF(2.5 + 1e-14, 1));
        sizes.setValue(size, QSizeF(qQNaN(), 1));
        sizes.setMinimum(size, QSizeF(1, qQNaN()));
        sizes.setMaximum(size, QSizeF(qInf(), 1));
        sizes.setRange(size, QSizeF(0, 0), QSizeF(qQNaN(), 3));
        rects.setValue(rect, QRectF(qQNaN(), 0, 1, 1));
        rects.setValue(rect, QRectF(0, 0, qInf(), 1));
        rects.setConstraint(rect, QRectF(0, qQNaN(), 1, 1));
        QCOMPARE(pointRecorder.count() + sizeRecorder.count() + rectRecorder.count(), 0);
        // After all that input, both values still match what was stored before the recorders
        // started.
        QCOMPARE(points.value(point), QPointF(0, 0));
        QCOMPARE(sizes.value(size), QSizeF(2.5, 1));

        points.setValue(point, QPointF(100, 0));
        // 1e-11 on 100 is also rounding, so only the move to (100, 0) is announced.
        points.setValue(point, QPointF(100 + 1e-11, 0));
        // 1e-300 is not zero, so the minimum height changes and rangeChanged fires; the value's
        // height 1 already lies above it, so no value signals follow.
        sizes.setMinimum(size, QSizeF(0, 1e-300));
        QCOMPARE(pointRecorder.names(), (QStringList{"propertyChanged", "valueChanged"}));
        QCOMPARE(sizeRecorder.names(), (QStringList{"rangeChanged"}));
    }

    void decimalsAreBoundedAndReachSubProperties()
    {
        checkDecimals<QtPointFPropertyManager>();
        checkDecimals<QtSizeFPropertyManager>();
    }

    void sizeRangeOrdersCrossedBounds()
    {
        QtSizePropertyManager manager;
        QtProperty *size = manager.addProperty();
        SignalRecorder recorder(&manager);
        // Crossed bounds are ordered per component: widths 10 and 40, heights 50 and 20 give
        // minimum (10, 20) and maximum (40, 50); the fresh 0 x 0 value is raised to the minimum.
        manager.setRange(size, QSize(10, 50), QSize(40, 20));
        QCOMPARE(manager.minimum(size), QSize(10, 20));
        QCOMPARE(manager.maximum(size), QSize(40, 50));
        QCOMPARE(manager.value(size), QSize(10, 20));
        QCOMPARE(recorder.names(), (QStringList{"rangeChanged", "propertyChanged", "valueChanged"}));

        QtIntPropertyManager *sub = manager.subIntPropertyManager();
        const auto range = [&](const char *name) {
            QtProperty *component = subProperty(size, name);
            return QList<int>{sub->minimum(component), sub->maximum(component), sub->value(component)};
        };
        // Each component sub-property is expected to carry the same bounds as its column: minimum,
        // maximum, value.
        QCOMPARE(range("Width"), QList<int>({10, 40, 10}));
        QCOMPARE(range("Height"), QList<int>({20, 50, 20}));

        recorder.clear();
        // The same range crossed the other way orders to the same bounds, so nothing is emitted.
        manager.setRange(size, QSize(40, 20), QSize(10, 50));
        QCOMPARE(recorder.count(), 0);
    }

    void sizeValueIsBoundedPerComponent()
    {
        QtSizePropertyManager manager;
        QtProperty *size = manager.addProperty();
        manager.setRange(size, QSize(10, 10), QSize(100, 100));
        // Clamping is per component: width 5 rises to 10, height 500 falls to 100.
        manager.setValue(size, QSize(5, 500));
        QCOMPARE(manager.value(size), QSize(10, 100));

        SignalRecorder recorder(&manager);
        // A sub-property edit is bounded the same way: width 250 ends at 100, height 0 at 10.
        manager.subIntPropertyManager()->setValue(subProperty(size, "Width"), 250);
        QCOMPARE(manager.value(size), QSize(100, 100));
        manager.subIntPropertyManager()->setValue(subProperty(size, "Height"), 0);
        QCOMPARE(manager.value(size), QSize(100, 10));
        QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged", "propertyChanged", "valueChanged"}));
    }

    // A value set under a constraint is clipped to it (one wholly outside is
    // refused); a constraint set later moves the value inside, shrinking it
    // only where it does not fit.
    void constrainedValue_data()
    {
        QTest::addColumn<bool>("constraintLater");
        QTest::addColumn<QRect>("value");
        QTest::addColumn<QRect>("stored");
        // With constraint (0, 0, 100, 100): a value equal to it is kept; (-10, -20, 30, 40) spans
        // x -10..19 and y -20..19 and is cut to (0, 0, 20, 20); x 100 lies just past the right
        // edge and keeps a zero width.
        QTest::newRow("touching edges") << false << QRect(0, 0, 100, 100) << QRect(0, 0, 100, 100);
        QTest::newRow("clipped at the near corner") << false << QRect(-10, -20, 30, 40) << QRect(0, 0, 20, 20);
        QTest::newRow("clipped to zero width") << false << QRect(100, 10, 10, 10) << QRect(100, 10, 0, 10);
        // A rect with no overlap is refused, leaving (1, 2, 3, 4) stored earlier.
        QTest::newRow("entirely outside") << false << QRect(200, 200, 10, 10) << QRect(1, 2, 3, 4);
        // A later constraint shrinks width 300 to 100 and moves x from 20 to 0; (-30, -40) moves
        // to (0, 0) keeping its 10 x 10 size.
        QTest::newRow("later: shrunk") << true << QRect(20, 10, 300, 20) << QRect(0, 10, 100, 20);
        QTest::newRow("later: moved right and down") << true << QRect(-30, -40, 10, 10) << QRect(0, 0, 10, 10);
        QTest::newRow("later: already inside") << true << QRect(5, 5, 10, 10) << QRect(5, 5, 10, 10);
    }

    void constrainedValue()
    {
        QFETCH(bool, constraintLater);
        QFETCH(QRect, value);
        QFETCH(QRect, stored);
        const QRect constraint(0, 0, 100, 100);
        // When the constraint comes later, the row's value is set first; otherwise an in-bounds
        // (1, 2, 3, 4) is set under the constraint and the row's value after it.
        const QRect before = constraintLater ? value : QRect(1, 2, 3, 4);
        QtRectPropertyManager manager;
        QtProperty *rect = manager.addProperty();
        if (!constraintLater)
            manager.setConstraint(rect, constraint);
        manager.setValue(rect, before);
        SignalRecorder recorder(&manager);
        constraintLater ? manager.setConstraint(rect, constraint) : manager.setValue(rect, value);
        QCOMPARE(manager.value(rect), stored);
        QStringList expected = constraintLater ? QStringList{"constraintChanged"} : QStringList();
        // Value signals are expected only when the stored rect differs from what was set before
        // the recorder started.
        if (stored != before)
            expected << "propertyChanged" << "valueChanged";
        QCOMPARE(recorder.names(), expected);

        recorder.clear();
        // edges(99, 99, 0, 0) normalises to the same (0, 0, 100, 100), so it changes nothing.
        manager.setConstraint(rect, edges(99, 99, 0, 0)); // the same constraint, crossed
        QCOMPARE(recorder.count(), 0);
    }

    void constraintSetsSubRanges()
    {
        QtRectPropertyManager manager;
        QtProperty *rect = manager.addProperty();
        QtIntPropertyManager *sub = manager.subIntPropertyManager();
        // For (10, 20, 100, 50): X may range 10..110 and Y 20..70, ending where a zero width or
        // height still fits; Width ranges 0..100, Height 0..50.
        manager.setConstraint(rect, QRect(10, 20, 100, 50));
        const auto range = [&](const char *name) {
            QtProperty *component = subProperty(rect, name);
            return qMakePair(sub->minimum(component), sub->maximum(component));
        };
        QCOMPARE(range("X"), qMakePair(10, 110));
        QCOMPARE(range("Y"), qMakePair(20, 70));
        QCOMPARE(range("Width"), qMakePair(0, 100));
        QCOMPARE(range("Height"), qMakePair(0, 50));

        // A null rect lifts the constraint: positions span the whole int range, sizes 0..INT_MAX.
        manager.setConstraint(rect, QRect());
        QCOMPARE(range("X"), qMakePair(smallest, largest));
        QCOMPARE(range("Height"), qMakePair(0, largest));
    }

    // A sub-property edit moves or resizes the rect from its top left; under a
    // constraint a larger size moves it back rather than being clipped.
    void subPropertyEdits()
    {
        QtRectPropertyManager manager;
        QtProperty *rect = manager.addProperty();
        QtIntPropertyManager *sub = manager.subIntPropertyManager();
        manager.setValue(rect, QRect(10, 20, 30, 40));
        SignalRecorder recorder(&manager);
        sub->setValue(subProperty(rect, "X"), 40);
        // Without a constraint, X moves the rect and Height may drop to 0.
        sub->setValue(subProperty(rect, "Height"), 0);
        QCOMPARE(manager.value(rect), QRect(40, 20, 30, 0));
        QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged", "propertyChanged", "valueChanged"}));

        manager.setConstraint(rect, QRect(0, 0, 100, 100));
        manager.setValue(rect, QRect(60, 70, 20, 20));
        // At x 60 a width of 70 would pass the right edge at 100, so x moves back to 100 - 70 = 30
        // rather than clipping the width; height 90 at y 70 likewise moves y to 10.
        sub->setValue(subProperty(rect, "Width"), 70);
        QCOMPARE(manager.value(rect), QRect(30, 70, 70, 20));
        sub->setValue(subProperty(rect, "Height"), 90);
        QCOMPARE(manager.value(rect), QRect(30, 10, 70, 90));
        // The X and Y sub-properties follow the moved rect.
        QCOMPARE(sub->value(subProperty(rect, "X")), 30);
        QCOMPARE(sub->value(subProperty(rect, "Y")), 10);

        QtRectFPropertyManager floating;
        QtProperty *rectF = floating.addProperty();
        floating.setConstraint(rectF, QRectF(0, 0, 10, 10));
        floating.setValue(rectF, QRectF(6, 0, 2, 2));
        // The same rule in floating point: 6 + 7.5 passes 10, so x becomes 10 - 7.5 = 2.5.
        floating.subDoublePropertyManager()->setValue(subProperty(rectF, "Width"), 7.5);
        QCOMPARE(floating.value(rectF), QRectF(2.5, 0, 7.5, 2));
    }

    void nearIntegerLimits_data()
    {
        QTest::addColumn<QRect>("value");
        QTest::addColumn<QRect>("constraint");
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QString>("text");
        // Widths in the value text are wider than int: the whole range shows 4294967296.
        QTest::newRow("whole int range") << edges(smallest, smallest, largest, largest) << QRect()
                                         << edges(smallest, smallest, largest, largest)
                                         << "[(-2147483648, -2147483648), 4294967296 x 4294967296]";
        // Crossed edges at the limits normalise to the full x range; a single row y 0..0 gives
        // height 1.
        QTest::newRow("crossed at the limits") << edges(largest, 0, smallest, 0) << QRect()
                                               << edges(smallest, 0, largest, 0)
                                               << "[(-2147483648, 0), 4294967296 x 1]";
        // Equal corners at INT_MIN form a 1 x 1 rect, not an empty one.
        QTest::newRow("empty at the smallest int") << edges(smallest, smallest, smallest, smallest) << QRect()
                                                   << edges(smallest, smallest, smallest, smallest)
                                                   << "[(-2147483648, -2147483648), 1 x 1]";
        // A constraint covering the last 10 columns and rows 0..4 cuts a value spanning every
        // column and rows 0..9 to 10 x 5 at INT_MAX - 9.
        QTest::newRow("clipped to a constraint at the limits")
            << edges(smallest, 0, largest, 9) << edges(largest - 9, 0, largest, 4) << edges(largest - 9, 0, largest, 4)
            << "[(2147483638, 0), 10 x 5]";
    }

    void nearIntegerLimits()
    {
        QFETCH(QRect, value);
        QFETCH(QRect, constraint);
        QFETCH(QRect, stored);
        QtRectPropertyManager manager;
        QtProperty *rect = manager.addProperty();
        manager.setConstraint(rect, constraint);
        manager.setValue(rect, value);
        // Edges are compared, not QRects, for the reason given at edgesOf.
        QCOMPARE(edgesOf(manager.value(rect)), edgesOf(stored));
        QTEST(rect->valueText(), "text");
    }

    // Edits that would carry an edge past the int range end at its limit: a move
    // shortens the rectangle there, a wider width moves it back.
    void editsNearIntegerLimits()
    {
        QtRectPropertyManager manager;
        QtProperty *rect = manager.addProperty();
        // A constraint is set and then lifted, so the edits below run unconstrained.
        manager.setConstraint(rect, edges(0, 0, 9, 9));
        manager.setConstraint(rect, QRect());
        manager.setValue(rect, QRect(0, 0, 100, 100));
        QtIntPropertyManager *sub = manager.subIntPropertyManager();

        // Moving x to INT_MAX - 9 would put the right edge past INT_MAX; the rect is cut there to
        // width 10.
        sub->setValue(subProperty(rect, "X"), largest - 9);
        QCOMPARE(edgesOf(manager.value(rect)), edgesOf(edges(largest - 9, 0, largest, 99)));
        // Width 1000 would pass INT_MAX too, so the rect moves back: left becomes INT_MAX - 999.
        sub->setValue(subProperty(rect, "Width"), 1000);
        QCOMPARE(edgesOf(manager.value(rect)), edgesOf(edges(largest - 999, 0, largest, 99)));
        // At y INT_MIN the full height of 100 still fits, so the bottom is INT_MIN + 99.
        sub->setValue(subProperty(rect, "Y"), smallest);
        QCOMPARE(edgesOf(manager.value(rect)), edgesOf(edges(largest - 999, smallest, largest, smallest + 99)));
        // Height INT_MAX from INT_MIN ends at INT_MIN + INT_MAX - 1 = -2, the last row that height
        // reaches.
        sub->setValue(subProperty(rect, "Height"), largest);
        QCOMPARE(edgesOf(manager.value(rect)), edgesOf(edges(largest - 999, smallest, largest, -2)));
    }

    void rectFConstraintAndText()
    {
        QtRectFPropertyManager manager;
        QtProperty *rect = manager.addProperty();
        manager.setConstraint(rect, QRectF(0, 0, 100, 100));
        // 50.5 + 100 passes the right edge at 100, so the width is clipped to 49.5; the text shows
        // two decimals.
        manager.setValue(rect, QRectF(50.5, 50, 100, 10));
        QCOMPARE(manager.value(rect), QRectF(50.5, 50, 49.5, 10));
        QCOMPARE(rect->valueText(), QStringLiteral("[(50.50, 50.00), 49.50 x 10.00]"));

        SignalRecorder recorder(&manager);
        // A rect wholly outside the constraint and one differing by 1e-13 are both silent.
        manager.setValue(rect, QRectF(200, 200, 10, 10));
        manager.setValue(rect, QRectF(50.5 + 1e-13, 50, 49.5, 10));
        QCOMPARE(recorder.count(), 0);

        // (0.1, 0.2, 0.3, 0.4) fits unconstrained; the new (0, 0, 0.35, 0.3) cuts the height to
        // 0.3 with y 0 and moves x back to 0.35 - 0.3 = 0.05.
        manager.setValue(rect, QRectF(0.1, 0.2, 0.3, 0.4));
        manager.setConstraint(rect, QRectF(0, 0, 0.35, 0.3));
        QCOMPARE(manager.value(rect), QRectF(0.05, 0, 0.3, 0.3));
        QCOMPARE(recorder.names(),
                 (QStringList{"propertyChanged", "valueChanged", "constraintChanged", "propertyChanged", "valueChanged"}));
    }

    void rectFSubRangesInSinglePrecision()
    {
        QtRectFPropertyManager manager;
        QtProperty *rect = manager.addProperty();
        QtDoublePropertyManager *sub = manager.subDoublePropertyManager();
        // Sub-ranges are expected in single precision: minimum x is 0.1 rounded to float, and a
        // width of 1e300 caps the X maximum at the largest float.
        manager.setConstraint(rect, QRectF(0.1, 0, 1e300, 2));
        QtProperty *x = subProperty(rect, "X");
        QCOMPARE(sub->minimum(x), double(0.1f));
        QCOMPARE(sub->maximum(x), double(std::numeric_limits<float>::max()));
        QCOMPARE(sub->maximum(subProperty(rect, "Height")), 2.0);

        // Lifting the constraint opens X down to minus the largest float, while sizes keep a floor
        // of 0.
        manager.setConstraint(rect, QRectF());
        QCOMPARE(sub->minimum(x), -double(std::numeric_limits<float>::max()));
        QCOMPARE(sub->minimum(subProperty(rect, "Width")), 0.0);
    }
};

QTEST_MAIN(tst_GeometryManagers)
#include "tst_geometrymanagers.moc"
