/*
 * Runs one set of contract checks against each compound property manager kind in a table keyed by
 * kind name, one test row per entry. Each entry bundles how to create the manager, a value to
 * change to, a check that a property reads as the manager's defaults, the sub-managers that own
 * its child properties, and a call of its other setters. makeCase wraps typed lambdas so that all
 * kinds fit one map of base-class cases. Each slot fetches its row's case, builds fresh managers,
 * and records emitted signals with SignalRecorder and destroyed sub-properties with
 * DestructionCounter. initTestCase fixes the default locale and registers a font file before any
 * row runs.
 */
#include "compoundtestsupport.h"
#include "managercontractsupport.h"
#include "signalrecorder.h"

#include "qtboolpropertymanager.h"
#include "qtcolorpropertymanager.h"
#include "qtcursorpropertymanager.h"
#include "qtdoublepropertymanager.h"
#include "qtenumpropertymanager.h"
#include "qtfontpropertymanager.h"
#include "qtintpropertymanager.h"
#include "qtlocalepropertymanager.h"
#include "qtpointfpropertymanager.h"
#include "qtpointpropertymanager.h"
#include "qtrectfpropertymanager.h"
#include "qtrectpropertymanager.h"
#include "qtsizefpropertymanager.h"
#include "qtsizepolicypropertymanager.h"
#include "qtsizepropertymanager.h"

#include <QFontDatabase>
#include <QtTest>

#include <functional>
#include <memory>

using CompoundTest::DestructionCounter;

