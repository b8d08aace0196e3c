/*
 * Keeps two maps in one lazily built global. The first records, per browser, the factory that
 * serves each manager. The second records, per manager, the browsers that use each factory.
 * registerFactory and unregisterFactory update both maps together, and the second map decides when
 * a factory's connection to a manager is needed or can be broken. The forget functions strip a
 * dying object from both maps without calling it, and each function checks the global first so
 * that calls during static teardown do nothing.
 */
#include "qtfactoryregistry_p.h"

#include "qtabstracteditorfactorybase.h"

#include <QList>
#include <QMap>

namespace {

struct Registry
{
    // browser -> (manager -> factory)
    QMap<QtAbstractPropertyBrowser *, QMap<QtAbstractPropertyManager *, QtAbstractEditorFactoryBase *>> browsers;
    // manager -> (factory -> browsers using the pair)
    QMap<QtAbstractPropertyManager *, QMap<QtAbstractEditorFactoryBase *, QList<QtAbstractPropertyBrowser *>>> managers;
};

// Q_GLOBAL_STATIC builds the registry on first use and destroys it at program exit.
Q_GLOBAL_STATIC(Registry, registry)

} // namespace

QtAbstractEditorFactoryBase *QtFactoryRegistry::factory(const QtAbstractPropertyBrowser *browser,
                                                        const QtAbstractPropertyManager *manager)
{
    // Checking exists() means a mere lookup never builds the registry.
    if (!registry.exists())
        return nullptr;
    const auto byBrowser = registry->browsers.constFind(const_cast<QtAbstractPropertyBrowser *>(browser));
    if (byBrowser == registry->browsers.cend())
        return nullptr;
    return byBrowser->value(const_cast<QtAbstractPropertyManager *>(manager), nullptr);
}

bool QtFactoryRegistry::registerFactory(QtAbstractPropertyBrowser *browser, QtAbstractPropertyManager *manager,
                                        QtAbstractEditorFactoryBase *factory)
{
    if (!browser || !manager || !factory || registry.isDestroyed())
        return false;

    // Trace: browser B1 registers (M, F) and gets true. B2 then registers (M, F) and gets false,
    // because F is already connected to M. B1 registering the same pair again returns false and
    // changes nothing.
    bool connectionNeeded = true;
    const auto byManager = registry->managers.constFind(manager);
    if (byManager != registry->managers.cend() && byManager->contains(factory)) {
        if (byManager->value(factory).contains(browser))
            return false;
        connectionNeeded = false;
    }

    // A browser holds one factory per manager, so an earlier different factory is unregistered
    // first, which may break its connection.
    if (QtFactoryRegistry::factory(browser, manager))
        unregisterFactory(browser, manager);

    registry->managers[manager][factory].append(browser);
    registry->browsers[browser][manager] = factory;
    return connectionNeeded;
}

void QtFactoryRegistry::unregisterFactory(QtAbstractPropertyBrowser *browser, QtAbstractPropertyManager *manager)
{
    if (!registry.exists())
        return;
    auto byBrowser = registry->browsers.find(browser);
    if (byBrowser == registry->browsers.end() || !byBrowser->contains(manager))
        return;

    // take() also removes the manager from this browser's map, and a browser left with no managers
    // is dropped.
    QtAbstractEditorFactoryBase *factory = byBrowser->take(manager);
    if (byBrowser->isEmpty())
        registry->browsers.erase(byBrowser);

    auto byManager = registry->managers.find(manager);
    // The second map may lack the pair after forgetFactory or forgetManager; the first map has
    // still been cleaned by this point.
    if (byManager == registry->managers.end())
        return;
    auto users = byManager->find(factory);
    if (users == byManager->end())
        return;
    users->removeAll(browser);
    // Other browsers still use the pair, so its connection stays.
    if (!users->isEmpty())
        return;
    byManager->erase(users);
    if (byManager->isEmpty())
        registry->managers.erase(byManager);
    if (factory)
        factory->breakConnection(manager);
}

void QtFactoryRegistry::forgetBrowser(QtAbstractPropertyBrowser *browser)
{
    if (!registry.exists())
        return;
    // The keys are copied because unregisterFactory erases from the map being walked.
    const QList<QtAbstractPropertyManager *> managers = registry->browsers.value(browser).keys();
    for (QtAbstractPropertyManager *manager : managers)
        unregisterFactory(browser, manager);
}

void QtFactoryRegistry::forgetFactory(QtAbstractEditorFactoryBase *factory)
{
    if (!registry.exists())
        return;
    // erase() returns the next iterator, which allows removal while walking; browser entries that
    // end up empty are dropped.
    for (auto byBrowser = registry->browsers.begin(); byBrowser != registry->browsers.end();) {
        for (auto entry = byBrowser->begin(); entry != byBrowser->end();) {
            if (entry.value() == factory)
                entry = byBrowser->erase(entry);
            else
                ++entry;
        }
        if (byBrowser->isEmpty())
            byBrowser = registry->browsers.erase(byBrowser);
        else
            ++byBrowser;
    }
    for (auto byManager = registry->managers.begin(); byManager != registry->managers.end();) {
        // The factory is not told to break its connections.
        byManager->remove(factory);
        if (byManager->isEmpty())
            byManager = registry->managers.erase(byManager);
        else
            ++byManager;
    }
}

void QtFactoryRegistry::forgetManager(QtAbstractPropertyManager *manager)
{
    if (!registry.exists())
        return;
    registry->managers.remove(manager);
    for (auto byBrowser = registry->browsers.begin(); byBrowser != registry->browsers.end();) {
        byBrowser->remove(manager);
        if (byBrowser->isEmpty())
            byBrowser = registry->browsers.erase(byBrowser);
        else
            ++byBrowser;
    }
}
