// Draws every interface picture of Corvane into the images folder given as
// the first argument. The pictures are committed; run generate.sh after a
// change here to redraw them. Only shapes are drawn (no fonts), so the
// output does not depend on the fonts of the machine.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

// Palette shared by the drawing functions below; deepNavy is also the fill of every opaque image
// in save(), so a background that does not cover its whole canvas shows this colour.
const QColor deepNavy(0x0a, 0x14, 0x22);
const QColor navy(0x12, 0x25, 0x3b);
const QColor slate(0x1c, 0x3b, 0x5c);
const QColor slateDark(0x14, 0x2d, 0x48);
const QColor edge(0x2f, 0x5f, 0x8a);
const QColor cyan(0x1f, 0xb6, 0xd6);
const QColor cyanDark(0x16, 0x7f, 0xa6);
const QColor cyanLight(0x6f, 0xdc, 0xf2);
const QColor ink(0xe8, 0xf3, 0xff);
const QColor alertRed(0xe0, 0x4f, 0x4f);

// Set once by main() from the first argument before any save() call; save() puts it in front of
// each relative picture name.
QString outputDir;
// Counted up by save() after each successful write and reported at the end of main().
int written = 0;

using Painting = std::function<void(QPainter &, const QSizeF &)>;

// Renders one picture and writes it under outputDir; on any write failure the program exits with
// status 1, so the final count is only printed when every picture was written.
void save(const QString &name, int width, int height, const Painting &paint,
          bool opaque = false)
{
    // Opaque pictures have no alpha channel and start filled with deepNavy; the others start fully
    // transparent so rounded corners and circles keep clear edges.
    QImage image(width, height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(opaque ? deepNavy : QColor(Qt::transparent));
    {
        // The painter lives in its own block so that its destructor ends painting before the image
        // is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p, QSizeF(width, height));
    }
    const QString path = outputDir + QLatin1Char('/') + name;
    // Creates subfolders named in the picture name, such as newUI or DIY, when they do not exist
    // yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    // The format follows the suffix: ".jpg" names are written as JPEG at quality 92, everything
    // else as PNG with the default setting (-1).
    if (!image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 92 : -1)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        ::exit(1);
    }
    ++written;
}

// Round caps and joins keep the ends and corners of strokes soft, which the glyphs rely on.
QPen roundPen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A rounded tile with a soft vertical gradient and a one-pixel rim: the
// common face of every button. Pressed tiles are lit in cyan.
void tile(QPainter &p, const QRectF &r, qreal radius, bool pressed)
{
    // The gradient runs from the tile's top edge to its bottom edge, so it scales with whatever
    // rectangle is passed.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (pressed) {
        g.setColorAt(0, QColor(0x25, 0xa9, 0xcc));
        g.setColorAt(1, QColor(0x14, 0x74, 0x9c));
    } else {
        g.setColorAt(0, slate);
        g.setColorAt(1, slateDark);
    }
    p.setPen(QPen(pressed ? cyanLight : edge, 1));
    p.setBrush(g);
    // Moving the outline half a pixel inward puts the one-pixel pen on pixel centres, so the rim
    // stays sharp and inside the image.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // a faint highlight along the upper half
    QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, pressed ? 60 : 34));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    // Subtracting half the height from the bottom limits the highlight to the upper half; the
    // radius shrinks by one to follow the inset outline.
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -r.height() / 2), radius - 1, radius - 1);
}

QColor glyphColor(bool pressed)
{
    return pressed ? Qt::white : ink;
}

// ---- backgrounds -------------------------------------------------------

