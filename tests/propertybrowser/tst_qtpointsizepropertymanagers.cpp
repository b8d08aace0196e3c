/*
 * Tests the point, floating-point point, size and floating-point size managers. Each of these
 * exposes X/Y or Width/Height sub-properties through an int or double sub-manager and writes
 * sub-property edits back into the parent. The tests check value text and decimal places, and that
 * a change signal fires only when a value truly changes. They check fuzzy comparison of doubles
 * and that NaN or infinity is refused. For sizes, they check that crossed range bounds are sorted
 * per component and that values, maximum and minimum are clamped against one another.
 */
#include "compoundtestsupport.h"
#include "signalrecorder.h"

#include "qtdoublepropertymanager.h"
#include "qtintpropertymanager.h"
#include "qtpointfpropertymanager.h"
#include "qtpointpropertymanager.h"
#include "qtsizefpropertymanager.h"
#include "qtsizepropertymanager.h"

#include <QtTest>

#include <limits>

using CompoundTest::subProperty;
using CompoundTest::subPropertyNames;

// Each slot creates its own manager and records its signals in order with SignalRecorder.
class tst_QtPointSizePropertyManagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pointFollowsItsSubProperties();
    void pointKeepsValueOutsideSubRange();
    void pointFTextUsesDecimals_data();
    void pointFTextUsesDecimals();
    void pointFFuzzyEqualityIsSilent();
    void pointFRefusesNonFiniteValues();
    void decimalsAreBoundedAndReachSubProperties();
    void sizeRangeOrdersCrossedBounds();
    void sizeValueIsBoundedPerComponent();
    void sizeMaximumBelowValueLowersIt();
    void sizeSubPropertyEditIsBounded();
    void sizeFDefaultsAndFuzzyEquality();
    void sizeFRefusesNonFiniteInput();
};

// A new point property has X and Y sub-properties and shows "(0, 0)". Setting the parent pushes
// both components into the int sub-manager, and editing one sub-property rebuilds the parent while
// keeping the other component.
void tst_QtPointSizePropertyManagers::pointFollowsItsSubProperties()
{
    QtPointPropertyManager manager;
    QtProperty *point = manager.addProperty(QStringLiteral("pos"));
    QCOMPARE(subPropertyNames(point), (QStringList{"X", "Y"}));
    QCOMPARE(point->valueText(), QStringLiteral("(0, 0)"));

    QtProperty *x = subProperty(point, "X");
    QtProperty *y = subProperty(point, "Y");
    SignalRecorder recorder(&manager);
    manager.setValue(point, QPoint(3, -4));
    QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged"}));
    // argumentAt(1, 1) is the second argument of valueChanged, which carries the new point.
    QCOMPARE(recorder.argumentAt(1, 1).toPoint(), QPoint(3, -4));
    QCOMPARE(manager.subIntPropertyManager()->value(x), 3);
    QCOMPARE(manager.subIntPropertyManager()->value(y), -4);

    recorder.clear();
    manager.subIntPropertyManager()->setValue(y, 9);
    QCOMPARE(manager.value(point), QPoint(3, 9));
    QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged"}));
    QCOMPARE(point->valueText(), QStringLiteral("(3, 9)"));
}

// The int sub-manager cannot hold the smallest int; the parent still keeps
// and reports exactly what it was given, once.
void tst_QtPointSizePropertyManagers::pointKeepsValueOutsideSubRange()
{
    QtPointPropertyManager manager;
    QtProperty *point = manager.addProperty();
    SignalRecorder recorder(&manager);
    // X is the smallest int, while Y is an ordinary value.
    const QPoint corner(std::numeric_limits<int>::min(), 7);
    manager.setValue(point, corner);
    QCOMPARE(manager.value(point), corner);
    QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged"}));
    QCOMPARE(recorder.argumentAt(1, 1).toPoint(), corner);
}

// Row "no decimals rounds": with 0 decimals, 1.5 is shown as "2" and -2.25 as "-2". With 4
// decimals, 0.125 becomes "0.1250".
void tst_QtPointSizePropertyManagers::pointFTextUsesDecimals_data()
{
    QTest::addColumn<QPointF>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("default decimals") << QPointF(1.5, 2) << 2 << "(1.50, 2.00)";
    QTest::newRow("no decimals rounds") << QPointF(1.5, -2.25) << 0 << "(2, -2)";
    QTest::newRow("four decimals") << QPointF(0.125, 3) << 4 << "(0.1250, 3.0000)";
}

