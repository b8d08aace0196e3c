/*
 * Tests QtProperty and QtAbstractPropertyManager through LoggingManager, which appends to calls
 * each time its initialize or uninitialize hook runs. Test lambdas append to the same list, so the
 * order of hooks and signals can be compared. The tests cover naming during addProperty, refused
 * creation, equal-text setters and where insertSubProperty places a child. They also cover refused
 * insertions such as duplicates, self, null and cycles, deletion of a sub-property that has
 * several parents, and a child that belongs to another manager.
 */
#include "signalrecorder.h"

#include "qtabstractpropertymanager.h"
#include "qtproperty.h"

#include <QtTest>

namespace {

// A manager that logs its life-cycle calls into the same order as its signals.
class LoggingManager : public QtAbstractPropertyManager
{
public:
    // Hook log, in call order.
    QStringList calls;
    // When set, createProperty gives null, so addProperty must fail without side effects.
    bool refuseCreation = false;

    // Checks the manager's own registry rather than the property itself.
    bool isRegistered(QtProperty *property) const { return properties().contains(property); }

protected:
    void initializeProperty(QtProperty *property) override
    {
        calls << QStringLiteral("initialize:%1").arg(property->propertyName());
    }
    void uninitializeProperty(QtProperty *property) override
    {
        calls << QStringLiteral("uninitialize:%1").arg(property->propertyName());
    }
    QtProperty *createProperty() override
    {
        return refuseCreation ? nullptr : QtAbstractPropertyManager::createProperty();
    }
};

} // namespace

