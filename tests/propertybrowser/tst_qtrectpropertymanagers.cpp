/*
 * Exercises the integer and floating-point rectangle property managers through their public API.
 * Each slot builds a fresh manager and one property, then sets values and constraints directly or
 * through the X, Y, Width and Height sub-properties of the sub-manager. It checks the stored
 * rectangle, its text, the sub-property ranges and the signals a SignalRecorder captured. The
 * tests expect a constraint to clip a new value to the overlap, to fit an existing value by moving
 * it before shrinking it, and to bound each sub-property. Data-driven slots pair a *_data table
 * with a body that fetches its columns by name.
 */
#include "compoundtestsupport.h"
#include "signalrecorder.h"

#include "qtdoublepropertymanager.h"
#include "qtintpropertymanager.h"
#include "qtrectfpropertymanager.h"
#include "qtrectpropertymanager.h"

#include <QtTest>

#include <limits>

using CompoundTest::subProperty;
using CompoundTest::subPropertyNames;

namespace {
// Int limits, used both as the unconstrained sub-property ranges and as edges of rectangles at the
// very ends of the int range.
constexpr int smallest = std::numeric_limits<int>::min();
constexpr int largest = std::numeric_limits<int>::max();

// Builds a rectangle from its inclusive corners, so right() and bottom() are exactly the given
// values: edges(0, 0, 9, 9) is 10 x 10, and edges(smallest, 0, largest, 0) has a width that does
// not fit in an int, which the width/height constructor cannot express.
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

class tst_QtRectPropertyManagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshRectIsUnconstrained();
    void constrainedValue_data();
    void constrainedValue();
    void constraintFitsValue_data();
    void constraintFitsValue();
    void constraintSetsSubRanges();
    void subPropertyEdits_data();
    void subPropertyEdits();
    void widthEditMovesInsteadOfClipping();
    void nearIntegerLimits_data();
    void nearIntegerLimits();
    void editsNearIntegerLimits();
    void rectFConstraintAndText();
    void rectFWidthEditMovesInsteadOfClipping();
    void rectFSubRangesInSinglePrecision();
    void rectFRefusesNonFiniteInput();
};

// A new property has its four sub-properties in X, Y, Width, Height order, shows a zero rectangle
// and has a null constraint. Without a constraint any value is kept, except that a negative size
// is stored in its normalized form.
void tst_QtRectPropertyManagers::freshRectIsUnconstrained()
{
    QtRectPropertyManager manager;
    QtProperty *rect = manager.addProperty();
    QCOMPARE(subPropertyNames(rect), (QStringList{"X", "Y", "Width", "Height"}));
    QCOMPARE(rect->valueText(), QStringLiteral("[(0, 0), 0 x 0]"));
    QCOMPARE(manager.constraint(rect), QRect());

    // Recording starts only here, so setup emissions are not counted; a changed value emits
    // propertyChanged and then valueChanged.
    SignalRecorder recorder(&manager);
    manager.setValue(rect, QRect(10, 0, -5, -3));
    QCOMPARE(manager.value(rect), QRect(10, 0, -5, -3).normalized());
    QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged"}));
    manager.setValue(rect, QRect(-500, 7000, 12345, 3));
    QCOMPARE(manager.value(rect), QRect(-500, 7000, 12345, 3));
    QCOMPARE(rect->valueText(), QStringLiteral("[(-500, 7000), 12345 x 3]"));
}

