/*
 * Keeps a QLocale for each property and shows it as two choice sub-properties, Language and
 * Country, which belong to an enum manager this manager owns. The shared provider turns a locale
 * into list positions and back. setValue writes the locale's positions into the sub-properties. A
 * choice made in a sub-property comes back through slotEnumChanged, which builds the new locale
 * and sets it through setValue. A property's country list is rebuilt when its language changes,
 * because the countries offered depend on it.
 */
#include "qtlocalepropertymanager.h"
#include "propertybrowserlogging.h"

#include "qtcompoundpropertystore_p.h"
#include "qtenumpropertymanager.h"
#include "qtmetaenumprovider.h"
#include "qtpropertymanagerhelpers_p.h"

namespace {
// Slot numbers of the two sub-properties in the store; ComponentCount is how many slots each
// property gets.
enum Component { Language, Country, ComponentCount };

struct Indexes
{
    // -1 means the provider does not list the language or country.
    int language = -1;
    int country = -1;
};

// Both -1 once the provider is gone at program exit.
Indexes indexesOf(const QLocale &locale)
{
    Indexes indexes;
    if (const QtMetaEnumProvider *provider = metaEnumProvider())
        provider->indexesFromLocale(locale.language(), locale.country(), &indexes.language, &indexes.country);
    return indexes;
}

QStringList languageNames()
{
    const QtMetaEnumProvider *provider = metaEnumProvider();
    return provider ? provider->languageNames() : QStringList();
}

QStringList countryNames(QLocale::Language language)
{
    const QtMetaEnumProvider *provider = metaEnumProvider();
    return provider ? provider->countryNames(language) : QStringList();
}
} // namespace

class QtLocalePropertyManagerPrivate
{
public:
    struct Record
    {
        QLocale value;
    };

    explicit QtLocalePropertyManagerPrivate(QtLocalePropertyManager *manager)
        : q_ptr(manager), enumManager(new QtEnumPropertyManager(manager))
    {
    }

    QtLocalePropertyManager *q_ptr;
    // Holds each property's Record together with its ComponentCount sub-property slots.
    QtCompoundPropertyStore<Record> store{ComponentCount};
    QtEnumPropertyManager *enumManager;
};

QtLocalePropertyManager::QtLocalePropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtLocalePropertyManagerPrivate(this))
{
    connect(d_ptr->enumManager, &QtEnumPropertyManager::valueChanged, this,
            &QtLocalePropertyManager::slotEnumChanged);
    connect(d_ptr->enumManager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtLocalePropertyManager::slotPropertyDestroyed);
}

QtLocalePropertyManager::~QtLocalePropertyManager()
{
    clear();
}

QtEnumPropertyManager *QtLocalePropertyManager::subEnumPropertyManager() const
{
    return d_ptr->enumManager;
}

QLocale QtLocalePropertyManager::value(const QtProperty *property) const
{
    return d_ptr->store.field(property, &QtLocalePropertyManagerPrivate::Record::value, QLocale());
}

void QtLocalePropertyManager::setValue(QtProperty *property, const QLocale &value)
{
    Q_D(QtLocalePropertyManager);
    auto *record = d->store.record(property);
    // An unknown property or an unchanged locale emits nothing.
    if (!record || record->value == value)
        return;
    const QLocale old = record->value;
    record->value = value;

    const Indexes indexes = indexesOf(value);
    {
        QtCompoundPropertyStore<QtLocalePropertyManagerPrivate::Record>::SyncGuard guard(d->store, property);
        QtProperty *country = d->store.subProperty(property, Country);
        // The country list is replaced before the country index is set, so the index counts in the
        // new language's list.
        if (value.language() != old.language()) {
            d->enumManager->setValue(d->store.subProperty(property, Language), indexes.language);
            d->enumManager->setEnumNames(country, countryNames(value.language()));
        }
        // Set even when only the country differs: German with Germany changed to German with
        // Austria changes nothing but this index.
        d->enumManager->setValue(country, indexes.country);
    }
    QtPropertyManagerHelpers::announceValue(this, property, value, &QtLocalePropertyManager::valueChanged);
}

QString QtLocalePropertyManager::valueText(const QtProperty *property) const
{
    const auto *record = d_ptr->store.record(property);
    if (!record)
        return QString();
    const QLocale &locale = record->value;
    const Indexes indexes = indexesOf(locale);
    // A language the provider does not list shows as "<Invalid>". A listed language with an
    // unlisted country shows as the language name alone.
    if (indexes.language < 0) {
        qCWarning(lcPropertyBrowser, "QtLocalePropertyManager::valueText: Unknown language %d", int(locale.language()));
        return tr("<Invalid>");
    }
    const QString language = languageNames().value(indexes.language);
    if (indexes.country < 0) {
        qCWarning(lcPropertyBrowser, "QtLocalePropertyManager::valueText: Unknown country %d for %s", int(locale.country()),
                 language.toLocal8Bit().constData());
        return language;
    }
    const QString country = countryNames(locale.language()).value(indexes.country);
    // For example "German, Austria": both names come from the lists the sub-properties offer, at
    // the same positions.
    return tr("%1, %2").arg(language, country);
}

void QtLocalePropertyManager::initializeProperty(QtProperty *property)
{
    Q_D(QtLocalePropertyManager);
    // A new property starts at the default-constructed locale.
    const QLocale locale;
    d->store.insertRecord(property, {locale});
    const Indexes indexes = indexesOf(locale);
    // The lambda fills the new sub-property's choice list and selects the locale's position in it.
    d->store.addSubProperty(property, Language, d->enumManager, tr("Language"), [d, &indexes](QtProperty *sub) {
        d->enumManager->setEnumNames(sub, languageNames());
        d->enumManager->setValue(sub, indexes.language);
    });
    d->store.addSubProperty(property, Country, d->enumManager, tr("Country"),
                            [d, &indexes, &locale](QtProperty *sub) {
                                d->enumManager->setEnumNames(sub, countryNames(locale.language()));
                                d->enumManager->setValue(sub, indexes.country);
                            });
}

void QtLocalePropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->store.remove(property);
}

void QtLocalePropertyManager::slotEnumChanged(QtProperty *property, int value)
{
    Q_D(QtLocalePropertyManager);
    const QtMetaEnumProvider *provider = metaEnumProvider();
    if (!provider)
        return;
    d->store.writeBack(
        property,
        [d, provider, property, value](int which, QLocale &locale) {
            // These stay the neutral language and any country when the provider does not know the
            // index.
            QLocale::Language language = QLocale::C;
            QLocale::Country country = QLocale::AnyCountry;
            // A new language keeps the current country; if that country is not listed for the
            // language, setValue gives the Country sub-property index -1.
            if (which == Language) {
                provider->localeFromIndexes(value, 0, &language, nullptr);
                locale = QLocale(language, locale.country());
            } else {
                // The country belongs to the language "Language" shows.
                const QtProperty *languageSub = d->store.subProperty(d->store.parentOf(property), Language);
                const int languageIndex =
                    languageSub ? d->enumManager->value(languageSub) : indexesOf(locale).language;
                provider->localeFromIndexes(languageIndex, value, &language, &country);
                locale = QLocale(language, country);
            }
            return true;
        },
        [this](QtProperty *parent, const QLocale &locale) { setValue(parent, locale); });
}

void QtLocalePropertyManager::slotPropertyDestroyed(QtProperty *property)
{
    // Runs when the enum manager destroys one of its properties, so that the store drops the
    // sub-property.
    d_ptr->store.forget(property);
}
