#ifndef CORVANE_THEMEFOLDER_H
#define CORVANE_THEMEFOLDER_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomNode>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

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

    // The theme a file answer "P/F" names, for New and SaveAs alike: its
    // name B is the whole of F, a final ".ui" left out ("alpha.v2" and
    // "alpha.v2.ui" both name "alpha.v2"), its folder P/theme_B and its file
    // P/theme_B/B.ui. Empty, with *error (when given) saying why, for an
    // answer that names no theme (nothing before ".ui").
    static Location location(const QString &answer, QString *error = nullptr);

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
    // when missing. Files already in to are kept; every file is written whole
    // or not at all, and only regular files are copied. False when from is
    // missing, when to is from or lies inside it (the copy would never end),
    // or when a folder or file could not be made: the copy then goes on with
    // the rest, and *failed (when given) lists each file left out with why.
    static bool copyFolder(const QString &from, const QString &to, QStringList *failed = nullptr);

    // The stored picture paths among pictures ("./images/a.png") that name
    // no regular file when resolved in folder (ending in "/").
    static QStringList missingPictures(const QStringList &pictures, const QString &folder);
};

#endif
