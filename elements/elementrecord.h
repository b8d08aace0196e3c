#ifndef CORVANE_ELEMENTRECORD_H
#define CORVANE_ELEMENTRECORD_H

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;
class widgetBase;

// The parts of a "widget" record that every element kind writes and reads
// alike, and the value encodings of the theme XML: numbers in decimal, flags
// "1"/"0" (read back as true when not 0), colours as ARGB in lower-case
// hexadecimal without prefix or padding. A field that cannot be read counts
// as 0 or empty; a number that does not fit an int is clamped to it.
namespace ElementRecord {

// --- writing ---------------------------------------------------------------

// Appends a "widget" element to parent with the attributes objectName,
// parentName, type, globalID and sameTypeID and its "geometry" child, and
// returns it for the kind's own children.
QDomElement appendHead(QDomDocument &doc, QDomNode &parent, const QWidget *element,
                       const widgetBase &base);

// A text element; an empty text gives the element without a text node.
void appendText(QDomDocument &doc, QDomElement &parent, const QString &tag, const QString &text);
void appendNumber(QDomDocument &doc, QDomElement &parent, const QString &tag, int value);
void appendFlag(QDomDocument &doc, QDomElement &parent, const QString &tag, bool value);

// The ARGB value as written: ffffffff for opaque white.
QString colourText(QRgb argb);

// The "font" child of the label kinds: text, fontName, fontColor, fontSize,
// bold (weight above 57), italic.
void appendFont(QDomDocument &doc, QDomElement &parent, const QString &text, const QFont &font,
                QRgb colour);

// --- reading ---------------------------------------------------------------

int toInt(const QString &text);
// An unsigned decimal (imageDelay): a negative or unreadable text gives 0.
int toUnsigned(const QString &text);
bool toFlag(const QString &text);
QColor toColour(const QString &text);
QString textOf(const QDomElement &element);

// A double as an int, truncated toward zero after clamping to the int range
// (NaN gives 0).
int truncatedToInt(double value);

// The rectangle of a "geometry" element (x, y, width, height; 0 for a missing
// one), positions and sizes kept within what a widget can take.
QRect geometryOf(const QDomElement &geometry);

// Font point sizes outside 1..maxFontPointSize in a record leave the size
// alone.
constexpr int maxFontPointSize = 1000;

// The look the label kinds (static text, number, date-time) share; each keeps
// one as its fields.
struct LabelStyle
{
    QColor fontColor;
    QColor backgroundColor;
    bool isTransparent = false;
    int hAlign = 0;
    int vAlign = 0;
};
// What a label record says beside the look.
struct LabelRead
{
    bool hidden = false;
    QString text;           // font/text; empty when the record has none
};
// Reads one child of a label kind's record: geometry and font reach the label
// at once, isEnable its base, the rest style and read. False for a tag it
// does not know.
bool readLabelField(QWidget *label, widgetBase &base, LabelStyle &style, LabelRead &read,
                    const QDomElement &child);

// Reads the record's identity onto the element (objectName, globalID,
// sameTypeID) as one pasted (fresh: new numbers and the kind's default name)
// or opened (the stored ones, reserved on the canvas), and returns the
// canvas that numbered it, or null when the element stands on none.
QWidget *readIdentity(QWidget *element, widgetBase &base, const QDomElement &record, bool fresh);

// The last step of loading any kind: the canvas (when there is one) becomes
// the element's event filter, and the element is shown unless the record
// said hidden.
void handOver(QWidget *element, QWidget *canvas, bool hidden);

// The default object name of a new or pasted element: kind name, a blank and
// its sameTypeID ("StaticText 3").
QString defaultName(int widgetType, int sameTypeID);

} // namespace ElementRecord

#endif