// Each value is set against the constraint QRect(0, 0, 100, 100), whose right and bottom are 99,
// after a starting value of QRect(1, 2, 3, 4).
void tst_QtRectPropertyManagers::constrainedValue_data()
{
    QTest::addColumn<QRect>("value");
    QTest::addColumn<QRect>("stored");
    QTest::newRow("inside") << QRect(10, 10, 20, 20) << QRect(10, 10, 20, 20);
    QTest::newRow("touching edges") << QRect(0, 0, 100, 100) << QRect(0, 0, 100, 100);
    QTest::newRow("clipped at the far corner") << QRect(50, 50, 100, 100) << QRect(50, 50, 50, 50);
    // Spans x -10..19 and y -20..19; the overlap with 0..99 is x 0..19 and y 0..19, a 20 x 20
    // rectangle at the origin.
    QTest::newRow("clipped at the near corner") << QRect(-10, -20, 30, 40) << QRect(0, 0, 20, 20);
    // Left 100 lies just past the constraint's right edge 99, yet the value is kept there with
    // zero width rather than refused.
    QTest::newRow("clipped to zero width") << QRect(100, 10, 10, 10) << QRect(100, 10, 0, 10);
    // With no overlap at all the value is refused and the starting value stays.
    QTest::newRow("entirely outside") << QRect(200, 200, 10, 10) << QRect(1, 2, 3, 4);
}

void tst_QtRectPropertyManagers::constrainedValue()
{
    QFETCH(QRect, value);
    QFETCH(QRect, stored);
    QtRectPropertyManager manager;
    QtProperty *rect = manager.addProperty();
    manager.setConstraint(rect, QRect(0, 0, 100, 100));
    manager.setValue(rect, QRect(1, 2, 3, 4));
    SignalRecorder recorder(&manager);
    manager.setValue(rect, value);
    QCOMPARE(manager.value(rect), stored);
    // A refused value emits nothing and a changed one emits exactly two signals; only the refused
    // row stores the starting rectangle.
    QCOMPARE(recorder.count(), stored == QRect(1, 2, 3, 4) ? 0 : 2);
}

// Setting the constraint QRect(0, 0, 100, 100) fits the existing value: it moves inside when its
// size fits, and otherwise its size is cut to the constraint's.
void tst_QtRectPropertyManagers::constraintFitsValue_data()
{
    QTest::addColumn<QRect>("value");
    QTest::addColumn<QRect>("fitted");
    // Spans 80..129 on x, so it moves left by 30 until its right edge lands on 99.
    QTest::newRow("moved left") << QRect(80, 10, 50, 20) << QRect(50, 10, 50, 20);
    // Width 300 exceeds 100, so it shrinks to 100 and starts at the constraint's left edge 0.
    QTest::newRow("shrunk") << QRect(20, 10, 300, 20) << QRect(0, 10, 100, 20);
    QTest::newRow("moved right and down") << QRect(-30, -40, 10, 10) << QRect(0, 0, 10, 10);
    QTest::newRow("already inside") << QRect(5, 5, 10, 10) << QRect(5, 5, 10, 10);
}

void tst_QtRectPropertyManagers::constraintFitsValue()
{
    QFETCH(QRect, value);
    QFETCH(QRect, fitted);
    QtRectPropertyManager manager;
    QtProperty *rect = manager.addProperty();
    manager.setValue(rect, value);
    SignalRecorder recorder(&manager);
    manager.setConstraint(rect, QRect(0, 0, 100, 100));
    QCOMPARE(manager.value(rect), fitted);
    // The constraint is announced first; value signals follow only when fitting changed the value.
    QStringList expected{"constraintChanged"};
    if (fitted != value)
        expected << "propertyChanged" << "valueChanged";
    QCOMPARE(recorder.names(), expected);

    recorder.clear();
    // A crossed rectangle with the same edges as the current constraint, 0..99 on both axes, emits
    // no signal at all.
    manager.setConstraint(rect, edges(99, 99, 0, 0));
    QCOMPARE(recorder.count(), 0);
}

