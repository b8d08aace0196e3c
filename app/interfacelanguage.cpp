/*
 * Swaps the application's translators as one pair. select() looks up a language's catalogue files
 * in a fixed table and loads both into new translators. Only then does it remove the installed
 * pair and install the new one, so a failed load leaves the previous language in place. The
 * destructor removes whatever is installed.
 */
#include "interfacelanguage.h"
#include "applogging.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
struct Catalogues
{
    ConfigLanguage language;
    const char *file;     // Corvane's catalogue beside the program
    const char *qtLocale; // Qt's catalogue "qt_<locale>.qm"
};

// A language absent from this table, English included, has no catalogues, and select() treats it
// as English.
const Catalogues catalogues[] = {
    {ConfigLanguage::SimplifiedChinese, "zh_CN.qm", "zh_CN"},
    {ConfigLanguage::TraditionalChinese, "zh_CN_Traditional.qm", "zh_TW"},
    {ConfigLanguage::Korean, "Korean.qm", "ko"},
    {ConfigLanguage::Japanese, "Japanese.qm", "ja"},
};

// None for English, which needs no catalogue.
const Catalogues *cataloguesOf(ConfigLanguage language)
{
    for (const Catalogues &entry : catalogues) {
        if (entry.language == language)
            return &entry;
    }
    return nullptr;
}
}

InterfaceLanguage::InterfaceLanguage() = default;

InterfaceLanguage::~InterfaceLanguage()
{
    removeCatalogues();
}

bool InterfaceLanguage::select(const QString &name)
{
    const Catalogues *language = cataloguesOf(configLanguageOf(name));
    if (!language) {
        removeCatalogues();
        selected = QStringLiteral("English");
        return true;
    }
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/')
                         + QLatin1String(language->file);
    auto own = std::make_unique<QTranslator>();
    if (!own->load(path))
        return false;

    auto qt = std::make_unique<QTranslator>();
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // A missing Qt catalogue is not a failure: the language is taken with its own catalogue alone.
    if (!qt->load(QStringLiteral("qt_") + QLatin1String(language->qtLocale), qtFolder)) {
        qCDebug(lcApp) << "no Qt catalogue for" << language->qtLocale << "in" << qtFolder;
        qt.reset();
    }

    removeCatalogues();
    ownCatalogue = std::move(own);
    QCoreApplication::installTranslator(ownCatalogue.get());
    qtCatalogue = std::move(qt);
    if (qtCatalogue)
        QCoreApplication::installTranslator(qtCatalogue.get());
    selected = name;
    return true;
}

// Each translator leaves the application before it is deleted, and both pointers end empty, so a
// second call does nothing.
void InterfaceLanguage::removeCatalogues()
{
    if (ownCatalogue)
        QCoreApplication::removeTranslator(ownCatalogue.get());
    if (qtCatalogue)
        QCoreApplication::removeTranslator(qtCatalogue.get());
    ownCatalogue.reset();
    qtCatalogue.reset();
}