namespace {

using ManagerContract::as;
using ManagerContract::Manager;

// Beyond the shared members: which sub-managers the manager exposes, and how
// to call every other setter.
struct ManagerCase : ManagerContract::ManagerCase
{
    // Returns the managers that own this kind's sub-properties. An empty list means the kind
    // creates none, and subPropertiesLiveInTheExposedSubManagers checks this against an empty
    // subProperties() list.
    std::function<QList<Manager *>(Manager *)> subManagers;
    // Calls the kind's setters other than the value setter with fixed arguments. The sweep also
    // calls it with a foreign property and with null, and expects no signal from either.
    std::function<void(Manager *, QtProperty *)> setAttributes;
};

// The wrappers cast the base Manager back to M with as<M>, so every kind can sit in one QMap. The
// shared members come from fillCase. Kinds without extra setters get the empty default for
// setAttributes.
template <class M, class V>
ManagerCase makeCase(V changed, std::function<bool(M *, QtProperty *)> defaults,
                     std::function<QList<Manager *>(M *)> subManagers,
                     std::function<void(M *, QtProperty *)> setAttributes = [](M *, QtProperty *) {})
{
    ManagerCase c;
    ManagerContract::fillCase<M>(c, changed, defaults);
    // Both lambdas capture the typed functions by value, so the stored std::function stays valid
    // after makeCase returns.
    c.subManagers = [subManagers](Manager *m) { return subManagers(as<M>(m)); };
    c.setAttributes = [setAttributes](Manager *m, QtProperty *p) { setAttributes(as<M>(m), p); };
    return c;
}

// For kinds whose sub-properties all live in one int sub-manager.
template <class M>
QList<Manager *> intSub(M *m)
{
    return {m->subIntPropertyManager()};
}

// For kinds whose sub-properties all live in one double sub-manager.
template <class M>
QList<Manager *> doubleSub(M *m)
{
    return {m->subDoublePropertyManager()};
}

// The function-local static builds the table once, on first use, and every row and slot then reads
// the same entries. Each changed value must differ from that kind's defaults, or the change tests
// would see no signal.
const QMap<QString, ManagerCase> &cases()
{
    static const QMap<QString, ManagerCase> table = [] {
        QMap<QString, ManagerCase> t;
        // A fresh or foreign point reads as (0, 0). Its sub-properties come from the int
        // sub-manager.
        t.insert("point", makeCase<QtPointPropertyManager>(
                              QPoint(3, 4),
                              [](QtPointPropertyManager *m, QtProperty *p) { return m->value(p) == QPoint(0, 0); },
                              intSub<QtPointPropertyManager>));
        t.insert("point-f", makeCase<QtPointFPropertyManager>(
                                QPointF(1.5, 2.5),
                                [](QtPointFPropertyManager *m, QtProperty *p) {
                                    // The default check also covers decimals, so a property whose
                                    // decimals were left at 5 by setAttributes no longer counts as
                                    // default.
                                    return m->value(p) == QPointF(0, 0) && m->decimals(p) == 0;
                                },
                                doubleSub<QtPointFPropertyManager>,
                                [](QtPointFPropertyManager *m, QtProperty *p) { m->setDecimals(p, 5); }));
        t.insert("size", makeCase<QtSizePropertyManager>(
                             QSize(5, 6),
                             [](QtSizePropertyManager *m, QtProperty *p) {
                                 // All three size values default to (-1, -1), an invalid QSize, so
                                 // the changed size (5, 6) is distinguishable from each of them.
                                 return m->value(p) == QSize(-1, -1) && m->minimum(p) == QSize(-1, -1)
                                     && m->maximum(p) == QSize(-1, -1);
                             },
                             intSub<QtSizePropertyManager>,
                             [](QtSizePropertyManager *m, QtProperty *p) {
                                 // Minimum, then maximum, then both at once. The final range (2,
                                 // 2)–(80, 80) lies inside the earlier 1–90 bounds, so every
                                 // setter gets a new value.
                                 m->setMinimum(p, QSize(1, 1));
                                 m->setMaximum(p, QSize(90, 90));
                                 m->setRange(p, QSize(2, 2), QSize(80, 80));
                             }));
        t.insert("size-f", makeCase<QtSizeFPropertyManager>(
                               QSizeF(1.5, 2),
                               [](QtSizeFPropertyManager *m, QtProperty *p) {
                                   return m->value(p) == QSizeF(-1, -1) && m->minimum(p) == QSizeF(-1, -1)
                                       && m->maximum(p) == QSizeF(-1, -1) && m->decimals(p) == 0;
                               },
                               doubleSub<QtSizeFPropertyManager>,
                               [](QtSizeFPropertyManager *m, QtProperty *p) {
                                   m->setMinimum(p, QSizeF(1, 1));
                                   m->setMaximum(p, QSizeF(90, 90));
                                   m->setRange(p, QSizeF(2, 2), QSizeF(80, 80));
                                   m->setDecimals(p, 4);
                               }));
        t.insert("rect", makeCase<QtRectPropertyManager>(
                             QRect(1, 2, 3, 4),
                             [](QtRectPropertyManager *m, QtProperty *p) {
                                 // A default rect and its constraint are both the null QRect().
                                 return m->value(p) == QRect() && m->constraint(p) == QRect();
                             },
                             intSub<QtRectPropertyManager>,
                             [](QtRectPropertyManager *m, QtProperty *p) {
                                 m->setConstraint(p, QRect(0, 0, 50, 50));
                             }));
        t.insert("rect-f", makeCase<QtRectFPropertyManager>(
                               QRectF(1, 2, 3, 4),
                               [](QtRectFPropertyManager *m, QtProperty *p) {
                                   return m->value(p) == QRectF() && m->constraint(p) == QRectF()
                                       && m->decimals(p) == 0;
                               },
                               doubleSub<QtRectFPropertyManager>,
                               [](QtRectFPropertyManager *m, QtProperty *p) {
                                   m->setConstraint(p, QRectF(0, 0, 50, 50));
                                   m->setDecimals(p, 4);
                               }));
        // The changed font uses the family that initTestCase registers, with point size 21.
        t.insert("font", makeCase<QtFontPropertyManager>(
                             QFont(QStringLiteral("DejaVu Sans"), 21),
                             [](QtFontPropertyManager *m, QtProperty *p) {
                                 // Compares the resolve mask as well as the font, so a font that
                                 // compares equal but has attributes marked as explicitly set does
                                 // not count as default.
                                 return m->value(p) == QFont() && m->value(p).resolve() == QFont().resolve();
                             },
                             [](QtFontPropertyManager *m) {
                                 return QList<Manager *>{m->subIntPropertyManager(), m->subEnumPropertyManager(),
                                                         m->subBoolPropertyManager()};
                             }));
        t.insert("colour", makeCase<QtColorPropertyManager>(
                               QColor(10, 20, 30),
                               [](QtColorPropertyManager *m, QtProperty *p) { return m->value(p) == QColor(); },
                               intSub<QtColorPropertyManager>));
        // The cursor kind exposes no sub-managers, so it has no sub-properties and the
        // outside-deletion test skips it.
        t.insert("cursor", makeCase<QtCursorPropertyManager>(
                               QCursor(Qt::WaitCursor),
                               [](QtCursorPropertyManager *m, QtProperty *p) {
                                   // Cursors are compared by shape only, against the arrow shape.
                                   return m->value(p).shape() == Qt::ArrowCursor;
                               },
                               [](QtCursorPropertyManager *) { return QList<Manager *>(); }));
        t.insert("locale", makeCase<QtLocalePropertyManager>(
                               QLocale(QLocale::French, QLocale::France),
                               [](QtLocalePropertyManager *m, QtProperty *p) { return m->value(p) == QLocale(); },
                               [](QtLocalePropertyManager *m) {
                                   return QList<Manager *>{m->subEnumPropertyManager()};
                               }));
        t.insert("size policy",
                 makeCase<QtSizePolicyPropertyManager>(
                     QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred),
                     [](QtSizePolicyPropertyManager *m, QtProperty *p) { return m->value(p) == QSizePolicy(); },
                     [](QtSizePolicyPropertyManager *m) {
                         return QList<Manager *>{m->subIntPropertyManager(), m->subEnumPropertyManager()};
                     }));
        return t;
    }();
    return table;
}

