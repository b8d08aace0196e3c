/*
 * Holds one EnumRecord per property: the chosen index, the names and the per-index icons. The
 * setters check a new value against the names before storing it and announce only real changes,
 * except for icons, which are always announced. The getters fall back to -1 or empty results for a
 * property without a record. A record is created in initializeProperty and removed in
 * uninitializeProperty.
 */
#include "qtenumpropertymanager.h"

#include "qtpropertymanagerhelpers_p.h"

using namespace QtPropertyManagerHelpers;

namespace {
struct EnumRecord
{
    // -1 while names is empty, otherwise an index into names.
    int value = -1;
    QStringList names;
    QMap<int, QIcon> icons;
};
} // namespace

class QtEnumPropertyManagerPrivate
{
public:
    explicit QtEnumPropertyManagerPrivate(QtEnumPropertyManager *manager) : q_ptr(manager) {}

    QtEnumPropertyManager *q_ptr;
    RecordMap<EnumRecord> records;
};

QtEnumPropertyManager::QtEnumPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtEnumPropertyManagerPrivate(this))
{
}

QtEnumPropertyManager::~QtEnumPropertyManager()
{
    clear();
}

int QtEnumPropertyManager::value(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &EnumRecord::value, -1);
}

QStringList QtEnumPropertyManager::enumNames(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &EnumRecord::names, QStringList());
}

QMap<int, QIcon> QtEnumPropertyManager::enumIcons(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &EnumRecord::icons, QMap<int, QIcon>());
}

void QtEnumPropertyManager::setValue(QtProperty *property, int value)
{
    EnumRecord *record = findRecord(d_ptr->records, property);
    if (!record)
        return;
    // Trace with names {"a","b","c"}: 3 is refused here, -1 is refused below, and 1 is stored.
    // With no names, any negative value becomes -1.
    const int count = record->names.size();
    if (value >= count)
        return;
    if (value < 0) {
        if (count > 0)
            return;
        value = -1;
    }
    // An equal value ends here, so valueChanged is never sent when nothing changed.
    if (record->value == value)
        return;
    record->value = value;
    announceValue(this, property, value, &QtEnumPropertyManager::valueChanged);
}

void QtEnumPropertyManager::setEnumNames(QtProperty *property, const QStringList &names)
{
    EnumRecord *record = findRecord(d_ptr->records, property);
    if (!record || record->names == names)
        return;
    record->names = names;
    // Reset even when the old index would still fit the new names.
    record->value = names.isEmpty() ? -1 : 0;
    // Copied before emitting, so the value announced is the reset one even if a slot reacting to
    // enumNamesChanged sets another.
    const int value = record->value;
    emit enumNamesChanged(property, names);
    announceValue(this, property, value, &QtEnumPropertyManager::valueChanged);
}

void QtEnumPropertyManager::setEnumIcons(QtProperty *property, const QMap<int, QIcon> &icons)
{
    EnumRecord *record = findRecord(d_ptr->records, property);
    if (!record)
        return;
    record->icons = icons;
    emit enumIconsChanged(property, icons);
    emit propertyChanged(property);
}

QString QtEnumPropertyManager::valueText(const QtProperty *property) const
{
    const EnumRecord *record = findRecord(d_ptr->records, property);
    // Gives empty text for -1, the state without names.
    if (!record || record->value < 0 || record->value >= record->names.size())
        return QString();
    return record->names.at(record->value);
}

QIcon QtEnumPropertyManager::valueIcon(const QtProperty *property) const
{
    const EnumRecord *record = findRecord(d_ptr->records, property);
    // Looked up by the current index, so -1 gives an empty icon unless an icon was stored under
    // -1.
    return record ? record->icons.value(record->value) : QIcon();
}

void QtEnumPropertyManager::initializeProperty(QtProperty *property)
{
    d_ptr->records.insert(property, EnumRecord());
}

void QtEnumPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->records.remove(property);
}
