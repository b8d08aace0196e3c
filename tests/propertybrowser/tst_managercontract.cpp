#include "managercontractsupport.h"
#include "signalrecorder.h"

#include "qtboolpropertymanager.h"
#include "qtcharpropertymanager.h"
#include "qtdatepropertymanager.h"
#include "qtdatetimepropertymanager.h"
#include "qtdoublepropertymanager.h"
#include "qtenumpropertymanager.h"
#include "qtflagpropertymanager.h"
#include "qtgrouppropertymanager.h"
#include "qtintpropertymanager.h"
#include "qtkeysequencepropertymanager.h"
#include "qtpathpropertymanager.h"
#include "qtproperty.h"
#include "qtstringpropertymanager.h"
#include "qttimepropertymanager.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

using ManagerContract::as;

// Beyond the shared members: `prepare` readies a property before the sweep
// gives it a value.
struct ManagerCase : ManagerContract::ManagerCase
{
    std::function<void(QtAbstractPropertyManager *, QtProperty *)> prepare;
};

template <class M, class V>
ManagerCase simpleCase(V changed, std::function<bool(M *, QtProperty *)> defaults)
{
    ManagerCase c;
    ManagerContract::fillCase<M>(c, changed, defaults);
    c.prepare = [](QtAbstractPropertyManager *, QtProperty *) {};
    return c;
}

const QMap<QString, ManagerCase> &cases()
{
    static const QMap<QString, ManagerCase> table = [] {
        QMap<QString, ManagerCase> t;
        t.insert("int", simpleCase<QtIntPropertyManager>(7, [](QtIntPropertyManager *m, QtProperty *p) {
                     return m->value(p) == 0 && m->minimum(p) == 0 && m->maximum(p) == 0 && m->singleStep(p) == 0;
                 }));
        t.insert("double", simpleCase<QtDoublePropertyManager>(2.5, [](QtDoublePropertyManager *m, QtProperty *p) {
                     return m->value(p) == 0.0 && m->minimum(p) == 0.0 && m->maximum(p) == 0.0
                         && m->singleStep(p) == 0.0 && m->decimals(p) == 0;
                 }));
        t.insert("string", simpleCase<QtStringPropertyManager>(
                     QStringLiteral("text"), [](QtStringPropertyManager *m, QtProperty *p) {
                         return m->value(p).isEmpty() && m->regExp(p) == QRegExp();
                     }));
        t.insert("path", simpleCase<QtPathPropertyManager>(
                     QStringLiteral("/tmp/a.png"), [](QtPathPropertyManager *m, QtProperty *p) {
                         return m->value(p).isEmpty() && m->regExp(p) == QRegExp();
                     }));
        t.insert("bool", simpleCase<QtBoolPropertyManager>(
                     true, [](QtBoolPropertyManager *m, QtProperty *p) { return !m->value(p); }));
        t.insert("char", simpleCase<QtCharPropertyManager>(
                     QChar('x'), [](QtCharPropertyManager *m, QtProperty *p) { return m->value(p).isNull(); }));
        t.insert("key sequence", simpleCase<QtKeySequencePropertyManager>(
                     QKeySequence(Qt::Key_F5),
                     [](QtKeySequencePropertyManager *m, QtProperty *p) { return m->value(p).isEmpty(); }));
        t.insert("date", simpleCase<QtDatePropertyManager>(
                     QDate(2001, 2, 3), [](QtDatePropertyManager *m, QtProperty *p) {
                         return m->value(p).isNull() && m->minimum(p).isNull() && m->maximum(p).isNull();
                     }));
        t.insert("time", simpleCase<QtTimePropertyManager>(
                     QTime(1, 2, 3), [](QtTimePropertyManager *m, QtProperty *p) { return m->value(p).isNull(); }));
        t.insert("date time", simpleCase<QtDateTimePropertyManager>(
                     QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)),
                     [](QtDateTimePropertyManager *m, QtProperty *p) { return m->value(p).isNull(); }));

        ManagerCase enumCase = simpleCase<QtEnumPropertyManager>(1, [](QtEnumPropertyManager *m, QtProperty *p) {
            return m->value(p) == -1 && m->enumNames(p).isEmpty() && m->enumIcons(p).isEmpty();
        });
        enumCase.prepare = [](QtAbstractPropertyManager *m, QtProperty *p) {
            as<QtEnumPropertyManager>(m)->setEnumNames(p, {"A", "B"});
        };
        t.insert("enum", enumCase);

        ManagerCase flagCase = simpleCase<QtFlagPropertyManager>(3, [](QtFlagPropertyManager *m, QtProperty *p) {
            return m->value(p) == 0 && m->flagNames(p).isEmpty();
        });
        flagCase.prepare = [](QtAbstractPropertyManager *m, QtProperty *p) {
            as<QtFlagPropertyManager>(m)->setFlagNames(p, {"A", "B"});
        };
        t.insert("flag", flagCase);
        return t;
    }();
    return table;
}

} // namespace

