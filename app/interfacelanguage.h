#ifndef CORVANE_INTERFACELANGUAGE_H
#define CORVANE_INTERFACELANGUAGE_H

#include <QString>

#include <memory>

class QTranslator;

// The interface language of the whole program: Corvane's own catalogue from
// beside the program, and Qt's catalogue for the same language so that Qt's
// own dialogs (files, colours, fonts, message boxes) speak it too. Both are
// installed into the application and removed again together.
class InterfaceLanguage
{
public:
    InterfaceLanguage();
    ~InterfaceLanguage();

    // Switches to a language by the name the settings store ("English",
    // "简体中文", "繁体中文", "Korean", "Japanese"). "English", and a name
    // that is none of these (configLanguageOf), removes the catalogues.
    // Another language whose catalogue is missing beside the program changes
    // nothing and returns false. Qt's catalogue follows when the system has
    // it.
    bool select(const QString &name);
    // The language selected, by the name the settings store; "English"
    // until another is.
    QString name() const { return selected; }

private:
    void removeCatalogues();

    std::unique_ptr<QTranslator> ownCatalogue;
    std::unique_ptr<QTranslator> qtCatalogue;
    QString selected = QStringLiteral("English");
};

#endif
