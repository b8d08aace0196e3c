/*
 * Holds every typed property manager to one shared contract, one table row per manager. cases()
 * builds the table once from ManagerCase values made by makeCase and refined with subs, prepared
 * and attributes; each test's _data slot reuses sweep_data, and the test reads its row through
 * currentCase. The contract covers ignoring properties the manager does not own, storing a change
 * before announcing it with propertyChanged and then valueChanged, silence on a repeated value,
 * and destroying each sub-property exactly once, whether the property or the whole manager goes.
 * CountedManager watches the sub-managers with DestructionCounter so those destructions can be
 * counted. initTestCase fixes the default locale and loads DejaVu Sans so the pinned value texts
 * can be compared.
 */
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
// (`repeat`) and call every other setter (`setAttributes`). The names are
// those of a prepared property's sub-properties, the texts its value texts
// before and after `change` (null: not pinned).
struct ManagerCase
{
    // Returns a new manager on the heap; each test takes ownership through std::unique_ptr or
    // CountedManager.
    std::function<Manager *()> create;
    Step prepare = [](Manager *, QtProperty *) {};
    Step change;
    Step repeat;
    Step setAttributes = [](Manager *, QtProperty *) {};
    // The default of no sub-managers also keeps a case out of
    // subPropertyDeletedFromOutsideIsForgotten.
    std::function<QList<Manager *>(Manager *)> subManagers = [](Manager *) { return QList<Manager *>(); };
    QStringList subNames;
    // Null texts are not compared, while an empty string is pinned: the int text "" differs from
    // the date's QString().
    QString freshText;
    QString changedText;

    // Each pointer is a const getter of M; all are called on the downcast manager and their
    // results collected, so a font row can list its int, enum and bool sub-managers together.
    template <class M, class... S>
    ManagerCase &subs(const QStringList &names, S *(M::*...get)() const)
    {
        subNames = names;
        subManagers = [get...](Manager *m) { return QList<Manager *>{(static_cast<M *>(m)->*get)()...}; };
        return *this;
    }

    template <class M>
    ManagerCase &prepared(void (*step)(M *, QtProperty *))
    {
        // Wraps the typed step so the table can store it as a plain Step over the base manager
        // type.
        prepare = [step](Manager *m, QtProperty *p) { step(static_cast<M *>(m), p); };
        return *this;
    }

    template <class M>
    ManagerCase &attributes(void (*step)(M *, QtProperty *))
    {
        setAttributes = [step](Manager *m, QtProperty *p) { step(static_cast<M *>(m), p); };
        return *this;
    }
};

template <class M, class V>
ManagerCase makeCase(V changed, const QString &freshText, const QString &changedText)
{
    ManagerCase c;
    c.create = [] { return new M; };
    c.change = [changed](Manager *m, QtProperty *p) { static_cast<M *>(m)->setValue(p, changed); };
    // Writes back the value just read, which each manager must treat as no change.
    c.repeat = [](Manager *m, QtProperty *p) { static_cast<M *>(m)->setValue(p, static_cast<M *>(m)->value(p)); };
    c.freshText = freshText;
    c.changedText = changedText;
    return c;
}

