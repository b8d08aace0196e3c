/*
 * Keeps one time of day per property in a record map, with no bounds. Text is produced in a format
 * read once when the manager is built. New properties start at the current time. Values are read
 * and written through the shared record helpers, which also send valueChanged.
 */
#include "qttimepropertymanager.h"

#include "qtpropertybrowserutils.h"
#include "qtpropertymanagerhelpers_p.h"

using namespace QtPropertyManagerHelpers;

class QtTimePropertyManagerPrivate
{
public:
    explicit QtTimePropertyManagerPrivate(QtTimePropertyManager *manager)
        : q_ptr(manager), format(QtPropertyBrowserUtils::timeFormat())
    {
    }

    QtTimePropertyManager *q_ptr;
    // Fixed at construction, so a later change of the default locale does not change the text
    // shown by this manager.
    const QString format;
    RecordMap<QTime> values;
};

QtTimePropertyManager::QtTimePropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtTimePropertyManagerPrivate(this))
{
}

QtTimePropertyManager::~QtTimePropertyManager()
{
    clear();
}

QTime QtTimePropertyManager::value(const QtProperty *property) const
{
    // Gives a null QTime for a property this manager does not hold.
    return d_ptr->values.value(property, QTime());
}

void QtTimePropertyManager::setValue(QtProperty *property, const QTime &value)
{
    setPlainValue(this, d_ptr->values, property, value, &QtTimePropertyManager::valueChanged);
}

QString QtTimePropertyManager::valueText(const QtProperty *property) const
{
    const QTime *value = findRecord(d_ptr->values, property);
    // A property this manager does not hold shows empty text.
    return value ? value->toString(d_ptr->format) : QString();
}

void QtTimePropertyManager::initializeProperty(QtProperty *property)
{
    // A new property starts at the time of day at which it was added.
    d_ptr->values.insert(property, QTime::currentTime());
}

void QtTimePropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->values.remove(property);
}
