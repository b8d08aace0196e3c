#include "themepaths.h"

#include <QDir>

QString currentThemeFolder;

static const QString storedPrefix = QStringLiteral("./");

// The theme folder as a prefix that ends at a path component: "/t/theme/"
// never matches "/t/theme2/".
static QString folderPrefix(const QString &themeFolder)
{
    const QString folder = QDir::cleanPath(themeFolder);
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString toAbsolutePath(const QString &path, const QString &themeFolder)
{
    // Only a leading "." component stands for the theme folder: a later "./"
    // (as in "../", or a folder named "v2.") is part of the path itself.
    if (!path.startsWith(storedPrefix) || themeFolder.isEmpty())
        return path;
    return folderPrefix(themeFolder) + path.mid(storedPrefix.size());
}

QString toAbsolutePath(const QString &path)
{
    return toAbsolutePath(path, currentThemeFolder);
}

QString toRelativePath(const QString &path, const QString &themeFolder)
{
    if (themeFolder.isEmpty() || path.startsWith(storedPrefix))
        return path;
    const QString folder = folderPrefix(themeFolder);
    const QString cleaned = QDir::cleanPath(path);
    if (!cleaned.startsWith(folder))
        return path;
    return storedPrefix + cleaned.mid(folder.size());
}

QString toRelativePath(const QString &path)
{
    return toRelativePath(path, currentThemeFolder);
}