const QMap<QString, ManagerCase> &cases()
{
    using P = QtProperty;
    static const QMap<QString, ManagerCase> table = [] {
        QMap<QString, ManagerCase> t;
        t["int"] = makeCase<QtIntPropertyManager>(7, "0", "7");
        t["double"] = makeCase<QtDoublePropertyManager>(2.5, "0.00", "2.50");
        t["string"] = makeCase<QtStringPropertyManager>(QStringLiteral("text"), "", "text");
        t["path"] = makeCase<QtPathPropertyManager>(QStringLiteral("/tmp/a.png"), "", "/tmp/a.png");
        t["bool"] = makeCase<QtBoolPropertyManager>(true, "False", "True");
        t["char"] = makeCase<QtCharPropertyManager>(QChar('x'), "", "x");
        // Ctrl+F5 is built by adding the modifier and key codes, as QKeySequence accepts.
        t["key sequence"] = makeCase<QtKeySequencePropertyManager>(QKeySequence(Qt::CTRL + Qt::Key_F5), "", "Ctrl+F5");
        // Fresh dates and times are the present moment.
        t["date"] = makeCase<QtDatePropertyManager>(QDate(2001, 2, 3), QString(), "03.02.01");
        t["time"] = makeCase<QtTimePropertyManager>(QTime(1, 2, 3), QString(),
            QTime(1, 2, 3).toString(QtPropertyBrowserUtils::timeFormat()));
        const QDateTime moment(QDate(2001, 2, 3), QTime(4, 5, 6));
        t["date time"] = makeCase<QtDateTimePropertyManager>(moment, QString(),
            moment.toString(QtPropertyBrowserUtils::dateTimeFormat()));
        // Once the names are set, the fresh index 0 reads "A" and value 1 reads "B".
        t["enum"] = makeCase<QtEnumPropertyManager>(1, "A", "B").prepared<QtEnumPropertyManager>(
            [](QtEnumPropertyManager *m, P *p) { m->setEnumNames(p, {"A", "B"}); });
        // Flag value 3 sets both bits, shown as "A|B"; each flag name becomes a bool sub-property.
        t["flag"] = makeCase<QtFlagPropertyManager>(3, "", "A|B")
                        .prepared<QtFlagPropertyManager>([](QtFlagPropertyManager *m, P *p) { m->setFlagNames(p, {"A", "B"}); })
                        .subs({"A", "B"}, &QtFlagPropertyManager::subBoolPropertyManager);
        t["point"] = makeCase<QtPointPropertyManager>(QPoint(3, 4), "(0, 0)", "(3, 4)")
                         .subs({"X", "Y"}, &QtPointPropertyManager::subIntPropertyManager);
        t["point-f"] = makeCase<QtPointFPropertyManager>(QPointF(1.5, 2.5), "(0.00, 0.00)", "(1.50, 2.50)")
                           .subs({"X", "Y"}, &QtPointFPropertyManager::subDoublePropertyManager)
                           .attributes<QtPointFPropertyManager>([](QtPointFPropertyManager *m, P *p) { m->setDecimals(p, 5); });
        t["size"] = makeCase<QtSizePropertyManager>(QSize(5, 6), "0 x 0", "5 x 6")
                        .subs({"Width", "Height"}, &QtSizePropertyManager::subIntPropertyManager)
                        .attributes<QtSizePropertyManager>([](QtSizePropertyManager *m, P *p) {
                            m->setMinimum(p, QSize(1, 1));
                            m->setMaximum(p, QSize(90, 90));
                            m->setRange(p, QSize(2, 2), QSize(80, 80));
                        });
        t["size-f"] = makeCase<QtSizeFPropertyManager>(QSizeF(1.5, 2), "0.00 x 0.00", "1.50 x 2.00")
                          .subs({"Width", "Height"}, &QtSizeFPropertyManager::subDoublePropertyManager)
                          .attributes<QtSizeFPropertyManager>([](QtSizeFPropertyManager *m, P *p) {
                              m->setMinimum(p, QSizeF(1, 1));
                              m->setMaximum(p, QSizeF(90, 90));
                              m->setRange(p, QSizeF(2, 2), QSizeF(80, 80));
                              m->setDecimals(p, 4);
                          });
        t["rect"] = makeCase<QtRectPropertyManager>(QRect(1, 2, 3, 4), "[(0, 0), 0 x 0]", "[(1, 2), 3 x 4]")
                        .subs({"X", "Y", "Width", "Height"}, &QtRectPropertyManager::subIntPropertyManager)
                        .attributes<QtRectPropertyManager>(
                            [](QtRectPropertyManager *m, P *p) { m->setConstraint(p, QRect(0, 0, 50, 50)); });
        t["rect-f"] = makeCase<QtRectFPropertyManager>(QRectF(1, 2, 3, 4), "[(0.00, 0.00), 0.00 x 0.00]",
            "[(1.00, 2.00), 3.00 x 4.00]")
                          .subs({"X", "Y", "Width", "Height"}, &QtRectFPropertyManager::subDoublePropertyManager)
                          .attributes<QtRectFPropertyManager>([](QtRectFPropertyManager *m, P *p) {
                              m->setConstraint(p, QRectF(0, 0, 50, 50));
                              m->setDecimals(p, 4);
                          });
        // A fresh font is the application's, which depends on the machine.
        t["font"] = makeCase<QtFontPropertyManager>(QFont(QStringLiteral("DejaVu Sans"), 21), QString(), "[DejaVu Sans, 21]")
                        .subs({"Family", "Point Size", "Bold", "Italic", "Underline", "Strikeout", "Kerning"},
                              &QtFontPropertyManager::subIntPropertyManager, &QtFontPropertyManager::subEnumPropertyManager,
                              &QtFontPropertyManager::subBoolPropertyManager);
        t["colour"] = makeCase<QtColorPropertyManager>(QColor(10, 20, 30), "[0, 0, 0] (255)", "[10, 20, 30] (255)")
                          .subs({"Red", "Green", "Blue", "Alpha"}, &QtColorPropertyManager::subIntPropertyManager);
        t["cursor"] = makeCase<QtCursorPropertyManager>(QCursor(Qt::WaitCursor), "Arrow", "Wait");
        // The fresh text is the default locale that initTestCase sets.
        t["locale"] = makeCase<QtLocalePropertyManager>(QLocale(QLocale::French, QLocale::France), "German, Germany",
                                                        "French, France")
                          .subs({"Language", "Country"}, &QtLocalePropertyManager::subEnumPropertyManager);
        t["size policy"] = makeCase<QtSizePolicyPropertyManager>(
            QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred), "[Fixed, Fixed, 0, 0]",
            "[Expanding, Preferred, 0, 0]")
                               .subs({"Horizontal Policy", "Vertical Policy", "Horizontal Stretch", "Vertical Stretch"},
                                     &QtSizePolicyPropertyManager::subIntPropertyManager,
                                     &QtSizePolicyPropertyManager::subEnumPropertyManager);
        return t;
    }();
    return table;
}

