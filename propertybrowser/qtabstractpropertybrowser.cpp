/*
 * The abstract property browser's bookkeeping, which mirrors a forest of properties as a tree of
 * browser items. A property can sit under several parents, so it can have several items. The
 * browser keeps the top-level list, each property's parents, each manager's present properties and
 * each property's items. A manager's signals stay connected exactly while at least one of its
 * properties is present. Adding a property builds the items first, reporting each through
 * itemInserted, and then wires the subtree. Removing it unwires the subtree and then deletes its
 * items bottom-up through itemRemoved. Editors come from the factory that the registry holds for
 * this browser and the property's manager.
 */
#include "qtabstractpropertybrowser.h"

#include "qtabstracteditorfactorybase.h"
#include "qtabstractpropertymanager.h"
#include "qtbrowseritem.h"
#include "qtbrowseritem_p.h"
#include "qtfactoryregistry_p.h"
#include "qtproperty.h"

#include <QMap>
#include <QPair>
#include <QVector>

class QtAbstractPropertyBrowserPrivate
{
public:
    explicit QtAbstractPropertyBrowserPrivate(QtAbstractPropertyBrowser *browser) : q_ptr(browser) {}

    void connectManager(QtAbstractPropertyManager *manager);
    void disconnectManager(QtAbstractPropertyManager *manager);
    void wireSubTree(QtProperty *property, QtProperty *parent);
    void unwireSubTree(QtProperty *property, QtProperty *parent);
    void createItems(QtProperty *property, QtProperty *parent, QtProperty *after);
    QtBrowserItem *createItem(QtProperty *property, QtBrowserItem *parentItem, QtBrowserItem *afterItem);
    void removeItem(QtBrowserItem *item);
    void removeItems(QtProperty *property, QtProperty *parent);
    static void deleteSilently(QtBrowserItem *item);

    QtAbstractPropertyBrowser *q_ptr;
    // Holds the top-level properties in the order their items appear.
    QList<QtProperty *> topLevelProperties;
    // Each present property is listed once under its manager, however many parents it has, because
    // wireSubTree returns early for a property already present.
    QMap<QtAbstractPropertyManager *, QList<QtProperty *>> managerToProperties;
    // One entry per occurrence, null for a top-level one; a property is
    // present in the browser exactly while it has an entry here.
    QMap<QtProperty *, QList<QtProperty *>> propertyToParents;
    QMap<QtProperty *, QtBrowserItem *> topLevelPropertyToItem;
    QList<QtBrowserItem *> topLevelItems;
    // Holds every item of a property, one for each parent item it appears under, so a property
    // under two parents has two items.
    QMap<QtProperty *, QList<QtBrowserItem *>> propertyToItems;
    QtBrowserItem *currentItem = nullptr;
};

// Called only when a manager's list goes from empty to one property; its four signals drive the
// browser's slots.
void QtAbstractPropertyBrowserPrivate::connectManager(QtAbstractPropertyManager *manager)
{
    QtAbstractPropertyBrowser *q = q_ptr;
    QObject::connect(manager, &QtAbstractPropertyManager::propertyInserted, q,
                     &QtAbstractPropertyBrowser::slotPropertyInserted);
    QObject::connect(manager, &QtAbstractPropertyManager::propertyRemoved, q,
                     &QtAbstractPropertyBrowser::slotPropertyRemoved);
    QObject::connect(manager, &QtAbstractPropertyManager::propertyDestroyed, q,
                     &QtAbstractPropertyBrowser::slotPropertyDestroyed);
    QObject::connect(manager, &QtAbstractPropertyManager::propertyChanged, q,
                     &QtAbstractPropertyBrowser::slotPropertyDataChanged);
}

void QtAbstractPropertyBrowserPrivate::disconnectManager(QtAbstractPropertyManager *manager)
{
    QtAbstractPropertyBrowser *q = q_ptr;
    QObject::disconnect(manager, &QtAbstractPropertyManager::propertyInserted, q,
                        &QtAbstractPropertyBrowser::slotPropertyInserted);
    QObject::disconnect(manager, &QtAbstractPropertyManager::propertyRemoved, q,
                        &QtAbstractPropertyBrowser::slotPropertyRemoved);
    QObject::disconnect(manager, &QtAbstractPropertyManager::propertyDestroyed, q,
                        &QtAbstractPropertyBrowser::slotPropertyDestroyed);
    QObject::disconnect(manager, &QtAbstractPropertyManager::propertyChanged, q,
                        &QtAbstractPropertyBrowser::slotPropertyDataChanged);
}

