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
    if (!currentThemeFolder.isEmpty()
        && source.contains(currentThemeFolder + QStringLiteral("images/")))
        return;
    const QString folder = QFileInfo(absolutePath).absolutePath();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    QFile::copy(source, absolutePath); // never replaces a file already there
}

QString toAbsolutePath(const QString &path, const QString &themeFolder)
{
    // Only the leading "./" stands for the theme folder: a later "./" (as in
    // "../") is part of the path itself.
    if (!path.startsWith(storedPrefix))
        return path;
    return themeFolder + path.mid(storedPrefix.size());
}

QString toAbsolutePath(const QString &path)
{
    return toAbsolutePath(path, currentThemeFolder);
}

QString toRelativePath(const QString &path, const QString &themeFolder)
{
    if (themeFolder.isEmpty() || path.contains(storedPrefix) || !path.startsWith(themeFolder))
        return path;
    return storedPrefix + path.mid(themeFolder.size());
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
