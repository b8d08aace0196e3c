#ifndef CORVANE_THEMELIST_H
#define CORVANE_THEMELIST_H

#include <QString>
#include <QStringList>

// The themes beside the program: each is a folder "theme_<name>" in the
// program's directory holding "<name>.ui". The theme chooser lists "Other"
// (a configured theme file elsewhere) as entry 0 and the themes after it.
namespace ThemeList {

// The entry that stands for a theme file outside the theme folders.
QString otherEntry();

// Names of the theme folders that hold their theme file, in the order the
// file system lists them.
QStringList themeNames(const QString &programDir);

// <programDir>/theme_<name>/<name>.ui
QString themeFilePath(const QString &programDir, const QString &name);

// The chooser entry for a configured theme path: its base name when it lies
// in a theme folder of the program directory, otherwise "Other".
QString entryForPath(const QString &programDir, const QString &configuredPath);

// The entry a new theme file adds to the chooser: its theme's name when the
// file is the theme file of a theme folder in programDir; empty for any other
// file, which the chooser could not load by name.
QString listedEntryForFile(const QString &programDir, const QString &path);

// The arrows wrap over the listed themes (entries 1 to count - 1) and never
// reach "Other", but lead from it to a theme. They return -1, meaning stay
// put, when no theme is listed.
int previousIndex(int current, int count);
int nextIndex(int current, int count);

}

#endif
