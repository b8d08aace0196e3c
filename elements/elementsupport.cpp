#include "elementsupport.h"

#include "elementcanvas.h"
#include "picturesequence.h"
#include "wholefile.h"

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

// Free names tried before giving up: "logo-2.png" to "logo-999.png".
constexpr int maxNameTries = 999;

bool sameContent(const QString &a, const QString &b)
{
    if (!WholeFile::isRegularFile(a) || !WholeFile::isRegularFile(b))
        return false;
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly)
        || !second.open(QIODevice::ReadOnly))
        return false;
    return first.readAll() == second.readAll();
}

// The stem under which every frame can go into target: each name is free
// there or already holds the same content, none reads as a later frame of
// another sequence there, and a sequence is not lengthened by a file that
// already follows its last frame. Empty when none is found.
QString freeStem(const PictureSequence &picture, const QStringList &sources, const QString &target)
{
    for (int attempt = 1; attempt <= maxNameTries; ++attempt) {
        QString stem = picture.stem();
        if (attempt > 1)
            stem += QLatin1Char('-') + QString::number(attempt)
                    + (picture.isSequence() ? QStringLiteral("_") : QString());
        // A single picture's name must not end in "0" ("logo-10.png"): the
        // build would take it for frame 0 of a sequence and add "logo-11.png".
        if (!picture.isSequence() && stem.endsWith(QLatin1Char('0')))
            continue;
        bool fits = !picture.isSequence()
                    || !QFileInfo::exists(target + picture.nameWith(stem, int(sources.size())));
        for (int frame = 0; fits && frame < sources.size(); ++frame) {
            const QString name = picture.nameWith(stem, frame);
            const bool joins = picture.isSequence()
                                   ? PictureSequence::isLaterFrameIn(target, name, stem)
                                   : PictureSequence::isLaterFrameIn(target, name);
            const QString placed = target + name;
            fits = !joins && (!QFileInfo::exists(placed) || sameContent(sources.at(frame), placed));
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
    if (!WholeFile::isRegularFile(source))
        return fail(error, QCoreApplication::translate("ElementPicture", "%1: the file does not exist.")
                               .arg(source));
    if (!QDir().mkpath(target) || !QFileInfo(target).isDir())
        return fail(error, QCoreApplication::translate("ElementPicture", "%1: the folder cannot be created.")
                               .arg(target));

    const PictureSequence picture(cleanSource);
    // Frame 0 brings the frames that follow it; a frame the build would not
    // take (another size, no picture) stays behind as the build leaves it.
    QStringList sources = picture.frames();
    if (sources.isEmpty())
        sources << cleanSource;
    const QString stem = freeStem(picture, sources, target);
    if (stem.isEmpty())
        return fail(error, QCoreApplication::translate("ElementPicture", "%1: no free file name is left.")
                               .arg(target + picture.frameName(0)));
    for (int frame = 0; frame < sources.size(); ++frame) {
        const QString placed = target + picture.nameWith(stem, frame);
        if (QFileInfo::exists(placed))
            continue; // the same picture, there already
        QString reason;
        if (!WholeFile::copy(sources.at(frame), placed, &reason))
            return fail(error, QStringLiteral("%1: %2").arg(placed, reason));
    }
    absolutePath = target + picture.nameWith(stem, 0);
    relativePath = toRelativePath(absolutePath);
    return true;
}
