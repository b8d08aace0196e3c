#include "elementpicture.h"

#include "elementcanvas.h"
#include "elementsupport.h"

#include <QFileInfo>
#include <QImageReader>
#include <QWidget>

ElementPicture ElementPicture::adopt(const QString &path)
{
    ElementPicture picture;
    if (path.isEmpty())
        return picture;
    const QString source = toAbsolutePath(path);
    if (!QFileInfo(source).isFile()) {
        picture.outcome = Outcome::Missing;
        picture.problem = tr("%1: the file does not exist.").arg(source);
        return picture;
    }
    // Checked before the copy, so a file that is no picture never lands in
    // the theme.
    QImageReader reader(source);
    const QImage image = reader.read();
    if (image.isNull()) {
        picture.outcome = Outcome::Refused;
        picture.problem = tr("%1: the file is no picture the program can read (%2).")
                              .arg(source, reader.errorString());
        return picture;
    }
    QString copy;
    QString error;
    if (!copyImageToProject(source, copy, picture.storedPath, &error)) {
        picture.outcome = Outcome::Refused;
        picture.problem = tr("The picture cannot be copied into the theme: %1").arg(error);
        return picture;
    }
    picture.outcome = Outcome::Adopted;
    picture.image = image;
    return picture;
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
    if (outcome == Outcome::Adopted && surface
        && (image.width() > surface->width() || image.height() > surface->height()))
        canvas->showNotice(tr("The picture %1 is %2 x %3 pixels, larger than the %4 x %5 canvas.")
                               .arg(storedPath)
                               .arg(image.width())
                               .arg(image.height())
                               .arg(surface->width())
                               .arg(surface->height()));
}
