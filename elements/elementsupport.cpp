#include "elementsupport.h"

#include "elementcanvas.h"

#include <QCoreApplication>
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

namespace {

// A sequence never holds more frames than the device counts in one byte.
constexpr int maxSequenceFrames = 255;
// Free names tried before giving up: "logo-2.png" to "logo-999.png".
constexpr int maxNameTries = 999;

// The files a picture brings along: itself, and when its base name (up to the
// first dot) ends in "0", the numbered frames that follow it.
struct PictureFiles
{
    QString folder;
    QString stem;   // the base name, without the "0" of a sequence
    QString rest;   // from the first dot on, the dot included
    QStringList sources;
    bool sequence = false;

    QString name(int frame, const QString &stemUsed) const
    {
        return sequence ? stemUsed + QString::number(frame) + rest : stemUsed + rest;
    }
};

PictureFiles picturesOf(const QString &source)
{
    const QFileInfo info(source);
    PictureFiles files;
    files.folder = info.absolutePath() + QLatin1Char('/');
    const QString fileName = info.fileName();
    const int dot = fileName.indexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    files.rest = dot < 0 ? QString() : fileName.mid(dot);
    files.sequence = base.endsWith(QLatin1Char('0'));
    files.stem = files.sequence ? base.left(base.size() - 1) : base;
    files.sources << source;
    for (int frame = 1; files.sequence && frame < maxSequenceFrames; ++frame) {
        const QFileInfo next(files.folder + files.name(frame, files.stem));
        if (!next.isFile() || next.isSymLink())
            break;
        files.sources << next.filePath();
    }
    return files;
}

bool sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly)
        || !second.open(QIODevice::ReadOnly))
        return false;
    return first.readAll() == second.readAll();
}

// The stem under which every file can go into target: each name is free
// there or already holds the same content. Empty when none is found.
QString freeStem(const PictureFiles &files, const QString &target)
{
    for (int attempt = 1; attempt <= maxNameTries; ++attempt) {
        QString stem = files.stem;
        if (attempt > 1)
            stem += QLatin1Char('-') + QString::number(attempt)
                    + (files.sequence ? QStringLiteral("_") : QString());
        // A single picture's name must not end in "0" ("logo-10.png"): the
        // build would take it for frame 0 of a sequence and add "logo-11.png".
        if (!files.sequence && stem.endsWith(QLatin1Char('0')))
            continue;
        bool fits = true;
        for (int frame = 0; fits && frame < files.sources.size(); ++frame) {
            const QString placed = target + files.name(frame, stem);
            fits = !QFileInfo::exists(placed) || sameContent(files.sources.at(frame), placed);
        }
        if (fits)
            return stem;
    }
    return QString();
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool copyImageToProject(const QString &source, QString &absolutePath, QString &relativePath,
                        QString *error)
{
    absolutePath.clear();
    relativePath.clear();
    const QString target = currentThemeFolder + QStringLiteral("images/");
    const QString cleanSource = QDir::cleanPath(QFileInfo(source).absoluteFilePath());
    const QString cleanTarget = QDir::cleanPath(QFileInfo(target).absoluteFilePath()) + QLatin1Char('/');
    // A picture already in the theme's images is used where it lies; one that
    // merely sits in a folder of the same name elsewhere (a backup copy of the
    // theme) is copied like any other.
    if (!currentThemeFolder.isEmpty() && cleanSource.startsWith(cleanTarget)) {
        absolutePath = target + cleanSource.mid(cleanTarget.size());
        relativePath = toRelativePath(absolutePath);
        return true;
    }
    if (!QFileInfo(source).isFile())
        return fail(error, QCoreApplication::translate("ElementPicture", "%1: the file does not exist.")
                               .arg(source));
    if (!QDir().mkpath(target) || !QFileInfo(target).isDir())
        return fail(error, QCoreApplication::translate("ElementPicture", "%1: the folder cannot be created.")
                               .arg(target));

    const PictureFiles files = picturesOf(source);
    const QString stem = freeStem(files, target);
    if (stem.isEmpty())
        return fail(error, QCoreApplication::translate("ElementPicture", "%1: no free file name is left.")
                               .arg(target + files.name(0, files.stem)));
    for (int frame = 0; frame < files.sources.size(); ++frame) {
        const QString placed = target + files.name(frame, stem);
        if (QFileInfo::exists(placed))
            continue; // the same picture, there already
        QFile copy(files.sources.at(frame));
        if (!copy.copy(placed))
            return fail(error, QStringLiteral("%1: %2").arg(placed, copy.errorString()));
    }
    absolutePath = target + files.name(0, stem);
    relativePath = toRelativePath(absolutePath);
    return true;
}