class tst_ManagerContract : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void sweep_data();
    void unknownPropertyGetsDefaultsAndNoSignal();
    void unknownPropertyGetsDefaultsAndNoSignal_data() { sweep_data(); }
    void equalValueIsSilent();
    void equalValueIsSilent_data() { sweep_data(); }
    void changeEmitsPropertyChangedThenValueChanged();
    void changeEmitsPropertyChangedThenValueChanged_data() { sweep_data(); }
    void deletionEmitsOnlyDestroyed();
    void deletionEmitsOnlyDestroyed_data() { sweep_data(); }
};

void tst_ManagerContract::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_ManagerContract::sweep_data()
{
    ManagerContract::addKindRows(cases());
}

void tst_ManagerContract::unknownPropertyGetsDefaultsAndNoSignal()
{
    QFETCH(QString, kind);
    const ManagerCase &c = cases().value(kind);
    std::unique_ptr<QtAbstractPropertyManager> manager(c.create());
    QtGroupPropertyManager otherManager;
    QtProperty *foreign = otherManager.addProperty(QStringLiteral("foreign"));

    SignalRecorder recorder(manager.get());
    SignalRecorder otherRecorder(&otherManager);
    QVERIFY(c.answersDefaults(manager.get(), foreign));
    QVERIFY(c.answersDefaults(manager.get(), nullptr));
    c.prepare(manager.get(), foreign);
    c.change(manager.get(), foreign);
    c.change(manager.get(), nullptr);
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(otherRecorder.count(), 0);
    QVERIFY(c.answersDefaults(manager.get(), foreign));
}

void tst_ManagerContract::equalValueIsSilent()
{
    QFETCH(QString, kind);
    const ManagerCase &c = cases().value(kind);
    std::unique_ptr<QtAbstractPropertyManager> manager(c.create());
    QtProperty *property = manager->addProperty(QStringLiteral("p"));
    c.prepare(manager.get(), property);

    SignalRecorder recorder(manager.get());
    c.repeat(manager.get(), property);
    QCOMPARE(recorder.count(), 0);
    c.change(manager.get(), property);
    recorder.clear();
    c.change(manager.get(), property);
    QCOMPARE(recorder.count(), 0);
}

void tst_ManagerContract::changeEmitsPropertyChangedThenValueChanged()
{
    QFETCH(QString, kind);
    const ManagerCase &c = cases().value(kind);
    std::unique_ptr<QtAbstractPropertyManager> manager(c.create());
    QtProperty *property = manager->addProperty(QStringLiteral("p"));
    c.prepare(manager.get(), property);
    ManagerContract::verifyChangeIsAnnounced(manager.get(), property, [&] { c.change(manager.get(), property); });
}

void tst_ManagerContract::deletionEmitsOnlyDestroyed()
{
    QFETCH(QString, kind);
    const ManagerCase &c = cases().value(kind);
    std::unique_ptr<QtAbstractPropertyManager> manager(c.create());
    QtProperty *property = manager->addProperty(QStringLiteral("p"));
    c.prepare(manager.get(), property);
    c.change(manager.get(), property);

    SignalRecorder recorder(manager.get());
    delete property;
    // A flag property also announces its sub-properties leaving it.
    QStringList names = recorder.names();
    names.removeAll(QStringLiteral("propertyRemoved"));
    QCOMPARE(names, QStringList({"propertyDestroyed"}));
    QVERIFY(c.answersDefaults(manager.get(), property));
}

QTEST_MAIN(tst_ManagerContract)
#include "tst_managercontract.moc"
