#include "elementpicture.h"

#include "elementsupport.h"

#include <QFileInfo>

ElementPicture ElementPicture::adopt(const QString &path)
{
    ElementPicture picture;
    if (path.isEmpty())
        return picture;
    const QString source = toAbsolutePath(path);
    if (!QFileInfo(source).isFile()) {
        picture.outcome = Outcome::Missing;
        return picture;
    }
    QString copy;
    copyImageToProject(source, copy, picture.storedPath);
    picture.outcome = Outcome::Adopted;
    picture.image = QImage(copy);
    return picture;
}