void tst_QtRectPropertyManagers::constraintSetsSubRanges()
{
    QtRectPropertyManager manager;
    QtProperty *rect = manager.addProperty();
    QtIntPropertyManager *sub = manager.subIntPropertyManager();
    // The constraint spans x 10..109 and y 20..69.
    manager.setConstraint(rect, QRect(10, 20, 100, 50));
    const auto range = [&](const char *name) {
        QtProperty *component = subProperty(rect, name);
        return qMakePair(sub->minimum(component), sub->maximum(component));
    };
    // X may run up to left plus width, 10 + 100 = 110, where a zero-width value touches the far
    // edge; Width and Height run from 0 to the constraint's size.
    QCOMPARE(range("X"), qMakePair(10, 110));
    QCOMPARE(range("Y"), qMakePair(20, 70));
    QCOMPARE(range("Width"), qMakePair(0, 100));
    QCOMPARE(range("Height"), qMakePair(0, 50));

    // A null QRect lifts the constraint: positions get the full int range, while sizes stay
    // non-negative.
    manager.setConstraint(rect, QRect());
    QCOMPARE(range("X"), qMakePair(smallest, largest));
    QCOMPARE(range("Height"), qMakePair(0, largest));
}

// Starting from QRect(10, 20, 30, 40) without a constraint, each row edits one sub-property, and
// only that component changes; a width or height edit keeps the left or top edge fixed.
void tst_QtRectPropertyManagers::subPropertyEdits_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRect>("result");
    QTest::newRow("x moves") << "X" << 40 << QRect(40, 20, 30, 40);
    QTest::newRow("y moves") << "Y" << -5 << QRect(10, -5, 30, 40);
    QTest::newRow("width keeps left") << "Width" << 7 << QRect(10, 20, 7, 40);
    QTest::newRow("height keeps top") << "Height" << 0 << QRect(10, 20, 30, 0);
}

void tst_QtRectPropertyManagers::subPropertyEdits()
{
    QFETCH(QString, component);
    QFETCH(int, value);
    QFETCH(QRect, result);
    QtRectPropertyManager manager;
    QtProperty *rect = manager.addProperty();
    manager.setValue(rect, QRect(10, 20, 30, 40));
    SignalRecorder recorder(&manager);
    // The edit goes through the sub-manager, yet the recorder on the rectangle manager sees it
    // reach the parent value.
    manager.subIntPropertyManager()->setValue(subProperty(rect, component), value);
    QCOMPARE(manager.value(rect), result);
    QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged"}));
}

void tst_QtRectPropertyManagers::widthEditMovesInsteadOfClipping()
{
    QtRectPropertyManager manager;
    QtProperty *rect = manager.addProperty();
    manager.setConstraint(rect, QRect(0, 0, 100, 100));
    manager.setValue(rect, QRect(60, 70, 20, 20));
    QtIntPropertyManager *sub = manager.subIntPropertyManager();
    // Left 60 plus width 70 would reach 130, past the constraint's 100, so the rectangle moves
    // left to 30 instead of having its width cut.
    sub->setValue(subProperty(rect, "Width"), 70);
    QCOMPARE(manager.value(rect), QRect(30, 70, 70, 20));
    // The same happens on y: top 70 plus height 90 is 160, so the top moves to 100 - 90 = 10.
    sub->setValue(subProperty(rect, "Height"), 90);
    QCOMPARE(manager.value(rect), QRect(30, 10, 70, 90));
    // The moved position is also written back to the X and Y sub-properties.
    QCOMPARE(sub->value(subProperty(rect, "X")), 30);
    QCOMPARE(sub->value(subProperty(rect, "Y")), 10);
}