void QtAbstractPropertyBrowserPrivate::wireSubTree(QtProperty *property, QtProperty *parent)
{
    const auto present = propertyToParents.find(property);
    // If the property is already present, only the new parent is recorded. Its children were wired
    // through its first occurrence and are not walked again.
    if (present != propertyToParents.end()) {
        present->append(parent);
        return;
    }
    QtAbstractPropertyManager *manager = property->propertyManager();
    QList<QtProperty *> &managed = managerToProperties[manager];
    // The list starts empty, so this is the manager's first present property and its signals get
    // connected.
    if (managed.isEmpty())
        connectManager(manager);
    managed.append(property);
    propertyToParents[property].append(parent);

    const QList<QtProperty *> children = property->subProperties();
    for (QtProperty *child : children)
        wireSubTree(child, property);
}

void QtAbstractPropertyBrowserPrivate::unwireSubTree(QtProperty *property, QtProperty *parent)
{
    const auto present = propertyToParents.find(property);
    if (present == propertyToParents.end())
        return;
    // Every entry for this parent goes. For example, a property under A and B keeps {B} after
    // unwiring from A and stays present; only when no parent remains is it unwired, along with its
    // subtree.
    present->removeAll(parent);
    if (!present->isEmpty())
        return;
    propertyToParents.erase(present);

    QtAbstractPropertyManager *manager = property->propertyManager();
    const auto managed = managerToProperties.find(manager);
    if (managed != managerToProperties.end()) {
        managed->removeAll(property);
        // The manager's last present property is gone, so its signals are disconnected and its
        // entry is dropped.
        if (managed->isEmpty()) {
            disconnectManager(manager);
            managerToProperties.erase(managed);
        }
    }

    const QList<QtProperty *> children = property->subProperties();
    for (QtProperty *child : children)
        unwireSubTree(child, property);
}

void QtAbstractPropertyBrowserPrivate::createItems(QtProperty *property, QtProperty *parent, QtProperty *after)
{
    // (parent item, the item the new one follows under it), in the order the
    // parent's items were made. A property is listed once under a parent, so
    // each parent item appears once.
    using Placement = QPair<QtBrowserItem *, QtBrowserItem *>;
    QVector<Placement> placements;
    // With after, the new item follows each item of after whose parent item belongs to parent, or
    // each top-level item of after when parent is null. Without after, it goes first under every
    // item of parent, or first at the top level.
    if (after) {
        const QList<QtBrowserItem *> afterItems = propertyToItems.value(after);
        for (QtBrowserItem *afterItem : afterItems) {
            QtBrowserItem *parentItem = afterItem->parent();
            if ((parent && parentItem && parentItem->property() == parent) || (!parent && !parentItem))
                placements.append(Placement(parentItem, afterItem));
        }
    } else if (parent) {
        const QList<QtBrowserItem *> parentItems = propertyToItems.value(parent);
        for (QtBrowserItem *parentItem : parentItems)
            placements.append(Placement(parentItem, nullptr));
    } else {
        placements.append(Placement(nullptr, nullptr));
    }

    for (const auto &placement : qAsConst(placements))
        createItem(property, placement.first, placement.second);
}

QtBrowserItem *QtAbstractPropertyBrowserPrivate::createItem(QtProperty *property, QtBrowserItem *parentItem,
                                                            QtBrowserItem *afterItem)
{
    // A null afterItem, or one not in the list, gives indexOf -1 and so position 0, the front.
    auto *item = new QtBrowserItem(q_ptr, property, parentItem);
    if (parentItem) {
        QList<QtBrowserItem *> &siblings = parentItem->d_ptr->children;
        siblings.insert(siblings.indexOf(afterItem) + 1, item);
    } else {
        topLevelPropertyToItem[property] = item;
        topLevelItems.insert(topLevelItems.indexOf(afterItem) + 1, item);
    }
    propertyToItems[property].append(item);
    // This is reported before the children exist, so a derived browser sees a parent before its
    // children. The children are then added in subProperties order, each one after the one before.
    q_ptr->itemInserted(item, afterItem);

    QtBrowserItem *previous = nullptr;
    const QList<QtProperty *> children = property->subProperties();
    for (QtProperty *child : children)
        previous = createItem(child, item, previous);
    return item;
}

