#include "elementsupport.h"

#include "elementcanvas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMetaProperty>
#include <QWidget>

QString currentThemeFolder;

static const QString storedPrefix = QStringLiteral("./");

QVariant widgetPropertyValue(QObject *object, const QString &name)
{
    if (!object)
        return QVariant();
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return QVariant();
    return object->property(meta->property(index).name());
}

QWidget *findCanvasOf(QObject *widget)
{
    for (QObject *object = widget; object; object = object->parent()) {
        if (object->objectName() == QLatin1String("background"))
            return qobject_cast<QWidget *>(object);
    }
    return nullptr;
}

void selectWidgetOnCanvas(QWidget *widget)
{
    if (ElementCanvas *canvas = canvasOf(findCanvasOf(widget)))
        canvas->announceSelectedWidget(widget);
}

void copyImageToProject(const QString &source, QString &absolutePath, QString &relativePath)
{
    absolutePath = currentThemeFolder + QStringLiteral("images/") + QFileInfo(source).fileName();
    relativePath = toRelativePath(absolutePath);
    // Only the very file the stored path will name counts as already in the
    // theme: a path that merely contains the theme's images folder (a backup
    // copy of the theme elsewhere) would leave the element without its picture.
    if (!currentThemeFolder.isEmpty()
        && QDir::cleanPath(QFileInfo(source).absoluteFilePath()) == QDir::cleanPath(absolutePath))
        return;
    const QString folder = QFileInfo(absolutePath).absolutePath();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    QFile::copy(source, absolutePath); // never replaces a file already there
}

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

QDomElement createTextElement(QDomDocument &doc, const QString &tagName, const QString &text)
{
    QDomElement element = doc.createElement(tagName);
    if (!text.isNull())
        element.appendChild(doc.createTextNode(text));
    return element;
}
