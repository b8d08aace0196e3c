#include "fontmaker.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal referenceDpi = 96.0;
// Over a hundred times the pixels of the largest display.
constexpr qint64 maxBitmapPixels = 16 * 1024 * 1024;

// An image whose resolution is dpi, so that fonts measure and draw at it.
QImage imageAt(int width, int height, qreal dpi)
{
    QImage image(width, height, QImage::Format_ARGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

QStringList linesOf(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return plain.split(QLatin1Char('\n'));
}

} // namespace

qreal FontMaker::screenLogicalDpi()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return referenceDpi;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return referenceDpi;
    const qreal dpi = screen->logicalDotsPerInch();
    return dpi > 0 ? dpi : referenceDpi;
}

void FontMaker::renderTextLattice(const QString &text, const QFont &font, TextBitmap &out)
{
    renderTextLattice(text, font, out, screenLogicalDpi());
}

void FontMaker::renderTextLattice(const QString &text, const QFont &font, TextBitmap &out,
                                  qreal logicalDpi)
{
    if (logicalDpi <= 0)
        logicalDpi = referenceDpi;
    out.bytes.clear();
    out.tooLarge = false;

    const QImage probe = imageAt(1, 1, logicalDpi);
    const QFontMetrics metrics(font, &probe);
    const QStringList lines = linesOf(text);
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height = metrics.height() + int(lines.size() - 1) * metrics.lineSpacing();
    out.width = text.isEmpty() ? 0 : width;
    out.height = height;
    if (out.width <= 0 || out.height <= 0) {
        out.width = std::max(out.width, 0);
        return; // nothing to paint on an empty image
    }

    QImage image;
    if (qint64(out.width) * out.height <= maxBitmapPixels)
        image = imageAt(out.width, out.height, logicalDpi);
    if (image.isNull()) {
        out.width = 0; // far beyond any display, or no memory for it: nothing is drawn
        out.tooLarge = true;
        return;
    }
    image.fill(Qt::white);
    QFont drawingFont = font;
    const qreal pointSize = std::max(1.0, font.pointSizeF() / (logicalDpi / referenceDpi));
    drawingFont.setPointSize(int(std::round(pointSize)));
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.setPen(Qt::black);
        painter.setFont(drawingFont);
        painter.drawText(image.rect(), Qt::AlignLeft, lines.join(QLatin1Char('\n')));
    }

    out.bytes.resize(out.width * out.height);
    uchar *ink = reinterpret_cast<uchar *>(out.bytes.data());
    for (int y = 0; y < out.height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < out.width; ++x)
            *ink++ = uchar(255 - qBlue(line[x]));
    }
}

TextBitmap renderTextGray(const QFont &font, const QString &text)
{
    TextBitmap bitmap;
    FontMaker::renderTextLattice(text, font, bitmap);
    return bitmap;
}
