/*
 * Holds a property's texts, flags, parents and ordered sub-properties, and reports each change to
 * the owning manager, which also supplies the value, icon and value text on request. Parent links
 * run both ways: insertSubProperty adds the child to this list and this property to the child's
 * parent set, and the destructor undoes both sides so that no live property keeps a pointer to a
 * deleted one.
 */
#include "qtproperty.h"

#include "qtabstractpropertymanager.h"

#include <QHash>
#include <QSet>

class QtPropertyPrivate
{
public:
    QtPropertyPrivate(QtProperty *property, QtAbstractPropertyManager *manager)
        : q_ptr(property), manager(manager)
    {
    }

    // Notifies only on a real change, so setting the same text twice reports once.
    void setText(QString &field, const QString &text)
    {
        if (field == text)
            return;
        field = text;
        manager->notifyPropertyChanged(q_ptr);
    }

    QtProperty *q_ptr;
    QSet<QtProperty *> parents;
    QList<QtProperty *> subProperties;
    QString valueToolTip;
    QString descriptionToolTip;
    QString statusTip;
    QString whatsThis;
    QString name;
    bool enabled = true;
    bool modified = false;
    QtAbstractPropertyManager *const manager;
};

QtProperty::QtProperty(QtAbstractPropertyManager *manager)
    : d_ptr(new QtPropertyPrivate(this, manager))
{
}

QtProperty::~QtProperty()
{
    // Parents hear of the removal before the owner hears of the destruction, so
    // a browser drops the occurrences first and the property itself last.
    const QSet<QtProperty *> parents = d_ptr->parents;
    for (QtProperty *parent : parents)
        parent->d_ptr->manager->notifyPropertyRemoved(this, parent);
    d_ptr->manager->forgetDestroyedProperty(this);

    // Read the lists again: uninitializeProperty may have deleted
    // sub-properties, which took themselves out of them.
    const QList<QtProperty *> children = d_ptr->subProperties;
    // Each child's destructor walks its parent set and calls into each parent's manager, so this
    // property must leave that set before it is gone.
    for (QtProperty *child : children)
        child->d_ptr->parents.remove(this);
    const QSet<QtProperty *> remainingParents = d_ptr->parents;
    // Parents still in the set drop this property from their lists, so their subProperties() never
    // returns a deleted pointer.
    for (QtProperty *parent : remainingParents)
        parent->d_ptr->subProperties.removeAll(this);
}

QtAbstractPropertyManager *QtProperty::propertyManager() const { return d_ptr->manager; }
QString QtProperty::valueToolTip() const { return d_ptr->valueToolTip; }
QString QtProperty::descriptionToolTip() const { return d_ptr->descriptionToolTip; }
QString QtProperty::statusTip() const { return d_ptr->statusTip; }
QString QtProperty::whatsThis() const { return d_ptr->whatsThis; }
QString QtProperty::propertyName() const { return d_ptr->name; }
bool QtProperty::isEnabled() const { return d_ptr->enabled; }
bool QtProperty::isModified() const { return d_ptr->modified; }
QList<QtProperty *> QtProperty::subProperties() const { return d_ptr->subProperties; }

bool QtProperty::hasValue() const { return d_ptr->manager->hasValue(this); }
QIcon QtProperty::valueIcon() const { return d_ptr->manager->valueIcon(this); }
QString QtProperty::valueText() const { return d_ptr->manager->valueText(this); }

void QtProperty::setValueToolTip(const QString &text) { d_ptr->setText(d_ptr->valueToolTip, text); }
void QtProperty::setStatusTip(const QString &text) { d_ptr->setText(d_ptr->statusTip, text); }
void QtProperty::setWhatsThis(const QString &text) { d_ptr->setText(d_ptr->whatsThis, text); }
void QtProperty::setPropertyName(const QString &text) { d_ptr->setText(d_ptr->name, text); }

void QtProperty::setEnabled(bool enable)
{
    if (d_ptr->enabled == enable)
        return;
    d_ptr->enabled = enable;
    d_ptr->manager->notifyPropertyChanged(this);
}

void QtProperty::insertSubProperty(QtProperty *property, QtProperty *after)
{
    if (!property || property == this)
        return;

    // A property below `property` that is this one would close a cycle. Shared
    // sub-trees are walked once.
    QList<QtProperty *> pending = property->subProperties();
    // The visited set keeps a shared sub-tree, reached through two parents, from being walked
    // twice. Example: this is A, the new property is B, B holds C and C holds A; the walk reaches
    // A and the insertion is refused.
    QHash<QtProperty *, bool> visited;
    while (!pending.isEmpty()) {
        QtProperty *candidate = pending.takeFirst();
        if (candidate == this)
            return;
        if (visited.contains(candidate))
            continue;
        visited.insert(candidate, true);
        pending += candidate->subProperties();
    }

    int position = 0;
    QtProperty *predecessor = nullptr;
    // The scan runs to the end even after `after` is found, because a duplicate may sit later in
    // the list. Example: list [a, b, c] with after = b gives position 2 and [a, b, new, c]; an
    // `after` not in the list keeps position 0 and a null predecessor.
    for (int i = 0; i < d_ptr->subProperties.size(); ++i) {
        QtProperty *entry = d_ptr->subProperties.at(i);
        if (entry == property)
            return;
        if (after && entry == after) {
            position = i + 1;
            predecessor = after;
        }
    }

    d_ptr->subProperties.insert(position, property);
    property->d_ptr->parents.insert(this);
    d_ptr->manager->notifyPropertyInserted(property, this, predecessor);
}

void QtProperty::addSubProperty(QtProperty *property)
{
    // Appending means inserting after the current last entry; an empty list gives null, which
    // inserts at the front.
    QtProperty *after = d_ptr->subProperties.isEmpty() ? nullptr : d_ptr->subProperties.last();
    insertSubProperty(property, after);
}
