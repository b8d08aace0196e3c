/*
 * Keeps one QKeySequence per property in a record map. setValue goes through the shared
 * setPlainValue helper with valueChanged, and valueText formats the sequence with the platform's
 * native key names.
 */
#include "qtkeysequencepropertymanager.h"

#include "qtpropertymanagerhelpers_p.h"

using namespace QtPropertyManagerHelpers;

class QtKeySequencePropertyManagerPrivate
{
public:
    explicit QtKeySequencePropertyManagerPrivate(QtKeySequencePropertyManager *manager) : q_ptr(manager) {}

    QtKeySequencePropertyManager *q_ptr;
    RecordMap<QKeySequence> values;
};

QtKeySequencePropertyManager::QtKeySequencePropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtKeySequencePropertyManagerPrivate(this))
{
}

QtKeySequencePropertyManager::~QtKeySequencePropertyManager()
{
    clear();
}

QKeySequence QtKeySequencePropertyManager::value(const QtProperty *property) const
{
    return d_ptr->values.value(property, QKeySequence());
}

void QtKeySequencePropertyManager::setValue(QtProperty *property, const QKeySequence &value)
{
    setPlainValue(this, d_ptr->values, property, value, &QtKeySequencePropertyManager::valueChanged);
}

QString QtKeySequencePropertyManager::valueText(const QtProperty *property) const
{
    const QKeySequence *value = findRecord(d_ptr->values, property);
    // An unknown property gets an empty text.
    if (!value)
        return QString();
    return value->toString(QKeySequence::NativeText);
}

void QtKeySequencePropertyManager::initializeProperty(QtProperty *property)
{
    // A new property starts with the empty sequence.
    d_ptr->values.insert(property, QKeySequence());
}

void QtKeySequencePropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->values.remove(property);
}
