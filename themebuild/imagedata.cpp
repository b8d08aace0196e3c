/*
 * Converts pictures into the pixel data the display draws and resolves picture sequences into
 * their frames. imageToRgb565 reads a picture through PictureFile with each side bounded by the
 * 16-bit record fields, converts it to ARGB32 and writes an optional alpha plane followed by the
 * RGB565 colour plane. rgb565Size predicts the same byte count from the header size alone, without
 * decoding. findSequence hands PictureSequence an absolute path and returns the frames relative to
 * the theme folder; imageFrameCount and imageSequenceFiles both derive from it, and their
 * one-argument overloads use currentThemeFolder.
 */
#include "imagedata.h"

#include "picturefile.h"
#include "picturesequence.h"
#include "themepaths.h"

#include <QFileInfo>
#include <QImage>

quint16 rgb565(quint32 rgb)
{
    const quint32 r = (rgb >> 16) & 0xFF;
    const quint32 g = (rgb >> 8) & 0xFF;
    const quint32 b = rgb & 0xFF;
    // Keeps the top 5, 6 and 5 bits of red, green and blue; for example, 0xFF8040 gives 31<<11 |
    // 32<<5 | 8 = 0xFC08.
    return quint16((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// The record fields hold 16 bits; PictureFile bounds the pixels in all.
static constexpr int maxRecordSide = 0xFFFF;

bool storesAlpha(const QString &path)
{
    return QFileInfo(path).suffix().toLower() == QLatin1String("png");
}

qint64 rgb565Size(const QString &path)
{
    const QSize size = PictureFile::size(path);
    if (!size.isValid())
        return -1;
    // Each pixel takes 2 colour bytes, plus 1 alpha byte for png, so a 100 x 50 png needs 15000
    // bytes; the qint64 product keeps large sides from overflowing int.
    return qint64(size.width()) * size.height() * (storesAlpha(path) ? 3 : 2);
}

QByteArray imageToRgb565(const QString &path, quint16 &width, quint16 &height, QString *error)
{
    width = 0;
    height = 0;
    QImage image = PictureFile::read(path, error, maxRecordSide);
    if (image.isNull())
        return QByteArray();
    image = image.convertToFormat(QImage::Format_ARGB32);
    width = quint16(image.width());
    height = quint16(image.height());

    const int w = image.width();
    const int h = image.height();
    const bool withAlpha = storesAlpha(path);
    const qsizetype pixels = qsizetype(w) * h;
    QByteArray data(int((withAlpha ? 3 : 2) * pixels), Qt::Uninitialized);
    uchar *alpha = reinterpret_cast<uchar *>(data.data());
    // With alpha, the colour plane starts right after the alpha plane; a 10 x 10 png has alpha at
    // bytes 0..99 and colour at 100..299.
    uchar *colour = alpha + (withAlpha ? pixels : 0);
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = line[x];
            if (withAlpha)
                *alpha++ = uchar(qAlpha(pixel));
            // Masking off the alpha before packing leaves only the colour bits, which are stored
            // low byte first.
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

Sequence findSequence(const QString &path, const QString &themeFolder)
{
    const PictureSequence pictures(toAbsolutePath(path, themeFolder));
    Sequence sequence;
    sequence.isSequence = pictures.isSequence();
    if (!sequence.isSequence)
        return sequence;
    const QStringList frames = pictures.frames();
    for (const QString &frame : frames)
        sequence.frames.append(toRelativePath(frame, themeFolder));
    return sequence;
}

} // namespace

int imageFrameCount(const QString &path, const QString &themeFolder)
{
    const Sequence sequence = findSequence(path, themeFolder);
    // A sequence whose frame 0 is unusable has an empty list here, so it counts as 0 rather than
    // 1.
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
