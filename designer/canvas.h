#ifndef CORVANE_CANVAS_H
#define CORVANE_CANVAS_H

#include "elementcanvas.h"
#include "grid.h"
#include "numberinglist.h"
#include "widgetbase.h"

#include <QColor>
#include <QDomNode>
#include <QPixmap>
#include <QPointer>
#include <QScopedPointer>
#include <QSet>

#include <vector>

class PropertyBrowser;
class QDomDocument;
class QDomElement;
class QFileSystemWatcher;
class Selection;

// The design surface and the theme's background at once: the widget the
// display elements stand on, of the display's size, painted in the
// background colour or picture behind a 10-px dot grid. A picture is drawn
// as the display draws it: once, from the top left, at its own size, with
// black where it does not reach (all black when it cannot be read). The
// pictures the canvas and its elements show are watched: a file changed on
// disk is shown as it now is. It numbers its elements (globalID canvas-wide,
// sameTypeID per kind), deletes the selected one, offers its own property
// page and writes and reads its "widgetParent" record of the theme document.
//
// In preview mode (the main window's theme preview) it paints nothing and
// leaves its palette alone.
class Canvas : public Grid, public widgetBase, public ElementCanvas
{
    Q_OBJECT
    Q_INTERFACES(ElementCanvas)
    Q_PROPERTY(int widgetType READ readWidgetType)
    Q_PROPERTY(int backgroundType READ backgroundType WRITE setBackgroundType)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QString backgroundImagePath READ backgroundImagePath WRITE setBackgroundImagePath)
    Q_PROPERTY(int imageDelay READ imageDelay WRITE setImageDelay)

public:
    enum BackgroundType { ColorBackground = 0, ImageBackground = 1 };

    // A 300 x 300 canvas named "background" on parent.
    Canvas(QWidget *parent, bool previewMode);
    ~Canvas() override;

    bool isPreview() const { return m_previewMode; }
    // The display elements on the canvas.
    int elementCount() const;

    int backgroundType() const { return m_backgroundType; }
    // Stores the type and re-selects the canvas, so its page shows the rows
    // of the new type.
    void setBackgroundType(int type);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &colour);
    // The picture as the theme-relative path it was copied to.
    QString backgroundImagePath() const { return m_backgroundImagePath; }
    // Takes a bmp, jpg or jpeg picture into the theme's images folder; any
    // other file, or one that does not decode or cannot be copied, is refused
    // with a warning and the path stays. An empty path clears the picture.
    void setBackgroundImagePath(const QString &path);
    int imageDelay() const { return m_imageDelay; }
    // The picture's delay in ms; a negative delay is taken as 0.
    void setImageDelay(int delay);

    // Appends the "widgetParent" record under parent (the document's "ui"
    // element), with what the record it was read from holds beyond it; the
    // elements write their own records.
    void saveXml(QDomDocument *doc, QDomElement parent);
    // Restores the canvas from a "widgetParent" record. Any text reads: a
    // field that is no number counts as 0. A record that names x and y puts
    // the canvas at (10, 10) whatever they say.
    void loadXml(const QDomNode &node);

    // ElementCanvas
    // A globalID is drawn so that the display tells its element apart from
    // the others (NumberingList::lowestFreeOnDisplay).
    int nextFreeNumber(const QString &key) override;
    // Numbers outside 0..maxNumber (a damaged theme) are not reserved.
    void reserveNumber(const QString &key, int number) override;
    void announceSelectedWidget(QWidget *widget) override;
    // The page: the geometry (shown, never written back), the background
    // type, and the colour or the picture with its delay, as the type says.
    void showProperty(PropertyBrowser *browser, QWidget *self) override;
    // A warning box over the canvas.
    void warnUser(const QString &text, const QString &detail) override;
    // Goes out through emitSetStatusBar.
    void showNotice(const QString &text) override;
    // Nothing in preview mode.
    void watchPicture(const QString &file) override;

    // The numbers taken under key; empty for a key not seen.
    QList<bool> usedNumbers(const QString &key) const;

    Selection *selection() const { return m_selection.data(); }
    // The element last pressed, right-clicked or created (or the canvas
    // itself after a click on it); null after a delete or a clear.
    QWidget *currentWidget() const { return m_currentWidget; }
    void setCurrentWidget(QWidget *widget) { m_currentWidget = widget; }
    // The global cursor position at the last press on an element.
    QPoint pressPos() const { return m_pressPos; }
    void setPressPos(QPoint pos) { m_pressPos = pos; }

    // Deletes the current element and frees its two numbers; nothing when
    // there is none or it is the canvas itself.
    void deleteCurrentWidget();
    // Removes every element before another theme is opened; numbering
    // restarts at 0 for every key.
    void clearWidgets();
    // The theme changed: emits emitNeedSave().
    void notifyNeedSave();
    // Reads the background picture again, after its file was rewritten in
    // place (the picture scaling dialog overwrites it), and so does every
    // element showing the same file.
    void reloadBackground();
    // The background and every element showing the picture file (absolute)
    // show it as it now is; an element whose size changes with it marks the
    // theme changed.
    void showPictureAgain(const QString &file);


signals:
    // The widget whose properties to show; null shows none.
    void emitSelectedWidget(QWidget *widget);
    void emitNeedSave();
    void emitDeleteWidget(const QString &objectName);
    // A status text and the milliseconds it stays.
    void emitSetStatusBar(const QString &text, int ms);

public slots:
    void slotRaise();
    void slotLower();
    void slotAutoNumberDel(const QString &key, int number);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    NumberingList &numberingFor(const QString &key);
    // Sets the palette the grid's background fill paints from, and the
    // picture painted over it.
    void applyBackground();
    void slotWatchedPathChanged(const QString &path);

    int m_backgroundType = ColorBackground;
    QColor m_backgroundColor;
    QString m_backgroundImagePath;
    QPixmap m_backgroundPicture; // null for a colour
    int m_imageDelay = 0;
    QFileSystemWatcher *m_pictureWatch = nullptr; // none in preview mode
    QSet<QString> m_watchedPictures;
    QScopedPointer<Selection> m_selection;
    QPointer<QWidget> m_currentWidget;
    QPoint m_pressPos;
    std::vector<NumberingList> m_numbering;
    const bool m_previewMode;
};

#endif
