/*
 * Opens pictures only after checking that the path is a regular file and that the picture keeps
 * within a side limit and maxPixels. size reads just the header through QImageReader, and
 * fitsLimits and sizeWithinLimits build on it. read checks the size from the header before
 * decoding and the decoded size after, and gives a reason for each refusal.
 */
#include "picturefile.h"

#include "themefilelogging.h"
#include "wholefile.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

bool fits(const QSize &size, int sideLimit)
{
    // The product is taken in qint64 because two int sides may multiply beyond int's range.
    return size.width() <= sideLimit && size.height() <= sideLimit
        && qint64(size.width()) * size.height() <= PictureFile::maxPixels;
}

QString tooLarge(const QSize &size, int sideLimit)
{
    // A side over the limit is reported first; the pixel total only when both sides are within it.
    if (size.width() > sideLimit || size.height() > sideLimit)
        return PictureFile::tr("it is %1 x %2 pixels, more than %3 on a side")
            .arg(size.width())
            .arg(size.height())
            .arg(sideLimit);
    return PictureFile::tr("it is %1 x %2 pixels, more than %3 pixels in all")
        .arg(size.width())
        .arg(size.height())
        .arg(PictureFile::maxPixels);
}

} // namespace

QSize PictureFile::size(const QString &path)
{
    if (!WholeFile::isRegularFile(path))
        return QSize();
    QImageReader reader(path);
    // canRead is false for content that is no picture, which gives the invalid size.
    return reader.canRead() ? reader.size() : QSize();
}

bool PictureFile::fitsLimits(const QString &path, int sideLimit)
{
    return sizeWithinLimits(path, sideLimit).isValid();
}

QSize PictureFile::sizeWithinLimits(const QString &path, int sideLimit)
{
    const QSize found = size(path);
    return found.isValid() && fits(found, sideLimit) ? found : QSize();
}

QImage PictureFile::read(const QString &path, QString *reason, int sideLimit)
{
    if (!WholeFile::isRegularFile(path)) {
        const QFileInfo info(path);
        // An empty path is reported as a file that does not exist.
        if (path.isEmpty() || !info.exists())
            setReason(reason, tr("the file does not exist"));
        else if (info.isDir())
            setReason(reason, tr("it is a folder, not a file"));
        else
            setReason(reason, tr("it is not a regular file"));
        qCDebug(lcThemeFile) << "picture not opened:" << path;
        return QImage();
    }
    QImageReader reader(path);
    const QSize announced = reader.size();
    // An invalid announced size means the header gave none, so this check is skipped.
    if (announced.isValid() && !fits(announced, sideLimit)) {
        setReason(reason, tooLarge(announced, sideLimit));
        return QImage();
    }
    // A format whose header tells no size is judged once decoded.
    const QImage image = reader.read();
    if (image.isNull()) {
        setReason(reason, tr("it cannot be read as a picture"));
        return QImage();
    }
    // Checked again after decoding, for pictures whose header gave no size.
    if (!fits(image.size(), sideLimit)) {
        setReason(reason, tooLarge(image.size(), sideLimit));
        return QImage();
    }
    return image;
}
