/*
 * Keeps one QFont per property and mirrors it into seven sub-properties, owned by an int, an enum
 * and a bool manager that this manager creates. setValue stores the font and pushes it to the
 * sub-properties under a SyncGuard. A sub-property edit comes back through slotIntChanged,
 * slotEnumChanged or slotBoolChanged, which hand the store's writeBack a lambda that changes the
 * parent font for one component and a callback into setValue. The Family choice lists come from
 * one cached list of installed families, read on the first initializeProperty and read again, at
 * most once per event-loop pass, when the application's font database changes.
 */
#include "qtfontpropertymanager.h"

#include "qtboolpropertymanager.h"
#include "qtcompoundpropertystore_p.h"
#include "qtenumpropertymanager.h"
#include "qtintpropertymanager.h"
#include "qtpropertybrowserutils.h"
#include "qtpropertymanagerhelpers_p.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTimer>

namespace {
// Store indices of the sub-properties. The five flags from Bold to Kerning are contiguous, which
// the loops from Bold to ComponentCount need, and ComponentCount (7) sizes the store.
enum Component { Family, PointSize, Bold, Italic, Underline, Strikeout, Kerning, ComponentCount };

// Weights the Bold sub-property writes: 75 when checked, 50 when not. flag() reads bold back
// through QFont::bold().
constexpr int boldWeight = 75;
constexpr int normalWeight = 50;

// One shared font database, built on first use. Q_GLOBAL_STATIC yields null after it has been
// destroyed at shutdown, which installedFamilies checks.
Q_GLOBAL_STATIC(QFontDatabase, fontDatabase)

QStringList installedFamilies()
{
    QFontDatabase *database = fontDatabase();
    return database ? database->families() : QStringList();
}

// Reads the flag sub-property `which` from a font. Italic counts any style but normal, oblique
// included, and every index outside Bold..Strikeout falls through to kerning.
bool flag(const QFont &font, int which)
{
    switch (which) {
    case Bold:
        return font.bold();
    case Italic:
        return font.style() != QFont::StyleNormal;
    case Underline:
        return font.underline();
    case Strikeout:
        return font.strikeOut();
    default:
        return font.kerning();
    }
}
} // namespace

class QtFontPropertyManagerPrivate
{
public:
    // Per-property state. The list is kept so that an index chosen in Family can be mapped back to
    // a family name.
    struct Record
    {
        QFont value;
        // What the "Family" choice offers for this font.
        QStringList families;
    };

    explicit QtFontPropertyManagerPrivate(QtFontPropertyManager *manager)
        : q_ptr(manager),
          intManager(new QtIntPropertyManager(manager)),
          enumManager(new QtEnumPropertyManager(manager)),
          boolManager(new QtBoolPropertyManager(manager))
    {
    }

    // The installed families, and first the font's own when it is not
    // installed: the row shows the family the font holds, and the font keeps
    // it until the user picks another.
    QStringList familiesFor(const QFont &font) const
    {
        // For example, with installed {A, B}, a font of family C gets {C, A, B}, while family A or
        // an empty family gets {A, B} unchanged.
        const QString own = font.family();
        if (own.isEmpty() || familyNames.contains(own))
            return familyNames;
        return QStringList{own} + familyNames;
    }

    // Call with the parent's sub-properties guarded against writing back.
    // A list that holds the font's family stays as it is (an open choice is
    // not refilled under the user) unless `refill` asks for the families
    // installed now.
    void showFamily(const QtProperty *property, bool refill = false)
    {
        Record *record = store.record(property);
        QtProperty *family = store.subProperty(property, Family);
        // A property with no record or no Family sub-property is left alone.
        if (!record || !family)
            return;
        if (refill || !record->families.contains(record->value.family()))
            record->families = familiesFor(record->value);
        // An unchanged list leads to no setEnumNames call.
        if (enumManager->enumNames(family) != record->families)
            enumManager->setEnumNames(family, record->families);
        // indexOf gives -1 for a family missing from the list, such as an empty one; qMax turns
        // that into 0, the first entry.
        enumManager->setValue(family, qMax(0, record->families.indexOf(record->value.family())));
    }

    void showValue(const QtProperty *property, const QFont &font)
    {
        // The guard is held for all the updates below, so that none of them is written back into
        // the font while it is being shown.
        QtCompoundPropertyStore<Record>::SyncGuard guard(store, property);
        showFamily(property);
        intManager->setValue(store.subProperty(property, PointSize), font.pointSize());
        for (int which = Bold; which < ComponentCount; ++which)
            boolManager->setValue(store.subProperty(property, which), flag(font, which));
    }

