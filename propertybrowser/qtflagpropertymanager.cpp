/*
 * Keeps, per property, an int mask and its flag names, and mirrors each name as a bool
 * sub-property made by an owned QtBoolPropertyManager. setValue pushes the bits down to the bools,
 * and setFlagNames rebuilds the bools. A toggled bool comes back through slotBoolChanged, which
 * edits one bit and calls setValue. The flags list, in name order so that index equals bit, and
 * flagToParent link the two sides and must change together; deleteFlags and slotPropertyDestroyed
 * keep them in step when sub-properties go away.
 */
#include "qtflagpropertymanager.h"

#include "qtboolpropertymanager.h"
#include "qtpropertymanagerhelpers_p.h"

using namespace QtPropertyManagerHelpers;

namespace {

struct FlagRecord
{
    // -1 until setFlagNames first runs.
    int value = -1;
    QStringList names;
};

constexpr int maskBits = 32;

// Masks are handled unsigned: the top flag's bit is the int's sign bit.
quint32 bitOf(int flagIndex)
{
    // Index 31 gives the top bit, 0x80000000.
    return quint32(1) << (flagIndex % maskBits);
}

bool isFlagSet(int mask, int flagIndex)
{
    return (quint32(mask) & bitOf(flagIndex)) != 0;
}

// With 31 names or more every non-negative int is a valid mask.
bool acceptsMask(int mask, int nameCount)
{
    // Trace: with 3 names the masks 0 to 7 pass and 8 fails; with no names only 0 passes. Any
    // negative mask, which has the sign bit set, fails.
    if (mask < 0)
        return false;
    // This check also keeps 1 << nameCount from reaching the sign bit.
    if (nameCount >= maskBits - 1)
        return true;
    return mask < (1 << nameCount);
}

} // namespace

class QtFlagPropertyManagerPrivate
{
public:
    explicit QtFlagPropertyManagerPrivate(QtFlagPropertyManager *manager) : q_ptr(manager) {}

    // Takes the flags out of the bookkeeping before deleting them, so their
    // destruction finds nothing of them left to update.
    void deleteFlags(const QtProperty *property)
    {
        const QList<QtProperty *> doomed = flags.take(property);
        for (QtProperty *flag : doomed) {
            if (!flag)
                continue;
            // Removed before delete, so that slotPropertyDestroyed finds no parent for this flag
            // when the bool manager reports its destruction.
            flagToParent.remove(flag);
            delete flag;
        }
    }

    QtFlagPropertyManager *q_ptr;
    RecordMap<FlagRecord> records;
    QtBoolPropertyManager *boolManager = nullptr;
    // In name order; a flag deleted from outside leaves a null entry, so the
    // later flags keep their bits.
    QMap<const QtProperty *, QList<QtProperty *>> flags;
    QMap<const QtProperty *, QtProperty *> flagToParent;
};

QtFlagPropertyManager::QtFlagPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtFlagPropertyManagerPrivate(this))
{
    // Parented to this manager, so it is destroyed together with it.
    d_ptr->boolManager = new QtBoolPropertyManager(this);
    connect(d_ptr->boolManager, &QtBoolPropertyManager::valueChanged, this, &QtFlagPropertyManager::slotBoolChanged);
    connect(d_ptr->boolManager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtFlagPropertyManager::slotPropertyDestroyed);
}

QtFlagPropertyManager::~QtFlagPropertyManager()
{
    clear();
}

int QtFlagPropertyManager::value(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &FlagRecord::value, 0);
}

QStringList QtFlagPropertyManager::flagNames(const QtProperty *property) const
{
    return fieldOr(d_ptr->records, property, &FlagRecord::names, QStringList());
}

QtBoolPropertyManager *QtFlagPropertyManager::subBoolPropertyManager() const
{
    return d_ptr->boolManager;
}

