#ifndef CORVANE_QTMETAENUMPROVIDER_H
#define CORVANE_QTMETAENUMPROVIDER_H

#include <QLocale>
#include <QMap>
#include <QMetaEnum>
#include <QSizePolicy>
#include <QStringList>

// The choice lists of the locale and size-policy managers and the mapping
// between list positions and enumeration values. Languages are sorted by
// name, each with its countries sorted by name; only languages that have
// locale data of their own and at least one country are listed. Built once,
// read-only afterwards.
class QtMetaEnumProvider
{
public:
    QtMetaEnumProvider();

    QStringList policyNames() const { return m_policyNames; }
    QStringList languageNames() const { return m_languageNames; }
    // Empty for a language that is not listed.
    QStringList countryNames(QLocale::Language language) const { return m_countryNames.value(language); }

    // -1 when the policy is not a key of QSizePolicy::Policy.
    int indexOfPolicy(QSizePolicy::Policy policy) const;
    QSizePolicy::Policy policyAtIndex(int index) const;

    // Each index is -1 when unknown; the country is looked up only for a
    // listed language.
    void indexesFromLocale(QLocale::Language language, QLocale::Country country, int *languageIndex,
                           int *countryIndex) const;
    // The neutral locale's language and any country unless the indexes are
    // known.
    void localeFromIndexes(int languageIndex, int countryIndex, QLocale::Language *language,
                           QLocale::Country *country) const;

private:
    void initLocale();

    QStringList m_policyNames;
    QStringList m_languageNames;
    QMap<QLocale::Language, QStringList> m_countryNames;
    QMap<int, QLocale::Language> m_indexToLanguage;
    QMap<QLocale::Language, int> m_languageToIndex;
    QMap<int, QMap<int, QLocale::Country>> m_indexToCountry;
    QMap<QLocale::Language, QMap<QLocale::Country, int>> m_countryToIndex;
    QMetaEnum m_policyEnum;
};

// The process-wide provider, made on first use (thread-safe). Null once it has
// been destroyed at program exit: callers check.
QtMetaEnumProvider *metaEnumProvider();

#endif
