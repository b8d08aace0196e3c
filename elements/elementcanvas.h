#ifndef CORVANE_ELEMENTCANVAS_H
#define CORVANE_ELEMENTCANVAS_H

#include "themerecord.h"

#include <QObject>
#include <QString>

class PropertyBrowser;
class QWidget;

// What the display elements need of the design surface they stand on. The
// designer's canvas implements it (Q_INTERFACES(ElementCanvas)); elements and
// the registry reach the canvas only through it, found with canvasOf(), and
// install the canvas object itself as every element's event filter. An
// element whose canvas is missing, or is some other widget, is neither
// numbered nor filtered.
class ElementCanvas
{
public:
    // Numbers are list indexes from 0 up. A stored number outside
    // 0..maxNumber (a damaged or hand-edited theme) is never reserved, so no
    // numbering list grows past this.
    static constexpr int maxNumber = ThemeRecord::maxElementNumber;

    virtual ~ElementCanvas() = default;

    // The lowest free number of key's list ("GLOBAL_ID" or a kind name),
    // marked used; 0 for a key not seen before.
    virtual int nextFreeNumber(const QString &key) = 0;
    // Marks number used in key's list; a number already used stays used.
    virtual void reserveNumber(const QString &key, int number) = 0;
    // Announces widget as the selected one (null: nothing selected), so that
    // the property pane rebuilds its page. May run while the pane is handling
    // an edit of that widget.
    virtual void announceSelectedWidget(QWidget *widget) = 0;
    // Fills the pane with the canvas's own page (the canvas is self).
    virtual void showProperty(PropertyBrowser *browser, QWidget *self) = 0;
    // Tells the user at once of an input the element did not take (text),
    // with the file and the reason (detail).
    virtual void warnUser(const QString &text, const QString &detail) = 0;
    // Puts a remark on the editor's status line.
    virtual void showNotice(const QString &text) = 0;
    // An element shows the picture file (absolute path): when the file
    // changes on disk, every element showing it is shown afresh
    // (DisplayElement::pictureFileChanged).
    virtual void watchPicture(const QString &file) = 0;
};

#define ElementCanvas_iid "org.corvane.ElementCanvas/1.0"
Q_DECLARE_INTERFACE(ElementCanvas, ElementCanvas_iid)

// The canvas an element's record is read onto: climbing from the element's
// parent, the first widget named "background" or carrying no name. Null when
// the climb ends without one.
QWidget *canvasAbove(const QWidget *element);

// object as a canvas; null when it is null or no canvas.
ElementCanvas *canvasOf(QObject *object);

#endif
