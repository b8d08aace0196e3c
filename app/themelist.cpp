/*
 * Lists the theme folders beside the program and maps between a theme's name, its folder
 * "theme_<name>", its file and its chooser label. themes() and listedThemeForFile() both build the
 * file path with themeFilePath(), so an entry found by listing and one found from a chosen file
 * compare equal through isSameFile().
 */
#include "themelist.h"

#include <QDir>
#include <QFileInfo>

namespace ThemeList {

namespace {
const QString folderPrefix = QStringLiteral("theme_");
// Entry 0 is "Other"; the arrows need a theme to go to.
constexpr int minimumArrowCount = 2;

// Only the leading prefix is the folder's mark: "theme_theme_x" names the theme "theme_x".
QString withoutFolderPrefix(const QString &name)
{
    return name.startsWith(folderPrefix) ? name.mid(folderPrefix.size()) : name;
}
}

QString otherEntry()
{
    return QStringLiteral("Other");
}

QList<Theme> themes(const QString &programDir)
{
    QList<Theme> listed;
    const QFileInfoList entries =
        QDir(programDir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                       QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        // A folder's whole name counts: "theme_a.b" holds the theme "a.b".
        if (!entry.isDir() || !entry.fileName().startsWith(folderPrefix))
            continue;
        const QString name = withoutFolderPrefix(entry.fileName());
        const QString file = themeFilePath(programDir, name);
        if (QFileInfo::exists(file))
            listed.append({label(name), file});
    }
    return listed;
}

QString label(const QString &name)
{
    // A blank name or "Other" shows its folder name instead: "Other" becomes "theme_Other", "  "
    // becomes "theme_  ".
    if (name.trimmed().isEmpty() || name == otherEntry())
        return folderPrefix + name;
    return name;
}

QString themeFilePath(const QString &programDir, const QString &name)
{
    return programDir + QLatin1Char('/') + folderPrefix + name + QLatin1Char('/') + name
           + QStringLiteral(".ui");
}

Theme listedThemeForFile(const QString &programDir, const QString &path)
{
    const QFileInfo file(path);
    const QString folder = file.dir().dirName();
    if (!folder.startsWith(folderPrefix))
        return {};
    const QString name = withoutFolderPrefix(folder);
    const QString listed = themeFilePath(programDir, name);
    // Rebuilding the path accepts only "<name>.ui" directly in its folder inside programDir;
    // "theme_x/y.ui", or theme_x in another directory, gives an empty Theme.
    if (!isSameFile(listed, path))
        return {};
    return {label(name), listed};
}

bool isSameFile(const QString &first, const QString &second)
{
    // An empty path names no file, so even two empty paths differ.
    if (first.isEmpty() || second.isEmpty())
        return false;
    return QDir::cleanPath(QFileInfo(first).absoluteFilePath())
           == QDir::cleanPath(QFileInfo(second).absoluteFilePath());
}

int previousIndex(int current, int count)
{
    if (count < minimumArrowCount)
        return -1;
    const int index = current - 1;
    // With count 4 (Other and three themes): current 1 gives 3, current 0 or -1 also gives 3,
    // current 3 gives 2.
    return index < 1 ? count - 1 : index;
}

int nextIndex(int current, int count)
{
    if (count < minimumArrowCount)
        return -1;
    const int index = current + 1;
    // With count 4: current 3 wraps to 1; current 0 or -1 gives 1.
    return index >= count || index < 1 ? 1 : index;
}

}
