#ifndef CORVANE_THEMERECORD_H
#define CORVANE_THEMERECORD_H

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QRect>
#include <QString>

// The fields of a theme record and their value encodings: numbers in decimal,
// flags "1"/"0" (read back as true when not 0), colours as ARGB in lower-case
// hexadecimal without prefix or padding. A field that cannot be read counts
// as 0 or empty; a number that does not fit an int is clamped to it. Where a
// record names a child twice, the last one counts. The designer and the theme
// build read every field through these, so both see the same values.
namespace ThemeRecord {

// --- limits ------------------------------------------------------------------

// Font point sizes a record may hold. The pane offers no more, a larger one is
// changed on opening (with a word) and refused by the build.
constexpr int maxFontPointSize = 1000;

// Qt's own bound on widget sizes (QWIDGETSIZE_MAX); positions are kept within
// the same distance either way so that no corner computation overflows.
constexpr int maxExtent = (1 << 24) - 1;

// The largest canvas side a theme may have: no display of this kind comes
// near it, and a canvas far beyond it cannot even be painted.
constexpr int maxCanvasSide = 4096;

// The element numbers (globalID, sameTypeID) a canvas keeps count of; a
// stored number outside 0..maxElementNumber is kept as it is but numbers
// nothing.
constexpr int maxElementNumber = 0xFFFF;

// The number by which the display tells an element apart: the low byte of
// its globalID. Elements equal in it are one to the display.
constexpr int displayNumbers = 256;
constexpr int displayNumber(int globalID)
{
    return globalID & (displayNumbers - 1);
}

// An element keeps this much of itself (all of it when smaller) on the
// canvas, so that it can still be clicked, and is at least 1 px wide and
// high: no move, typed value or paste leaves one out of reach. An opened
// theme keeps what its author placed as long as a pixel of it shows
// (openedGeometry).
constexpr int keptOnCanvas = 10;

struct Span
{
    int low;
    int high;
};
// The positions along one axis at which an element extent long keeps its
// part on a canvas areaExtent long (low is above high only on a canvas
// narrower than that part).
Span reachablePositions(int extent, int areaExtent);
// rect made reachable on a canvas of size area: sizes of 1 to maxExtent,
// then moved the least that keeps its part on the canvas.
QRect reachableGeometry(const QRect &rect, const QSize &area);
// An opened theme's element, stored at rect on a canvas of size area: as
// stored where it has a size and shows at least one pixel on the canvas (an
// overhang its author chose), otherwise made reachable.
QRect openedGeometry(const QRect &rect, const QSize &area);

// --- text --------------------------------------------------------------------

// Characters XML 1.0 does not allow in a document (C0 controls but tab, line
// feed and carriage return; U+FFFE, U+FFFF; unpaired surrogates). Written,
// they would make the file unreadable.
bool holdsForbiddenCharacters(const QString &text);
QString withoutForbiddenCharacters(const QString &text);

// --- writing -----------------------------------------------------------------

// An element named tagName holding text as its one text node, without the
// forbidden characters; a null text gives the element without a text node.
// Not attached to any parent.
QDomElement createTextElement(QDomDocument &doc, const QString &tagName, const QString &text);

// A text element under parent; an empty text gives the element without a
// text node.
void appendText(QDomDocument &doc, QDomElement &parent, const QString &tag, const QString &text);
void appendNumber(QDomDocument &doc, QDomElement &parent, const QString &tag, int value);
void appendFlag(QDomDocument &doc, QDomElement &parent, const QString &tag, bool value);

// The ARGB value as written, all eight digits: ffffffff for opaque white,
// 00ff0000 for a fully transparent red (which reads back as written).
QString colourText(QRgb argb);

// The "font" child of the label kinds: text, fontName, fontColor, fontSize,
// bold (weight above 57), italic.
void appendFont(QDomDocument &doc, QDomElement &parent, const QString &text, const QFont &font,
                QRgb colour);

// --- reading -----------------------------------------------------------------

int toInt(const QString &text);
// A font's point size: a whole number, or one that hand-made themes write
// with a fraction or the unit ("20.5", "20pt"), taken to the nearest whole
// point; 0 for no number.
int toPointSize(const QString &text);
// An unsigned decimal (imageDelay): a negative or unreadable text gives 0.
int toUnsigned(const QString &text);
bool toFlag(const QString &text);
// A colour as stored: seven or eight hexadecimal digits (an optional "0x"
// before them) are ARGB; up to six are an opaque RGB, the form people write
// by hand, as is "#rrggbb" ("#aarrggbb" keeps its alpha) or a colour name.
// Anything else reads as opaque black. Everything that draws or builds a
// colour reads it here, so the canvas, the preview and the display agree.
QColor toColour(const QString &text);
// True when toColour takes text for another value than its plain
// hexadecimal ARGB reading, which is 0 where it is no number.
bool isReadAsAnotherColour(const QString &text);
QString textOf(const QDomElement &element);

// The text of parent's last child named tag; empty when there is none.
QString childText(const QDomElement &parent, const QString &tag);
// True for an element record whose isHide is set: the display does not show
// it, so nothing of it is sent.
bool isHidden(const QDomElement &record);

// A double as an int, truncated toward zero after clamping to the int range
// (NaN gives 0).
int truncatedToInt(double value);

// The rectangle of a "geometry" element (x, y, width, height; 0 for a missing
// one), positions and sizes kept within maxExtent.
QRect geometryOf(const QDomElement &geometry);

// A "font" child as stored; has* say which fields it names.
struct FontFields
{
    bool hasText = false;
    QString text;
    bool hasFamily = false;
    QString family;
    bool hasColour = false;
    QColor colour;
    bool hasSize = false;
    int pointSize = 0;
    QString sizeText; // as stored
    bool hasBold = false;
    bool bold = false;
    bool hasItalic = false;
    bool italic = false;
};
FontFields readFont(const QDomElement &font);

// True for a point size a record may hold (1 to maxFontPointSize).
bool isHeldFontSize(int pointSize);

// base with the stored family, size, weight and slant. A size above the held
// range becomes the largest held one; one below it leaves base's size.
QFont fontOf(const FontFields &fields, const QFont &base);

// A "sensor" child as stored.
struct SensorFields
{
    int fastSensor = 0;
    QString typeName;
    QString sensorName;
    QString readingName;
    bool divide1024 = false; // "isDiv1204", numbers only
};
SensorFields readSensor(const QDomElement &sensor);

} // namespace ThemeRecord

#endif
