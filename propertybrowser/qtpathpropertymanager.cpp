/*
 * Keeps a path string and a validation rule for each property through the shared text core. It
 * adds a file-dialog filter for each property, kept in a map of its own.
 */
#include "qtpathpropertymanager.h"

#include "qttextpropertymanagercore_p.h"

#include <QMap>

using namespace QtPropertyManagerHelpers;

class QtPathPropertyManagerPrivate : public TextPropertyManagerCore<QtPathPropertyManager>
{
public:
    using TextPropertyManagerCore::TextPropertyManagerCore;

    // A property has an entry only once setFilter has changed its filter; a missing entry reads as
    // empty.
    QMap<const QtProperty *, QString> filters;
};

QtPathPropertyManager::QtPathPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtPathPropertyManagerPrivate(this))
{
}

QtPathPropertyManager::~QtPathPropertyManager()
{
    clear();
}

QString QtPathPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->value(property);
}

QRegExp QtPathPropertyManager::regExp(const QtProperty *property) const
{
    return d_ptr->regExp(property);
}

QString QtPathPropertyManager::filter(const QtProperty *property) const
{
    return d_ptr->filters.value(property);
}

void QtPathPropertyManager::setFilter(QtProperty *property, const QString &filter)
{
    // An unknown property, or the filter it already has, emits nothing. An empty filter on a
    // property that has none counts as unchanged.
    if (!findRecord(d_ptr->records, property) || d_ptr->filters.value(property) == filter)
        return;
    d_ptr->filters.insert(property, filter);
    emit filterChanged(property, filter);
}

void QtPathPropertyManager::setValue(QtProperty *property, const QString &value)
{
    d_ptr->setValue(property, value);
}

void QtPathPropertyManager::setRegExp(QtProperty *property, const QRegExp &regExp)
{
    d_ptr->setRegExp(property, regExp);
}

QString QtPathPropertyManager::valueText(const QtProperty *property) const
{
    // The text shown is the path itself.
    return d_ptr->value(property);
}

void QtPathPropertyManager::initializeProperty(QtProperty *property)
{
    d_ptr->records.insert(property, TextRecord());
}

void QtPathPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->records.remove(property);
    // The filter is removed along with the record, so none is left behind for the property.
    d_ptr->filters.remove(property);
}
