/*
 * Turns a path the user picked into a theme folder and file, writes a new theme from a fixed
 * template, copies theme folder trees and lists pictures that no longer exist. location yields the
 * Location that createTheme then fills: it makes the folder and writes the template, built by
 * createThemeFile and templateDocument, enciphered. copyFolder walks the tree by recursion,
 * keeping files already in the target and collecting what failed instead of stopping. Names are
 * joined to folders by plain concatenation, so folders passed to copyFolder and missingPictures
 * must end in "/".
 */
#include "themefolder.h"

#include "elementsupport.h"
#include "themecipher.h"
#include "themerecord.h"
#include "themexmlwriter.h"
#include "wholefile.h"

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
    // The added "/" keeps "/home/u/theme_ab" from counting as inside "/home/u/theme_a", which a
    // bare prefix test would allow.
    return a == b || a.startsWith(b + QLatin1Char('/'));
}

} // namespace

ThemeFolder::Location ThemeFolder::location(const QString &answer, QString *error)
{
    const QFileInfo chosen(answer);
    QString name = chosen.fileName();
    // Case is ignored, so "alpha.UI" also names "alpha".
    if (name.endsWith(themeSuffix, Qt::CaseInsensitive))
        name.chop(themeSuffix.size());
    // The name is empty for an answer of just ".ui" or one that ends in "/", since fileName() is
    // then empty.
    if (name.isEmpty()) {
        if (error)
            *error = tr("A theme needs a name before \"%1\".").arg(themeSuffix);
        return {};
    }
    // For the answer "/home/u/alpha.v2.ui", the folder is "/home/u/theme_alpha.v2" and the file is
    // "/home/u/theme_alpha.v2/alpha.v2.ui".
    const QString folder = chosen.absolutePath() + QLatin1Char('/') + folderPrefix + name;
    return {folder, folder + QLatin1Char('/') + name + themeSuffix};
}

void ThemeFolder::createThemeFile(QDomDocument &doc, QDomNode &parent)
{
    QDomElement canvas = doc.createElement(QStringLiteral("widgetParent"));
    canvas.setAttribute(QStringLiteral("objectName"), QStringLiteral("background"));
    // Type 1 makes this the record that ThemeFile::canvasRecord picks out as the canvas.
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
    // Checked before the folder is made, so a name that is taken leaves nothing new on disk.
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

bool ThemeFolder::copyFolder(const QString &from, const QString &to, QStringList *failed)
{
    const QDir source(from);
    // The check runs again at each level of the recursion, with the subfolder paths.
    if (!source.exists() || isSameOrInside(to, from))
        return false;
    QDir target(to);
    if (!target.exists() && !QDir().mkpath(to))
        return false;
    const auto leaveOut = [failed](const QString &file, const QString &reason) {
        if (failed)
            failed->append(QStringLiteral("%1: %2").arg(file, reason));
    };
    const QStringList entries =
        source.entryList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    bool complete = true;
    for (const QString &entry : entries) {
        // Joining by concatenation only works because from ends in "/".
        const QFileInfo item(from + entry);
        if (item.isDir()) {
            if (!QFileInfo(target.absolutePath() + QLatin1Char('/') + entry).isDir()
                && !target.mkdir(entry)) {
                leaveOut(from + entry, tr("the folder cannot be made in the copy"));
                complete = false;
                continue;
            }
            // The recursive call comes before "&& complete", so each subfolder is still copied
            // after an earlier failure; with the operands swapped, short-circuiting would skip it.
            complete = copyFolder(from + entry + QLatin1Char('/'), to + entry + QLatin1Char('/'), failed)
                && complete;
            continue;
        }
        // exists() follows links and is false for a link to nothing, so isSymLink() also catches
        // those; no file in the copy is replaced or written through a link.
        if (QFileInfo::exists(to + entry) || QFileInfo(to + entry).isSymLink())
            continue;
        QString reason;
        if (!WholeFile::copy(from + entry, to + entry, &reason)) {
            leaveOut(from + entry, reason);
            complete = false;
        }
    }
    return complete;
}

QStringList ThemeFolder::missingPictures(const QStringList &pictures, const QString &folder)
{
    QStringList missing;
    for (const QString &picture : pictures) {
        // An empty path stands for no picture and is not reported, and a path listed twice is
        // reported once.
        if (!picture.isEmpty() && !WholeFile::isRegularFile(toAbsolutePath(picture, folder))
            && !missing.contains(picture))
            missing << picture;
    }
    return missing;
}