// The expected text prints sizes beyond int; the whole range is 2^32 = 4294967296 wide.
void tst_QtRectPropertyManagers::nearIntegerLimits_data()
{
    QTest::addColumn<QRect>("value");
    QTest::addColumn<QRect>("constraint");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole int range") << edges(smallest, smallest, largest, largest) << QRect()
                                     << edges(smallest, smallest, largest, largest)
                                     << "[(-2147483648, -2147483648), 4294967296 x 4294967296]";
    // Swapped left and right edges are stored in normalized order.
    QTest::newRow("crossed at the limits") << edges(largest, 0, smallest, 0) << QRect()
                                           << edges(smallest, 0, largest, 0)
                                           << "[(-2147483648, 0), 4294967296 x 1]";
    // Because edges are inclusive, a rectangle whose corners coincide is 1 x 1.
    QTest::newRow("empty at the smallest int") << edges(smallest, smallest, smallest, smallest) << QRect()
                                               << edges(smallest, smallest, smallest, smallest)
                                               << "[(-2147483648, -2147483648), 1 x 1]";
    // The constraint is the last ten columns of the int range, x 2147483638..2147483647, over rows
    // 0..4; a value covering all of it is clipped to exactly the constraint.
    QTest::newRow("clipped to a constraint at the limits")
        << edges(smallest, 0, largest, 9) << edges(largest - 9, 0, largest, 4) << edges(largest - 9, 0, largest, 4)
        << "[(2147483638, 0), 10 x 5]";
}

void tst_QtRectPropertyManagers::nearIntegerLimits()
{
    QFETCH(QRect, value);
    QFETCH(QRect, constraint);
    QFETCH(QRect, stored);
    QFETCH(QString, text);
    QtRectPropertyManager manager;
    QtProperty *rect = manager.addProperty();
    // The constraint is set first, so the value is clipped as it is stored; a null constraint
    // leaves it as given.
    manager.setConstraint(rect, constraint);
    manager.setValue(rect, value);
    QCOMPARE(edgesOf(manager.value(rect)), edgesOf(stored));
    QCOMPARE(rect->valueText(), text);
}

// Edits that would carry an edge past the int range end at its limit: a move
// shortens the rectangle there, a wider width moves it back.
void tst_QtRectPropertyManagers::editsNearIntegerLimits()
{
    QtRectPropertyManager manager;
    QtProperty *rect = manager.addProperty();
    // Setting and then clearing a constraint must restore unbounded sub-ranges, since the edits
    // below go far beyond 0..9.
    manager.setConstraint(rect, edges(0, 0, 9, 9));
    manager.setConstraint(rect, QRect());
    manager.setValue(rect, QRect(0, 0, 100, 100));
    QtIntPropertyManager *sub = manager.subIntPropertyManager();

    // The right edge would be largest - 9 + 99; it stops at largest, which leaves the width at 10.
    sub->setValue(subProperty(rect, "X"), largest - 9);
    QCOMPARE(edgesOf(manager.value(rect)), edgesOf(edges(largest - 9, 0, largest, 99)));
    // Width 1000 from that left edge would pass largest, so the rectangle shifts left to largest -
    // 999 and keeps its right edge at largest.
    sub->setValue(subProperty(rect, "Width"), 1000);
    QCOMPARE(edgesOf(manager.value(rect)), edgesOf(edges(largest - 999, 0, largest, 99)));
    // Moving the top to the smallest int keeps the height at 100, so the bottom is smallest + 99.
    sub->setValue(subProperty(rect, "Y"), smallest);
    QCOMPARE(edgesOf(manager.value(rect)), edgesOf(edges(largest - 999, smallest, largest, smallest + 99)));
    // Height largest from top smallest gives a bottom of smallest + largest - 1, that is -1 - 1 =
    // -2, which is still inside the range.
    sub->setValue(subProperty(rect, "Height"), largest);
    QCOMPARE(edgesOf(manager.value(rect)), edgesOf(edges(largest - 999, smallest, largest, -2)));
}