void QtFlagPropertyManager::setValue(QtProperty *property, int value)
{
    FlagRecord *record = findRecord(d_ptr->records, property);
    if (!record || record->value == value || !acceptsMask(value, record->names.size()))
        return;
    // Stored first: the flags' own change signals come back here and stop.
    record->value = value;
    // Null entries left by flags deleted from outside are skipped, while i still matches each
    // remaining flag's bit.
    const QList<QtProperty *> flags = d_ptr->flags.value(property);
    for (int i = 0; i < flags.size(); ++i) {
        if (QtProperty *flag = flags.at(i))
            d_ptr->boolManager->setValue(flag, isFlagSet(value, i));
    }
    announceValue(this, property, value, &QtFlagPropertyManager::valueChanged);
}

void QtFlagPropertyManager::setFlagNames(QtProperty *property, const QStringList &names)
{
    FlagRecord *record = findRecord(d_ptr->records, property);
    if (!record || record->names == names)
        return;
    record->names = names;
    // The old flags are deleted below and the new ones are built fresh, so the value starts again
    // at 0.
    record->value = 0;

    // Deleted before the new list is inserted, so take() in deleteFlags finds only the old flags.
    d_ptr->deleteFlags(property);
    QList<QtProperty *> flags;
    for (const QString &name : names) {
        QtProperty *flag = d_ptr->boolManager->addProperty();
        flag->setPropertyName(name);
        property->addSubProperty(flag);
        flags.append(flag);
        // Lets slotBoolChanged find the parent of a toggled flag.
        d_ptr->flagToParent.insert(flag, property);
    }
    d_ptr->flags.insert(property, flags);

    emit flagNamesChanged(property, names);
    announceValue(this, property, 0, &QtFlagPropertyManager::valueChanged);
}

void QtFlagPropertyManager::slotBoolChanged(QtProperty *flag, bool on)
{
    // A flag missing from flagToParent yields null, for which no record was ever inserted, so the
    // slot ends at the check below.
    QtProperty *parent = d_ptr->flagToParent.value(flag, nullptr);
    const FlagRecord *record = findRecord(d_ptr->records, parent);
    if (!record)
        return;
    // The flag's position in the list is its bit.
    const int index = d_ptr->flags.value(parent).indexOf(flag);
    if (index < 0)
        return;
    // Worked unsigned so that bit 31 does not overflow an int: value 5 with flag 1 turned on gives
    // 7.
    quint32 mask = quint32(record->value);
    mask = on ? (mask | bitOf(index)) : (mask & ~bitOf(index));
    // With 32 names, turning flag 31 on gives a negative int, which setValue refuses, so the check
    // below turns the flag back off.
    setValue(parent, int(mask));
    // A mask the property refuses (the sign bit) must not leave the flag
    // showing a state the value does not have.
    const int stored = value(parent);
    if (isFlagSet(stored, index) != on)
        d_ptr->boolManager->setValue(flag, isFlagSet(stored, index));
}

void QtFlagPropertyManager::slotPropertyDestroyed(QtProperty *flag)
{
    QtProperty *parent = d_ptr->flagToParent.take(flag);
    if (!parent)
        return;
    auto flags = d_ptr->flags.find(parent);
    if (flags == d_ptr->flags.end())
        return;
    // The entry is nulled, not removed, so the flags after it keep their indexes and bits.
    const int index = flags->indexOf(flag);
    if (index >= 0)
        (*flags)[index] = nullptr;
}

QString QtFlagPropertyManager::valueText(const QtProperty *property) const
{
    const FlagRecord *record = findRecord(d_ptr->records, property);
    if (!record)
        return QString();
    QString text;
    // Trace: names {"A","B","C"} with value 5 give "A|C"; a value of 0 gives empty text.
    for (int i = 0; i < record->names.size(); ++i) {
        if (!isFlagSet(record->value, i))
            continue;
        if (!text.isEmpty())
            text += QLatin1Char('|');
        text += record->names.at(i);
    }
    return text;
}

void QtFlagPropertyManager::initializeProperty(QtProperty *property)
{
    d_ptr->records.insert(property, FlagRecord());
    // An empty list is present from the start, so a property without names has no flags.
    d_ptr->flags.insert(property, QList<QtProperty *>());
}

void QtFlagPropertyManager::uninitializeProperty(QtProperty *property)
{
    // The flags are deleted before the record goes.
    d_ptr->deleteFlags(property);
    d_ptr->records.remove(property);
}
