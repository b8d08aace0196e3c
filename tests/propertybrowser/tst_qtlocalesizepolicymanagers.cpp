/*
 * Tests the locale and size-policy property managers together with the meta-enum provider that
 * supplies their language, country and policy lists. initTestCase first registers a static probe,
 * whose destructor runs at process exit once the provider is gone. It then pins the default
 * locale, which cleanupTestCase restores. The other tests check that language and country names
 * are sorted and that unlisted entries map to index -1. They also check that edits on the
 * Language, Country, policy and stretch sub-properties are written back into the parent value,
 * with one propertyChanged/valueChanged pair per change.
 */
#include "compoundtestsupport.h"
#include "signalrecorder.h"

#include "qtenumpropertymanager.h"
#include "qtintpropertymanager.h"
#include "qtlocalepropertymanager.h"
#include "qtmetaenumprovider.h"
#include "qtsizepolicypropertymanager.h"

#include <QtTest>

#include <cstdlib>

using CompoundTest::subProperty;

namespace {
// Made before the enum provider, so destroyed after it at exit: managers used
// then must cope without the provider. A failure aborts the test process.
struct ProviderGoneAtExit
{
    // Runs during static destruction and checks that both managers still build, set and show a
    // value when no provider is reachable.
    ~ProviderGoneAtExit()
    {
        // By now the provider accessor must give null; if it still answers, the probe would not be
        // testing the provider-less path at all.
        if (metaEnumProvider())
            std::abort();
        QtSizePolicyPropertyManager policies;
        QtProperty *policy = policies.addProperty();
        // Without the provider, neither policy can be turned into a name, so both show as
        // <Invalid>, while the stretches stay at their default 0.
        policies.setValue(policy, QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
        if (policy->valueText() != QLatin1String("[<Invalid>, <Invalid>, 0, 0]"))
            std::abort();
        QtLocalePropertyManager locales;
        QtProperty *locale = locales.addProperty();
        locales.setValue(locale, QLocale(QLocale::French, QLocale::France));
        // Editing the Language sub-property makes the manager turn index 0 back into a locale with
        // no provider to ask; the parent text must then read <Invalid>.
        locales.subEnumPropertyManager()->setValue(locale->subProperties().constFirst(), 0);
        if (locale->valueText() != QLatin1String("<Invalid>"))
            std::abort();
    }
};

void probeExitWithoutProvider()
{
    // A function-local static is built on the first call and destroyed in reverse order of
    // construction. Building it before any code reaches the provider makes its destructor run
    // after the provider's.
    static ProviderGoneAtExit probe;
    Q_UNUSED(probe);
}
} // namespace

class tst_QtLocaleSizePolicyManagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Must be the first step of the run, so the probe is constructed before any test touches
        // metaEnumProvider().
        probeExitWithoutProvider();
        // Kept so that cleanupTestCase can put back whatever default the process started with.
        m_previousDefault = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
    }

    void cleanupTestCase() { QLocale::setDefault(m_previousDefault); }

    // Languages must be in plain QString order and more than 100 in number. Each language index,
    // with country index 0, must map back to the same name and to the first entry of that
    // language's sorted country list.
    void languagesAreSortedAndHaveCountries()
    {
        const QtMetaEnumProvider *provider = metaEnumProvider();
        QVERIFY(provider);
        const QStringList names = provider->languageNames();
        QVERIFY(names.size() > 100);
        for (int i = 1; i < names.size(); ++i)
            QVERIFY2(names.at(i - 1) <= names.at(i), qPrintable(names.at(i)));
        for (int i = 0; i < names.size(); ++i) {
            QLocale::Language language;
            QLocale::Country first;
            provider->localeFromIndexes(i, 0, &language, &first);
            QCOMPARE(QLocale::languageToString(language), names.at(i));
            const QStringList countries = provider->countryNames(language);
            for (int j = 1; j < countries.size(); ++j)
                QVERIFY(countries.at(j - 1) <= countries.at(j));
            // countries.value(0) gives an empty string when the list is empty, rather than failing
            // on a missing element.
            QCOMPARE(QLocale::countryToString(first), countries.value(0));
        }
    }

    // Walks every QLocale::Language value from C to LastLanguage. A QLocale built for a language
    // that has no data of its own reports a different language, and such a fallback language must
    // get index -1. At least one language must fall into this case, so the check is not empty.
    void fallbackLanguagesAreNotListed()
    {
        const QtMetaEnumProvider *provider = metaEnumProvider();
        int unlisted = 0;
        for (int number = QLocale::C; number <= QLocale::LastLanguage; ++number) {
            const auto language = QLocale::Language(number);
            int languageIndex = 0;
            int countryIndex = 0;
            provider->indexesFromLocale(language, QLocale::AnyCountry, &languageIndex, &countryIndex);
            const bool ownData = QLocale(language, QLocale::AnyCountry).language() == language;
            if (!ownData && language != QLocale::system().language()) {
                QCOMPARE(languageIndex, -1);
                ++unlisted;
            }
            // An unlisted language has no countries either.
            if (languageIndex < 0) {
                QCOMPARE(countryIndex, -1);
                QVERIFY(provider->countryNames(language).isEmpty());
            }
        }
        QVERIFY(unlisted > 0);
    }

    // The out-parameters start at -2, so the checks below only pass if indexesFromLocale really
    // wrote them.
    void unknownIndexes()
    {
        const QtMetaEnumProvider *provider = metaEnumProvider();
        int languageIndex = -2;
        int countryIndex = -2;
        provider->indexesFromLocale(QLocale::French, QLocale::Canada, &languageIndex, &countryIndex);
        QLocale::Language language;
        QLocale::Country country;
        // Unknown indexes give the neutral locale and any country.
        provider->localeFromIndexes(-1, 0, &language, &country);
        QCOMPARE(language, QLocale::C);
        QCOMPARE(country, QLocale::AnyCountry);
        // The language index is valid, but country index 100000 is far past any list, so the
        // country falls back to AnyCountry while French is kept.
        provider->localeFromIndexes(languageIndex, 100000, &language, &country);
        QCOMPARE(language, QLocale::French);
        QCOMPARE(country, QLocale::AnyCountry);
        // Antarctica is not among the French countries, so its country index comes back as -1.
        provider->indexesFromLocale(QLocale::French, QLocale::Antarctica, &languageIndex, &countryIndex);
        QCOMPARE(countryIndex, -1);
    }

    // A fresh locale is the default one; its sub-properties list and show what
    // the value holds.
    void localeSubPropertiesFollowTheValue()
    {
        QtLocalePropertyManager manager;
        QtProperty *locale = manager.addProperty();
        const QtMetaEnumProvider *provider = metaEnumProvider();
        QtEnumPropertyManager *choices = manager.subEnumPropertyManager();
        QtProperty *language = subProperty(locale, "Language");
        QtProperty *country = subProperty(locale, "Country");
        QCOMPARE(choices->enumNames(language), provider->languageNames());
        // The lambda reads both texts each time it is called, so it reflects the sub-properties
        // after the latest setValue.
        const auto shown = [&] { return QStringList{language->valueText(), country->valueText()}; };
        manager.setValue(locale, QLocale(QLocale::French, QLocale::Canada));
        // The Country choices are rebuilt for the new language, so they now equal the provider's
        // French country list.
        QCOMPARE(choices->enumNames(country), provider->countryNames(QLocale::French));
        QCOMPARE(shown(), QStringList({QLocale::languageToString(QLocale::French), QLocale::countryToString(QLocale::Canada)}));
    }

    // Switching the Language sub-property to German keeps Switzerland from the stored value
    // instead of resetting the country. The change produces exactly one
    // propertyChanged/valueChanged pair.
    void languageEditKeepsStoredCountry()
    {
        QtLocalePropertyManager manager;
        QtProperty *locale = manager.addProperty();
        manager.setValue(locale, QLocale(QLocale::French, QLocale::Switzerland));
        int germanIndex = -1;
        // nullptr is passed for the country index because only the language index is needed here.
        metaEnumProvider()->indexesFromLocale(QLocale::German, QLocale::AnyCountry, &germanIndex, nullptr);
        SignalRecorder recorder(&manager);
        manager.subEnumPropertyManager()->setValue(subProperty(locale, "Language"), germanIndex);
        QCOMPARE(manager.value(locale), QLocale(QLocale::German, QLocale::Switzerland));
        QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged"}));
    }

    // A Country index is looked up in the country list of the language currently held, here
    // Spanish. Index 0 selects the first name of that sorted list.
    void countryEditUsesShownLanguage()
    {
        QtLocalePropertyManager manager;
        QtProperty *locale = manager.addProperty();
        manager.setValue(locale, QLocale(QLocale::Spanish, QLocale::Spain));
        const QStringList countries = metaEnumProvider()->countryNames(QLocale::Spanish);
        const int mexico = countries.indexOf(QLocale::countryToString(QLocale::Mexico));
        QVERIFY(mexico >= 0);
        manager.subEnumPropertyManager()->setValue(subProperty(locale, "Country"), mexico);
        QCOMPARE(manager.value(locale), QLocale(QLocale::Spanish, QLocale::Mexico));
        manager.subEnumPropertyManager()->setValue(subProperty(locale, "Country"), 0);
        QCOMPARE(manager.value(locale).language(), QLocale::Spanish);
        QCOMPARE(QLocale::countryToString(manager.value(locale).country()), countries.first());
    }

    // Each sub-property edit is folded back into the parent QSizePolicy and emits one
    // propertyChanged/valueChanged pair. The text lists horizontal policy, vertical policy,
    // horizontal stretch and vertical stretch, and a fresh property shows Fixed horizontally.
    void sizePolicySubProperties()
    {
        QtSizePolicyPropertyManager manager;
        QtProperty *policy = manager.addProperty();
        QtEnumPropertyManager *policies = manager.subEnumPropertyManager();
        QtIntPropertyManager *stretches = manager.subIntPropertyManager();
        SignalRecorder recorder(&manager);
        // indexOfPolicy turns a QSizePolicy::Policy into the index used by the Vertical Policy
        // enum.
        policies->setValue(subProperty(policy, "Vertical Policy"), metaEnumProvider()->indexOfPolicy(QSizePolicy::Expanding));
        stretches->setValue(subProperty(policy, "Horizontal Stretch"), 3);
        QCOMPARE(policy->valueText(), QStringLiteral("[Fixed, Expanding, 3, 0]"));
        QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged", "propertyChanged", "valueChanged"}));
        // Stretches are bounded to 0..255: 300 becomes 255 and -3 becomes 0, which leaves the
        // vertical stretch unchanged at 0.
        stretches->setValue(subProperty(policy, "Horizontal Stretch"), 300);
        stretches->setValue(subProperty(policy, "Vertical Stretch"), -3);
        QCOMPARE(policy->valueText(), QStringLiteral("[Fixed, Expanding, 255, 0]"));

        QSizePolicy value(QSizePolicy::Preferred, QSizePolicy::Ignored);
        value.setVerticalStretch(7);
        // Setting a whole value rewrites every sub-property: the vertical policy shows Ignored and
        // the vertical stretch shows 7.
        manager.setValue(policy, value);
        QCOMPARE(subProperty(policy, "Vertical Policy")->valueText(), QStringLiteral("Ignored"));
        QCOMPARE(stretches->value(subProperty(policy, "Vertical Stretch")), 7);
        // ExpandFlag on its own is not one of the listed policies, so the horizontal policy shows
        // <Invalid>. The new value carries no stretch, so both stretches read 0.
        manager.setValue(policy, QSizePolicy(QSizePolicy::Policy(QSizePolicy::ExpandFlag), QSizePolicy::Minimum));
        QCOMPARE(policy->valueText(), QStringLiteral("[<Invalid>, Minimum, 0, 0]"));
    }

private:
    // Default locale in force before initTestCase changed it.
    QLocale m_previousDefault;
};

QTEST_MAIN(tst_QtLocaleSizePolicyManagers)
#include "tst_qtlocalesizepolicymanagers.moc"