    QtFontPropertyManager *q_ptr;
    QStringList familyNames;
    QtCompoundPropertyStore<Record> store{ComponentCount};
    QtIntPropertyManager *intManager;
    QtEnumPropertyManager *enumManager;
    QtBoolPropertyManager *boolManager;
    // Created on the first font-database change only.
    QTimer *refreshTimer = nullptr;
};

QtFontPropertyManager::QtFontPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtFontPropertyManagerPrivate(this))
{
    Q_D(QtFontPropertyManager);
    // Font-database changes are followed only when the application is a QGuiApplication; otherwise
    // the family lists keep what was first read.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::fontDatabaseChanged, this,
                &QtFontPropertyManager::slotFontDatabaseChanged);

    connect(d->intManager, &QtIntPropertyManager::valueChanged, this, &QtFontPropertyManager::slotIntChanged);
    connect(d->enumManager, &QtEnumPropertyManager::valueChanged, this, &QtFontPropertyManager::slotEnumChanged);
    connect(d->boolManager, &QtBoolPropertyManager::valueChanged, this, &QtFontPropertyManager::slotBoolChanged);
    // A sub-property destroyed through any of the three sub-managers is dropped from the store.
    for (QtAbstractPropertyManager *sub : {static_cast<QtAbstractPropertyManager *>(d->intManager),
                                           static_cast<QtAbstractPropertyManager *>(d->enumManager),
                                           static_cast<QtAbstractPropertyManager *>(d->boolManager)}) {
        connect(sub, &QtAbstractPropertyManager::propertyDestroyed, this,
                &QtFontPropertyManager::slotPropertyDestroyed);
    }
}

QtFontPropertyManager::~QtFontPropertyManager()
{
    // clear() runs in the body, before d_ptr and the child sub-managers go, so
    // uninitializeProperty still finds its store.
    clear();
}

QtIntPropertyManager *QtFontPropertyManager::subIntPropertyManager() const
{
    return d_ptr->intManager;
}

QtEnumPropertyManager *QtFontPropertyManager::subEnumPropertyManager() const
{
    return d_ptr->enumManager;
}

QtBoolPropertyManager *QtFontPropertyManager::subBoolPropertyManager() const
{
    return d_ptr->boolManager;
}

QFont QtFontPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtFontPropertyManagerPrivate::Record::value, QFont());
}

void QtFontPropertyManager::setValue(QtProperty *property, const QFont &value)
{
    Q_D(QtFontPropertyManager);
    auto *record = d->store.record(property);
    // An unknown property returns without a signal. The resolve-mask comparison makes a font that
    // only gains or loses explicitly set attributes count as a change.
    if (!record || (record->value == value && record->value.resolve() == value.resolve()))
        return;
    // Storing comes first, then syncing the sub-properties, then the signal, so anyone reacting to
    // either reads the new font from value().
    record->value = value;
    d->showValue(property, value);
    QtPropertyManagerHelpers::announceValue(this, property, value, &QtFontPropertyManager::valueChanged);
}

QIcon QtFontPropertyManager::valueIcon(const QtProperty *property) const
{
    const auto *record = d_ptr->store.record(property);
    return record ? QtPropertyBrowserUtils::fontValueIcon(record->value) : QIcon();
}

QString QtFontPropertyManager::valueText(const QtProperty *property) const
{
    const auto *record = d_ptr->store.record(property);
    return record ? QtPropertyBrowserUtils::fontValueText(record->value) : QString();
}

void QtFontPropertyManager::initializeProperty(QtProperty *property)
{
    Q_D(QtFontPropertyManager);
    // Every new property starts from a default QFont.
    const QFont font;
    // The family cache is filled on the first property; later ones reuse it until
    // slotFontDatabaseDelayedChange reads it again.
    if (d->familyNames.isEmpty())
        d->familyNames = installedFamilies();
    const QStringList families = d->familiesFor(font);
    d->store.insertRecord(property, {font, families});

    // Each sub-property is set up through a lambda that receives it. Family gets the list stored
    // in the record and the default font's index in it, or 0 when the family is absent.
    d->store.addSubProperty(property, Family, d->enumManager, tr("Family"), [d, &font, &families](QtProperty *sub) {
        d->enumManager->setEnumNames(sub, families);
        d->enumManager->setValue(sub, qMax(0, families.indexOf(font.family())));
    });
    d->store.addSubProperty(property, PointSize, d->intManager, tr("Point Size"), [d, &font](QtProperty *sub) {
        d->intManager->setValue(sub, font.pointSize());
        d->intManager->setMinimum(sub, 1);
    });
    // Indexed by which - Bold: Bold gives 0 and Kerning gives 4.
    const QString flagNames[] = {tr("Bold"), tr("Italic"), tr("Underline"), tr("Strikeout"), tr("Kerning")};
    for (int which = Bold; which < ComponentCount; ++which) {
        d->store.addSubProperty(property, which, d->boolManager, flagNames[which - Bold],
                                [d, &font, which](QtProperty *sub) { d->boolManager->setValue(sub, flag(font, which)); });
    }
}

void QtFontPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->store.remove(property);
}

void QtFontPropertyManager::slotIntChanged(QtProperty *property, int value)
{
    d_ptr->store.writeBack(
        property,
        [value](int which, QFont &font) {
            // Only Point Size is handled here, and values of 0 or less leave the font as it is.
            if (which != PointSize || value <= 0)
                return false;
            font.setPointSize(value);
            return true;
        },
        [this](QtProperty *parent, const QFont &font) { setValue(parent, font); });
}

void QtFontPropertyManager::slotEnumChanged(QtProperty *property, int value)
{
    Q_D(QtFontPropertyManager);
    const QtProperty *parent = d->store.parentOf(property);
    const auto *record = parent ? d->store.record(parent) : nullptr;
    // The choice list may have been changed from outside under the choice.
    const QString chosen = record ? record->families.value(value) : QString();
    d->store.writeBack(
        property,
        [&chosen](int which, QFont &font) {
            if (which != Family || chosen.isEmpty())
                return false;
            font.setFamily(chosen);
            return true;
        },
        [this](QtProperty *parent, const QFont &font) { setValue(parent, font); });
}

void QtFontPropertyManager::slotBoolChanged(QtProperty *property, bool value)
{
    d_ptr->store.writeBack(
        property,
        [value](int which, QFont &font) {
            switch (which) {
            case Bold:
                // Unchecking sets the normal weight of 50, whatever the weight was before.
                font.setWeight(value ? boldWeight : normalWeight);
                break;
            case Italic:
                // Unchecking sets StyleNormal, so an oblique font becomes upright; checking always
                // gives italic, never oblique.
                font.setStyle(value ? QFont::StyleItalic : QFont::StyleNormal);
                break;
            case Underline:
                font.setUnderline(value);
                break;
            case Strikeout:
                font.setStrikeOut(value);
                break;
            case Kerning:
                font.setKerning(value);
                break;
            default:
                // Components that are not flags make no change.
                return false;
            }
            return true;
        },
        [this](QtProperty *parent, const QFont &font) { setValue(parent, font); });
}

void QtFontPropertyManager::slotPropertyDestroyed(QtProperty *property)
{
    d_ptr->store.forget(property);
}

void QtFontPropertyManager::slotFontDatabaseChanged()
{
    Q_D(QtFontPropertyManager);
    if (!d->refreshTimer) {
        d->refreshTimer = new QTimer(this);
        // With interval 0 and single shot, the refresh runs once control is back in the event
        // loop. The isActive check below keeps later signals in the same pass from restarting it.
        d->refreshTimer->setInterval(0);
        d->refreshTimer->setSingleShot(true);
        connect(d->refreshTimer, &QTimer::timeout, this, &QtFontPropertyManager::slotFontDatabaseDelayedChange);
    }
    if (!d->refreshTimer->isActive())
        d->refreshTimer->start();
}

// The choice lists follow the new families; the fonts themselves keep theirs
// (a change of installed fonts must not rewrite what the user chose), and a
// family no longer installed stays first in its font's list.
void QtFontPropertyManager::slotFontDatabaseDelayedChange()
{
    Q_D(QtFontPropertyManager);
    // The cache is replaced first, so that familiesFor builds from the new families.
    d->familyNames = installedFamilies();
    const QList<const QtProperty *> parents = d->store.parentsWithSubProperty(Family);
    for (const QtProperty *parent : parents) {
        // Each parent is guarded while its Family choice is rewritten, so the new index is not
        // taken as a user's pick.
        QtCompoundPropertyStore<QtFontPropertyManagerPrivate::Record>::SyncGuard guard(d->store, parent);
        // With refill true, the list is rebuilt even when it still holds the font's family.
        d->showFamily(parent, true);
    }
}
