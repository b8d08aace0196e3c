#ifndef CORVANE_ELEMENTRECORD_H
#define CORVANE_ELEMENTRECORD_H

#include "themerecord.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <optional>

class QWidget;
class widgetBase;

// The parts of a "widget" record that every element kind writes and reads
// alike, on the element's widget. The fields themselves are read and written
// by ThemeRecord.
namespace ElementRecord {

// --- writing ---------------------------------------------------------------

// Appends a "widget" element to parent with the attributes objectName,
// parentName, type, globalID and sameTypeID and its "geometry" child, and
// returns it for the kind's own children.
QDomElement appendHead(QDomDocument &doc, QDomNode &parent, const QWidget *element,
                       const widgetBase &base);

// --- reading ---------------------------------------------------------------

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
    // Whether the record's font names a colour: looked up once, at the first
    // colour beside the font.
    std::optional<bool> fontNamesColour;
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
// the element's event filter, and the element is shown, marked hidden when
// the record said so (markHidden).
void handOver(QWidget *element, widgetBase &base, QWidget *canvas, bool hidden);

// The element's isHide: the display does not show it. The designer still
// does, hatched (HiddenMark); a preview leaves it out (createWidgetFromXml).
void markHidden(QWidget *element, widgetBase &base, bool hidden);

// The default object name of a new or pasted element: kind name, a blank and
// its sameTypeID ("StaticText 3").
QString defaultName(int widgetType, int sameTypeID);

} // namespace ElementRecord

#endif