void mainBackground(QPainter &p, const QSizeF &s)
{
    // Vertical fade from navy at the top to deepNavy at the bottom, then a faint cyan glow centred
    // a little above the middle (42% of the height).
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, navy);
    g.setColorAt(1, deepNavy);
    p.fillRect(QRectF(QPointF(0, 0), s), g);

    QRadialGradient glow(QPointF(s.width() / 2, s.height() * 0.42), s.width() * 0.45);
    glow.setColorAt(0, QColor(0x1f, 0xb6, 0xd6, 38));
    glow.setColorAt(1, QColor(0x1f, 0xb6, 0xd6, 0));
    p.fillRect(QRectF(QPointF(0, 0), s), glow);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 16));
    // A dot grid on a 24-pixel pitch starting 12 pixels in; for 1200 x 800 that gives 50 columns
    // and 33 rows.
    for (int y = 12; y < s.height(); y += 24)
        for (int x = 12; x < s.width(); x += 24)
            p.drawEllipse(QPointF(x, y), 1.0, 1.0);

    // a thin accent line under the title area, fading out at both ends
    QLinearGradient line(0, 0, s.width(), 0);
    line.setColorAt(0.0, QColor(0x1f, 0xb6, 0xd6, 0));
    line.setColorAt(0.5, QColor(0x1f, 0xb6, 0xd6, 150));
    line.setColorAt(1.0, QColor(0x1f, 0xb6, 0xd6, 0));
    // The line runs from x = 120 to width - 120 and is fully clear at both ends, brightest in the
    // middle.
    p.fillRect(QRectF(120, 86, s.width() - 240, 1.5), line);

    // corner marks around the 480 x 480 theme preview of the main window
    const QRectF preview(361, 89, 488, 488);
    // Length of each arm of a corner mark, in pixels.
    const qreal arm = 22;
    p.setPen(roundPen(QColor(0x1f, 0xb6, 0xd6, 150), 2));
    p.setBrush(Qt::NoBrush);
    const QPointF corners[4] = {preview.topLeft(), preview.topRight(), preview.bottomRight(),
                                preview.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        const QPointF c = corners[i];
        // The signs point both arms inward: the top-left corner (i = 0) gets +x and +y, top-right
        // (1) gets -x and +y, bottom-right (2) -x and -y, bottom-left (3) +x and -y.
        const qreal sx = (i == 0 || i == 3) ? 1 : -1;
        const qreal sy = (i < 2) ? 1 : -1;
        p.drawPolyline(QPolygonF({c + QPointF(0, sy * arm), c, c + QPointF(sx * arm, 0)}));
    }
}

void titleStrip(QPainter &p, const QSizeF &s)
{
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, slate);
    g.setColorAt(1, navy);
    p.fillRect(QRectF(QPointF(0, 0), s), g);
    // A 1.5-pixel cyan line along the bottom edge of the strip.
    p.fillRect(QRectF(0, s.height() - 1.5, s.width(), 1.5), cyan);
}

// ---- main window buttons ----------------------------------------------

Painting menuButton(bool pressed)
{
    // Returns a painter rather than painting directly, so save() can run it at the size it passes;
    // the pressed state is captured by value.
    return [pressed](QPainter &p, const QSizeF &s) {
        tile(p, QRectF(QPointF(0, 0), s), 10, pressed);
        // a short lit edge under the text, fading out to both sides
        QLinearGradient line(16, 0, s.width() - 16, 0);
        const QColor lit = pressed ? QColor(Qt::white) : cyan;
        QColor clear = lit;
        clear.setAlpha(0);
        line.setColorAt(0, clear);
        line.setColorAt(0.5, lit);
        line.setColorAt(1, clear);
        // The lit edge sits 5 pixels above the bottom and stops 16 pixels short of each side.
        p.fillRect(QRectF(16, s.height() - 5, s.width() - 32, 1.5), line);
    };
}

