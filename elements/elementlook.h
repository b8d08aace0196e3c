#ifndef CORVANE_ELEMENTLOOK_H
#define CORVANE_ELEMENTLOOK_H

#include <QColor>
#include <QString>
#include <QStringList>
#include <Qt>

class QLabel;
class QRect;
class QSize;
class QWidget;

// How elements look on the canvas: backgrounds, alignment and the typed form
// of line breaks, shared by the element kinds.
namespace ElementLook {

// The translucent light-blue box drawn for a transparent element or an image
// element without a picture.
QColor translucentBox();

// Sets the brush of the widget's background role, for every colour group, in
// a copy of its palette.
void setBackgroundBrush(QWidget *widget, const QColor &colour);
// Sets the text (WindowText) brush likewise.
void setTextBrush(QWidget *widget, const QColor &colour);
// Gives the widget the application's palette with only the background role
// set to colour.
void setOnlyBackground(QWidget *widget, const QColor &colour);

// The alignment with its horizontal part replaced by the stored choice
// (0 left, 2 right, anything else centred); vertical and absolute flags stay.
Qt::Alignment withHorizontal(Qt::Alignment current, int hAlign);
// The alignment with its vertical part replaced (0 top, 2 bottom, anything
// else centred); the horizontal flags stay.
Qt::Alignment withVertical(Qt::Alignment current, int vAlign);

// Paints the label's text as the display draws it: in the label's font at
// the display's pixel size (whatever the screen's font dpi), as plain text,
// each line placed in the label by its alignment. Only what can show within
// exposed and the label's box is laid out and drawn, so that a long text in
// a large font costs no more than the part that shows.
void paintText(QLabel *label, const QRect &exposed);

// Keeps the element at size, a picture's: the display draws a picture at
// its own size, so no resize by handles or the pane takes. An invalid size
// lets the element be resized again.
void keepSize(QWidget *element, const QSize &size);
// Says that the element keeps its picture's size where a resize asked for
// requested; empty where it takes any size or requested is its size.
QString keptSizeNotice(const QWidget *element, const QSize &requested);

// The names of the horizontal alignment choices: Left, Center, Right.
QStringList horizontalAlignmentNames();

// Authors type a line break as backslash + "n"; labels hold real ones.
QString fromTypedLineBreaks(QString text);
QString toTypedLineBreaks(QString text);

} // namespace ElementLook

#endif