void QtAbstractPropertyBrowserPrivate::removeItem(QtBrowserItem *item)
{
    // The children list is copied because each recursive call shrinks it. Children go last to
    // first, and all before their parent, so itemRemoved never sees an item whose children are
    // still there.
    const QList<QtBrowserItem *> children = item->d_ptr->children;
    for (int i = children.size() - 1; i >= 0; --i)
        removeItem(children.at(i));

    q_ptr->itemRemoved(item);

    QtProperty *property = item->property();
    if (QtBrowserItem *parentItem = item->parent()) {
        parentItem->d_ptr->children.removeAll(item);
    } else {
        topLevelPropertyToItem.remove(property);
        topLevelItems.removeAll(item);
    }
    const auto items = propertyToItems.find(property);
    if (items != propertyToItems.end()) {
        items->removeAll(item);
        if (items->isEmpty())
            propertyToItems.erase(items);
    }
    if (currentItem == item)
        currentItem = nullptr; // never hand out a deleted item
    delete item;
}

void QtAbstractPropertyBrowserPrivate::removeItems(QtProperty *property, QtProperty *parent)
{
    // Items are chosen by the same parent rule as createItems and collected first, then removed.
    QList<QtBrowserItem *> doomed;
    const QList<QtBrowserItem *> items = propertyToItems.value(property);
    for (QtBrowserItem *item : items) {
        QtBrowserItem *parentItem = item->parent();
        if ((parent && parentItem && parentItem->property() == parent) || (!parent && !parentItem))
            doomed.append(item);
    }
    for (QtBrowserItem *item : qAsConst(doomed))
        removeItem(item);
}

// Deletes the subtree without calling itemRemoved and without touching the maps; it is used only
// by the destructor.
void QtAbstractPropertyBrowserPrivate::deleteSilently(QtBrowserItem *item)
{
    const QList<QtBrowserItem *> children = item->d_ptr->children;
    for (QtBrowserItem *child : children)
        deleteSilently(child);
    delete item;
}

QtAbstractPropertyBrowser::QtAbstractPropertyBrowser(QWidget *parent)
    : QWidget(parent), d_ptr(new QtAbstractPropertyBrowserPrivate(this))
{
}

QtAbstractPropertyBrowser::~QtAbstractPropertyBrowser()
{
    Q_D(QtAbstractPropertyBrowser);
    // Managers may outlive this object by a little (children of this widget
    // die in ~QWidget) or by a lot: they must not reach it any more.
    const QList<QtAbstractPropertyManager *> managers = d->managerToProperties.keys();
    for (QtAbstractPropertyManager *manager : managers)
        d->disconnectManager(manager);
    QtFactoryRegistry::forgetBrowser(this);

    // Items are deleted silently because a virtual itemRemoved called from this destructor would
    // not reach the derived browser, whose part is already destroyed.
    const QList<QtBrowserItem *> items = d->topLevelItems;
    for (QtBrowserItem *item : items)
        QtAbstractPropertyBrowserPrivate::deleteSilently(item);
}

QList<QtProperty *> QtAbstractPropertyBrowser::properties() const
{
    return d_ptr->topLevelProperties;
}

QList<QtBrowserItem *> QtAbstractPropertyBrowser::items(QtProperty *property) const
{
    return d_ptr->propertyToItems.value(property);
}

QtBrowserItem *QtAbstractPropertyBrowser::topLevelItem(QtProperty *property) const
{
    return d_ptr->topLevelPropertyToItem.value(property);
}

QList<QtBrowserItem *> QtAbstractPropertyBrowser::topLevelItems() const
{
    return d_ptr->topLevelItems;
}

void QtAbstractPropertyBrowser::clear()
{
    // The list is copied because removeProperty edits it; properties are removed from last to
    // first.
    const QList<QtProperty *> properties = d_ptr->topLevelProperties;
    for (int i = properties.size() - 1; i >= 0; --i)
        removeProperty(properties.at(i));
}

QtBrowserItem *QtAbstractPropertyBrowser::addProperty(QtProperty *property)
{
    // The new property goes after the last top-level one, or first when there is none.
    QtProperty *after = d_ptr->topLevelProperties.isEmpty() ? nullptr : d_ptr->topLevelProperties.last();
    return insertProperty(property, after);
}