Painting infoButton(bool pressed)
{
    return [pressed](QPainter &p, const QSizeF &s) {
        // Kept 2 pixels in from the edges so the 2.5-pixel pen is not clipped by the image border.
        const QRectF r = QRectF(QPointF(0, 0), s).adjusted(2, 2, -2, -2);
        p.setPen(QPen(pressed ? cyanLight : cyan, 2.5));
        p.setBrush(pressed ? QColor(0x1f, 0xb6, 0xd6, 90) : QColor(0x12, 0x25, 0x3b, 200));
        p.drawEllipse(r);
        const QColor c = glyphColor(pressed);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const qreal cx = s.width() / 2;
        // A dot over a rounded bar forms an "i": at 43 x 43 the dot sits at y = 12.5 and the bar
        // spans y = 17.5 to 32.5.
        p.drawEllipse(QPointF(cx, 12.5), 2.6, 2.6);
        p.drawRoundedRect(QRectF(cx - 2.4, 17.5, 4.8, 15), 2, 2);
    };
}

Painting downloadButton(bool pressed)
{
    return [pressed](QPainter &p, const QSizeF &s) {
        const qreal cx = s.width() / 2;
        const qreal cy = s.height() / 2;
        // For the 77 x 85 button this gives min(77, 85) / 2 - 3 = 35.5, leaving room for the
        // 2-pixel rim.
        const qreal radius = std::min(s.width(), s.height()) / 2 - 3;
        // The gradient centre is half a radius above the circle's centre, so the upper part looks
        // lit.
        QRadialGradient g(QPointF(cx, cy - radius / 2), radius * 1.6);
        g.setColorAt(0, pressed ? QColor(0x3c, 0xc8, 0xe6) : QColor(0x26, 0x54, 0x7e));
        g.setColorAt(1, pressed ? cyanDark : slateDark);
        p.setPen(QPen(pressed ? cyanLight : cyan, 2));
        p.setBrush(g);
        p.drawEllipse(QPointF(cx, cy), radius, radius);
        const QColor c = glyphColor(pressed);
        p.setPen(roundPen(c, 4));
        p.setBrush(Qt::NoBrush);
        // Shaft, arrow head and an open tray below; the head's tip at cy + 7 overlaps the shaft's
        // end at cy + 6 so the round caps join.
        p.drawLine(QPointF(cx, cy - 17), QPointF(cx, cy + 6));
        p.drawPolyline(QPolygonF({QPointF(cx - 10, cy - 3), QPointF(cx, cy + 7),
                                  QPointF(cx + 10, cy - 3)}));
        p.drawPolyline(QPolygonF({QPointF(cx - 16, cy + 8), QPointF(cx - 16, cy + 16),
                                  QPointF(cx + 16, cy + 16), QPointF(cx + 16, cy + 8)}));
    };
}

Painting arrowButton(bool pressed, bool pointsLeft)
{
    return [pressed, pointsLeft](QPainter &p, const QSizeF &s) {
        tile(p, QRectF(QPointF(0, 0), s), 8, pressed);
        const qreal cx = s.width() / 2;
        const qreal cy = s.height() / 2;
        // The chevron's tip lies at cx + dx and its ends at cx - dx: pointing left gives a tip at
        // cx - 4 with the ends at cx + 4.
        const qreal dx = pointsLeft ? -4 : 4;
        p.setPen(roundPen(glyphColor(pressed), 3));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(cx - dx, cy - 9), QPointF(cx + dx, cy),
                                  QPointF(cx - dx, cy + 9)}));
    };
}

Painting closeButton(bool pressed)
{
    return [pressed](QPainter &p, const QSizeF &s) {
        const QRectF r = QRectF(QPointF(0, 0), s).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(pressed ? alertRed : QColor(255, 255, 255, 40));
        p.drawEllipse(r);
        // At 16 x 16, m is 5.12, so each stroke of the cross runs from 5.12 to 10.88 on both axes.
        const qreal m = s.width() * 0.32;
        p.setPen(roundPen(Qt::white, 1.8));
        p.drawLine(QPointF(m, m), QPointF(s.width() - m, s.height() - m));
        p.drawLine(QPointF(s.width() - m, m), QPointF(m, s.height() - m));
    };
}

// ---- theme editor command buttons --------------------------------------

using Glyph = std::function<void(QPainter &, const QPointF &centre, const QColor &)>;

