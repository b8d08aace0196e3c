#ifndef CORVANE_THEMELIST_H
#define CORVANE_THEMELIST_H

#include <QList>
#include <QString>

// The themes beside the program: each is a folder "theme_<name>" in the
// program's directory holding "<name>.ui". The theme chooser lists "Other"
// (a configured theme file elsewhere) as entry 0 and the themes after it.
// Entries are told apart by the theme file they stand for, never by their
// label: two folders may well show alike.
namespace ThemeList {

// The entry that stands for a theme file outside the theme folders.
QString otherEntry();

// One listed theme.
struct Theme
{
    QString label;    // what the chooser shows
    QString filePath; // <programDir>/theme_<name>/<name>.ui; empty: not a listed theme
};

// The theme folders that hold their theme file, in the order the file
// system lists them.
QList<Theme> themes(const QString &programDir);

// The chooser's label for the theme <name>: the name, or the folder's name
// where the name would show blank or read as the "Other" entry.
QString label(const QString &name);

// <programDir>/theme_<name>/<name>.ui
QString themeFilePath(const QString &programDir, const QString &name);

// The theme a new theme file adds to the chooser: listed when the file is
// the theme file of a theme folder in programDir; any other file, which the
// chooser does not list, gives an empty file path.
Theme listedThemeForFile(const QString &programDir, const QString &path);

// Whether two paths name the same file, however they are spelt.
bool isSameFile(const QString &first, const QString &second);

// The arrows wrap over the listed themes (entries 1 to count - 1) and never
// reach "Other", but lead from it, or from no entry (-1), to a theme. They
// return -1, meaning stay put, when no theme is listed.
int previousIndex(int current, int count);
int nextIndex(int current, int count);

}

#endif
