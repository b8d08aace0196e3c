/*
 * Builds, once per process, the lists that the size-policy and locale choices show and the maps
 * between list positions and enum values. Policy names come from the QSizePolicy::Policy
 * enumerator read off QtMetaEnumWrapper's meta-object, in key order. The constructor builds the
 * locale lists through initLocale; every lookup after that only reads them.
 */
#include "qtmetaenumprovider.h"

#include "qtmetaenumwrapper.h"

#include <QMetaProperty>

// Made on the first call of provider(). Once it is destroyed at exit, provider() returns null, and
// metaEnumProvider passes the null on.
Q_GLOBAL_STATIC(QtMetaEnumProvider, provider)

QtMetaEnumProvider *metaEnumProvider()
{
    return provider();
}

QtMetaEnumProvider::QtMetaEnumProvider()
{
    const QMetaObject &meta = QtMetaEnumWrapper::staticMetaObject;
    // The property at propertyOffset is the first one the wrapper declares itself, which is its
    // policy property.
    m_policyEnum = meta.property(meta.propertyOffset()).enumerator();
    for (int i = 0; i < m_policyEnum.keyCount(); ++i)
        m_policyNames.append(QLatin1String(m_policyEnum.key(i)));

    initLocale();
}

void QtMetaEnumProvider::initLocale()
{
    // QMultiMap keeps equal names; a later one sorts before earlier ones.
    QMultiMap<QString, QLocale::Language> languagesByName;
    for (int number = QLocale::C; number <= QLocale::LastLanguage; ++number) {
        const auto language = static_cast<QLocale::Language>(number);
        // A language without locale data of its own falls back to another.
        if (QLocale(language, QLocale::AnyCountry).language() == language)
            languagesByName.insert(QLocale::languageToString(language), language);
    }
    // The system language is added under its own name even when it falls back to another
    // language's data.
    const QLocale system = QLocale::system();
    const QString systemLanguageName = QLocale::languageToString(system.language());
    if (!languagesByName.contains(systemLanguageName))
        languagesByName.insert(systemLanguageName, system.language());

    for (auto it = languagesByName.cbegin(); it != languagesByName.cend(); ++it) {
        const QLocale::Language language = it.value();
        QList<QLocale::Country> countries = QLocale::countriesForLanguage(language);
        // A system language with no countries of its own is offered with the system country, so
        // the check below does not drop it.
        if (countries.isEmpty() && language == system.language())
            countries << system.country();
        // Languages without countries are left out, and each language is given an index only once.
        if (countries.isEmpty() || m_languageToIndex.contains(language))
            continue;

        QMultiMap<QString, QLocale::Country> countriesByName;
        for (QLocale::Country country : qAsConst(countries))
            countriesByName.insert(QLocale::countryToString(country), country);

        // Positions follow the name order of languagesByName, so position i is the language named
        // m_languageNames[i]: the third name listed has index 2.
        const int languageIndex = m_languageNames.size();
        m_indexToLanguage.insert(languageIndex, language);
        m_languageToIndex.insert(language, languageIndex);
        QStringList countryNames;
        // Country positions start at 0 for each language and follow the order of the country
        // names.
        int countryIndex = 0;
        for (auto country = countriesByName.cbegin(); country != countriesByName.cend(); ++country) {
            m_indexToCountry[languageIndex].insert(countryIndex, country.value());
            m_countryToIndex[language].insert(country.value(), countryIndex);
            countryNames << country.key();
            ++countryIndex;
        }
        m_countryNames.insert(language, countryNames);
        m_languageNames << it.key();
    }
}

// Returns the policy's position among the enumerator's keys, which is the same as its position in
// policyNames.
int QtMetaEnumProvider::indexOfPolicy(QSizePolicy::Policy policy) const
{
    for (int i = 0; i < m_policyEnum.keyCount(); ++i) {
        if (m_policyEnum.value(i) == policy)
            return i;
    }
    return -1;
}

QSizePolicy::Policy QtMetaEnumProvider::policyAtIndex(int index) const
{
    return static_cast<QSizePolicy::Policy>(m_policyEnum.value(index));
}

void QtMetaEnumProvider::indexesFromLocale(QLocale::Language language, QLocale::Country country,
                                           int *languageIndex, int *countryIndex) const
{
    // -1 for an unlisted language, and the country is then -1 too. The country is also -1 when it
    // is not among that language's countries.
    int l = m_languageToIndex.value(language, -1);
    int c = -1;
    if (l >= 0)
        c = m_countryToIndex.value(language).value(country, -1);
    if (languageIndex)
        *languageIndex = l;
    if (countryIndex)
        *countryIndex = c;
}

void QtMetaEnumProvider::localeFromIndexes(int languageIndex, int countryIndex, QLocale::Language *language,
                                           QLocale::Country *country) const
{
    QLocale::Language l = QLocale::C;
    QLocale::Country c = QLocale::AnyCountry;
    // An unknown language index yields C and AnyCountry. A known language with an unknown country
    // index yields that language with AnyCountry.
    const auto knownLanguage = m_indexToLanguage.constFind(languageIndex);
    if (knownLanguage != m_indexToLanguage.cend()) {
        l = knownLanguage.value();
        const QMap<int, QLocale::Country> countries = m_indexToCountry.value(languageIndex);
        const auto knownCountry = countries.constFind(countryIndex);
        if (knownCountry != countries.cend())
            c = knownCountry.value();
    }
    if (language)
        *language = l;
    if (country)
        *country = c;
}
