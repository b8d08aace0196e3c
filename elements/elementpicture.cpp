/*
 * Turns a path chosen for an element into an ElementPicture that says what became of it. adopt
 * reads and decodes the file, then copies it into the theme's images folder, and stops at the
 * first failure with an outcome and a problem text. report later turns that outcome into a warning
 * or a notice on the element's canvas. watch and fileOf give the canvas the absolute, clean file
 * to watch.
 */
#include "elementpicture.h"

#include "elementcanvas.h"
#include "elementsupport.h"
#include "picturefile.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

ElementPicture ElementPicture::adopt(const QString &path)
{
    ElementPicture picture;
    // An empty path keeps the default outcome Cleared, with no stored path, image or problem.
    if (path.isEmpty())
        return picture;
    const QString source = toAbsolutePath(path);
    // Checked before the copy, so a file that is no picture (or one far
    // larger than any canvas) never lands in the theme.
    QString reason;
    const QImage image = PictureFile::read(source, &reason);
    if (image.isNull()) {
        // A file that exists but cannot be read as a picture is Refused. A path that names nothing
        // is Missing.
        picture.outcome = QFileInfo::exists(source) ? Outcome::Refused : Outcome::Missing;
        picture.problem = tr("%1: %2.").arg(source, reason);
        return picture;
    }
    QString copy;
    QString error;
    // Only the stored "./" form is kept; the absolute path of the copy goes unused here.
    if (!copyImageToProject(source, copy, picture.storedPath, &error)) {
        picture.outcome = Outcome::Refused;
        picture.problem = tr("The picture cannot be copied into the theme: %1").arg(error);
        return picture;
    }
    picture.outcome = Outcome::Adopted;
    // The image is the one decoded from the source; the copy is not read again.
    picture.image = image;
    return picture;
}

QString ElementPicture::fileOf(const QString &storedPath)
{
    // The stored path is made absolute first, then cleaned, so "./images/a.png" and the same file
    // given absolutely yield one string the canvas can compare.
    return QDir::cleanPath(QFileInfo(toAbsolutePath(storedPath)).absoluteFilePath());
}

void ElementPicture::watch(QWidget *element, const QString &storedPath)
{
    ElementCanvas *canvas = canvasOf(findCanvasOf(element));
    if (canvas && !storedPath.isEmpty())
        canvas->watchPicture(fileOf(storedPath));
}

void ElementPicture::report(QWidget *element) const
{
    QWidget *surface = findCanvasOf(element);
    ElementCanvas *canvas = canvasOf(surface);
    if (!canvas)
        return;
    if (outcome == Outcome::Missing || outcome == Outcome::Refused) {
        canvas->warnUser(tr("The picture is not used; the element keeps its picture."), problem);
        return;
    }
    // Each side is checked on its own: a 1024 x 600 picture on an 800 x 480 canvas gets the
    // notice, and so does an 800 x 481 one.
    if (outcome == Outcome::Adopted && surface
        && (image.width() > surface->width() || image.height() > surface->height()))
        canvas->showNotice(tr("The picture %1 is %2 x %3 pixels, larger than the %4 x %5 canvas.")
                               .arg(storedPath)
                               .arg(image.width())
                               .arg(image.height())
                               .arg(surface->width())
                               .arg(surface->height()));
}