void tst_QtRectPropertyManagers::rectFConstraintAndText()
{
    QtRectFPropertyManager manager;
    QtProperty *rect = manager.addProperty();
    // Floating-point values print with two decimals.
    QCOMPARE(rect->valueText(), QStringLiteral("[(0.00, 0.00), 0.00 x 0.00]"));
    // Clipping to 0..100 cuts width 100 from left 50.5 down to 49.5.
    manager.setConstraint(rect, QRectF(0, 0, 100, 100));
    manager.setValue(rect, QRectF(50.5, 50, 100, 10));
    QCOMPARE(manager.value(rect), QRectF(50.5, 50, 49.5, 10));
    QCOMPARE(rect->valueText(), QStringLiteral("[(50.50, 50.00), 49.50 x 10.00]"));

    SignalRecorder recorder(&manager);
    // An entirely outside value is refused, and a value off by 1e-13 counts as unchanged, so
    // neither emits a signal.
    manager.setValue(rect, QRectF(200, 200, 10, 10));
    manager.setValue(rect, QRectF(50.5 + 1e-13, 50, 49.5, 10));
    QCOMPARE(recorder.count(), 0);

    manager.setValue(rect, QRectF(0.1, 0.2, 0.3, 0.4));
    // To fit x 0.1..0.4 into width 0.35, the left edge moves to 0.35 - 0.3 = 0.05; height 0.4
    // exceeds 0.3, so it shrinks to 0.3 at top 0.
    manager.setConstraint(rect, QRectF(0, 0, 0.35, 0.3));
    QCOMPARE(manager.value(rect), QRectF(0.05, 0, 0.3, 0.3));
    // The list covers everything from the value set at 0.1 onward, with the constraint's own
    // signals in between.
    QCOMPARE(recorder.names(),
             (QStringList{"propertyChanged", "valueChanged", "constraintChanged", "propertyChanged", "valueChanged"}));
}

void tst_QtRectPropertyManagers::rectFWidthEditMovesInsteadOfClipping()
{
    QtRectFPropertyManager manager;
    QtProperty *rect = manager.addProperty();
    manager.setConstraint(rect, QRectF(0, 0, 10, 10));
    manager.setValue(rect, QRectF(6, 0, 2, 2));
    // Left 6 plus width 7.5 reaches 13.5, past 10, so the left edge moves to 10 - 7.5 = 2.5.
    manager.subDoublePropertyManager()->setValue(subProperty(rect, "Width"), 7.5);
    QCOMPARE(manager.value(rect), QRectF(2.5, 0, 7.5, 2));
}

void tst_QtRectPropertyManagers::rectFSubRangesInSinglePrecision()
{
    QtRectFPropertyManager manager;
    QtProperty *rect = manager.addProperty();
    QtDoublePropertyManager *sub = manager.subDoublePropertyManager();
    // Sub-property bounds are rounded to float and capped at float's largest value: left 0.1
    // becomes double(0.1f), and width 1e300 leaves X capped at float max.
    manager.setConstraint(rect, QRectF(0.1, 0, 1e300, 2));
    QtProperty *x = subProperty(rect, "X");
    QCOMPARE(sub->minimum(x), double(0.1f));
    QCOMPARE(sub->maximum(x), double(std::numeric_limits<float>::max()));
    QCOMPARE(sub->maximum(subProperty(rect, "Height")), 2.0);

    // Clearing the constraint opens positions to plus or minus float max and keeps sizes at 0 or
    // above.
    manager.setConstraint(rect, QRectF());
    QCOMPARE(sub->minimum(x), -double(std::numeric_limits<float>::max()));
    QCOMPARE(sub->minimum(subProperty(rect, "Width")), 0.0);
}

void tst_QtRectPropertyManagers::rectFRefusesNonFiniteInput()
{
    QtRectFPropertyManager manager;
    QtProperty *rect = manager.addProperty();
    SignalRecorder recorder(&manager);
    // NaN or infinite components in either a value or a constraint are refused without any signal.
    manager.setValue(rect, QRectF(qQNaN(), 0, 1, 1));
    manager.setValue(rect, QRectF(0, 0, qInf(), 1));
    manager.setConstraint(rect, QRectF(0, qQNaN(), 1, 1));
    QCOMPARE(recorder.count(), 0);
}

QTEST_MAIN(tst_QtRectPropertyManagers)
#include "tst_qtrectpropertymanagers.moc"
