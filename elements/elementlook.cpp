#include "elementlook.h"

#include "devicefont.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>

namespace ElementLook {

namespace {

const QString typedBreak = QStringLiteral("\\n");

void setRoleBrush(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setBrush(role, QBrush(colour));
    widget->setPalette(palette);
}

// A stored alignment choice: 0 the near edge, 2 the far one, anything else
// the centre.
Qt::Alignment chosen(int choice, Qt::Alignment nearEdge, Qt::Alignment centre, Qt::Alignment farEdge)
{
    return choice == 0 ? nearEdge : choice == 2 ? farEdge : centre;
}

// Left edge of a line of width in box, by the horizontal part of alignment.
qreal alignedLeft(const QRectF &box, qreal width, Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return box.right() - width;
    if (alignment & Qt::AlignHCenter)
        return box.left() + (box.width() - width) / 2;
    return box.left();
}

// Top of a block of height in box, by the vertical part of alignment.
qreal alignedTop(const QRectF &box, qreal height, Qt::Alignment alignment)
{
    if (alignment & Qt::AlignBottom)
        return box.bottom() - height;
    if (alignment & Qt::AlignVCenter)
        return box.top() + (box.height() - height) / 2;
    return box.top();
}

// True when some character of text is written from right to left.
bool holdsRightToLeft(const QString &text)
{
    const QVector<uint> characters = text.toUcs4();
    for (const uint character : characters) {
        switch (QChar::direction(character)) {
        case QChar::DirR: case QChar::DirAL: case QChar::DirRLE: case QChar::DirRLO: case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}

// The part of a line that can reach into visible. A line that starts at the
// box's left edge (or ends at its right one) is measured in pieces of
// growing length until one reaches past visible: a long line in a large font
// is never shaped whole, each of its glyphs being loaded from the font on
// its own. Where the parts of a centred line, or of one holding right-to-
// left characters, show depends on all of it: it is taken whole.
QString reachingPart(const QString &line, const QFontMetricsF &metrics, const QRectF &box,
                     Qt::Alignment alignment, const QRectF &visible)
{
    const bool fromRight = alignment & Qt::AlignRight;
    if ((alignment & Qt::AlignHCenter) || holdsRightToLeft(line))
        return line;
    const qreal room = fromRight ? box.right() - visible.left() : visible.right() - box.left();
    for (int length = 16; length < line.size(); length *= 4) {
        const int cut = fromRight ? line.size() - length : length;
        const int kept = line.at(cut).isLowSurrogate() ? length + 1 : length; // whole characters
        const QString piece = fromRight ? line.right(kept) : line.left(kept);
        if (metrics.horizontalAdvance(piece) > room)
            return piece;
    }
    return line;
}

// Draws the glyphs of one line whose top is at top, placed in box, that
// start within visible. Glyphs this large are drawn as outlines one by one:
// those that cannot show are never handed to the painter.
void drawLine(QPainter &painter, QPaintDevice *device, const QString &line, qreal top,
              const QRectF &box, Qt::Alignment alignment, const QRectF &visible)
{
    QTextLayout layout(line, painter.font(), device);
    layout.setTextOption(DeviceFont::lineOption()); // as the display's texts are drawn
    layout.beginLayout();
    const QTextLine textLine = layout.createLine();
    layout.endLayout();
    if (!textLine.isValid())
        return;
    const QPointF origin(alignedLeft(box, textLine.naturalTextWidth(), alignment), top);
    const QList<QGlyphRun> runs = textLine.glyphRuns();
    for (QGlyphRun run : runs) {
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        QVector<quint32> shownIndexes;
        QVector<QPointF> shownPositions;
        for (int i = 0; i < indexes.size(); ++i) {
            const qreal x = origin.x() + positions.at(i).x();
            if (x >= visible.left() && x <= visible.right()) {
                shownIndexes.append(indexes.at(i));
                shownPositions.append(positions.at(i));
            }
        }
        if (shownIndexes.isEmpty())
            continue;
        run.setGlyphIndexes(shownIndexes);
        run.setPositions(shownPositions);
        painter.drawGlyphRun(origin, run);
    }
}

} // namespace

QColor translucentBox()
{
    return QColor(85, 170, 255, 76);
}

void setBackgroundBrush(QWidget *widget, const QColor &colour)
{
    setRoleBrush(widget, widget->backgroundRole(), colour);
}

void setTextBrush(QWidget *widget, const QColor &colour)
{
    setRoleBrush(widget, QPalette::WindowText, colour);
}

void setOnlyBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette;
    palette.setBrush(widget->backgroundRole(), QBrush(colour));
    widget->setPalette(palette);
}

Qt::Alignment withHorizontal(Qt::Alignment current, int hAlign)
{
    return (current & Qt::Alignment(0x1F0)) | chosen(hAlign, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight);
}

Qt::Alignment withVertical(Qt::Alignment current, int vAlign)
{
    return (current & Qt::Alignment(0x0F)) | chosen(vAlign, Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom);
}

void paintText(QLabel *label, const QRect &exposed)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    QPainter painter(label);
    painter.setFont(DeviceFont::shownAt(label->font(), label->logicalDpiY()));
    painter.setPen(label->palette().color(label->foregroundRole()));
    const QFontMetricsF metrics(painter.font(), label);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QRectF box = label->contentsRect();
    const Qt::Alignment alignment = label->alignment();
    const qreal top = alignedTop(box, metrics.height() + (lines.size() - 1) * metrics.lineSpacing(), alignment);
    // A glyph's ink reaches beyond its line and its start by less than this.
    const qreal reach = std::max(metrics.maxWidth(), metrics.height());
    const QRectF visible = QRectF(exposed & label->contentsRect()).adjusted(-reach, -reach, reach, reach);
    const int first = std::max(0, int((visible.top() - top) / metrics.lineSpacing()));
    for (int i = first; i < lines.size(); ++i) {
        const qreal lineTop = top + i * metrics.lineSpacing();
        if (lineTop > visible.bottom())
            break;
        drawLine(painter, label, reachingPart(lines.at(i), metrics, box, alignment, visible), lineTop,
                 box, alignment, visible);
    }
}

void keepSize(QWidget *element, const QSize &size)
{
    if (size.isValid()) {
        element->setMinimumSize(size);
        element->setMaximumSize(size);
        element->resize(size);
    } else {
        element->setMinimumSize(0, 0);
        element->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

QString keptSizeNotice(const QWidget *element, const QSize &requested)
{
    if (element->minimumSize() != element->maximumSize() || requested == element->size())
        return QString();
    return QCoreApplication::translate("ElementLook", "\"%1\" keeps the size of its picture, %2 x %3: the display "
                                                      "draws a picture at its own size.")
        .arg(element->objectName())
        .arg(element->width())
        .arg(element->height());
}

QStringList horizontalAlignmentNames()
{
    return {QCoreApplication::translate("ElementLook", "Left"),
            QCoreApplication::translate("ElementLook", "Center"),
            QCoreApplication::translate("ElementLook", "Right")};
}

QString fromTypedLineBreaks(QString text)
{
    return text.replace(typedBreak, QStringLiteral("\n"));
}

QString toTypedLineBreaks(QString text)
{
    return text.replace(QLatin1Char('\n'), typedBreak);
}

} // namespace ElementLook
