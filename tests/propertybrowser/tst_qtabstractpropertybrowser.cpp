#include "signalrecorder.h"

#include "qtabstracteditorfactorybase.h"
#include "qtabstractpropertybrowser.h"
#include "qtbrowseritem.h"
#include "qtgrouppropertymanager.h"
#include "qtproperty.h"

#include <QtTest>

#include <new>

namespace {

// Logs the view notifications as "inserted:<name>/<after name>",
// "removed:<name>" and "changed:<name>".
class LoggingBrowser : public QtAbstractPropertyBrowser
{
public:
    using QtAbstractPropertyBrowser::QtAbstractPropertyBrowser;
    QStringList log;

    QWidget *editorFor(QtProperty *property, QWidget *parent) { return createEditor(property, parent); }

protected:
    void itemInserted(QtBrowserItem *item, QtBrowserItem *after) override
    {
        log << QStringLiteral("inserted:%1/%2")
                   .arg(item->property()->propertyName(), after ? after->property()->propertyName() : "-");
    }
    void itemRemoved(QtBrowserItem *item) override { log << "removed:" + item->property()->propertyName(); }
    void itemChanged(QtBrowserItem *item) override { log << "changed:" + item->property()->propertyName(); }
};

class FakeFactory : public QtAbstractEditorFactoryBase
{
public:
    explicit FakeFactory(QtAbstractPropertyManager *served, QObject *parent = nullptr)
        : QtAbstractEditorFactoryBase(parent), served(served)
    {
    }
    QWidget *createEditor(QtProperty *property, QWidget *parent) override
    {
        return property->propertyManager() == served ? new QWidget(parent) : nullptr;
    }
    void breakConnection(QtAbstractPropertyManager *manager) override { broken.append(manager); }
    void managerDestroyed(QObject *) override {}

    QtAbstractPropertyManager *served;
    QList<QtAbstractPropertyManager *> broken;
};

QStringList names(const QList<QtBrowserItem *> &items)
{
    QStringList result;
    for (QtBrowserItem *item : items)
        result << item->property()->propertyName();
    return result;
}

} // namespace

