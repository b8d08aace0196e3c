#ifndef CORVANE_QTABSTRACTPROPERTYBROWSER_H
#define CORVANE_QTABSTRACTPROPERTYBROWSER_H

#include <QList>
#include <QWidget>
#include <QScopedPointer>

class QtAbstractEditorFactoryBase;
class QtAbstractPropertyBrowserPrivate;
class QtAbstractPropertyManager;
class QtBrowserItem;
class QtProperty;

// Base of every browser: keeps one item per shown occurrence of a property in
// step with the managers' signals and tells the concrete view what happened
// through itemInserted(), itemRemoved() and itemChanged().
//
// Which factory edits which manager's properties here is kept in the
// process-wide registry (registerFactory()). A browser that is destroyed
// before its managers disconnects from them and drops its registrations.
class QtAbstractPropertyBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit QtAbstractPropertyBrowser(QWidget *parent = nullptr);
    ~QtAbstractPropertyBrowser() override;

    QList<QtProperty *> properties() const;
    QList<QtBrowserItem *> items(QtProperty *property) const;
    QtBrowserItem *topLevelItem(QtProperty *property) const;
    QList<QtBrowserItem *> topLevelItems() const;
    void clear();

    // True when the caller must connect the factory to the manager
    // (addPropertyManager). Null arguments and a repeated pair give false.
    bool registerFactory(QtAbstractPropertyManager *manager, QtAbstractEditorFactoryBase *factory);
    void unregisterFactory(QtAbstractPropertyManager *manager);

    QtBrowserItem *currentItem() const;
    void setCurrentItem(QtBrowserItem *item);

Q_SIGNALS:
    void currentItemChanged(QtBrowserItem *item);

public Q_SLOTS:
    QtBrowserItem *addProperty(QtProperty *property);
    QtBrowserItem *insertProperty(QtProperty *property, QtProperty *afterProperty);
    void removeProperty(QtProperty *property);

protected:
    // The view shows `item` after `afterItem` (null: first among its siblings).
    virtual void itemInserted(QtBrowserItem *item, QtBrowserItem *afterItem) = 0;
    // Called before the item is deleted.
    virtual void itemRemoved(QtBrowserItem *item) = 0;
    virtual void itemChanged(QtBrowserItem *item) = 0;
    // The registered factory's editor for the property, with wheel focus.
    virtual QWidget *createEditor(QtProperty *property, QWidget *parent);

private Q_SLOTS:
    void slotPropertyInserted(QtProperty *property, QtProperty *parent, QtProperty *after);
    void slotPropertyRemoved(QtProperty *property, QtProperty *parent);
    void slotPropertyDestroyed(QtProperty *property);
    void slotPropertyDataChanged(QtProperty *property);

private:
    friend class QtAbstractPropertyBrowserPrivate;
    Q_DECLARE_PRIVATE(QtAbstractPropertyBrowser)
    Q_DISABLE_COPY(QtAbstractPropertyBrowser)
    QScopedPointer<QtAbstractPropertyBrowserPrivate> d_ptr;
};

#endif