void tst_QtPointSizePropertyManagers::pointFTextUsesDecimals()
{
    QFETCH(QPointF, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QtPointFPropertyManager manager;
    QtProperty *point = manager.addProperty();
    manager.setDecimals(point, decimals);
    manager.setValue(point, value);
    QCOMPARE(point->valueText(), text);
    // The decimals only change how the value is shown.
    QCOMPARE(manager.value(point), value);
}

// Both tiny offsets from (0, 0) compare equal to the stored value, so nothing is emitted. Moving
// to (100, 0) emits one pair, and the extra 1e-11 is again within tolerance, so exactly one pair
// is recorded in all.
void tst_QtPointSizePropertyManagers::pointFFuzzyEqualityIsSilent()
{
    QtPointFPropertyManager manager;
    QtProperty *point = manager.addProperty();
    SignalRecorder recorder(&manager);
    manager.setValue(point, QPointF(1e-13, 0));
    manager.setValue(point, QPointF(0, -1e-13));
    QCOMPARE(recorder.count(), 0);

    manager.setValue(point, QPointF(100, 0));
    manager.setValue(point, QPointF(100 + 1e-11, 0));
    QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged"}));
}

// A value with a NaN or infinite component is dropped whole. The property keeps (0, 0) and emits
// nothing.
void tst_QtPointSizePropertyManagers::pointFRefusesNonFiniteValues()
{
    QtPointFPropertyManager manager;
    QtProperty *point = manager.addProperty();
    SignalRecorder recorder(&manager);
    manager.setValue(point, QPointF(qQNaN(), 1));
    manager.setValue(point, QPointF(1, qInf()));
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(manager.value(point), QPointF(0, 0));
}

// Shared by both floating-point managers. Decimals start at 2 and are clamped to 0..13: -3 gives 0
// and 20 gives 13. Setting 13 again is silent, so exactly two decimalsChanged signals are
// recorded. Every sub-property's double manager must then also use 13.
template <class Manager>
static void checkDecimals()
{
    Manager manager;
    QtProperty *property = manager.addProperty();
    QCOMPARE(manager.decimals(property), 2);
    SignalRecorder recorder(&manager);
    manager.setDecimals(property, -3);
    QCOMPARE(manager.decimals(property), 0);
    manager.setDecimals(property, 20);
    QCOMPARE(manager.decimals(property), 13);
    manager.setDecimals(property, 13);
    QCOMPARE(recorder.names(), (QStringList{"decimalsChanged", "decimalsChanged"}));
    const QList<QtProperty *> components = property->subProperties();
    for (QtProperty *component : components)
        QCOMPARE(manager.subDoublePropertyManager()->decimals(component), 13);
}

void tst_QtPointSizePropertyManagers::decimalsAreBoundedAndReachSubProperties()
{
    checkDecimals<QtPointFPropertyManager>();
    checkDecimals<QtSizeFPropertyManager>();
}

// The bounds are sorted per component: from (10, 50) and (40, 20) the minimum becomes (10, 20) and
// the maximum (40, 50). The value (0, 0) is raised to the new minimum. The range signal comes
// before the value signals, and the int sub-manager gets the same per-component bounds.
void tst_QtPointSizePropertyManagers::sizeRangeOrdersCrossedBounds()
{
    QtSizePropertyManager manager;
    QtProperty *size = manager.addProperty();
    SignalRecorder recorder(&manager);
    manager.setRange(size, QSize(10, 50), QSize(40, 20));
    QCOMPARE(manager.minimum(size), QSize(10, 20));
    QCOMPARE(manager.maximum(size), QSize(40, 50));
    QCOMPARE(manager.value(size), QSize(10, 20));
    QCOMPARE(recorder.names(), (QStringList{"rangeChanged", "propertyChanged", "valueChanged"}));

    QtIntPropertyManager *sub = manager.subIntPropertyManager();
    QtProperty *width = subProperty(size, "Width");
    QtProperty *height = subProperty(size, "Height");
    QCOMPARE(sub->minimum(width), 10);
    QCOMPARE(sub->maximum(width), 40);
    QCOMPARE(sub->minimum(height), 20);
    QCOMPARE(sub->maximum(height), 50);
    QCOMPARE(sub->value(height), 20);

    recorder.clear();
    // Swapping the arguments sorts to the same range, so nothing changes and nothing is emitted.
    manager.setRange(size, QSize(40, 20), QSize(10, 50));
    QCOMPARE(recorder.count(), 0);
}

// The default maximum is INT_MAX in both components. Clamping works per component: (5, 500)
// becomes (10, 100), since each part is bounded by its own limits.
void tst_QtPointSizePropertyManagers::sizeValueIsBoundedPerComponent()
{
    QtSizePropertyManager manager;
    QtProperty *size = manager.addProperty();
    QCOMPARE(manager.maximum(size), QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
    manager.setRange(size, QSize(10, 10), QSize(100, 100));
    manager.setValue(size, QSize(5, 500));
    QCOMPARE(manager.value(size), QSize(10, 100));
    QCOMPARE(size->valueText(), QStringLiteral("10 x 100"));

    SignalRecorder recorder(&manager);
    // (1, 1000) clamps to the same (10, 100) already stored, so no signal fires.
    manager.setValue(size, QSize(1, 1000));
    QCOMPARE(recorder.count(), 0);
}

// A maximum below the current width pulls the width down: (50, 60) becomes (30, 60), while the
// height, still in range, is kept. argumentAt(0, 2) is the maximum passed with rangeChanged.
void tst_QtPointSizePropertyManagers::sizeMaximumBelowValueLowersIt()
{
    QtSizePropertyManager manager;
    QtProperty *size = manager.addProperty();
    manager.setValue(size, QSize(50, 60));
    SignalRecorder recorder(&manager);
    manager.setMaximum(size, QSize(30, 70));
    QCOMPARE(recorder.names(), (QStringList{"rangeChanged", "propertyChanged", "valueChanged"}));
    QCOMPARE(recorder.argumentAt(0, 2).toSize(), QSize(30, 70));
    QCOMPARE(manager.value(size), QSize(30, 60));

    recorder.clear();
    // A minimum width of 40 is above the maximum width of 30, so the maximum is raised to (40, 70)
    // and the value to (40, 60).
    manager.setMinimum(size, QSize(40, 10));
    QCOMPARE(manager.minimum(size), QSize(40, 10));
    QCOMPARE(manager.maximum(size), QSize(40, 70));
    QCOMPARE(manager.value(size), QSize(40, 60));
    QCOMPARE(recorder.names(), (QStringList{"rangeChanged", "propertyChanged", "valueChanged"}));
}

// The Width sub-property carries the parent's range, so 250 is clamped to 100 before it reaches
// the parent.
void tst_QtPointSizePropertyManagers::sizeSubPropertyEditIsBounded()
{
    QtSizePropertyManager manager;
    QtProperty *size = manager.addProperty();
    manager.setRange(size, QSize(0, 0), QSize(100, 100));
    QtProperty *width = subProperty(size, "Width");
    SignalRecorder recorder(&manager);
    manager.subIntPropertyManager()->setValue(width, 250);
    QCOMPARE(manager.value(size), QSize(100, 0));
    QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged"}));
}

// The defaults are 0 to DBL_MAX, and the text uses the default 2 decimals. A change of 1e-14 on
// 2.5 is within tolerance and is silent.
void tst_QtPointSizePropertyManagers::sizeFDefaultsAndFuzzyEquality()
{
    QtSizeFPropertyManager manager;
    QtProperty *size = manager.addProperty();
    const double largest = std::numeric_limits<double>::max();
    QCOMPARE(manager.maximum(size), QSizeF(largest, largest));
    QCOMPARE(manager.minimum(size), QSizeF(0, 0));
    QCOMPARE(size->valueText(), QStringLiteral("0.00 x 0.00"));

    manager.setValue(size, QSizeF(2.5, 1));
    SignalRecorder recorder(&manager);
    manager.setValue(size, QSizeF(2.5 + 1e-14, 1));
    QCOMPARE(recorder.count(), 0);
    // Zero is equal to zero only.
    manager.setValue(size, QSizeF(2.5, 1));
    // A minimum height of 1e-300 is not equal to 0, so the range changes. The value (2.5, 1)
    // already lies inside it, so no value signals follow.
    manager.setMinimum(size, QSizeF(0, 1e-300));
    QCOMPARE(recorder.names(), (QStringList{"rangeChanged"}));
}

// Each of the four calls carries a NaN or infinity somewhere and is ignored entirely, including
// the value, minimum, maximum and range setters.
void tst_QtPointSizePropertyManagers::sizeFRefusesNonFiniteInput()
{
    QtSizeFPropertyManager manager;
    QtProperty *size = manager.addProperty();
    SignalRecorder recorder(&manager);
    manager.setValue(size, QSizeF(qQNaN(), 1));
    manager.setMinimum(size, QSizeF(1, qQNaN()));
    manager.setMaximum(size, QSizeF(qInf(), 1));
    manager.setRange(size, QSizeF(0, 0), QSizeF(qQNaN(), 3));
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(manager.value(size), QSizeF(0, 0));
}

QTEST_MAIN(tst_QtPointSizePropertyManagers)
#include "tst_qtpointsizepropertymanagers.moc"
