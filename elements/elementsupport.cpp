#include "elementsupport.h"

#include "elementcanvas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMetaProperty>
#include <QWidget>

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
