#include "fontmaker.h"

#include "devicefont.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// An image at the display's resolution, so that fonts measure and draw at it
// rather than at the screen's.
QImage deviceImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    const int dotsPerMeter = qRound(DeviceFont::dotsPerInch / 0.0254);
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

// drawText would close a tab up to the next character while the text is
// measured (and shown on the canvas) with the tab reaching its tab stop:
// lines holding tabs are laid out line by line as the canvas lays them out.
void drawTabbedLines(QPainter &painter, QPaintDevice *device, const QStringList &lines)
{
    const QFontMetrics metrics(painter.font(), device);
    for (int i = 0; i < lines.size(); ++i) {
        QTextLayout layout(lines.at(i), painter.font(), device);
        layout.setTextOption(DeviceFont::lineOption());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        layout.draw(&painter, QPointF(0, i * metrics.lineSpacing()));
    }
}

} // namespace

QSize FontMaker::measure(const QString &text, const QFont &font)
{
    const QImage probe = deviceImage(1, 1);
    const QFontMetrics metrics(DeviceFont::drawing(font), &probe);
    const QStringList lines = linesOf(text);
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height = metrics.height() + int(lines.size() - 1) * metrics.lineSpacing();
    return QSize(text.isEmpty() ? 0 : std::max(width, 0), height);
}

void FontMaker::renderTextLattice(const QString &text, const QFont &font, TextBitmap &out)
{
    out.bytes.clear();
    const QSize size = measure(text, font);
    out.width = size.width();
    out.height = size.height();
    if (out.width <= 0 || out.height <= 0)
        return; // nothing to paint on an empty image

    QImage image = deviceImage(out.width, out.height);
    if (image.isNull()) {
        out.width = 0;
        out.height = 0;
        return;
    }
    image.fill(Qt::white);
    // Drawn at whole points, as the display's texts always were; a font sized
    // in pixels at one point.
    QFont drawingFont = DeviceFont::drawing(font);
    drawingFont.setPointSize(int(std::round(std::max(1.0, font.pointSizeF()))));
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.setPen(Qt::black);
        painter.setFont(drawingFont);
        const QStringList lines = linesOf(text);
        if (text.contains(QLatin1Char('\t')))
            drawTabbedLines(painter, &image, lines);
        else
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