// A page outline with its top-right corner folded: the path cuts that corner and the polyline
// draws the fold.
void documentShape(QPainter &p, const QPointF &c, const QColor &color)
{
    QPainterPath page;
    page.moveTo(c + QPointF(-10, -14));
    page.lineTo(c + QPointF(4, -14));
    page.lineTo(c + QPointF(11, -7));
    page.lineTo(c + QPointF(11, 14));
    page.lineTo(c + QPointF(-10, 14));
    page.closeSubpath();
    p.setPen(roundPen(color, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(page);
    p.drawPolyline(QPolygonF({c + QPointF(4, -14), c + QPointF(4, -7), c + QPointF(11, -7)}));
}

void newGlyph(QPainter &p, const QPointF &c, const QColor &color)
{
    documentShape(p, c, color);
    p.setPen(roundPen(color, 2.4));
    // A plus sign centred 5 pixels below the glyph centre, inside the lower half of the page.
    p.drawLine(c + QPointF(0, 0), c + QPointF(0, 10));
    p.drawLine(c + QPointF(-5, 5), c + QPointF(5, 5));
}

void openGlyph(QPainter &p, const QPointF &c, const QColor &color)
{
    // The back of the folder is an open path (not closed), so only its outline is stroked; the
    // front is closed and filled half-clear over it.
    QPainterPath back;
    back.moveTo(c + QPointF(-15, 12));
    back.lineTo(c + QPointF(-15, -11));
    back.lineTo(c + QPointF(-6, -11));
    back.lineTo(c + QPointF(-3, -7));
    back.lineTo(c + QPointF(12, -7));
    back.lineTo(c + QPointF(12, -1));
    p.setPen(roundPen(color, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(c + QPointF(-15, 12));
    front.lineTo(c + QPointF(-9, -1));
    front.lineTo(c + QPointF(17, -1));
    front.lineTo(c + QPointF(11, 12));
    front.closeSubpath();
    QColor fill = color;
    fill.setAlpha(70);
    p.setBrush(fill);
    p.drawPath(front);
}

void floppy(QPainter &p, const QPointF &c, const QColor &color)
{
    QPainterPath body;
    body.moveTo(c + QPointF(-13, -13));
    body.lineTo(c + QPointF(8, -13));
    body.lineTo(c + QPointF(13, -8));
    body.lineTo(c + QPointF(13, 13));
    body.lineTo(c + QPointF(-13, 13));
    body.closeSubpath();
    p.setPen(roundPen(color, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // The shutter at the top and a filled label area at the bottom of the disk body.
    p.drawRect(QRectF(c + QPointF(-7, -13), QSizeF(13, 8)));
    QColor fill = color;
    fill.setAlpha(80);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(c + QPointF(-8, 2), QSizeF(16, 11)), 1.5, 1.5);
}

void saveGlyph(QPainter &p, const QPointF &c, const QColor &color)
{
    floppy(p, c, color);
}

void saveAsGlyph(QPainter &p, const QPointF &c, const QColor &color)
{
    // The disk is shifted 3 pixels left to make room for the pencil on its right.
    floppy(p, c + QPointF(-3, 0), color);
    // a pencil over the lower right corner
    p.save();
    p.translate(c + QPointF(10, 7));
    p.rotate(-45);
    p.setPen(roundPen(color, 1.6));
    p.setBrush(QColor(0x1f, 0xb6, 0xd6));
    QPainterPath pencil;
    // The pencil is drawn along the x axis around the new origin, with its tip at x = 11; the -45
    // degree rotation tilts it.
    pencil.moveTo(-10, -3);
    pencil.lineTo(6, -3);
    pencil.lineTo(11, 0);
    pencil.lineTo(6, 3);
    pencil.lineTo(-10, 3);
    pencil.closeSubpath();
    p.drawPath(pencil);
    p.restore();
}

void startupGlyph(QPainter &p, const QPointF &c, const QColor &color)
{
    // a picture with a play mark: the picture the display shows at start
    p.setPen(roundPen(color, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(c + QPointF(-16, -12), QSizeF(32, 24)), 3, 3);
    QPainterPath play;
    play.moveTo(c + QPointF(-5, -7));
    play.lineTo(c + QPointF(8, 0));
    play.lineTo(c + QPointF(-5, 7));
    play.closeSubpath();
    p.setBrush(color);
    p.drawPath(play);
}

void cutGlyph(QPainter &p, const QPointF &c, const QColor &color)
{
    // crop marks around a frame
    p.setPen(roundPen(color, 2.6));
    p.setBrush(Qt::NoBrush);
    // Two L-shaped strokes offset from each other cross to form crop marks; the faint square fills
    // the frame between them.
    p.drawPolyline(QPolygonF({c + QPointF(-10, -17), c + QPointF(-10, 10), c + QPointF(17, 10)}));
    p.drawPolyline(QPolygonF({c + QPointF(-17, -10), c + QPointF(10, -10), c + QPointF(10, 17)}));
    QColor fill = color;
    fill.setAlpha(60);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(QRectF(c + QPointF(-8.5, -8.5), QSizeF(17, 17)));
}

void downloadGlyph(QPainter &p, const QPointF &c, const QColor &color)
{
    // an arrow into a small display
    p.setPen(roundPen(color, 2.2));
    p.setBrush(Qt::NoBrush);
    // The small display sits below the centre and the arrow's tip at y + 4 reaches into its upper
    // edge.
    p.drawRoundedRect(QRectF(c + QPointF(-15, 2), QSizeF(30, 13)), 2.5, 2.5);
    p.setPen(roundPen(color, 2.8));
    p.drawLine(c + QPointF(0, -16), c + QPointF(0, 4));
    p.drawPolyline(QPolygonF({c + QPointF(-7, -3), c + QPointF(0, 4), c + QPointF(7, -3)}));
}

Painting commandButton(bool pressed, const Glyph &glyph, qreal glyphCentreY)
{
    // Capturing by value copies the glyph function, so the returned painter stays valid after this
    // call returns.
    return [=](QPainter &p, const QSizeF &s) {
        tile(p, QRectF(QPointF(0, 0), s), 9, pressed);
        // The glyph is centred horizontally but at a fixed height, leaving the lower part of the
        // tile free for text.
        glyph(p, QPointF(s.width() / 2, glyphCentreY), glyphColor(pressed));
    };
}

// ---- alignment and tree icons -------------------------------------------

Painting smallTile(bool pressed)
{
    return [pressed](QPainter &p, const QSizeF &s) {
        tile(p, QRectF(QPointF(0, 0), s), 4, pressed);
    };
}

enum class Edge { Top, Bottom, Left, Right };

Painting alignIcon(Edge edgeSide)
{
    return [edgeSide](QPainter &p, const QSizeF &s) {
        const qreal w = s.width();
        const qreal h = s.height();
        p.save();
        // draw for "top" and turn the picture for the other edges
        p.translate(w / 2, h / 2);
        switch (edgeSide) {
        case Edge::Top: break;
        case Edge::Bottom: p.rotate(180); break;
        case Edge::Left: p.rotate(-90); break;
        case Edge::Right: p.rotate(90); break;
        }
        p.translate(-w / 2, -h / 2);
        p.setPen(roundPen(ink, 2));
        // The edge line along the top, with a tall and a short block hanging from it.
        p.drawLine(QPointF(3, 3.5), QPointF(w - 3, 3.5));
        p.setPen(Qt::NoPen);
        p.setBrush(cyanLight);
        p.drawRoundedRect(QRectF(4.5, 6.5, 5, 12), 1.2, 1.2);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(12.5, 6.5, 5, 8), 1.2, 1.2);
        // Restores the transform so a caller that paints after this, as the alignment tiles in
        // main() do, is not left rotated.
        p.restore();
    };
}

Painting treeIcon(bool open)
{
    return [open](QPainter &p, const QSizeF &s) {
        const qreal cx = s.width() / 2;
        const qreal cy = s.height() / 2;
        p.setPen(roundPen(QColor(0x2a, 0x6c, 0x9c), 2.6));
        p.setBrush(Qt::NoBrush);
        // An open node draws a downward chevron, a closed node a chevron pointing right.
        if (open)
            p.drawPolyline(QPolygonF({QPointF(cx - 6, cy - 3), QPointF(cx, cy + 3),
                                      QPointF(cx + 6, cy - 3)}));
        else
            p.drawPolyline(QPolygonF({QPointF(cx - 3, cy - 6), QPointF(cx + 3, cy),
                                      QPointF(cx - 3, cy + 6)}));
    };
}

// ---- element palette icons (42 x 43) -----------------------------------

void paletteTile(QPainter &p, const QSizeF &s)
{
    // Inset 2 pixels on every side, so the tile is smaller than the 42 x 43 image.
    const QRectF r = QRectF(QPointF(0, 0), s).adjusted(2, 2, -2, -2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, slate);
    g.setColorAt(1, slateDark);
    p.setPen(QPen(edge, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 7, 7);
}

void staticTextIcon(QPainter &p, const QSizeF &s)
{
    paletteTile(p, s);
    // a large "T" and two lines of text
    p.setPen(Qt::NoPen);
    p.setBrush(cyanLight);
    // The crossbar spans x = 9 to 24 and the 3.5-pixel stem starts at 14.75, which centres it on x
    // = 16.5, the middle of the crossbar.
    p.drawRect(QRectF(9, 9, 15, 3.5));
    p.drawRect(QRectF(14.75, 9, 3.5, 17));
    p.setPen(roundPen(ink, 2));
    p.drawLine(QPointF(9, 31), QPointF(33, 31));
    p.drawLine(QPointF(27, 16), QPointF(33, 16));
    p.drawLine(QPointF(27, 22), QPointF(33, 22));
}

void progressIcon(QPainter &p, const QSizeF &s)
{
    paletteTile(p, s);
    const QRectF bar(7, 17, 28, 10);
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bar, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(cyan);
    // The filled part covers 16 of the 24 pixels inside the bar's border.
    p.drawRoundedRect(QRectF(9, 19, 16, 6), 1.5, 1.5);
}

void imageIcon(QPainter &p, const QSizeF &s)
{
    paletteTile(p, s);
    const QRectF frame(8, 10, 26, 22);
    p.setPen(QPen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xc1, 0x4e));
    p.drawEllipse(QPointF(27, 16), 2.8, 2.8);
    QPainterPath hills;
    hills.moveTo(10, 30);
    hills.lineTo(17, 20);
    hills.lineTo(22, 26);
    hills.lineTo(25, 23);
    hills.lineTo(32, 30);
    hills.closeSubpath();
    p.setBrush(cyan);
    p.drawPath(hills);
}

// One seven-segment digit: segments a..g as bits 0..6.
void sevenSegment(QPainter &p, const QRectF &r, int segments, const QColor &on)
{
    // t is the segment thickness and h half the digit height; the bar rectangles are laid out so
    // neighbouring segments meet without overlapping at their ends.
    const qreal t = 2.2;
    const qreal w = r.width();
    const qreal h = r.height() / 2;
    const QRectF bars[7] = {
        QRectF(r.left() + t / 2, r.top(), w - t, t),                        // a
        QRectF(r.right() - t, r.top() + t / 2, t, h - t / 2),               // b
        QRectF(r.right() - t, r.top() + h + t / 2, t, h - t),               // c
        QRectF(r.left() + t / 2, r.bottom() - t, w - t, t),                 // d
        QRectF(r.left(), r.top() + h + t / 2, t, h - t),                    // e
        QRectF(r.left(), r.top() + t / 2, t, h - t / 2),                    // f
        QRectF(r.left() + t / 2, r.top() + h - t / 2, w - t, t),            // g
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        QColor c = on;
        // Unlit segments keep a low alpha of 35, so the full figure eight stays faintly visible.
        if (!(segments & (1 << i)))
            c.setAlpha(35);
        p.setBrush(c);
        p.drawRoundedRect(bars[i], 0.8, 0.8);
    }
}

void numberIcon(QPainter &p, const QSizeF &s)
{
    paletteTile(p, s);
    // 0x06 sets bits 1 and 2 (segments b and c), which draws a 1; 0x4f sets bits 0, 1, 2, 3 and 6
    // (a, b, c, d and g), which draws a 3.
    sevenSegment(p, QRectF(9, 11, 10, 21), 0x06, cyanLight);   // 1
    sevenSegment(p, QRectF(23, 11, 10, 21), 0x4f, cyanLight);  // 3
}

void dateTimeIcon(QPainter &p, const QSizeF &s)
{
    paletteTile(p, s);
    const QPointF c(21, 21.5);
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 12, 12);
    p.setPen(roundPen(cyanLight, 2.4));
    p.drawLine(c, c + QPointF(0, -8));
    p.drawLine(c, c + QPointF(6, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (int i = 0; i < 12; ++i) {
        // Twelve dots 30 degrees apart; x uses sin and y uses -cos so i = 0 sits at the top and
        // the dots go clockwise.
        const qreal a = i * M_PI / 6;
        p.drawEllipse(c + QPointF(std::sin(a) * 9.5, -std::cos(a) * 9.5), 0.8, 0.8);
    }
}

// ---- program logo --------------------------------------------------------

void logo(QPainter &p, const QSizeF &s)
{
    // The logo is drawn in a 64-unit space and scaled to the image: 1 for logo.png, 4 for the
    // 256-pixel version.
    const qreal k = s.width() / 64.0;
    p.scale(k, k);
    // a small display on a stand showing a gauge
    QLinearGradient g(0, 6, 0, 48);
    g.setColorAt(0, QColor(0x26, 0x54, 0x7e));
    g.setColorAt(1, slateDark);
    p.setPen(QPen(cyan, 2.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(5, 6, 54, 40), 6, 6);
    p.setPen(roundPen(cyan, 3));
    p.drawLine(QPointF(32, 46), QPointF(32, 53));
    p.drawLine(QPointF(21, 56), QPointF(43, 56));
    // gauge
    const QRectF arc(17, 14, 30, 30);
    p.setPen(roundPen(QColor(255, 255, 255, 70), 4));
    // Angles are in sixteenths of a degree: the faint track starts at 210 degrees and runs 240
    // degrees clockwise to -30, the lit part 150 degrees to 60.
    p.drawArc(arc, 210 * 16, -240 * 16);
    p.setPen(roundPen(cyanLight, 4));
    p.drawArc(arc, 210 * 16, -150 * 16);
    p.setPen(roundPen(Qt::white, 2.5));
    const QPointF centre = arc.center();
    // The needle points to 60 degrees, the end of the lit arc; its y component is negated because
    // the y axis points down.
    const qreal a = qDegreesToRadians(210.0 - 150.0);
    p.drawLine(centre, centre + QPointF(std::cos(a) * 10, -std::sin(a) * 10));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 2.5, 2.5);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // Without a folder the program stops with status 2 before anything is drawn.
    if (argc < 2) {
        QTextStream(stderr) << "usage: drawartwork <images folder>\n";
        return 2;
    }
    // Decoded with the local 8-bit encoding, the encoding of command-line arguments.
    outputDir = QString::fromLocal8Bit(argv[1]);

    save("newUI/mainBg_1.jpg", 1200, 800, mainBackground, true);
    save("newUI/topMoveBg_1.jpg", 1200, 31, titleStrip, true);
    // Each button is drawn twice, first released and then pressed; the state word is put into the
    // file name.
    for (bool pressed : {false, true}) {
        const QString state = pressed ? "Press" : "Release";
        save("newUI/btn" + state + ".png", 157, 52, menuButton(pressed));
        save("main/warn" + state + "43x43.png", 43, 43, infoButton(pressed));
        save("newUI/down" + state + ".png", 77, 85, downloadButton(pressed));
        save("newUI/leftBtn" + state + ".png", 29, 55, arrowButton(pressed, true));
        save("newUI/rightBtn" + state + ".png", 29, 55, arrowButton(pressed, false));
        save("newUI/close" + state + ".png", 16, 16, closeButton(pressed));
        // The same close painting written under a second name at the same size.
        save("newDesigner/close" + state + "_972_12_18x17.png", 16, 16, closeButton(pressed));

        // theme editor command bar: 77 x 86 buttons, text under the picture
        const struct {
            const char *name;
            Glyph glyph;
            qreal centreY;
        } commands[] = {
            {"new%1_0_42_90x93.png", newGlyph, 28},
            {"open%1_91_42_90x93.png", openGlyph, 28},
            {"save%1_182_42_90x93.png", saveGlyph, 28},
            {"saveAs%1.png", saveAsGlyph, 28},
            {"startup%1_364_42_90x93.png", startupGlyph, 28},
            {"cut%1_273_42_90x93.png", cutGlyph, 31},
            {"download%1_595_42_90x93.png", downloadGlyph, 28},
        };
        // "%1" in each name is replaced by the state word, so one entry yields a Release and a
        // Press file.
        for (const auto &command : commands)
            save("newDesigner/" + QString::fromLatin1(command.name).arg(state), 77, 86,
                 commandButton(pressed, command.glyph, command.centreY));

        // The editor's style sheets pad the icon of these buttons out of
        // sight, so each tile carries its alignment symbol itself.
        const struct { const char *name; Edge edge; } alignments[] = {
            {"top%1_464_66_22x22.png", Edge::Top},
            {"buttom%1_495_66_22x22.png", Edge::Bottom},
            {"left%1_525_66_22x22.png", Edge::Left},
            {"right%1_555_66_22x22.png", Edge::Right},
        };
        for (const auto &alignment : alignments) {
            // The tile is painted first and the symbol over it, so the symbol stays visible.
            const Painting tilePainting = smallTile(pressed);
            const Painting symbol = alignIcon(alignment.edge);
            save("newDesigner/" + QString::fromLatin1(alignment.name).arg(state), 22, 22,
                 [tilePainting, symbol](QPainter &p, const QSizeF &s) {
                     tilePainting(p, s);
                     symbol(p, s);
                 });
        }
    }
    // Symbols without a tile; these images keep a transparent background.
    save("DIY/align top.png", 22, 22, alignIcon(Edge::Top));
    save("DIY/align bottom.png", 22, 22, alignIcon(Edge::Bottom));
    save("DIY/align left.png", 22, 22, alignIcon(Edge::Left));
    save("DIY/align right.png", 22, 22, alignIcon(Edge::Right));
    // treeIcon(false) draws the right-pointing chevron and treeIcon(true) the downward one.
    save("DIY/tree on.png", 22, 22, treeIcon(false));
    save("DIY/tree off.png", 22, 22, treeIcon(true));

    // Element palette icons, all 42 x 43.
    save("newDesigner/plaintextedit.png", 42, 43, staticTextIcon);
    save("newDesigner/progress.png", 42, 43, progressIcon);
    save("newDesigner/insertimage.png", 42, 43, imageIcon);
    save("newDesigner/lcdnumber.png", 42, 43, numberIcon);
    save("newDesigner/datetimeedit.png", 42, 43, dateTimeIcon);

    // The same logo painting at two sizes; only the scale factor in logo() changes.
    save("logo.png", 64, 64, logo);
    save("logo256.png", 256, 256, logo);

    // A full run writes 51 pictures: 2 backgrounds, 18 buttons for each of the two states, 6 tree
    // and alignment icons, 5 palette icons and 2 logos.
    QTextStream(stdout) << written << " pictures written to " << outputDir << "\n";
    return 0;
}