QtBrowserItem *QtAbstractPropertyBrowser::insertProperty(QtProperty *property, QtProperty *afterProperty)
{
    Q_D(QtAbstractPropertyBrowser);
    // Returns null for a null property or one that is already top-level.
    if (!property)
        return nullptr;

    int position = 0;
    for (int i = 0; i < d->topLevelProperties.size(); ++i) {
        QtProperty *entry = d->topLevelProperties.at(i);
        if (entry == property)
            return nullptr;
        if (afterProperty && entry == afterProperty)
            position = i + 1;
    }
    // The position is 0 only if afterProperty is null or not top-level, because a match gives at
    // least 1; after is then cleared so the item goes to the front. For example, with [A, B] and
    // after = A, the position is 1; with an unknown after, the property goes first.
    if (position == 0)
        afterProperty = nullptr;

    // The items are built first, then the subtree is wired and the list updated; topLevelItem then
    // finds the item just made.
    d->createItems(property, nullptr, afterProperty);
    d->wireSubTree(property, nullptr);
    d->topLevelProperties.insert(position, property);
    return topLevelItem(property);
}

void QtAbstractPropertyBrowser::removeProperty(QtProperty *property)
{
    Q_D(QtAbstractPropertyBrowser);
    // A null property, or one that is not top-level, is ignored.
    const int position = property ? d->topLevelProperties.indexOf(property) : -1;
    if (position < 0)
        return;
    d->topLevelProperties.removeAt(position);
    d->unwireSubTree(property, nullptr);
    d->removeItems(property, nullptr);
}

QtBrowserItem *QtAbstractPropertyBrowser::currentItem() const
{
    return d_ptr->currentItem;
}

void QtAbstractPropertyBrowser::setCurrentItem(QtBrowserItem *item)
{
    QtBrowserItem *previous = d_ptr->currentItem;
    d_ptr->currentItem = item;
    // The signal fires only on a real change.
    if (previous != item)
        emit currentItemChanged(item);
}

QWidget *QtAbstractPropertyBrowser::createEditor(QtProperty *property, QWidget *parent)
{
    if (!property)
        return nullptr;
    QtAbstractEditorFactoryBase *factory = QtFactoryRegistry::factory(this, property->propertyManager());
    if (!factory)
        return nullptr;
    QWidget *editor = factory->createEditor(property, parent);
    // WheelFocus lets the editor take focus by tab, click or wheel. The result is null for a null
    // property, a manager with no factory, or a factory that makes no editor.
    if (editor)
        editor->setFocusPolicy(Qt::WheelFocus);
    return editor;
}

bool QtAbstractPropertyBrowser::registerFactory(QtAbstractPropertyManager *manager,
                                                QtAbstractEditorFactoryBase *factory)
{
    return QtFactoryRegistry::registerFactory(this, manager, factory);
}

void QtAbstractPropertyBrowser::unregisterFactory(QtAbstractPropertyManager *manager)
{
    QtFactoryRegistry::unregisterFactory(this, manager);
}

void QtAbstractPropertyBrowser::slotPropertyInserted(QtProperty *property, QtProperty *parent, QtProperty *after)
{
    Q_D(QtAbstractPropertyBrowser);
    // A child is mirrored only if its parent is present in this browser; a child of a property
    // that is not shown is ignored.
    if (!d->propertyToParents.contains(parent))
        return;
    d->createItems(property, parent, after);
    d->wireSubTree(property, parent);
}

void QtAbstractPropertyBrowser::slotPropertyRemoved(QtProperty *property, QtProperty *parent)
{
    Q_D(QtAbstractPropertyBrowser);
    // Follows the same rule as insertion: removals under a parent that is not present are ignored.
    if (!d->propertyToParents.contains(parent))
        return;
    d->unwireSubTree(property, parent);
    d->removeItems(property, parent);
}

void QtAbstractPropertyBrowser::slotPropertyDestroyed(QtProperty *property)
{
    if (d_ptr->topLevelProperties.contains(property))
        removeProperty(property);
}

void QtAbstractPropertyBrowser::slotPropertyDataChanged(QtProperty *property)
{
    // Each item of the property, under every parent, is told of the change.
    const QList<QtBrowserItem *> items = d_ptr->propertyToItems.value(property);
    for (QtBrowserItem *item : items)
        itemChanged(item);
}
