#include "imagedata.h"

#include "themepaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

quint16 rgb565(quint32 rgb)
{
    const quint32 r = (rgb >> 16) & 0xFF;
    const quint32 g = (rgb >> 8) & 0xFF;
    const quint32 b = rgb & 0xFF;
    return quint16((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// Over a hundred times the pixels of the largest display.
static constexpr qint64 maxImagePixels = 16 * 1024 * 1024;

static bool fitsDevice(const QSize &size)
{
    if (!size.isValid()) // not known before reading: judged on the image
        return true;
    return size.width() <= 0xFFFF && size.height() <= 0xFFFF
        && qint64(size.width()) * size.height() <= maxImagePixels;
}

static QByteArray refused(QString *error, const char *reason)
{
    if (error)
        *error = QCoreApplication::translate("ThemeBuild", reason);
    return QByteArray();
}

QByteArray imageToRgb565(const QString &path, quint16 &width, quint16 &height, QString *error)
{
    width = 0;
    height = 0;
    const QFileInfo info(path);
    if (!info.isFile())
        return refused(error, QT_TRANSLATE_NOOP("ThemeBuild", "the file does not exist"));
    // A damaged or absurd file must neither exhaust memory nor be described
    // by a size the 16-bit record fields cannot hold.
    const char *const tooLarge =
        QT_TRANSLATE_NOOP("ThemeBuild", "it is wider or taller than 65535 pixels or has more than 16 Mi pixels");
    QImageReader reader(path);
    if (!fitsDevice(reader.size()))
        return refused(error, tooLarge);
    QImage image = reader.read();
    if (image.isNull())
        return refused(error, QT_TRANSLATE_NOOP("ThemeBuild", "it cannot be read as a picture"));
    if (!fitsDevice(image.size()))
        return refused(error, tooLarge);
    image = image.convertToFormat(QImage::Format_ARGB32);
    width = quint16(image.width());
    height = quint16(image.height());

    const int w = image.width();
    const int h = image.height();
    const bool withAlpha = info.suffix().toLower() == QLatin1String("png");
    const qsizetype pixels = qsizetype(w) * h;
    QByteArray data(int((withAlpha ? 3 : 2) * pixels), Qt::Uninitialized);
    uchar *alpha = reinterpret_cast<uchar *>(data.data());
    uchar *colour = alpha + (withAlpha ? pixels : 0);
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = line[x];
            if (withAlpha)
                *alpha++ = uchar(qAlpha(pixel));
            const quint16 value = rgb565(pixel & 0xFFFFFF);
            *colour++ = uchar(value & 0xFF);
            *colour++ = uchar(value >> 8);
        }
    }
    return data;
}

namespace {

// The stored frames of the sequence that path starts, or nothing when path
// names a single picture (isSequence false).
struct Sequence
{
    bool isSequence = false;
    QStringList frames;
};

QSize frameSize(const QString &file)
{
    if (!QFileInfo(file).isFile())
        return QSize();
    QImageReader reader(file);
    if (!reader.canRead())
        return QSize();
    return reader.size();
}

Sequence findSequence(const QString &path, const QString &themeFolder)
{
    Sequence sequence;
    const QString expanded = toAbsolutePath(path, themeFolder);
    const QFileInfo info(expanded);
    const QString fileName = info.fileName();
    const QString baseName = fileName.section(QLatin1Char('.'), 0, 0);
    if (!baseName.endsWith(QLatin1Char('0')))
        return sequence;
    sequence.isSequence = true;

    const QString stem = baseName.left(baseName.size() - 1);
    const int lastDot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = lastDot < 0 ? QString() : fileName.mid(lastDot + 1);
    const QString folder = info.path();

    QSize firstSize;
    for (int n = 0; n < maxSequenceFrames; ++n) {
        QString frame = folder + QLatin1Char('/') + stem + QString::number(n);
        if (lastDot >= 0)
            frame += QLatin1Char('.') + suffix;
        const QFileInfo frameInfo(frame);
        if (!frameInfo.isFile() || frameInfo.isSymLink())
            break;
        // A frame the device cannot show in place of the first ends the run.
        const QSize size = frameSize(frame);
        if (!size.isValid() || size.isEmpty() || (n > 0 && size != firstSize))
            break;
        if (n == 0)
            firstSize = size;
        sequence.frames.append(toRelativePath(frame, themeFolder));
    }
    return sequence;
}

} // namespace

int imageFrameCount(const QString &path, const QString &themeFolder)
{
    const Sequence sequence = findSequence(path, themeFolder);
    return sequence.isSequence ? int(sequence.frames.size()) : 1;
}

int imageFrameCount(const QString &path)
{
    return imageFrameCount(path, currentThemeFolder);
}

QStringList imageSequenceFiles(const QString &path, const QString &themeFolder)
{
    const Sequence sequence = findSequence(path, themeFolder);
    return sequence.isSequence ? sequence.frames : QStringList{path};
}

QStringList imageSequenceFiles(const QString &path)
{
    return imageSequenceFiles(path, currentThemeFolder);
}