// Every property below `property`, itself excluded.
QList<QtProperty *> subTree(const QtProperty *property)
{
    QList<QtProperty *> all;
    const QList<QtProperty *> subs = property->subProperties();
    for (QtProperty *sub : subs)
        all << sub << subTree(sub);
    return all;
}

} // namespace

// Every *_data slot forwards to sweep_data, so each test runs once per kind in the table.
class tst_CompoundManagerContract : public QObject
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
    void subPropertiesLiveInTheExposedSubManagers();
    void subPropertiesLiveInTheExposedSubManagers_data() { sweep_data(); }
    void deletingPropertyDeletesSubPropertiesOnce();
    void deletingPropertyDeletesSubPropertiesOnce_data() { sweep_data(); }
    void deletingManagerDeletesSubPropertiesOnce();
    void deletingManagerDeletesSubPropertiesOnce_data() { sweep_data(); }
    void subPropertyDeletedFromOutsideIsForgotten();
    void subPropertyDeletedFromOutsideIsForgotten_data() { sweep_data(); }
};

void tst_CompoundManagerContract::initTestCase()
{
    // QLocale() now returns this locale, which is what the locale kind compares against as its
    // default.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The return value is ignored, so a missing file does not stop the run.
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
}

void tst_CompoundManagerContract::sweep_data()
{
    ManagerContract::addKindRows(cases());
}

// A property of another manager and a null property must both read as defaults on this manager.
// Value and attribute setters must change nothing, and neither manager may emit anything.
void tst_CompoundManagerContract::unknownPropertyGetsDefaultsAndNoSignal()
{
    QFETCH(QString, kind);
    const ManagerCase &c = cases().value(kind);
    std::unique_ptr<Manager> manager(c.create());
    std::unique_ptr<Manager> otherManager(c.create());
    QtProperty *foreign = otherManager->addProperty(QStringLiteral("foreign"));

    SignalRecorder recorder(manager.get());
    SignalRecorder otherRecorder(otherManager.get());
    QVERIFY(c.answersDefaults(manager.get(), foreign));
    QVERIFY(c.answersDefaults(manager.get(), nullptr));
    c.change(manager.get(), foreign);
    c.change(manager.get(), nullptr);
    c.setAttributes(manager.get(), foreign);
    c.setAttributes(manager.get(), nullptr);
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(otherRecorder.count(), 0);
    // Re-checks after the setters to show that none of them stored anything for the foreign
    // property.
    QVERIFY(c.answersDefaults(manager.get(), foreign));
}

// Checks silence both on a fresh property and after a real change, once the recorder has been
// cleared.
void tst_CompoundManagerContract::equalValueIsSilent()
{
    QFETCH(QString, kind);
    const ManagerCase &c = cases().value(kind);
    std::unique_ptr<Manager> manager(c.create());
    QtProperty *property = manager->addProperty(QStringLiteral("p"));
    c.setAttributes(manager.get(), property);

    SignalRecorder recorder(manager.get());
    c.repeat(manager.get(), property);
    QCOMPARE(recorder.count(), 0);
    c.change(manager.get(), property);
    // Discards the signals of the first, real change, so only the repeated identical calls are
    // counted.
    recorder.clear();
    c.change(manager.get(), property);
    c.repeat(manager.get(), property);
    QCOMPARE(recorder.count(), 0);
}

void tst_CompoundManagerContract::changeEmitsPropertyChangedThenValueChanged()
{
    QFETCH(QString, kind);
    const ManagerCase &c = cases().value(kind);
    std::unique_ptr<Manager> manager(c.create());
    QtProperty *property = manager->addProperty(QStringLiteral("p"));
    // The order of the emitted signals is checked by the shared helper, with the change supplied
    // as the action.
    ManagerContract::verifyChangeIsAnnounced(manager.get(), property, [&] { c.change(manager.get(), property); });
}

// The variant layer tells sub-properties apart by the class of their manager.
void tst_CompoundManagerContract::subPropertiesLiveInTheExposedSubManagers()
{
    QFETCH(QString, kind);
    const ManagerCase &c = cases().value(kind);
    std::unique_ptr<Manager> manager(c.create());
    QtProperty *property = manager->addProperty();
    // Each exposed sub-manager must be a QObject child of the compound manager.
    const QList<Manager *> subManagers = c.subManagers(manager.get());
    for (Manager *sub : subManagers)
        QCOMPARE(sub->parent(), manager.get());
    const QList<QtProperty *> subs = property->subProperties();
    // Kinds with sub-managers must create sub-properties as soon as addProperty returns, and kinds
    // without must create none.
    QCOMPARE(subs.isEmpty(), subManagers.isEmpty());
    for (const QtProperty *sub : subs) {
        QVERIFY(subManagers.contains(sub->propertyManager()));
        QVERIFY(!sub->propertyName().isEmpty());
    }
}

