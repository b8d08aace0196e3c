#include "themelist.h"

#include <QDir>
#include <QFileInfo>

namespace ThemeList {

namespace {
const QString folderPrefix = QStringLiteral("theme_");
// Entry 0 is "Other"; the arrows only make sense with two themes to choose.
constexpr int minimumArrowCount = 3;
}

QString otherEntry()
{
    return QStringLiteral("Other");
}

QStringList themeNames(const QString &programDir)
{
    QStringList names;
    const QFileInfoList entries =
        QDir(programDir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                       QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (!entry.isDir() || !entry.baseName().startsWith(folderPrefix))
            continue;
        QString name = entry.baseName();
        name.remove(folderPrefix);
        if (QFileInfo(QDir(entry.absoluteFilePath()).filePath(name + QStringLiteral(".ui"))).exists())
            names.append(name);
    }
    return names;
}

QString themeFilePath(const QString &programDir, const QString &name)
{
    return programDir + QLatin1Char('/') + folderPrefix + name + QLatin1Char('/') + name
           + QStringLiteral(".ui");
}

QString entryForPath(const QString &programDir, const QString &configuredPath)
{
    if (configuredPath.startsWith(programDir + QLatin1Char('/') + folderPrefix))
        return QFileInfo(configuredPath).baseName();
    return otherEntry();
}

QString entryForSavedFile(const QString &path)
{
    QString name = QFileInfo(path).baseName();
    name.remove(folderPrefix);
    return name;
}

int previousIndex(int current, int count)
{
    if (count < minimumArrowCount)
        return -1;
    const int index = current - 1;
    return index < 1 ? count - 1 : index;
}

int nextIndex(int current, int count)
{
    if (count < minimumArrowCount)
        return -1;
    const int index = current + 1;
    return index >= count ? 1 : index;
}

}