class tst_QtAbstractPropertyBrowser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A shown property gets an item tree; a second add, a null one, or an
    // insertion after a property that is not shown (which goes first) adds
    // no tree.
    void addPropertyBuildsItemTree()
    {
        QtGroupPropertyManager manager;
        QtProperty *top = manager.addProperty("top");
        QtProperty *a = manager.addProperty("a");
        QtProperty *b = manager.addProperty("b");
        top->addSubProperty(a);
        top->addSubProperty(b);

        LoggingBrowser browser;
        QtBrowserItem *item = browser.addProperty(top);
        QVERIFY(item);
        QCOMPARE(names(item->children()), QStringList({"a", "b"}));
        QCOMPARE(item->children().constFirst()->parent(), item);
        QCOMPARE(browser.log, QStringList({"inserted:top/-", "inserted:a/-", "inserted:b/a"}));
        QCOMPARE(browser.topLevelItem(top), item);
        browser.log.clear();
        QVERIFY(!browser.addProperty(top));
        QVERIFY(!browser.addProperty(nullptr));
        QVERIFY(browser.log.isEmpty());

        QtProperty *inserted = manager.addProperty("inserted");
        QVERIFY(browser.insertProperty(inserted, manager.addProperty("stranger")));
        QCOMPARE(browser.properties(), QList<QtProperty *>({inserted, top}));
        QCOMPARE(names(browser.topLevelItems()), QStringList({"inserted", "top"}));
    }

    // A property below two shown parents has an item under each: changes and
    // insertions reach both.
    void propertyShownTwice()
    {
        QtGroupPropertyManager manager;
        QtProperty *left = manager.addProperty("left");
        QtProperty *right = manager.addProperty("right");
        QtProperty *group = manager.addProperty("group");
        QtProperty *x = manager.addProperty("x");
        QtProperty *z = manager.addProperty("z");
        group->addSubProperty(x);
        group->addSubProperty(z);
        left->addSubProperty(group);
        right->addSubProperty(group);

        LoggingBrowser browser;
        browser.addProperty(left);
        browser.addProperty(right);
        browser.log.clear();
        group->setPropertyName("renamed");
        group->insertSubProperty(manager.addProperty("y"), x);
        QCOMPARE(browser.log, QStringList({"changed:renamed", "changed:renamed", "inserted:y/x", "inserted:y/x"}));
        const QList<QtBrowserItem *> groupItems = browser.items(group);
        QCOMPARE(groupItems.size(), 2);
        for (QtBrowserItem *groupItem : groupItems)
            QCOMPARE(names(groupItem->children()), QStringList({"x", "y", "z"}));
    }

    // A deleted property takes only its own items, children first, the last
    // child first.
    void removalGoesChildrenFirst()
    {
        QtGroupPropertyManager manager;
        QtProperty *top = manager.addProperty("top");
        QtProperty *middle = manager.addProperty("middle");
        QtProperty *leaf = manager.addProperty("leaf");
        QtProperty *doomed = manager.addProperty("doomed");
        middle->addSubProperty(leaf);
        top->addSubProperty(middle);
        top->addSubProperty(doomed);
        top->addSubProperty(manager.addProperty("sibling"));

        LoggingBrowser browser;
        QtBrowserItem *topItem = browser.addProperty(top);
        browser.log.clear();
        delete doomed;
        QCOMPARE(names(topItem->children()), QStringList({"middle", "sibling"}));
        delete top;
        QCOMPARE(browser.log, QStringList({"removed:doomed", "removed:sibling", "removed:leaf", "removed:middle",
                                           "removed:top"}));
        QVERIFY(browser.topLevelItems().isEmpty());
        QVERIFY(browser.properties().isEmpty());
        QVERIFY(browser.items(leaf).isEmpty());
    }

    // One connection to the manager however many of its properties are shown,
    // none once the last is gone.
    void managerConnectedOnceWhileShown()
    {
        QtGroupPropertyManager manager;
        QtProperty *first = manager.addProperty("first");
        QtProperty *second = manager.addProperty("second");
        LoggingBrowser browser;
        browser.addProperty(first);
        browser.addProperty(second);
        browser.removeProperty(first);
        browser.log.clear();
        second->setPropertyName("once");
        QCOMPARE(browser.log, QStringList({"changed:once"}));

        browser.removeProperty(second);
        browser.log.clear();
        second->setPropertyName("quiet");
        QVERIFY(browser.log.isEmpty());
    }

    void currentItem()
    {
        QtGroupPropertyManager manager;
        LoggingBrowser browser;
        QtBrowserItem *item = browser.addProperty(manager.addProperty("p"));
        SignalRecorder recorder(&browser);

        browser.setCurrentItem(item);
        browser.setCurrentItem(item);
        browser.setCurrentItem(nullptr);
        QCOMPARE(recorder.names(), QStringList({"currentItemChanged", "currentItemChanged"}));
        QCOMPARE(recorder.pointerAt(0, 0), item);
        QCOMPARE(recorder.pointerAt(1, 0), nullptr);

        // A removed item is never handed out afterwards.
        browser.setCurrentItem(item);
        browser.clear();
        QCOMPARE(browser.currentItem(), nullptr);
    }

    // Editors come from the factory registered for the property's manager,
    // and from none once that factory is gone; a factory serves browsers in
    // pairs with a manager, connected while a pair has a user.
    void registryPairs()
    {
        QtGroupPropertyManager manager;
        QtProperty *property = manager.addProperty("p");
        FakeFactory oldFactory(&manager);
        FakeFactory newFactory(&manager);
        LoggingBrowser first;
        LoggingBrowser second;
        QVERIFY(!first.editorFor(property, &first));
        {
            FakeFactory gone(&manager);
            QVERIFY(first.registerFactory(&manager, &gone));
        }
        QVERIFY(!first.editorFor(property, &first));

        // Null arguments record nothing: the real pair still needs its connection.
        QVERIFY(!first.registerFactory(nullptr, &oldFactory));
        QVERIFY(!first.registerFactory(&manager, nullptr));
        QVERIFY(first.registerFactory(&manager, &oldFactory));
        QWidget *editor = first.editorFor(property, &first);
        QVERIFY(editor);
        QCOMPARE(editor->parentWidget(), &first);
        QtGroupPropertyManager unserved;
        QVERIFY(!first.editorFor(unserved.addProperty("q"), &first));
        QVERIFY(!first.registerFactory(&manager, &oldFactory));
        QVERIFY(!second.registerFactory(&manager, &oldFactory));

        // The first browser moves to a new factory; the old pair still has a user.
        QVERIFY(first.registerFactory(&manager, &newFactory));
        QVERIFY(oldFactory.broken.isEmpty());

        // Its last user moves too: the old pair's connection is broken.
        QVERIFY(!second.registerFactory(&manager, &newFactory));
        QCOMPARE(oldFactory.broken, QList<QtAbstractPropertyManager *>({&manager}));

        first.unregisterFactory(&manager);
        QVERIFY(newFactory.broken.isEmpty());
        second.unregisterFactory(&manager);
        QCOMPARE(newFactory.broken, QList<QtAbstractPropertyManager *>({&manager}));
        second.unregisterFactory(&manager); // nothing left to drop
        QCOMPARE(newFactory.broken.size(), 1);
    }

    // A manager built where a dead one lived is a stranger to the browser:
    // no editor from the old pair, and its own pair needs a connection.
    void managerAddressReused()
    {
        alignas(QtGroupPropertyManager) unsigned char storage[sizeof(QtGroupPropertyManager)];
        LoggingBrowser browser;
        auto *dead = new (storage) QtGroupPropertyManager;
        FakeFactory factory(dead);
        QVERIFY(browser.registerFactory(dead, &factory));
        dead->~QtGroupPropertyManager();

        auto *reborn = new (storage) QtGroupPropertyManager;
        QCOMPARE(static_cast<void *>(reborn), static_cast<void *>(dead));
        QVERIFY(!browser.editorFor(reborn->addProperty("p"), &browser));
        QVERIFY(browser.registerFactory(reborn, &factory));
        reborn->~QtGroupPropertyManager();
    }
};

QTEST_MAIN(tst_QtAbstractPropertyBrowser)
#include "tst_qtabstractpropertybrowser.moc"
