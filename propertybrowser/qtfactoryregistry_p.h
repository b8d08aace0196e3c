#ifndef CORVANE_QTFACTORYREGISTRY_P_H
#define CORVANE_QTFACTORYREGISTRY_P_H

class QtAbstractEditorFactoryBase;
class QtAbstractPropertyBrowser;
class QtAbstractPropertyManager;

// The process-wide record of which editor factory edits which manager's
// properties in which browser, and which browsers use each (manager, factory)
// pair. A pair stays connected while at least one browser uses it.
class QtFactoryRegistry
{
public:
    static QtAbstractEditorFactoryBase *factory(const QtAbstractPropertyBrowser *browser,
                                                const QtAbstractPropertyManager *manager);

    // True when the caller must connect the factory to the manager. Null
    // arguments and a pair this browser already uses change nothing.
    static bool registerFactory(QtAbstractPropertyBrowser *browser, QtAbstractPropertyManager *manager,
                                QtAbstractEditorFactoryBase *factory);
    // Breaks the factory's connection once no browser uses the pair.
    static void unregisterFactory(QtAbstractPropertyBrowser *browser, QtAbstractPropertyManager *manager);

    // Teardown: a browser unregisters all its pairs; a dying factory or manager
    // is forgotten without being called.
    static void forgetBrowser(QtAbstractPropertyBrowser *browser);
    static void forgetFactory(QtAbstractEditorFactoryBase *factory);
    static void forgetManager(QtAbstractPropertyManager *manager);
};

#endif