class tst_QtProperty : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addPropertyAnnouncesNameBeforeRegistration()
    {
        LoggingManager manager;
        bool registeredWhenAnnounced = true;
        // The lambda notes whether the property is already registered when its name is announced,
        // and logs the signal into calls.
        connect(&manager, &QtAbstractPropertyManager::propertyChanged, this, [&](QtProperty *property) {
            registeredWhenAnnounced = manager.isRegistered(property);
            manager.calls << QStringLiteral("changed");
        });
        QtProperty *property = manager.addProperty(QStringLiteral("Name"));
        QVERIFY(property);
        // The name is announced with propertyChanged before initializeProperty runs, and before
        // the property is registered.
        QCOMPARE(manager.calls, QStringList({"changed", "initialize:Name"}));
        QVERIFY(!registeredWhenAnnounced);
        QVERIFY(manager.isRegistered(property));

        // Without a name there is nothing to announce; a refused creation adds
        // nothing at all.
        SignalRecorder recorder(&manager);
        // Without a name nothing is emitted, but the property is still added, which is why two
        // properties are counted below.
        QVERIFY(manager.addProperty());
        manager.refuseCreation = true;
        manager.calls.clear();
        // A refused creation returns null, emits nothing and calls no hook.
        QVERIFY(!manager.addProperty(QStringLiteral("x")));
        QCOMPARE(recorder.count(), 0);
        QCOMPARE(manager.properties().size(), 2);
        QVERIFY(manager.calls.isEmpty());
    }

    void textSetter()
    {
        LoggingManager manager;
        QtProperty *property = manager.addProperty();
        SignalRecorder recorder(&manager);
        // A fresh status tip is a null string.
        property->setStatusTip(QString(""));
        QCOMPARE(recorder.count(), 0); // null and empty are equal

        property->setStatusTip(QStringLiteral("text"));
        // The second identical set is silent, so exactly one propertyChanged, carrying the
        // property, is recorded.
        property->setStatusTip(QStringLiteral("text"));
        QCOMPARE(recorder.names(), QStringList({"propertyChanged"}));
        QCOMPARE(recorder.pointerAt(0, 0), property);
    }

    // Inserting c into a parent that holds a and b, after the given sibling.
    void insertion_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("announcedAfter");
        // After "a", c goes between a and b. An empty name maps to null and puts c at the front.
        // The stranger s is not a child, so c also goes to the front and is announced as following
        // nothing.
        QTest::newRow("after a child") << "a" << "acb" << "a";
        QTest::newRow("at the front") << "" << "cab" << "";
        QTest::newRow("after a stranger goes first") << "s" << "cab" << "";
    }

    void insertion()
    {
        QFETCH(QString, after);
        QFETCH(QString, announcedAfter);
        LoggingManager manager;
        QtProperty *parent = manager.addProperty();
        // The "" key holds nullptr, so both after and announcedAfter can name "no sibling".
        QMap<QString, QtProperty *> byName{{"", nullptr}};
        for (const char *name : {"a", "b", "c", "s"})
            byName.insert(name, manager.addProperty(name));
        parent->addSubProperty(byName.value("a"));
        parent->addSubProperty(byName.value("b"));

        SignalRecorder recorder(&manager);
        parent->insertSubProperty(byName.value("c"), byName.value(after));
        QString names;
        const auto subs = parent->subProperties();
        for (QtProperty *sub : subs)
            names += sub->propertyName();
        QTEST(names, "order");
        QCOMPARE(recorder.names(), QStringList({"propertyInserted"}));
        QCOMPARE(recorder.pointerAt(0, 0), byName.value("c"));
        QCOMPARE(recorder.pointerAt(0, 1), parent);
        // The third argument of propertyInserted is the sibling that c now follows.
        QCOMPARE(recorder.pointerAt(0, 2), byName.value(announcedAfter));
    }

    // A chain p0 > p1 > ... > p<depth> with p1 inserted below p0 once already.
    void refusedInsertion_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("parent");
        QTest::addColumn<int>("child");
        // "again at the end" adds p1 under p0 a second time. "direct cycle" puts p0 under its own
        // child p1, and the last row puts p0 under the deepest link p5.
        QTest::newRow("again at the end") << 1 << 0 << 1;
        QTest::newRow("itself") << 1 << 0 << 0;
        QTest::newRow("null") << 1 << 0 << -1;
        QTest::newRow("direct cycle") << 1 << 1 << 0;
        QTest::newRow("cycle over five levels") << 5 << 5 << 0;
    }

    void refusedInsertion()
    {
        QFETCH(int, depth);
        QFETCH(int, parent);
        QFETCH(int, child);
        LoggingManager manager;
        // Each link p(i) gets p(i+1) as its single sub-property.
        QList<QtProperty *> chain{manager.addProperty()};
        for (int i = 0; i < depth; ++i) {
            chain.append(manager.addProperty());
            chain.at(i)->addSubProperty(chain.last());
        }
        const QList<QtProperty *> before = chain.at(parent)->subProperties();

        SignalRecorder recorder(&manager);
        // addSubProperty and insertSubProperty are both tried, and both must leave the children
        // and the signals unchanged.
        chain.at(parent)->addSubProperty(child < 0 ? nullptr : chain.at(child));
        chain.at(parent)->insertSubProperty(child < 0 ? nullptr : chain.at(child), nullptr);
        QCOMPARE(chain.at(parent)->subProperties(), before);
        QCOMPARE(recorder.count(), 0);
    }

    // Deleting one parent of a shared sub-property keeps it; deleting it then
    // announces its removal from each remaining parent once.
    void subPropertyUnderSeveralParents()
    {
        LoggingManager manager;
        QtProperty *left = manager.addProperty(QStringLiteral("left"));
        QtProperty *right = manager.addProperty(QStringLiteral("right"));
        QtProperty *gone = manager.addProperty(QStringLiteral("gone"));
        QtProperty *shared = manager.addProperty(QStringLiteral("shared"));
        for (QtProperty *parent : {left, right, gone})
            parent->addSubProperty(shared);
        // Deleting one parent only detaches shared; the manager still holds it and the other
        // parents keep it.
        delete gone;
        QVERIFY(manager.properties().contains(shared));
        QCOMPARE(right->subProperties(), QList<QtProperty *>({shared}));

        SignalRecorder recorder(&manager);
        manager.calls.clear();
        delete shared;
        // There is one propertyRemoved for each remaining parent, then propertyDestroyed, and
        // uninitializeProperty runs once. The set compare leaves the order of the two parents
        // open.
        QCOMPARE(recorder.names(), QStringList({"propertyRemoved", "propertyRemoved", "propertyDestroyed"}));
        const QSet<void *> parents{recorder.pointerAt(0, 1), recorder.pointerAt(1, 1)};
        QCOMPARE(parents, QSet<void *>({left, right}));
        QCOMPARE(recorder.pointerAt(2, 0), shared);
        QCOMPARE(manager.calls, QStringList({"uninitialize:shared"}));
        QVERIFY(left->subProperties().isEmpty());
        QVERIFY(!manager.properties().contains(shared));
    }

    void subPropertyOfAnotherManager()
    {
        LoggingManager parentManager;
        QtProperty *parent = parentManager.addProperty();
        SignalRecorder parentRecorder(&parentManager);
        QtProperty *child = nullptr;
        {
            // Scoped so that the child's manager and the child are destroyed before the checks
            // below.
            LoggingManager childManager;
            child = childManager.addProperty();
            SignalRecorder childRecorder(&childManager);
            parent->addSubProperty(child);
            // Only the parent's manager announces the insertion; the child's manager stays silent.
            QCOMPARE(parentRecorder.names(), QStringList({"propertyInserted"}));
            QCOMPARE(childRecorder.count(), 0);
        }
        // The child's manager deleted it: its parent's manager announced the removal.
        QCOMPARE(parentRecorder.names(), QStringList({"propertyInserted", "propertyRemoved"}));
        QVERIFY(parent->subProperties().isEmpty());
    }
};

QTEST_MAIN(tst_QtProperty)
#include "tst_qtproperty.moc"
