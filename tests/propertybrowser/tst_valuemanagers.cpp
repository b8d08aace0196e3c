// The managers of plain values: int, double and date within their ranges,
// string and path within their rules.

#include "signalrecorder.h"

#include "qtdatepropertymanager.h"
#include "qtdoublepropertymanager.h"
#include "qtintpropertymanager.h"
#include "qtpathpropertymanager.h"
#include "qtproperty.h"
#include "qtstringpropertymanager.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// The int, double and date managers share one range template; it runs here
// for ints and for doubles in quarter steps (so they are not all whole
// numbers). Dates take the same path; their one difference, the null date, is
// tested on its own below.
class RangeAdapter
{
public:
    // Every call takes ints, so one data table can drive both managers; each Adapter converts at
    // this boundary.
    virtual ~RangeAdapter() = default;
    virtual QtAbstractPropertyManager *manager() = 0;
    virtual void setValue(QtProperty *p, int v) = 0;
    virtual void setMinimum(QtProperty *p, int v) = 0;
    virtual void setMaximum(QtProperty *p, int v) = 0;
    virtual void setRange(QtProperty *p, int a, int b) = 0;
    // The minimum, maximum and value.
    virtual QList<int> state(QtProperty *p) const = 0;
    // Converts a recorded signal argument back to the int scale, so emitted bounds and values can
    // be compared with the row's numbers.
    virtual int fromVariant(const QVariant &v) const = 0;
};

// M is owned by value, so the manager lives exactly as long as the adapter; to maps row ints into
// T and from maps T back to ints.
template <class M, class T>
class Adapter : public RangeAdapter
{
public:
    Adapter(std::function<T(int)> to, std::function<int(T)> from) : to(to), from(from) {}
    QtAbstractPropertyManager *manager() override { return &m; }
    void setValue(QtProperty *p, int v) override { m.setValue(p, to(v)); }
    void setMinimum(QtProperty *p, int v) override { m.setMinimum(p, to(v)); }
    void setMaximum(QtProperty *p, int v) override { m.setMaximum(p, to(v)); }
    void setRange(QtProperty *p, int a, int b) override { m.setRange(p, to(a), to(b)); }
    QList<int> state(QtProperty *p) const override
    {
        return {from(m.minimum(p)), from(m.maximum(p)), from(m.value(p))};
    }
    int fromVariant(const QVariant &v) const override { return from(v.value<T>()); }

private:
    M m;
    std::function<T(int)> to;
    std::function<int(T)> from;
};

// Any kind other than "int" gets the double adapter. It adds 0.25 on the way in and floors on the
// way out: row value 5 becomes 5.25 and reads back as floor(5.25) = 5, and -3 becomes -2.75 and
// floors back to -3, so negative values round-trip as well.
std::unique_ptr<RangeAdapter> makeAdapter(const QString &kind)
{
    if (kind == QLatin1String("int"))
        return std::make_unique<Adapter<QtIntPropertyManager, int>>([](int v) { return v; }, [](int v) { return v; });
    return std::make_unique<Adapter<QtDoublePropertyManager, double>>([](int v) { return v + 0.25; },
                                                                     [](double v) { return int(std::floor(v)); });
}

using Triple = QList<int>; // minimum, maximum, value

} // namespace

// The string and path managers have one contract: checked against both.
template <class M>
static void checkTextRules()
{
    M manager;
    QtProperty *property = manager.addProperty();
    // The fresh rule takes every text, the empty one included.
    manager.setValue(property, QStringLiteral("any text at all"));
    // The empty text is accepted under the fresh rule.
    manager.setValue(property, QString());
    QCOMPARE(manager.value(property), QString());

    manager.setValue(property, QStringLiteral("abc"));
    SignalRecorder recorder(&manager);
    const QRegExp digits(QStringLiteral("[0-9]+"), Qt::CaseSensitive, QRegExp::RegExp);
    // Changing the rule emits only regExpChanged; the current value is left alone even if the new
    // rule would reject it.
    manager.setRegExp(property, digits);
    QCOMPARE(recorder.names(), QStringList({"regExpChanged"}));
    QCOMPARE(manager.value(property), QStringLiteral("abc")); // not tested against the new rule
    // Setting an equal rule is silent, so the count stays at 1.
    manager.setRegExp(property, digits);
    QCOMPARE(recorder.count(), 1);

    // "12a" contains digits but is rejected, so the rule has to match the whole text; the value
    // stays "abc" and nothing is emitted.
    manager.setValue(property, QStringLiteral("12a"));
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(manager.value(property), QStringLiteral("abc"));
    manager.setValue(property, QStringLiteral("12"));
    QCOMPARE(manager.value(property), QStringLiteral("12"));

    // An unbalanced pattern is an invalid QRegExp, and once it is set any text is accepted.
    manager.setRegExp(property, QRegExp(QStringLiteral("(unbalanced"), Qt::CaseSensitive, QRegExp::RegExp));
    manager.setValue(property, QStringLiteral("anything goes"));
    QCOMPARE(manager.value(property), QStringLiteral("anything goes"));
}

