#ifndef CORVANE_THEMEPATHS_H
#define CORVANE_THEMEPATHS_H

#include <QString>

// Picture paths as a theme stores them: inside the theme folder they are kept
// in "./" form, relative to the folder, so that a theme folder can be moved
// or copied whole.

// The folder of the theme that is open, ending in "/"; empty until a theme is
// opened. Stored picture paths that begin with "./" are relative to it.
extern QString currentThemeFolder;

// Expands a stored "./images/..." path against themeFolder; other paths come
// back unchanged. Both work on whole path components, so a theme folder
// whose name holds "./" (e.g. "My Themes v2./") converts like any other.
QString toAbsolutePath(const QString &path, const QString &themeFolder);
QString toAbsolutePath(const QString &path);

// Turns a path inside themeFolder (after resolving "." and ".." steps) into
// its stored "./" form; paths outside it, and paths already in "./" form,
// come back unchanged.
QString toRelativePath(const QString &path, const QString &themeFolder);
QString toRelativePath(const QString &path);

#endif
