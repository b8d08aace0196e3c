#ifndef CORVANE_THEMEFOLDER_H
#define CORVANE_THEMEFOLDER_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomNode>
#include <QCoreApplication>
#include <QString>

// A theme lives in a folder "theme_<name>" holding the enciphered theme
// document, "images/", "backup/" and "config.ini". These create such folders
// and copy them; the theme editor runs them from its New and SaveAs commands.
class ThemeFolder
{
    Q_DECLARE_TR_FUNCTIONS(ThemeFolder)

public:
    // Where a theme goes: its folder (no trailing "/") and its theme file.
    struct Location
    {
        QString folder;
        QString file;
    };

    // A new theme chosen as the file answer "P/F": the folder P/theme_B,
    // where B is F up to its first '.', holding F (with ".ui" added when F
    // does not end in it).
    static Location newThemeLocation(const QString &answer);
    // A copy named by the answer "P/B...": the folder P/theme_B holding B.ui.
    static Location copyLocation(const QString &answer);

    // Appends the canvas record of a new theme (480 x 320, light grey) to
    // parent, the document's "ui" element.
    static void createThemeFile(QDomDocument &doc, QDomNode &parent);
    // The whole template document as it is written to a new theme file.
    static QByteArray templateDocument();

    // Creates the folder (with its parents) and writes the template document
    // into the theme file, enciphered. Never replaces an existing file: false
    // with *error saying why, as for a folder or file that cannot be written.
    static bool createTheme(const Location &location, QString *error);

    // Copies the folder tree from into to (both ending in "/"), creating to
    // when missing. Files already in to are kept. False when from is missing,
    // when to is from or lies inside it (the copy would never end), or when
    // a folder or file cannot be made; what was copied until then stays.
    static bool copyFolder(const QString &from, const QString &to);
};

#endif