class tst_ValueManagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The German locale uses a comma as the decimal separator, so the expected text in decimals()
    // shows whether formatting follows the default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void rangeRules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Triple>("start");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QList<int>>("arguments");
        QTest::addColumn<QStringList>("expectedSignals");
        QTest::addColumn<Triple>("expected");

        // A plain value change emits propertyChanged before valueChanged; when a range change
        // moves the value, rangeChanged comes first.
        const QStringList value{"propertyChanged", "valueChanged"};
        const QStringList range{"rangeChanged"};
        const QStringList rangeAndValue{"rangeChanged", "propertyChanged", "valueChanged"};

        const QStringList kinds{"int", "double"};
        for (const QString &kind : kinds) {
            // Row names are prefixed with the kind so the int and double rows stay distinct;
            // returning the QTestData lets the remaining columns chain on.
            auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(kind + ": " + name)) << kind; };
            // 15 clamps to the maximum 10, which is already the value, so no signal is emitted.
            row("value beyond range while at bound") << Triple{0, 10, 10} << "setValue" << QList<int>{15}
                                                     << QStringList() << Triple{0, 10, 10};
            row("value clamped to minimum") << Triple{0, 10, 5} << "setValue" << QList<int>{-3} << value
                                            << Triple{0, 10, 0};
            // (10, 0) is stored as (0, 10); the value 5 is still inside, so only the range is
            // announced.
            row("reversed range is swapped") << Triple{-100, 100, 5} << "setRange" << QList<int>{10, 0} << range
                                             << Triple{0, 10, 5};
            // The range 7..9 pushes the value 5 up to its new minimum, 7.
            row("range moves value") << Triple{0, 10, 5} << "setRange" << QList<int>{7, 9} << rangeAndValue
                                     << Triple{7, 9, 7};
            // Once swapped, (10, 0) equals the current (0, 10), so the call is silent.
            row("equal range") << Triple{0, 10, 5} << "setRange" << QList<int>{10, 0} << QStringList()
                               << Triple{0, 10, 5};
            // A maximum of 3 below the minimum 5 pulls the minimum down to 3 as well, and the
            // value 7 follows to 3.
            row("maximum below minimum drags both") << Triple{5, 10, 7} << "setMaximum" << QList<int>{3} << rangeAndValue
                                                    << Triple{3, 3, 3};
            row("minimum above maximum drags both") << Triple{0, 10, 5} << "setMinimum" << QList<int>{12}
                                                    << rangeAndValue << Triple{12, 12, 12};
            row("minimum below value") << Triple{0, 10, 5} << "setMinimum" << QList<int>{2} << range << Triple{2, 10, 5};
            row("equal minimum") << Triple{0, 10, 5} << "setMinimum" << QList<int>{0} << QStringList() << Triple{0, 10, 5};
        }
    }

    void rangeRules()
    {
        QFETCH(QString, kind);
        QFETCH(Triple, start);
        QFETCH(QString, operation);
        QFETCH(QList<int>, arguments);
        QFETCH(Triple, expected);

        std::unique_ptr<RangeAdapter> adapter = makeAdapter(kind);
        QtProperty *property = adapter->manager()->addProperty(QStringLiteral("p"));
        // The range is set before the value so the starting value is not clamped by the default
        // range.
        adapter->setRange(property, start.at(0), start.at(1));
        adapter->setValue(property, start.at(2));
        // The start state is checked before recording, so a failure here points at setup and not
        // at the operation.
        QCOMPARE(adapter->state(property), start);

        SignalRecorder recorder(adapter->manager());
        // Any operation name other than the three named ones falls through to setRange, which uses
        // both arguments.
        if (operation == QLatin1String("setValue"))
            adapter->setValue(property, arguments.at(0));
        else if (operation == QLatin1String("setMinimum"))
            adapter->setMinimum(property, arguments.at(0));
        else if (operation == QLatin1String("setMaximum"))
            adapter->setMaximum(property, arguments.at(0));
        else
            adapter->setRange(property, arguments.at(0), arguments.at(1));

        QTEST(recorder.names(), "expectedSignals");
        QCOMPARE(adapter->state(property), expected);
        // Every emission must be about this one property. Double arguments are floored back, so an
        // emitted 7.25 compares as 7.
        for (int i = 0; i < recorder.count(); ++i) {
            QCOMPARE(recorder.pointerAt(i, 0), property);
            const QByteArray name = recorder.emissions().at(i).name;
            if (name == "rangeChanged") {
                QCOMPARE(adapter->fromVariant(recorder.argumentAt(i, 1)), expected.at(0));
                QCOMPARE(adapter->fromVariant(recorder.argumentAt(i, 2)), expected.at(1));
            } else if (name == "valueChanged") {
                QCOMPARE(adapter->fromVariant(recorder.argumentAt(i, 1)), expected.at(2));
            }
        }
    }

    void intLowestValueIsNegatable()
    {
        QtIntPropertyManager manager;
        QtProperty *property = manager.addProperty();
        manager.setValue(property, std::numeric_limits<int>::min());
        // INT_MIN reads back as -INT_MAX, whose negation still fits in an int.
        QCOMPARE(manager.value(property), -std::numeric_limits<int>::max());
    }

    // A negative step is 0; an equal one is silent. Doubles share the template.
    void singleStep()
    {
        QtIntPropertyManager manager;
        QtProperty *property = manager.addProperty();
        SignalRecorder recorder(&manager);
        // -4 is stored as 0 and emits once; the following set to 0 is equal, so the count stays at
        // 1.
        manager.setSingleStep(property, -4);
        QCOMPARE(manager.singleStep(property), 0);
        manager.setSingleStep(property, 0);
        QCOMPARE(recorder.count(), 1);
        manager.setSingleStep(property, 3);
        QCOMPARE(manager.singleStep(property), 3);
        QCOMPARE(recorder.names(), QStringList({"singleStepChanged", "singleStepChanged"}));
    }

    void decimals()
    {
        QtDoublePropertyManager manager;
        QtProperty *property = manager.addProperty();
        manager.setValue(property, 2.5);

        SignalRecorder recorder(&manager);
        manager.setDecimals(property, 20);
        // A request for 20 decimals is capped at 13, with one signal.
        QCOMPARE(manager.decimals(property), 13);
        // The text shows 13 places and a dot even though the German default locale uses a comma.
        QCOMPARE(property->valueText(), QStringLiteral("2.5000000000000"));
        QCOMPARE(recorder.names(), QStringList({"decimalsChanged"}));
    }

    void nanBoundsAndStepsAreRefused()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QtDoublePropertyManager manager;
        QtProperty *property = manager.addProperty();
        manager.setRange(property, -1.0, 1.0);
        manager.setSingleStep(property, 0.5);

        SignalRecorder recorder(&manager);
        // NaN compares false against everything. Each of these calls, including a range with only
        // one NaN end, is refused as a whole, and nothing is emitted.
        manager.setMinimum(property, nan);
        manager.setMaximum(property, nan);
        manager.setRange(property, nan, 0.0);
        manager.setRange(property, 0.0, nan);
        manager.setSingleStep(property, nan);
        QCOMPARE(recorder.count(), 0);
        QCOMPARE(manager.minimum(property), -1.0);
        QCOMPARE(manager.maximum(property), 1.0);
        QCOMPARE(manager.singleStep(property), 0.5);
    }

    // A value no comparison holds for (NaN, a null date) lands on the minimum,
    // and only the first time.
    void unorderedValueLandsOnMinimum()
    {
        QtDoublePropertyManager doubles;
        QtDatePropertyManager dates;
        QtProperty *number = doubles.addProperty();
        QtProperty *date = dates.addProperty();
        doubles.setRange(number, -1.0, 1.0);
        doubles.setValue(number, 0.5);

        SignalRecorder numberRecorder(&doubles);
        SignalRecorder dateRecorder(&dates);
        // The first NaN or null date moves the value to the minimum and emits one pair of signals.
        // The second finds the value already there and stays silent.
        for (int i = 0; i < 2; ++i) {
            doubles.setValue(number, std::numeric_limits<double>::quiet_NaN());
            dates.setValue(date, QDate());
        }
        QCOMPARE(doubles.value(number), -1.0);
        // The null date lands on the date property's minimum, since no range was set.
        QCOMPARE(dates.value(date), QDate(1752, 9, 14));
        QCOMPARE(numberRecorder.names(), QStringList({"propertyChanged", "valueChanged"}));
        QCOMPARE(dateRecorder.names(), QStringList({"propertyChanged", "valueChanged"}));
    }

    void textRules()
    {
        // The same contract is checked against both managers.
        checkTextRules<QtStringPropertyManager>();
        checkTextRules<QtPathPropertyManager>();
    }
};

QTEST_MAIN(tst_ValueManagers)
#include "tst_valuemanagers.moc"