// Every property below `property`, itself excluded.
QList<QtProperty *> subTree(const QtProperty *property)
{
    // Depth-first pre-order: each sub-property, then its own subtree.
    QList<QtProperty *> all;
    const QList<QtProperty *> subs = property->subProperties();
    for (QtProperty *sub : subs)
        all << sub << subTree(sub);
    return all;
}

// The row of the running test.
const ManagerCase &currentCase()
{
    // QFETCH works here because it reads the data row of whichever test is running; kind always
    // comes from cases().keys(), so find never misses.
    QFETCH(QString, kind);
    return *cases().find(kind);
}

// A manager of the row, counting how often each of its sub-properties is
// destroyed.
struct CountedManager
{
    // counter is declared before manager, so it is built first and destroyed last; it is still
    // alive when the manager and its sub-properties die.
    explicit CountedManager(const ManagerCase &c) : manager(c.create())
    {
        const auto subs = c.subManagers(manager.get());
        for (Manager *sub : subs)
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
    void initTestCase()
    {
        // Pins the German locale, which the "03.02.01" date and the locale's fresh "German,
        // Germany" text depend on.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Loads DejaVu Sans from a fixed path so the font row can set that family.
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    }

    void sweep_data()
    {
        QTest::addColumn<QString>("kind");
        const QStringList kinds = cases().keys();
        for (const QString &kind : kinds)
            QTest::newRow(qPrintable(kind)) << kind;
    }

    void unknownPropertyIsLeftAlone()
    {
        const ManagerCase &c = currentCase();
        std::unique_ptr<Manager> manager(c.create());
        std::unique_ptr<Manager> otherManager(c.create());
        QtProperty *foreign = addPrepared(c, otherManager.get());
        const QString foreignText = foreign->valueText();

        SignalRecorder recorder(manager.get());
        SignalRecorder otherRecorder(otherManager.get());
        // Each step is applied to a property of another manager and to nullptr; neither manager
        // may emit, and the foreign text must not change.
        for (QtProperty *property : {foreign, static_cast<QtProperty *>(nullptr)}) {
            c.prepare(manager.get(), property);
            c.change(manager.get(), property);
            c.setAttributes(manager.get(), property);
        }
        QCOMPARE(recorder.count(), 0);
        QCOMPARE(otherRecorder.count(), 0);
        QCOMPARE(foreign->valueText(), foreignText);
    }

    void unknownPropertyIsLeftAlone_data() { sweep_data(); }

    // propertyChanged, then valueChanged, both for the property, with the new
    // value already stored when the first is emitted; the same value again is
    // silent.
    void changeIsStoredThenAnnounced()
    {
        const ManagerCase &c = currentCase();
        std::unique_ptr<Manager> manager(c.create());
        QtProperty *property = addPrepared(c, manager.get());
        // Fresh dates, times and fonts have no pinned text, so only the change is checked for
        // them.
        if (!c.freshText.isNull())
            QCOMPARE(property->valueText(), c.freshText);
        const QString textBefore = property->valueText();

        SignalRecorder recorder(manager.get());
        c.repeat(manager.get(), property);
        QCOMPARE(recorder.count(), 0);
        QString textWhenAnnounced;
        // context owns the connection, so it is cut when the test returns.
        QObject context;
        connect(manager.get(), &Manager::propertyChanged, &context,
                [&](QtProperty *changed) { textWhenAnnounced = changed->valueText(); });
        c.change(manager.get(), property);
        QCOMPARE(recorder.names(), QStringList({"propertyChanged", "valueChanged"}));
        QCOMPARE(recorder.pointerAt(0, 0), property);
        QCOMPARE(recorder.pointerAt(1, 0), property);
        // The text read from inside propertyChanged already equals the final one, showing the
        // value was stored before the signal went out.
        QCOMPARE(textWhenAnnounced, property->valueText());
        QVERIFY(property->valueText() != textBefore);
        if (!c.changedText.isNull())
            QCOMPARE(property->valueText(), c.changedText);
        // The attribute setters are not recorded; after them, setting the changed value again and
        // repeating it are both expected to be silent.
        c.setAttributes(manager.get(), property);
        recorder.clear();
        c.change(manager.get(), property);
        c.repeat(manager.get(), property);
        QCOMPARE(recorder.count(), 0);
    }

    void changeIsStoredThenAnnounced_data() { sweep_data(); }

    // Sub-properties live in the exposed sub-managers (the variant layer tells
    // them apart by their manager's class). Deleting a property, then the
    // manager with the rest, deletes every sub-property once.
    void deletingDeletesSubPropertiesOnce()
    {
        const ManagerCase &c = currentCase();
        CountedManager counted(c);
        DestructionCounter &counter = counted.counter;
        std::unique_ptr<Manager> &manager = counted.manager;
        QList<QtProperty *> kept;
        // Three untouched properties check that deleting one property leaves its siblings working.
        for (int i = 0; i < 3; ++i)
            kept << addPrepared(c, manager.get());
        QtProperty *property = addPrepared(c, manager.get());
        // The change gives the sub-properties non-default values before their deletion is counted.
        c.change(manager.get(), property);
        QList<QtProperty *> subs = subTree(property);
        const QList<Manager *> subManagers = c.subManagers(manager.get());
        for (Manager *sub : subManagers)
            QCOMPARE(sub->parent(), manager.get());
        QCOMPARE(CompoundTest::subPropertyNames(property), c.subNames);
        for (const QtProperty *sub : qAsConst(subs))
            QVERIFY(subManagers.contains(sub->propertyManager()));

        SignalRecorder recorder(manager.get());
        delete property;
        QStringList names = recorder.names();
        // One propertyRemoved per sub-property in the subtree, and besides those only a single
        // propertyDestroyed.
        QCOMPARE(names.count(QStringLiteral("propertyRemoved")), subs.size());
        names.removeAll(QStringLiteral("propertyRemoved"));
        QCOMPARE(names, QStringList({"propertyDestroyed"}));
        for (const QtProperty *sub : qAsConst(subs))
            QCOMPARE(counter.count(sub), 1);
        QCOMPARE(counter.total(), subs.size());
        QVERIFY(!manager->properties().contains(property));

        // The other properties are untouched and still work.
        for (QtProperty *other : qAsConst(kept)) {
            QCOMPARE(other->subProperties().size(), c.subNames.size());
            c.change(manager.get(), other);
            if (!c.changedText.isNull())
                QCOMPARE(other->valueText(), c.changedText);
            subs << subTree(other);
        }
        // Destroying the manager takes the kept properties' sub-properties with it; the counts
        // show none of them, nor the earlier ones, was destroyed twice.
        manager.reset();
        for (const QtProperty *sub : qAsConst(subs))
            QCOMPARE(counter.count(sub), 1);
        QCOMPARE(counter.total(), subs.size());
    }

    void deletingDeletesSubPropertiesOnce_data() { sweep_data(); }

    void subPropertyDeletedFromOutsideIsForgotten()
    {
        const ManagerCase &c = currentCase();
        CountedManager counted(c);
        DestructionCounter &counter = counted.counter;
        std::unique_ptr<Manager> &manager = counted.manager;
        QtProperty *property = addPrepared(c, manager.get());
        const QList<QtProperty *> subs = property->subProperties();

        // The first sub-property is deleted directly, not through its manager; the parent must
        // drop it and still accept changes.
        delete subs.first();
        QCOMPARE(property->subProperties().size(), subs.size() - 1);
        SignalRecorder recorder(manager.get());
        c.change(manager.get(), property);
        c.setAttributes(manager.get(), property);
        // Only the first two names are pinned, since setAttributes may emit more.
        QCOMPARE(recorder.names().mid(0, 2), QStringList({"propertyChanged", "valueChanged"}));
        delete property;
        // Each sub-property, including the one deleted directly, must be destroyed exactly once.
        for (const QtProperty *sub : subs)
            QCOMPARE(counter.count(sub), 1);
    }

    void subPropertyDeletedFromOutsideIsForgotten_data()
    {
        QTest::addColumn<QString>("kind");
        for (auto it = cases().cbegin(); it != cases().cend(); ++it) {
            // A throwaway manager is made only to ask for its sub-managers; rows are added only
            // for kinds that have some, since the test deletes a sub-property.
            std::unique_ptr<Manager> manager(it->create());
            if (!it->subManagers(manager.get()).isEmpty())
                QTest::newRow(qPrintable(it.key())) << it.key();
        }
    }
};

QTEST_MAIN(tst_ManagerContract)
#include "tst_managercontract.moc"
