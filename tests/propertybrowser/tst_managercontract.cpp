#include "compoundtestsupport.h"
#include "signalrecorder.h"

#include "qtboolpropertymanager.h"
#include "qtcharpropertymanager.h"
#include "qtcolorpropertymanager.h"
#include "qtcursorpropertymanager.h"
#include "qtdatepropertymanager.h"
#include "qtdatetimepropertymanager.h"
#include "qtdoublepropertymanager.h"
#include "qtenumpropertymanager.h"
#include "qtflagpropertymanager.h"
#include "qtfontpropertymanager.h"
#include "qtintpropertymanager.h"
#include "qtkeysequencepropertymanager.h"
#include "qtlocalepropertymanager.h"
#include "qtpathpropertymanager.h"
#include "qtpointfpropertymanager.h"
#include "qtpointpropertymanager.h"
#include "qtpropertybrowserutils.h"
#include "qtrectfpropertymanager.h"
#include "qtrectpropertymanager.h"
#include "qtsizefpropertymanager.h"
#include "qtsizepolicypropertymanager.h"
#include "qtsizepropertymanager.h"
#include "qtstringpropertymanager.h"
#include "qttimepropertymanager.h"

#include <QFontDatabase>
#include <QtTest>

#include <functional>
#include <memory>

using CompoundTest::DestructionCounter;

