#include "interfacelanguage.h"
#include "applogging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
struct Language
{
    const char *name;     // as stored in config.ini (UTF-8)
    const char *file;     // Corvane's catalogue beside the program
    const char *qtLocale; // Qt's catalogue "qt_<locale>.qm"
};

const Language languages[] = {
    {"简体中文", "zh_CN.qm", "zh_CN"},
    {"繁体中文", "zh_CN_Traditional.qm", "zh_TW"},
    {"Korean", "Korean.qm", "ko"},
    {"Japanese", "Japanese.qm", "ja"},
};

const Language *findLanguage(const QString &name)
{
    for (const Language &language : languages) {
        if (name == QString::fromUtf8(language.name))
            return &language;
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
    if (name == QLatin1String("English")) {
        removeCatalogues();
        return true;
    }
    const Language *language = findLanguage(name);
    if (!language)
        return false;
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/')
                         + QLatin1String(language->file);
    auto own = std::make_unique<QTranslator>();
    if (!own->load(path))
        return false;

    auto qt = std::make_unique<QTranslator>();
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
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
    return true;
}

void InterfaceLanguage::removeCatalogues()
{
    if (ownCatalogue)
        QCoreApplication::removeTranslator(ownCatalogue.get());
    if (qtCatalogue)
        QCoreApplication::removeTranslator(qtCatalogue.get());
    ownCatalogue.reset();
    qtCatalogue.reset();
}