// A second property, kept, shows that deleting one property leaves its sibling's sub-properties
// alone.
void tst_CompoundManagerContract::deletingPropertyDeletesSubPropertiesOnce()
{
    QFETCH(QString, kind);
    const ManagerCase &c = cases().value(kind);
    DestructionCounter counter;
    std::unique_ptr<Manager> manager(c.create());
    const QList<Manager *> subManagers = c.subManagers(manager.get());
    for (Manager *sub : subManagers)
        counter.watch(sub);
    QtProperty *kept = manager->addProperty(QStringLiteral("kept"));
    QtProperty *property = manager->addProperty(QStringLiteral("p"));
    // The change comes first so that the sub-properties hold non-default values before deletion.
    c.change(manager.get(), property);
    // Collected before the delete. Afterwards the pointers serve only as keys for the counter.
    const QList<QtProperty *> subs = subTree(property);

    SignalRecorder recorder(manager.get());
    delete property;
    QStringList names = recorder.names();
    // One propertyRemoved is expected per property in the deleted tree. For example, a tree of 4
    // sub-properties gives 4 removals, and apart from those only a single propertyDestroyed.
    QCOMPARE(names.count(QStringLiteral("propertyRemoved")), subs.size());
    names.removeAll(QStringLiteral("propertyRemoved"));
    QCOMPARE(names, QStringList({"propertyDestroyed"}));
    for (const QtProperty *sub : subs)
        QCOMPARE(counter.count(sub), 1);
    // The total equals the tree size, so no other sub-property, including any of kept's, was
    // destroyed.
    QCOMPARE(counter.total(), subs.size());
    // The manager must have forgotten the deleted pointer and answer defaults for it.
    QVERIFY(c.answersDefaults(manager.get(), property));

    // The other property is untouched and still works.
    QCOMPARE(kept->subProperties().size(), subs.size());
    // kept must still accept and store a change after its sibling is gone.
    c.change(manager.get(), kept);
    QVERIFY(!c.answersDefaults(manager.get(), kept));
}

// Destroying the compound manager must destroy each sub-property of all three properties exactly
// once, and nothing more.
void tst_CompoundManagerContract::deletingManagerDeletesSubPropertiesOnce()
{
    QFETCH(QString, kind);
    const ManagerCase &c = cases().value(kind);
    DestructionCounter counter;
    std::unique_ptr<Manager> manager(c.create());
    for (Manager *sub : c.subManagers(manager.get()))
        counter.watch(sub);
    QList<QtProperty *> subs;
    for (int i = 0; i < 3; ++i) {
        QtProperty *property = manager->addProperty();
        c.change(manager.get(), property);
        subs << subTree(property);
    }
    // Resetting destroys the manager and, with it, its child sub-managers.
    manager.reset();
    // qAsConst keeps the range-for from detaching the non-const list.
    for (const QtProperty *sub : qAsConst(subs))
        QCOMPARE(counter.count(sub), 1);
    QCOMPARE(counter.total(), subs.size());
}

// A sub-property deleted directly, not through its compound manager, must be dropped from the
// parent's list. Later changes, setters and the final delete must not touch it again.
void tst_CompoundManagerContract::subPropertyDeletedFromOutsideIsForgotten()
{
    QFETCH(QString, kind);
    const ManagerCase &c = cases().value(kind);
    DestructionCounter counter;
    std::unique_ptr<Manager> manager(c.create());
    for (Manager *sub : c.subManagers(manager.get()))
        counter.watch(sub);
    QtProperty *property = manager->addProperty();
    const QList<QtProperty *> subs = property->subProperties();
    // QSKIP ends only this row, for kinds such as the cursor that create no sub-properties.
    if (subs.isEmpty())
        QSKIP("This manager has no sub-properties.");

    delete subs.first();
    // The parent's list must shrink by exactly one.
    QCOMPARE(property->subProperties().size(), subs.size() - 1);
    SignalRecorder recorder(manager.get());
    c.change(manager.get(), property);
    c.setAttributes(manager.get(), property);
    // Only the first two signals are checked, because setAttributes may add further ones after the
    // change.
    QCOMPARE(recorder.names().mid(0, 2), QStringList({"propertyChanged", "valueChanged"}));
    delete property;
    // The first sub-property was deleted by hand and the rest by the delete above. A count of 1
    // each means none was destroyed twice.
    for (const QtProperty *sub : subs)
        QCOMPARE(counter.count(sub), 1);
}

QTEST_MAIN(tst_CompoundManagerContract)
#include "tst_compoundmanagercontract.moc"