// Every typed manager held to one contract: one table row per manager.
namespace {

using Manager = QtAbstractPropertyManager;
using Step = std::function<void(Manager *, QtProperty *)>;

// How to make the manager, ready a property (`prepare`), give it a valid value
// other than its current one (`change`), set the current value again
// (`repeat`), call every other setter (`setAttributes`), and whether its
// getters answer the defaults for a property it does not hold. The names are
// those of a prepared property's sub-properties, the texts its value texts
// before and after `change` (null: not pinned).
struct ManagerCase
{
    std::function<Manager *()> create;
    Step prepare = [](Manager *, QtProperty *) {};
    Step change;
    Step repeat;
    Step setAttributes = [](Manager *, QtProperty *) {};
    std::function<bool(Manager *, QtProperty *)> answersDefaults;
    std::function<QList<Manager *>(Manager *)> subManagers = [](Manager *) { return QList<Manager *>(); };
    QStringList subNames;
    QString freshText;
    QString changedText;
};

template <class M>
M *as(Manager *manager)
{
    return static_cast<M *>(manager);
}

template <class M, class V>
ManagerCase makeCase(V changed, const QString &freshText, const QString &changedText,
                     std::function<bool(M *, QtProperty *)> defaults)
{
    ManagerCase c;
    c.create = [] { return new M; };
    c.change = [changed](Manager *m, QtProperty *p) { as<M>(m)->setValue(p, changed); };
    c.repeat = [](Manager *m, QtProperty *p) { as<M>(m)->setValue(p, as<M>(m)->value(p)); };
    c.answersDefaults = [defaults](Manager *m, QtProperty *p) { return defaults(as<M>(m), p); };
    c.freshText = freshText;
    c.changedText = changedText;
    return c;
}

template <class M>
Step attributes(std::function<void(M *, QtProperty *)> step)
{
    return [step](Manager *m, QtProperty *p) { step(as<M>(m), p); };
}

template <class M, class... S>
std::function<QList<Manager *>(Manager *)> subManagers(S *(M::*...get)() const)
{
    return [get...](Manager *m) { return QList<Manager *>{(as<M>(m)->*get)()...}; };
}

const QMap<QString, ManagerCase> &cases()
{
    static const QMap<QString, ManagerCase> table = [] {
        QMap<QString, ManagerCase> t;
        t.insert("int", makeCase<QtIntPropertyManager>(7, "0", "7", [](QtIntPropertyManager *m, QtProperty *p) {
                     return m->value(p) == 0 && m->minimum(p) == 0 && m->maximum(p) == 0 && m->singleStep(p) == 0;
                 }));
        t.insert("double", makeCase<QtDoublePropertyManager>(
                               2.5, "0.00", "2.50", [](QtDoublePropertyManager *m, QtProperty *p) {
                                   return m->value(p) == 0.0 && m->minimum(p) == 0.0 && m->maximum(p) == 0.0
                                       && m->singleStep(p) == 0.0 && m->decimals(p) == 0;
                               }));
        t.insert("string", makeCase<QtStringPropertyManager>(
                               QStringLiteral("text"), "", "text", [](QtStringPropertyManager *m, QtProperty *p) {
                                   return m->value(p).isEmpty() && m->regExp(p) == QRegExp();
                               }));
        t.insert("path", makeCase<QtPathPropertyManager>(QStringLiteral("/tmp/a.png"), "", "/tmp/a.png",
                                                         [](QtPathPropertyManager *m, QtProperty *p) {
                                                             return m->value(p).isEmpty() && m->regExp(p) == QRegExp();
                                                         }));
        t.insert("bool", makeCase<QtBoolPropertyManager>(
                             true, "False", "True",
                             [](QtBoolPropertyManager *m, QtProperty *p) { return !m->value(p); }));
        t.insert("char", makeCase<QtCharPropertyManager>(
                             QChar('x'), "", "x",
                             [](QtCharPropertyManager *m, QtProperty *p) { return m->value(p).isNull(); }));
        t.insert("key sequence", makeCase<QtKeySequencePropertyManager>(
                                     QKeySequence(Qt::CTRL + Qt::Key_F5), "", "Ctrl+F5",
                                     [](QtKeySequencePropertyManager *m, QtProperty *p) {
                                         return m->value(p).isEmpty();
                                     }));
        // Fresh dates and times are the present moment.
        t.insert("date", makeCase<QtDatePropertyManager>(
                             QDate(2001, 2, 3), QString(), "03.02.01", [](QtDatePropertyManager *m, QtProperty *p) {
                                 return m->value(p).isNull() && m->minimum(p).isNull() && m->maximum(p).isNull();
                             }));
        t.insert("time", makeCase<QtTimePropertyManager>(
                             QTime(1, 2, 3), QString(), QTime(1, 2, 3).toString(QtPropertyBrowserUtils::timeFormat()),
                             [](QtTimePropertyManager *m, QtProperty *p) { return m->value(p).isNull(); }));
        const QDateTime moment(QDate(2001, 2, 3), QTime(4, 5, 6));
        t.insert("date time", makeCase<QtDateTimePropertyManager>(
                                  moment, QString(), moment.toString(QtPropertyBrowserUtils::dateTimeFormat()),
                                  [](QtDateTimePropertyManager *m, QtProperty *p) { return m->value(p).isNull(); }));

        ManagerCase enumCase = makeCase<QtEnumPropertyManager>(
            1, "A", "B", [](QtEnumPropertyManager *m, QtProperty *p) {
                return m->value(p) == -1 && m->enumNames(p).isEmpty() && m->enumIcons(p).isEmpty();
            });
        enumCase.prepare = attributes<QtEnumPropertyManager>(
            [](QtEnumPropertyManager *m, QtProperty *p) { m->setEnumNames(p, {"A", "B"}); });
        t.insert("enum", enumCase);

        ManagerCase flagCase = makeCase<QtFlagPropertyManager>(
            3, "", "A|B", [](QtFlagPropertyManager *m, QtProperty *p) {
                return m->value(p) == 0 && m->flagNames(p).isEmpty();
            });
        flagCase.prepare = attributes<QtFlagPropertyManager>(
            [](QtFlagPropertyManager *m, QtProperty *p) { m->setFlagNames(p, {"A", "B"}); });
        flagCase.subManagers = subManagers(&QtFlagPropertyManager::subBoolPropertyManager);
        flagCase.subNames = QStringList{"A", "B"};
        t.insert("flag", flagCase);

        ManagerCase point = makeCase<QtPointPropertyManager>(
            QPoint(3, 4), "(0, 0)", "(3, 4)",
            [](QtPointPropertyManager *m, QtProperty *p) { return m->value(p) == QPoint(0, 0); });
        point.subManagers = subManagers(&QtPointPropertyManager::subIntPropertyManager);
        point.subNames = QStringList{"X", "Y"};
        t.insert("point", point);

        ManagerCase pointF = makeCase<QtPointFPropertyManager>(
            QPointF(1.5, 2.5), "(0.00, 0.00)", "(1.50, 2.50)", [](QtPointFPropertyManager *m, QtProperty *p) {
                return m->value(p) == QPointF(0, 0) && m->decimals(p) == 0;
            });
        pointF.subManagers = subManagers(&QtPointFPropertyManager::subDoublePropertyManager);
        pointF.subNames = QStringList{"X", "Y"};
        pointF.setAttributes = attributes<QtPointFPropertyManager>(
            [](QtPointFPropertyManager *m, QtProperty *p) { m->setDecimals(p, 5); });
        t.insert("point-f", pointF);

        ManagerCase size = makeCase<QtSizePropertyManager>(
            QSize(5, 6), "0 x 0", "5 x 6", [](QtSizePropertyManager *m, QtProperty *p) {
                return m->value(p) == QSize(-1, -1) && m->minimum(p) == QSize(-1, -1) && m->maximum(p) == QSize(-1, -1);
            });
        size.subManagers = subManagers(&QtSizePropertyManager::subIntPropertyManager);
        size.subNames = QStringList{"Width", "Height"};
        size.setAttributes = attributes<QtSizePropertyManager>([](QtSizePropertyManager *m, QtProperty *p) {
            m->setMinimum(p, QSize(1, 1));
            m->setMaximum(p, QSize(90, 90));
            m->setRange(p, QSize(2, 2), QSize(80, 80));
        });
        t.insert("size", size);

        ManagerCase sizeF = makeCase<QtSizeFPropertyManager>(
            QSizeF(1.5, 2), "0.00 x 0.00", "1.50 x 2.00", [](QtSizeFPropertyManager *m, QtProperty *p) {
                return m->value(p) == QSizeF(-1, -1) && m->minimum(p) == QSizeF(-1, -1)
                    && m->maximum(p) == QSizeF(-1, -1) && m->decimals(p) == 0;
            });
        sizeF.subManagers = subManagers(&QtSizeFPropertyManager::subDoublePropertyManager);
        sizeF.subNames = QStringList{"Width", "Height"};
        sizeF.setAttributes = attributes<QtSizeFPropertyManager>([](QtSizeFPropertyManager *m, QtProperty *p) {
            m->setMinimum(p, QSizeF(1, 1));
            m->setMaximum(p, QSizeF(90, 90));
            m->setRange(p, QSizeF(2, 2), QSizeF(80, 80));
            m->setDecimals(p, 4);
        });
        t.insert("size-f", sizeF);

        ManagerCase rect = makeCase<QtRectPropertyManager>(
            QRect(1, 2, 3, 4), "[(0, 0), 0 x 0]", "[(1, 2), 3 x 4]", [](QtRectPropertyManager *m, QtProperty *p) {
                return m->value(p) == QRect() && m->constraint(p) == QRect();
            });
        rect.subManagers = subManagers(&QtRectPropertyManager::subIntPropertyManager);
        rect.subNames = QStringList{"X", "Y", "Width", "Height"};
        rect.setAttributes = attributes<QtRectPropertyManager>(
            [](QtRectPropertyManager *m, QtProperty *p) { m->setConstraint(p, QRect(0, 0, 50, 50)); });
        t.insert("rect", rect);

        ManagerCase rectF = makeCase<QtRectFPropertyManager>(
            QRectF(1, 2, 3, 4), "[(0.00, 0.00), 0.00 x 0.00]", "[(1.00, 2.00), 3.00 x 4.00]",
            [](QtRectFPropertyManager *m, QtProperty *p) {
                return m->value(p) == QRectF() && m->constraint(p) == QRectF() && m->decimals(p) == 0;
            });
        rectF.subManagers = subManagers(&QtRectFPropertyManager::subDoublePropertyManager);
        rectF.subNames = QStringList{"X", "Y", "Width", "Height"};
        rectF.setAttributes = attributes<QtRectFPropertyManager>([](QtRectFPropertyManager *m, QtProperty *p) {
            m->setConstraint(p, QRectF(0, 0, 50, 50));
            m->setDecimals(p, 4);
        });
        t.insert("rect-f", rectF);

        // A fresh font is the application's, which depends on the machine.
        ManagerCase font = makeCase<QtFontPropertyManager>(
            QFont(QStringLiteral("DejaVu Sans"), 21), QString(), "[DejaVu Sans, 21]",
            [](QtFontPropertyManager *m, QtProperty *p) {
                return m->value(p) == QFont() && m->value(p).resolve() == QFont().resolve();
            });
        font.subManagers = subManagers(&QtFontPropertyManager::subIntPropertyManager,
                                       &QtFontPropertyManager::subEnumPropertyManager,
                                       &QtFontPropertyManager::subBoolPropertyManager);
        font.subNames = QStringList{"Family", "Point Size", "Bold", "Italic", "Underline", "Strikeout", "Kerning"};
        t.insert("font", font);

        ManagerCase colour = makeCase<QtColorPropertyManager>(
            QColor(10, 20, 30), "[0, 0, 0] (255)", "[10, 20, 30] (255)",
            [](QtColorPropertyManager *m, QtProperty *p) { return m->value(p) == QColor(); });
        colour.subManagers = subManagers(&QtColorPropertyManager::subIntPropertyManager);
        colour.subNames = QStringList{"Red", "Green", "Blue", "Alpha"};
        t.insert("colour", colour);

        t.insert("cursor", makeCase<QtCursorPropertyManager>(
                               QCursor(Qt::WaitCursor), "Arrow", "Wait", [](QtCursorPropertyManager *m, QtProperty *p) {
                                   return m->value(p).shape() == Qt::ArrowCursor;
                               }));

        ManagerCase locale = makeCase<QtLocalePropertyManager>(
            QLocale(QLocale::French, QLocale::France), "German, Germany", "French, France",
            [](QtLocalePropertyManager *m, QtProperty *p) { return m->value(p) == QLocale(); });
        locale.subManagers = subManagers(&QtLocalePropertyManager::subEnumPropertyManager);
        locale.subNames = QStringList{"Language", "Country"};
        t.insert("locale", locale);

        ManagerCase policy = makeCase<QtSizePolicyPropertyManager>(
            QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred), "[Fixed, Fixed, 0, 0]",
            "[Expanding, Preferred, 0, 0]",
            [](QtSizePolicyPropertyManager *m, QtProperty *p) { return m->value(p) == QSizePolicy(); });
        policy.subManagers = subManagers(&QtSizePolicyPropertyManager::subIntPropertyManager,
                                         &QtSizePolicyPropertyManager::subEnumPropertyManager);
        policy.subNames = QStringList{"Horizontal Policy", "Vertical Policy", "Horizontal Stretch", "Vertical Stretch"};
        t.insert("size policy", policy);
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

// The row of the running test.
const ManagerCase &currentCase()
{
    QFETCH(QString, kind);
    return *cases().find(kind);
}

// A manager of the row, counting how often each of its sub-properties is
// destroyed.
struct CountedManager
{
    explicit CountedManager(const ManagerCase &c) : manager(c.create())
    {
        for (Manager *sub : c.subManagers(manager.get()))
            counter.watch(sub);
    }
    DestructionCounter counter;
    std::unique_ptr<Manager> manager;
};

// A prepared property of the case's manager.
QtProperty *addPrepared(const ManagerCase &c, Manager *manager)
{
    QtProperty *property = manager->addProperty(QStringLiteral("p"));
    c.prepare(manager, property);
    return property;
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
    void changeIsStoredThenAnnounced();
    void changeIsStoredThenAnnounced_data() { sweep_data(); }
    void subPropertiesLiveInTheExposedSubManagers();
    void subPropertiesLiveInTheExposedSubManagers_data() { sweep_data(); }
    void deletingDeletesSubPropertiesOnce();
    void deletingDeletesSubPropertiesOnce_data() { sweep_data(); }
    void subPropertyDeletedFromOutsideIsForgotten();
    void subPropertyDeletedFromOutsideIsForgotten_data();
};

void tst_ManagerContract::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
}

void tst_ManagerContract::sweep_data()
{
    QTest::addColumn<QString>("kind");
    const QStringList kinds = cases().keys();
    for (const QString &kind : kinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

void tst_ManagerContract::unknownPropertyGetsDefaultsAndNoSignal()
{
    const ManagerCase &c = currentCase();
    std::unique_ptr<Manager> manager(c.create());
    std::unique_ptr<Manager> otherManager(c.create());
    QtProperty *foreign = otherManager->addProperty(QStringLiteral("foreign"));

    SignalRecorder recorder(manager.get());
    SignalRecorder otherRecorder(otherManager.get());
    QVERIFY(c.answersDefaults(manager.get(), foreign));
    QVERIFY(c.answersDefaults(manager.get(), nullptr));
    for (QtProperty *property : {foreign, static_cast<QtProperty *>(nullptr)}) {
        c.prepare(manager.get(), property);
        c.change(manager.get(), property);
        c.setAttributes(manager.get(), property);
    }
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(otherRecorder.count(), 0);
    QVERIFY(c.answersDefaults(manager.get(), foreign));
}

// propertyChanged, then valueChanged, both for the property, with the new
// value already stored when the first is emitted; the same value again is
// silent.
void tst_ManagerContract::changeIsStoredThenAnnounced()
{
    const ManagerCase &c = currentCase();
    std::unique_ptr<Manager> manager(c.create());
    QtProperty *property = addPrepared(c, manager.get());
    if (!c.freshText.isNull())
        QCOMPARE(property->valueText(), c.freshText);
    const QString textBefore = property->valueText();

    SignalRecorder recorder(manager.get());
    c.repeat(manager.get(), property);
    QCOMPARE(recorder.count(), 0);
    QString textWhenAnnounced;
    QObject context;
    connect(manager.get(), &Manager::propertyChanged, &context,
            [&](QtProperty *changed) { textWhenAnnounced = changed->valueText(); });
    c.change(manager.get(), property);
    QCOMPARE(recorder.names(), QStringList({"propertyChanged", "valueChanged"}));
    QCOMPARE(recorder.pointerAt(0, 0), property);
    QCOMPARE(recorder.pointerAt(1, 0), property);
    QCOMPARE(textWhenAnnounced, property->valueText());
    QVERIFY(property->valueText() != textBefore);
    if (!c.changedText.isNull())
        QCOMPARE(property->valueText(), c.changedText);
    c.setAttributes(manager.get(), property);
    recorder.clear();
    c.change(manager.get(), property);
    c.repeat(manager.get(), property);
    QCOMPARE(recorder.count(), 0);
}

// The variant layer tells sub-properties apart by the class of their manager.
void tst_ManagerContract::subPropertiesLiveInTheExposedSubManagers()
{
    const ManagerCase &c = currentCase();
    std::unique_ptr<Manager> manager(c.create());
    QtProperty *property = addPrepared(c, manager.get());
    const QList<Manager *> subManagers = c.subManagers(manager.get());
    for (Manager *sub : subManagers)
        QCOMPARE(sub->parent(), manager.get());
    QCOMPARE(CompoundTest::subPropertyNames(property), c.subNames);
    const QList<QtProperty *> subs = property->subProperties();
    for (const QtProperty *sub : subs)
        QVERIFY(subManagers.contains(sub->propertyManager()));
}

// Deleting a property, then the manager with the rest, deletes every
// sub-property once.
void tst_ManagerContract::deletingDeletesSubPropertiesOnce()
{
    const ManagerCase &c = currentCase();
    CountedManager counted(c);
    DestructionCounter &counter = counted.counter;
    std::unique_ptr<Manager> &manager = counted.manager;
    QList<QtProperty *> kept;
    for (int i = 0; i < 3; ++i)
        kept << addPrepared(c, manager.get());
    QtProperty *property = addPrepared(c, manager.get());
    c.change(manager.get(), property);
    QList<QtProperty *> subs = subTree(property);

    SignalRecorder recorder(manager.get());
    delete property;
    QStringList names = recorder.names();
    QCOMPARE(names.count(QStringLiteral("propertyRemoved")), subs.size());
    names.removeAll(QStringLiteral("propertyRemoved"));
    QCOMPARE(names, QStringList({"propertyDestroyed"}));
    for (const QtProperty *sub : qAsConst(subs))
        QCOMPARE(counter.count(sub), 1);
    QCOMPARE(counter.total(), subs.size());
    QVERIFY(c.answersDefaults(manager.get(), property));

    // The other properties are untouched and still work.
    for (QtProperty *other : qAsConst(kept)) {
        QCOMPARE(other->subProperties().size(), c.subNames.size());
        c.change(manager.get(), other);
        QVERIFY(!c.answersDefaults(manager.get(), other));
        subs << subTree(other);
    }
    manager.reset();
    for (const QtProperty *sub : qAsConst(subs))
        QCOMPARE(counter.count(sub), 1);
    QCOMPARE(counter.total(), subs.size());
}

void tst_ManagerContract::subPropertyDeletedFromOutsideIsForgotten_data()
{
    QTest::addColumn<QString>("kind");
    for (auto it = cases().cbegin(); it != cases().cend(); ++it) {
        std::unique_ptr<Manager> manager(it->create());
        if (!it->subManagers(manager.get()).isEmpty())
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
}

void tst_ManagerContract::subPropertyDeletedFromOutsideIsForgotten()
{
    const ManagerCase &c = currentCase();
    CountedManager counted(c);
    DestructionCounter &counter = counted.counter;
    std::unique_ptr<Manager> &manager = counted.manager;
    QtProperty *property = addPrepared(c, manager.get());
    const QList<QtProperty *> subs = property->subProperties();

    delete subs.first();
    QCOMPARE(property->subProperties().size(), subs.size() - 1);
    SignalRecorder recorder(manager.get());
    c.change(manager.get(), property);
    c.setAttributes(manager.get(), property);
    QCOMPARE(recorder.names().mid(0, 2), QStringList({"propertyChanged", "valueChanged"}));
    delete property;
    for (const QtProperty *sub : subs)
        QCOMPARE(counter.count(sub), 1);
}

QTEST_MAIN(tst_ManagerContract)
#include "tst_managercontract.moc"
