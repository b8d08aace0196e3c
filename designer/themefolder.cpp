#include "themefolder.h"

#include "elementsupport.h"
#include "themecipher.h"
#include "themerecord.h"
#include "themexmlwriter.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString folderPrefix = QStringLiteral("theme_");
const QString themeSuffix = QStringLiteral(".ui");

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// True when inner is outer itself or lies somewhere below it.
bool isSameOrInside(const QString &inner, const QString &outer)
{
    const QString a = cleanAbsolute(inner);
    const QString b = cleanAbsolute(outer);
    return a == b || a.startsWith(b + QLatin1Char('/'));
}

} // namespace

ThemeFolder::Location ThemeFolder::newThemeLocation(const QString &answer)
{
    const QFileInfo chosen(answer);
    QString fileName = chosen.fileName();
    if (!fileName.endsWith(themeSuffix, Qt::CaseInsensitive))
        fileName += themeSuffix;
    const QString folder = chosen.absolutePath() + QLatin1Char('/') + folderPrefix + chosen.baseName();
    return {folder, folder + QLatin1Char('/') + fileName};
}

ThemeFolder::Location ThemeFolder::copyLocation(const QString &answer)
{
    const QFileInfo chosen(answer);
    const QString name = chosen.baseName();
    const QString folder = chosen.absolutePath() + QLatin1Char('/') + folderPrefix + name;
    return {folder, folder + QLatin1Char('/') + name + themeSuffix};
}

void ThemeFolder::createThemeFile(QDomDocument &doc, QDomNode &parent)
{
    QDomElement canvas = doc.createElement(QStringLiteral("widgetParent"));
    canvas.setAttribute(QStringLiteral("objectName"), QStringLiteral("background"));
    canvas.setAttribute(QStringLiteral("type"), 1);

    QDomElement geometry = doc.createElement(QStringLiteral("geometry"));
    geometry.appendChild(ThemeRecord::createTextElement(doc, QStringLiteral("x"), QStringLiteral("10")));
    geometry.appendChild(ThemeRecord::createTextElement(doc, QStringLiteral("y"), QStringLiteral("50")));
    geometry.appendChild(ThemeRecord::createTextElement(doc, QStringLiteral("width"), QStringLiteral("480")));
    geometry.appendChild(ThemeRecord::createTextElement(doc, QStringLiteral("height"), QStringLiteral("320")));
    canvas.appendChild(geometry);
    canvas.appendChild(ThemeRecord::createTextElement(doc, QStringLiteral("backgroundType"), QStringLiteral("0")));
    canvas.appendChild(
        ThemeRecord::createTextElement(doc, QStringLiteral("backgroundColor"), QStringLiteral("fff1f1f1")));
    canvas.appendChild(
        ThemeRecord::createTextElement(doc, QStringLiteral("backgroundImagePath"), QLatin1String("")));
    parent.appendChild(canvas);
}

QByteArray ThemeFolder::templateDocument()
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("ui"));
    doc.appendChild(root);
    createThemeFile(doc, root);
    return writeThemeDocument(doc);
}

bool ThemeFolder::createTheme(const Location &location, QString *error)
{
    if (QFileInfo::exists(location.file)) {
        *error = tr("File name already exists.");
        return false;
    }
    if (!QDir().mkpath(location.folder)) {
        *error = tr("The folder cannot be created: %1").arg(location.folder);
        return false;
    }
    QByteArray document = templateDocument();
    QString writeError;
    if (!writeCipherFile(location.file, document, &writeError)) {
        *error = writeError;
        return false;
    }
    return true;
}

bool ThemeFolder::copyFolder(const QString &from, const QString &to)
{
    const QDir source(from);
    if (!source.exists() || isSameOrInside(to, from))
        return false;
    QDir target(to);
    if (!target.exists() && !QDir().mkpath(to))
        return false;
    const QStringList entries =
        source.entryList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    bool complete = true;
    for (const QString &entry : entries) {
        const QFileInfo item(from + entry);
        if (item.isDir()) {
            if (!QFileInfo(target.absolutePath() + QLatin1Char('/') + entry).isDir()
                && !target.mkdir(entry))
                return false;
            complete = copyFolder(from + entry + QLatin1Char('/'), to + entry + QLatin1Char('/'))
                && complete;
        } else if (!QFileInfo::exists(to + entry) && !QFile::copy(from + entry, to + entry)) {
            return false;
        }
    }
    return complete;
}
