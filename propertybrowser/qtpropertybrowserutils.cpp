/*
 * Draws the 16-pixel previews and builds the value texts for colours and fonts, and reads the date
 * and time formats from the default QLocale.
 */
#include "qtpropertybrowserutils.h"

#include <QImage>
#include <QLocale>
#include <QPainter>

namespace {
constexpr int previewSide = 16;
}

QPixmap QtPropertyBrowserUtils::brushValuePixmap(const QBrush &brush)
{
    QImage image(previewSide, previewSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    // Source mode writes the brush's pixels, alpha included, onto the transparent image instead of
    // blending them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, previewSide, previewSide, brush);
    QColor color = brush.color();
    if (color.alpha() != 255) {
        QBrush opaqueBrush = brush;
        color.setAlpha(255);
        opaqueBrush.setColor(color);
        // With a side of 16, the opaque core is the 8 by 8 square from (4, 4), which leaves a
        // 4-pixel translucent ring.
        painter.fillRect(previewSide / 4, previewSide / 4, previewSide / 2, previewSide / 2, opaqueBrush);
    }
    painter.end();
    return QPixmap::fromImage(image);
}

QIcon QtPropertyBrowserUtils::brushValueIcon(const QBrush &brush)
{
    return QIcon(brushValuePixmap(brush));
}

QString QtPropertyBrowserUtils::colorValueText(const QColor &color)
{
    return tr("[%1, %2, %3] (%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

QPixmap QtPropertyBrowserUtils::fontValuePixmap(const QFont &font)
{
    QFont sampleFont = font;
    // A fixed 13-point sample keeps the "A" inside the 16-pixel image whatever size the font has;
    // the family and style are kept.
    sampleFont.setPointSize(13);
    QImage image(previewSide, previewSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(sampleFont);
    painter.drawText(QRect(0, 0, previewSide, previewSide), Qt::AlignCenter, QStringLiteral("A"));
    painter.end();
    return QPixmap::fromImage(image);
}

QIcon QtPropertyBrowserUtils::fontValueIcon(const QFont &font)
{
    return QIcon(fontValuePixmap(font));
}

QString QtPropertyBrowserUtils::fontValueText(const QFont &font)
{
    return tr("[%1, %2]").arg(font.family()).arg(font.pointSize());
}

QString QtPropertyBrowserUtils::dateFormat()
{
    return QLocale().dateFormat(QLocale::ShortFormat);
}

QString QtPropertyBrowserUtils::timeFormat()
{
    return QLocale().timeFormat(QLocale::LongFormat);
}

QString QtPropertyBrowserUtils::dateTimeFormat()
{
    // The short date format, a space, then the long time format.
    return dateFormat() + QLatin1Char(' ') + timeFormat();
}
