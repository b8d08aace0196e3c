#ifndef CORVANE_GRID_H
#define CORVANE_GRID_H

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class Canvas;
class QAction;
class QDomDocument;
class QDomElement;
class QKeyEvent;
class QMouseEvent;

// A selected widget and the position a drag of the selection starts from.
struct SelectionRecord
{
    QPointer<QWidget> widget;
    QPoint pos;
};

// What the user does with mouse and keyboard on the design surface: select
// by click and Ctrl+click, drag the selection, nudge it with the arrow keys
// (neither takes an element wholly off the canvas),
// delete, copy and paste through the clipboard, drop new elements from the
// widget box, the context menu and six alignment commands. It filters its own
// events and those of every element (each element has the canvas as its
// event filter) and acts on the canvas, which is the grid itself.
//
// The selection records, the last copy and the drag state are shared by every
// grid of the program, so a copy made on one canvas pastes on another.
class Grid : public QWidget
{
    Q_OBJECT

public:
    // Drops, pastes and single-element drags land on multiples of this.
    static constexpr int gridPitch = 10;
    // The widget box drags a kind name under this format (a QDataStream
    // holding one QString).
    static constexpr char elementDragMimeType[] = "application/x-dnditemdata";
    // Copies go to the clipboard under this format: the UTF-8 text of one
    // "copyUi" element holding a "widget" record per copied element.
    static constexpr char clipboardMimeType[] = "text/xml";
    // Beside the records: the folder of the theme they were copied from, so
    // that a paste into another theme takes their pictures along.
    static constexpr char sourceFolderMimeType[] = "application/x-corvane-theme-folder";

    explicit Grid(QWidget *parent);
    ~Grid() override;

    void setCanvas(Canvas *canvas);
    // True: a single dragged element lands on the grid and the arrow keys
    // move by 10 px instead of 1.
    bool isSnapToGrid() const { return m_snapToGrid; }
    void setSnapToGrid(bool snap) { m_snapToGrid = snap; }

    // p on the 10-px grid of area, each coordinate rounded to the nearest
    // multiple (a remainder of 5 rounds down); below 0 gives 0, and within
    // 4 px of the far edge gives that edge minus 20.
    static QPoint gridPoint(QPoint p, QWidget *area);
    // A new element of the kind at the grid point under globalPos, selected
    // alone; null for a kind that is not known, or when the canvas holds as
    // many elements as a theme file may (the user is told).
    QWidget *createWidgetAt(const QString &kindName, QPoint globalPos);
    // Appends each widget's "widget" record under parent, in list order.
    static void saveWidgetsXml(const QList<QWidget *> &widgets, QDomDocument &doc,
                               QDomElement &parent);

    // The selection records, in selection order.
    static QList<SelectionRecord> selectionRecords();
    // Records w at its position, after emptying the records when clearFirst.
    void appendRecord(QWidget *w, bool clearFirst);
    // Every record takes its widget's current position.
    void refreshRecordPositions();
    // Drops from records every widget whose ancestor below the canvas is also
    // recorded, so a group moves, copies and deletes once. Fewer than two
    // records, or the canvas among them, change nothing.
    void normalizeSelectionRecords(QList<SelectionRecord> &records) const;
    // The records of w leave the selection records (the canvas deletes it).
    static void forgetRecordsOf(QWidget *w);
    static void clearSelectionRecords();

signals:
    void emitRefreshRelation();
    // The tab page to show after a drop.
    void emitSetTabPage(int page);
    void emitRaise();
    void emitLower();

public slots:
    void slotSetSelectedWidgetPosTop();
    void slotSetSelectedWidgetPosLeft();
    void slotSetSelectedWidgetPosRight();
    void slotSetSelectedWidgetPosBottom();
    void slotSetSelectedWidgetPosHorizontal();
    void slotSetSelectedWidgetPosVertical();
    // The context menu's commands, run as the matching key press would; each
    // does nothing while the canvas has no current widget.
    void slotDelKeyEvent();
    void slotPasteKeyEvent();
    void slotCopyKeyEvent();
    void slotRightClicked(const QPoint &pos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool mousePressed();
    bool mouseMoved();
    bool mouseReleased();
    bool keyPressed(const QKeyEvent *event);
    void deleteSelection();
    void copySelection();
    bool pasteClipboard();
    void moveSelectionBy(QPoint step);
    // Moves every recorded widget but skip to target(widget) and records the
    // new position.
    template <class Target>
    void alignSelection(Target target, const QWidget *skip = nullptr);
    bool canAlign() const;
    // The canvas or one of its elements under the cursor; null for anything
    // else (a handle, another window, nothing).
    QWidget *widgetUnderCursor() const;
    bool isOwnElement(const QWidget *widget) const;
    // True when count more elements keep the theme within what a theme file
    // may hold; otherwise the user is told and false returned.
    bool hasRoomFor(int count) const;
    void clearSelection();
    void sendKey(int key, Qt::KeyboardModifiers modifiers);

    Canvas *m_canvas = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_raiseAction = nullptr;
    QAction *m_lowerAction = nullptr;
    bool m_snapToGrid = true;
};

#endif
