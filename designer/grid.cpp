/*
 * Selects, drags, nudges, aligns, copies, pastes and deletes theme elements on a canvas, and
 * creates new ones dropped from the widget box. The grid filters its own events: presses, moves,
 * releases and keys are turned into these operations, and the context menu and its actions reuse
 * the same key path. Every grid shares one process-wide set of selection records, each a widget
 * with the position it started from. Drags measure their offsets from those positions, and
 * refreshRecordPositions makes the present positions the new starts once a move ends. setCanvas
 * must be called before the interaction does anything.
 */
#include "grid.h"

#include "canvas.h"
#include "designerlogging.h"
#include "elementkinds.h"
#include "elementrecord.h"
#include "elementregistry.h"
#include "elementsupport.h"
#include "selection.h"
#include "themerecord.h"
#include "themedocument.h"
#include "themexmlwriter.h"
#include "wholefile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDataStream>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <limits>

namespace {

// The interaction state all grids share, for the whole run.
struct InteractionState
{
    // The selected elements, each with the position it had when the present move began; a drag
    // moves each from this start by the whole pointer offset.
    QList<SelectionRecord> selectionRecords;
    // A snapshot of the records at the last copy. Paste uses only their count and least position,
    // while the clipboard supplies the elements; paste does nothing while this is empty.
    QList<SelectionRecord> copiedRecords;
    // Set by a press on a named element; a release with this unset is not consumed.
    bool pressedOnElement = false;
    // Once set, the drag goes on even when the pointer comes back within the start distance.
    bool draggingSelection = false;
    // Where the context menu opened, so that Paste from the menu lands there rather than wherever
    // the pointer is when the action runs.
    bool menuPosPending = false;
    QPoint menuPos;
};

InteractionState &state()
{
    // A function-local static: created on first use and shared by every grid.
    static InteractionState shared;
    return shared;
}

// A single-element drag and the arrow keys snap to this; free drag moves by
// one pixel.
constexpr int freeStep = 1;

// Out-of-range values are clamped, and the rest are rounded to a multiple of gridPitch: down when
// the remainder is at most 5, up otherwise. Near the far edge, with extent 400, a value of 398 is
// within 4 of it and gives 380; -3 gives 0.
int gridCoordinate(int value, int extent)
{
    if (value < 0)
        return 0;
    if (value >= extent - 4)
        return extent - 20;
    const int remainder = value % Grid::gridPitch;
    return remainder <= 5 ? value - remainder : value - remainder + Grid::gridPitch;
}

// The least (largest: the greatest) value over the recorded widgets.
template <class Value>
int recordedBound(bool largest, Value value)
{
    // Starts at the opposite extreme, so the first live widget sets the bound; when no record has
    // a widget, that extreme comes back unchanged.
    int bound = largest ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    for (const SelectionRecord &record : qAsConst(state().selectionRecords)) {
        if (record.widget)
            bound = largest ? qMax(bound, value(record)) : qMin(bound, value(record));
    }
    return bound;
}

using MoveRange = ThemeRecord::Span;

// The steps along x and y that keep every widget, each moved from its start
// position, within reach of its parent; a range whose low lies above its
// high holds none. With returning, a step toward the parent is always among
// them: an element already outside (a theme made elsewhere) can be brought
// back.
QPair<MoveRange, MoveRange> stepsWithinReach(const QList<QPair<QWidget *, QPoint>> &moves, bool returning)
{
    // Both ranges start unbounded, and each widget with a parent narrows them.
    MoveRange x{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    MoveRange y = x;
    // Allowed steps are the reachable positions shifted by the start. For example, reachable
    // 0..300 and start 350 give steps -350..-50. With returning, the range is widened to include
    // 0, giving -350..0, so an element already outside may stay put or move back.
    const auto narrow = [returning](MoveRange &range, const ThemeRecord::Span &reachable, int start) {
        const MoveRange steps{reachable.low - start, reachable.high - start};
        range = {qMax(range.low, returning ? qMin(steps.low, 0) : steps.low),
                 qMin(range.high, returning ? qMax(steps.high, 0) : steps.high)};
    };
    for (const auto &move : moves) {
        const QWidget *parent = move.first->parentWidget();
        // A widget without a parent sets no limit.
        if (!parent)
            continue;
        // Sizes are counted as at least 1 pixel, so a zero-sized widget still gets a range.
        narrow(x, ThemeRecord::reachablePositions(qMax(1, move.first->width()), parent->width()), move.second.x());
        narrow(y, ThemeRecord::reachablePositions(qMax(1, move.first->height()), parent->height()), move.second.y());
    }
    return {x, y};
}

// step, cut short where it would take any of the widgets (each from its
// start position) off its parent; the widgets keep their places among
// themselves.
QPoint keptStep(QPoint step, const QList<QPair<QWidget *, QPoint>> &moves)
{
    const QPair<MoveRange, MoveRange> steps = stepsWithinReach(moves, true);
    // With returning, every narrowing keeps low at most 0 and high at least 0. Each range
    // therefore contains 0, qBound always gets low ≤ high, and standing still is always allowed.
    return QPoint(qBound(steps.first.low, step.x(), steps.first.high),
                  qBound(steps.second.low, step.y(), steps.second.high));
}

// Moves each widget from its start by step, or by the nearest step that
// keeps every one of them within reach of its parent, so that a group keeps
// its layout. Along an axis where no one step keeps them all (a group
// spread wider than the canvas) each is brought within reach by itself.
void placeWithinReach(const QList<QPair<QWidget *, QPoint>> &moves, QPoint step)
{
    // Without returning, a range can end up empty (low above high). The wanted step is then used
    // as it is, and each widget is fitted on its own below.
    const QPair<MoveRange, MoveRange> steps = stepsWithinReach(moves, false);
    const auto kept = [](const MoveRange &range, int wanted) {
        return range.low <= range.high ? qBound(range.low, wanted, range.high) : wanted;
    };
    const QPoint shift(kept(steps.first, step.x()), kept(steps.second, step.y()));
    for (const auto &move : moves) {
        const QRect placed(move.second + shift, move.first->size());
        const QWidget *parent = move.first->parentWidget();
        // Even after the shared shift, each widget passes through reachableGeometry. That is what
        // pulls members of an over-wide group back one by one.
        move.first->setGeometry(parent ? ThemeRecord::reachableGeometry(placed, parent->size()) : placed);
    }
}

bool isCtrl(const QKeyEvent *event)
{
    // Only Ctrl alone counts, so Ctrl+Shift+V and Ctrl+Shift+C fall through to the alignment keys.
    return event->modifiers() == Qt::ControlModifier;
}

} // namespace

Grid::Grid(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setAcceptDrops(true);
    // The grid watches its own events, so eventFilter sees its mouse and key events before the
    // usual handlers.
    installEventFilter(this);
    // This setting is application-wide. mouseMoved compares the pointer's Manhattan distance
    // against it.
    QApplication::setStartDragDistance(5);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &Grid::slotRightClicked);

    m_deleteAction = new QAction(tr("Delete"), this);
    m_pasteAction = new QAction(tr("Paste"), this);
    m_copyAction = new QAction(tr("Copy"), this);
    m_raiseAction = new QAction(tr("Raise"), this);
    m_lowerAction = new QAction(tr("Lower"), this);
    connect(m_deleteAction, &QAction::triggered, this, &Grid::slotDelKeyEvent);
    connect(m_pasteAction, &QAction::triggered, this, &Grid::slotPasteKeyEvent);
    connect(m_copyAction, &QAction::triggered, this, &Grid::slotCopyKeyEvent);
    connect(m_raiseAction, &QAction::triggered, this, &Grid::emitRaise);
    connect(m_lowerAction, &QAction::triggered, this, &Grid::emitLower);
    // A new grid drops any menu position left over from another grid.
    state().menuPosPending = false;
}

// The records are shared by every grid. The list is walked backwards so that removeAt does not
// skip entries, and records whose widget is already null go as well.
Grid::~Grid()
{
    // No record outlives its widget: this grid's elements go with it.
    QList<SelectionRecord> &records = state().selectionRecords;
    for (int i = records.size() - 1; i >= 0; --i) {
        QWidget *widget = records.at(i).widget;
        if (!widget || widget == this || isAncestorOf(widget))
            records.removeAt(i);
    }
}

void Grid::setCanvas(Canvas *canvas)
{
    m_canvas = canvas;
}

QPoint Grid::gridPoint(QPoint p, QWidget *area)
{
    const int width = area ? area->width() : 0;
    const int height = area ? area->height() : 0;
    return QPoint(gridCoordinate(p.x(), width), gridCoordinate(p.y(), height));
}

QWidget *Grid::createWidgetAt(const QString &kindName, QPoint globalPos)
{
    if (!m_canvas || !hasRoomFor(1))
        return nullptr;
    // The theme is marked for saving before creation, even when creation then fails.
    m_canvas->notifyNeedSave();
    m_canvas->setFocus(Qt::OtherFocusReason);
    // The drop point is mapped into canvas coordinates and then snapped to the grid.
    const QPoint p = gridPoint(m_canvas->mapFromGlobal(globalPos), m_canvas);
    bool flag = true;
    QWidget *element = createWidgetByName(kindName, m_canvas, p, m_canvas, &flag);
    if (!element)
        return nullptr;
    m_canvas->selection()->clear();
    m_canvas->selection()->addWidget(element);
    m_canvas->setCurrentWidget(element);
    // clearFirst is true, so the new element becomes the only record, matching the one-element
    // selection.
    appendRecord(element, true);
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    element->setFont(font);
    // createWidgetByName may change flag; its value picks tab page 1 when it stays true, and page
    // 0 otherwise.
    emit emitSetTabPage(flag ? 1 : 0);
    return element;
}

void Grid::saveWidgetsXml(const QList<QWidget *> &widgets, QDomDocument &doc, QDomElement &parent)
{
    // QDomNode copies share the underlying node, so the elements saved through node land under
    // parent.
    QDomNode node = parent;
    for (QWidget *widget : widgets)
        saveWidgetXml(widget, doc, node);
}

QList<SelectionRecord> Grid::selectionRecords()
{
    // Returns a copy; changes to it do not reach the shared list.
    return state().selectionRecords;
}

// Each record keeps the position the widget has at the moment it is added.
void Grid::appendRecord(QWidget *w, bool clearFirst)
{
    if (clearFirst)
        state().selectionRecords.clear();
    if (w)
        state().selectionRecords.append({w, w->pos()});
}

void Grid::refreshRecordPositions()
{
    // Called after a move ends, so that the next drag measures from where the widgets now stand.
    for (SelectionRecord &record : state().selectionRecords) {
        if (record.widget)
            record.pos = record.widget->pos();
    }
}

// Leaves lists of fewer than two records alone, and the whole list too when it holds the canvas.
// Otherwise it keeps only widgets with no recorded ancestor below the canvas. With records A and
// B, where B is a child of A, only A stays, because moving, copying or deleting A already carries
// B. Kept positions are refreshed, and null widgets are dropped.
void Grid::normalizeSelectionRecords(QList<SelectionRecord> &records) const
{
    if (records.size() < 2)
        return;
    QList<QWidget *> widgets;
    for (const SelectionRecord &record : qAsConst(records)) {
        if (record.widget == m_canvas)
            return;
        widgets.append(record.widget);
    }
    const auto hasRecordedAncestor = [&](QWidget *widget) {
        for (QWidget *up = widget ? widget->parentWidget() : nullptr; up && up != m_canvas;
             up = up->parentWidget()) {
            if (widgets.contains(up))
                return true;
        }
        return false;
    };
    QList<SelectionRecord> kept;
    for (QWidget *widget : qAsConst(widgets)) {
        if (widget && !hasRecordedAncestor(widget))
            kept.append({widget, widget->pos()});
    }
    records = kept;
}

void Grid::forgetRecordsOf(QWidget *w)
{
    QList<SelectionRecord> &records = state().selectionRecords;
    for (int i = records.size() - 1; i >= 0; --i) {
        // Records whose widget has already gone are dropped at the same time.
        if (records.at(i).widget == w || !records.at(i).widget)
            records.removeAt(i);
    }
}

void Grid::clearSelectionRecords()
{
    state().selectionRecords.clear();
}

void Grid::clearSelection()
{
    m_canvas->selection()->clear();
    clearSelectionRecords();
}

bool Grid::isOwnElement(const QWidget *widget) const
{
    // An element is a descendant of this canvas whose widgetType property is an element kind.
    return widget && m_canvas && m_canvas->isAncestorOf(widget)
        && isElementKind(widget->property("widgetType").toInt());
}

QWidget *Grid::widgetUnderCursor() const
{
    QWidget *widget = QApplication::widgetAt(QCursor::pos());
    // Any other widget under the pointer, including an inner part of an element that is not itself
    // an element kind, gives null.
    return widget == m_canvas || isOwnElement(widget) ? widget : nullptr;
}

bool Grid::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the event; returning false lets the grid handle it as usual.
    if (!m_canvas)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Only a press and move with the left button alone drive selection and dragging; a release
        // of any button ends a press.
        if (static_cast<QMouseEvent *>(event)->buttons() == Qt::LeftButton)
            return mousePressed();
        break;
    case QEvent::MouseMove:
        if (static_cast<QMouseEvent *>(event)->buttons() == Qt::LeftButton)
            return mouseMoved();
        break;
    case QEvent::MouseButtonRelease:
        return mouseReleased();
    case QEvent::KeyPress:
        return keyPressed(static_cast<QKeyEvent *>(event));
    case QEvent::Resize: {
        QWidget *current = m_canvas->currentWidget();
        // Only a named current widget counts as an edited element worth re-announcing and saving.
        if (current && !current->objectName().isEmpty()) {
            m_canvas->announceSelectedWidget(current);
            m_canvas->notifyNeedSave();
        }
        break;
    }
    case QEvent::Move: {
        QWidget *current = m_canvas->currentWidget();
        if (current && !current->objectName().isEmpty())
            m_canvas->notifyNeedSave();
        break;
    }
    default:
        break;
    }
    return false;
}

bool Grid::mousePressed()
{
    QWidget *w = widgetUnderCursor();
    if (!w)
        return false;
    m_canvas->setCurrentWidget(w);
    state().draggingSelection = false;
    // A press on the canvas clears the whole selection and shows the canvas's properties.
    if (w == m_canvas) {
        clearSelection();
        m_canvas->announceSelectedWidget(w);
        return true;
    }
    m_canvas->setPressPos(QCursor::pos());
    // An element whose name is null is made current but never selected or dragged.
    if (w->objectName().isNull())
        return true;

    Selection *selection = m_canvas->selection();
    const bool ctrl = QGuiApplication::keyboardModifiers() == Qt::ControlModifier;
    if (!ctrl) {
        const QList<QWidget *> selected = selection->selectedWidgets();
        // Without Ctrl, a press on a member of a group of two or more keeps the group, so that it
        // can be dragged together; any other press starts a fresh selection.
        if (selected.size() < 2 || !selected.contains(w))
            clearSelection();
    }
    if (!selection->isSelected(w)) {
        selection->addWidget(w);
        appendRecord(w, false);
    }
    m_canvas->announceSelectedWidget(w);
    state().pressedOnElement = true;
    return true;
}

bool Grid::mouseMoved()
{
    InteractionState &shared = state();
    const QPoint d = QCursor::pos() - m_canvas->pressPos();
    QWidget *current = m_canvas->currentWidget();
    // No drag starts until the Manhattan distance reaches the start distance of 5 set in the
    // constructor. For example, an offset of (3,1) gives 4 and does nothing, while (3,2) gives 5
    // and starts the drag.
    if ((d.manhattanLength() < QApplication::startDragDistance() && !shared.draggingSelection)
        || !current || current == m_canvas)
        return false;

    shared.draggingSelection = true;
    const QList<QWidget *> selected = m_canvas->selection()->selectedWidgets();
    QList<QPair<QWidget *, QPoint>> moves;
    // Only selected widgets that have a record move, each from its recorded start.
    for (QWidget *widget : selected) {
        for (const SelectionRecord &record : qAsConst(shared.selectionRecords)) {
            if (record.widget == widget) {
                moves.append({widget, record.pos});
                break;
            }
        }
    }
    // The whole offset from the press is applied to every start, not added step by step, so a
    // clamped step never builds up drift.
    const QPoint step = keptStep(d, moves);
    for (const auto &move : qAsConst(moves))
        move.first->move(move.second + step);
    m_canvas->notifyNeedSave();
    return true;
}

bool Grid::mouseReleased()
{
    InteractionState &shared = state();
    if (!shared.pressedOnElement)
        return false;
    shared.pressedOnElement = false;
    QWidget *current = m_canvas->currentWidget();
    // A release after the dragged element was deleted (or never named) ends
    // the press, not a drag.
    if (!current || current->objectName().isNull() || !shared.draggingSelection) {
        shared.draggingSelection = false;
        return true;
    }
    shared.draggingSelection = false;
    // Only a lone element snaps to its parent's grid on release; a group keeps its exact spacing.
    if (m_canvas->selection()->selectedWidgets().size() == 1) {
        QPoint q = current->pos();
        if (m_snapToGrid)
            q = gridPoint(q, current->parentWidget());
        current->move(q);
    }
    // The positions reached become the starts for the next drag.
    refreshRecordPositions();
    m_canvas->announceSelectedWidget(current);
    return true;
}

bool Grid::keyPressed(const QKeyEvent *event)
{
    const int key = event->key();
    // Delete acts whatever modifiers are held.
    if (key == Qt::Key_Delete) {
        deleteSelection();
        return true;
    }
    if (isCtrl(event)) {
        switch (key) {
        case Qt::Key_X:
            return true; // there is no cut
        case Qt::Key_C:
            copySelection();
            return true;
        case Qt::Key_V:
            // Returns false when nothing was copied in this run, so the key goes on unconsumed.
            return pasteClipboard();
        default:
            break;
        }
    }
    if (event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        switch (key) {
        case Qt::Key_L: slotSetSelectedWidgetPosLeft(); break;
        case Qt::Key_R: slotSetSelectedWidgetPosRight(); break;
        case Qt::Key_T: slotSetSelectedWidgetPosTop(); break;
        case Qt::Key_B: slotSetSelectedWidgetPosBottom(); break;
        case Qt::Key_H: slotSetSelectedWidgetPosHorizontal(); break;
        case Qt::Key_V: slotSetSelectedWidgetPosVertical(); break;
        default: break;
        }
        // The alignment keys are not consumed.
        return false;
    }
    // Other modifiers fall through to here, so Ctrl with an arrow also nudges. Each nudge moves by
    // gridPitch when snapping and by freeStep otherwise.
    const int step = m_snapToGrid ? gridPitch : freeStep;
    switch (key) {
    case Qt::Key_Left: moveSelectionBy(QPoint(-step, 0)); break;
    case Qt::Key_Right: moveSelectionBy(QPoint(step, 0)); break;
    case Qt::Key_Up: moveSelectionBy(QPoint(0, -step)); break;
    case Qt::Key_Down: moveSelectionBy(QPoint(0, step)); break;
    default: break;
    }
    return false;
}

void Grid::deleteSelection()
{
    InteractionState &shared = state();
    // After normalising, a child whose parent is also selected is not deleted on its own after its
    // parent has gone.
    normalizeSelectionRecords(shared.selectionRecords);
    // The loop walks a copy, so changes to the shared list during deletion do not disturb it.
    const QList<SelectionRecord> records = shared.selectionRecords;
    for (const SelectionRecord &record : records) {
        if (!record.widget)
            continue;
        m_canvas->setCurrentWidget(record.widget);
        m_canvas->deleteCurrentWidget();
    }
    shared.selectionRecords.clear();
    // A drag under way has lost what it moved: its release is no drag.
    shared.draggingSelection = false;
}

void Grid::moveSelectionBy(QPoint step)
{
    QList<SelectionRecord> &records = state().selectionRecords;
    // Nudges move from the present positions; keptStep shortens the step so that no widget leaves
    // its parent's reach.
    normalizeSelectionRecords(records);
    QList<QPair<QWidget *, QPoint>> moves;
    for (const SelectionRecord &record : qAsConst(records)) {
        if (record.widget)
            moves.append({record.widget, record.widget->pos()});
    }
    const QPoint kept = keptStep(step, moves);
    for (const SelectionRecord &record : qAsConst(records)) {
        if (record.widget)
            record.widget->move(record.widget->pos() + kept);
    }
    // Only a lone selection refreshes the property pane.
    if (records.size() == 1)
        m_canvas->announceSelectedWidget(m_canvas->currentWidget());
}

void Grid::copySelection()
{
    InteractionState &shared = state();
    QDomDocument document;
    QDomElement copyUi = document.createElement(QStringLiteral("copyUi"));
    normalizeSelectionRecords(shared.selectionRecords);
    // The snapshot taken after normalising holds the same elements that are written to the
    // clipboard.
    shared.copiedRecords = shared.selectionRecords;
    QList<QWidget *> widgets;
    for (const SelectionRecord &record : qAsConst(shared.selectionRecords)) {
        if (record.widget)
            widgets.append(record.widget);
    }
    saveWidgetsXml(widgets, document, copyUi);

    // Written as a lone element is saved: one level in, no declaration.
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(clipboardMimeType), writeThemeElement(copyUi, 1));
    // The source theme's folder travels with the XML, so that paste can find the elements'
    // relative picture paths.
    mime->setData(QLatin1String(sourceFolderMimeType), currentThemeFolder.toUtf8());
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

namespace {

// Records copied in another theme name their pictures relative to that
// theme's folder: each one found there is copied into the open theme and the
// record names the copy. A picture that is gone from there (its folder moved
// or removed since the copy) or cannot be copied is dropped from the record,
// so that a picture of the same name in the open theme never stands in for
// it; each such picture is added to lost with why.
void takePicturesAlong(QDomElement record, const QString &sourceFolder, QStringList &lost)
{
    // A picture copied within the same theme folder, or with no known source, already names the
    // right file.
    if (sourceFolder.isEmpty()
        || QDir::cleanPath(sourceFolder) == QDir::cleanPath(currentThemeFolder))
        return;
    for (QDomElement child = record.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // Nested elements are handled first; any tag ending in ImagePath, in any case, is taken as
        // a picture path.
        takePicturesAlong(child, sourceFolder, lost);
        if (!child.tagName().endsWith(QLatin1String("ImagePath"), Qt::CaseInsensitive))
            continue;
        const QString source = toAbsolutePath(child.text(), sourceFolder);
        if (source == child.text())
            continue; // not stored relative to the theme: it means the same file here
        QString stored;
        QString copy;
        QString error;
        if (!WholeFile::isRegularFile(source))
            lost << QStringLiteral("%1: %2").arg(source, Grid::tr("it is no longer there"));
        else if (!copyImageToProject(source, copy, stored, &error))
            lost << error;
        // The old path is always removed, and only a successful copy's stored name is put back. A
        // lost picture leaves the element empty.
        while (child.hasChildNodes())
            child.removeChild(child.firstChild());
        if (!stored.isEmpty())
            child.appendChild(child.ownerDocument().createTextNode(stored));
    }
}

} // namespace

bool Grid::pasteClipboard()
{
    InteractionState &shared = state();
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QByteArray bytes = mime ? mime->data(QLatin1String(clipboardMimeType)) : QByteArray();
    const QString sourceFolder =
        mime ? QString::fromUtf8(mime->data(QLatin1String(sourceFolderMimeType))) : QString();

    QPoint global = QCursor::pos();
    // A position saved when the context menu opened is used once, then dropped.
    if (shared.menuPosPending) {
        global = shared.menuPos;
        shared.menuPosPending = false;
    }
    QPoint anchor = m_canvas->mapFromGlobal(global);
    // An anchor outside the canvas falls back to the top-left corner before snapping.
    if (!m_canvas->rect().contains(anchor))
        anchor = QPoint(0, 0);
    anchor = gridPoint(anchor, m_canvas);

    // Anything may stand on the clipboard: a document the theme readers
    // refuse (not XML, nested too deep) pastes nothing.
    QDomDocument document;
    QString refusal;
    if (!bytes.isEmpty() && !parseThemeDocument(bytes, document, &refusal))
        qCDebug(lcDesigner) << "clipboard not pasted:" << refusal;
    // When parsing fails, root is null and the loops below find no records.
    const QDomElement root = document.documentElement();

    // The old selection is cleared before the checks, even when nothing is then pasted.
    clearSelection();
    if (shared.copiedRecords.isEmpty())
        return false;
    int records = 0;
    for (QDomElement record = root.firstChildElement(QStringLiteral("widget")); !record.isNull();
         record = record.nextSiblingElement(QStringLiteral("widget")))
        ++records;
    // Paste is all or nothing: when the clipboard's records would not all fit, none is created and
    // the key counts as handled.
    if (!hasRoomFor(records))
        return true;

    // least is the least x and least y among the copied starts, taken separately.
    QPoint least(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    for (const SelectionRecord &record : qAsConst(shared.copiedRecords))
        least = QPoint(qMin(least.x(), record.pos.x()), qMin(least.y(), record.pos.y()));
    const bool single = shared.copiedRecords.size() == 1;

    // Each element with where it starts: one alone at the anchor, a group
    // where it was copied, to move as one onto the anchor.
    QList<QPair<QWidget *, QPoint>> pasted;
    QStringList lost;
    for (QDomElement record = root.firstChildElement(QStringLiteral("widget")); !record.isNull();
         record = record.nextSiblingElement(QStringLiteral("widget"))) {
        const int type = ThemeRecord::toInt(record.attribute(QStringLiteral("type")));
        takePicturesAlong(record, sourceFolder, lost);
        QWidget *element = createWidgetFromXml(type, m_canvas, record, true, false);
        if (!element)
            continue;
        const QPoint stored =
            ThemeRecord::geometryOf(record.firstChildElement(QStringLiteral("geometry"))).topLeft();
        // A group keeps its stored positions and is shifted below by anchor - least. For example,
        // copies at (40,60) and (100,20) give least (40,20); with anchor (200,200) they land at
        // (200,240) and (260,200).
        pasted.append({element, single ? anchor : stored});
        m_canvas->selection()->addWidget(element);
        appendRecord(element, false);
    }
    // Nothing pasted lands where it cannot be reached, as nothing moved does.
    placeWithinReach(pasted, single ? QPoint() : anchor - least);
    refreshRecordPositions();
    const bool created = !pasted.isEmpty();
    if (single && created) {
        emit emitRefreshRelation();
        m_canvas->announceSelectedWidget(pasted.constFirst().first);
    }
    // With several elements pasted, none is announced as current.
    if (!single)
        m_canvas->announceSelectedWidget(nullptr);
    emit emitRefreshRelation();
    // New elements are a change to save, whichever widget was current.
    if (created)
        m_canvas->notifyNeedSave();
    if (!lost.isEmpty())
        m_canvas->warnUser(tr("Pictures of the copied elements could not be taken into this theme: "
                              "the pasted elements are without them."),
                           lost.join(QLatin1Char('\n')));
    return true;
}

bool Grid::hasRoomFor(int count) const
{
    // A theme saved with more elements would not open again.
    if (m_canvas->elementCount() + count <= maxThemeDocumentElements)
        return true;
    m_canvas->warnUser(tr("A theme holds at most %1 elements: nothing was added.")
                           .arg(maxThemeDocumentElements),
                       QString());
    return false;
}

template <class Target>
void Grid::alignSelection(Target target, const QWidget *skip)
{
    // Each record's position is updated as well, so the next drag starts from the aligned place.
    for (SelectionRecord &record : state().selectionRecords) {
        QWidget *widget = record.widget;
        if (!widget || widget == skip)
            continue;
        widget->move(target(widget));
        record.pos = widget->pos();
    }
}

bool Grid::canAlign() const
{
    // Alignment needs a current widget and at least one record.
    return m_canvas && m_canvas->currentWidget() && !state().selectionRecords.isEmpty();
}

void Grid::slotSetSelectedWidgetPosLeft()
{
    if (!canAlign())
        return;
    // Left and top use the recorded starts, not the present positions.
    const int left = recordedBound(false, [](const SelectionRecord &r) { return r.pos.x(); });
    alignSelection([left](QWidget *w) { return QPoint(left, w->y()); });
}

void Grid::slotSetSelectedWidgetPosTop()
{
    if (!canAlign())
        return;
    const int top = recordedBound(false, [](const SelectionRecord &r) { return r.pos.y(); });
    alignSelection([top](QWidget *w) { return QPoint(w->x(), top); });
}

void Grid::slotSetSelectedWidgetPosRight()
{
    if (!canAlign())
        return;
    // Right edges are aligned to the greatest recorded right edge. Records at x 10 width 50 and x
    // 40 width 100 give 140, so the first moves to x 90.
    const int right = recordedBound(true, [](const SelectionRecord &r) {
        return r.pos.x() + r.widget->width();
    });
    alignSelection([right](QWidget *w) { return QPoint(right - w->width(), w->y()); });
}

void Grid::slotSetSelectedWidgetPosBottom()
{
    if (!canAlign())
        return;
    const int bottom = recordedBound(true, [](const SelectionRecord &r) {
        return r.pos.y() + r.widget->height();
    });
    alignSelection([bottom](QWidget *w) { return QPoint(w->x(), bottom - w->height()); });
}

void Grid::slotSetSelectedWidgetPosVertical()
{
    if (!canAlign())
        return;
    const QWidget *reference = m_canvas->currentWidget();
    // Centres are aligned on the current widget's middle, and that widget itself is skipped. A
    // reference at x 100 width 60 gives 130; a width of 41 uses 41/2 = 20, giving x 110.
    const int middle = reference->x() + reference->width() / 2;
    alignSelection([middle](QWidget *w) {
        return QPoint(middle - w->width() / 2, w->y());
    }, reference);
}

void Grid::slotSetSelectedWidgetPosHorizontal()
{
    if (!canAlign())
        return;
    const QWidget *reference = m_canvas->currentWidget();
    // The same alignment along y: each middle meets the current widget's vertical middle.
    const int middle = reference->y() + reference->height() / 2;
    alignSelection([middle](QWidget *w) {
        return QPoint(w->x(), middle - w->height() / 2);
    }, reference);
}

void Grid::sendKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!m_canvas || !m_canvas->currentWidget())
        return;
    // Menu actions send a real key event to the grid, so its event filter handles them just as it
    // handles typing.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), false, 1);
    QCoreApplication::sendEvent(this, &event);
}

void Grid::slotDelKeyEvent()
{
    sendKey(Qt::Key_Delete, Qt::NoModifier);
}

void Grid::slotPasteKeyEvent()
{
    sendKey(Qt::Key_V, Qt::ControlModifier);
}

void Grid::slotCopyKeyEvent()
{
    sendKey(Qt::Key_C, Qt::ControlModifier);
}

void Grid::slotRightClicked(const QPoint &pos)
{
    Q_UNUSED(pos)
    if (!m_canvas)
        return;
    InteractionState &shared = state();
    shared.menuPos = QCursor::pos();
    // Stored before the menu opens, so a Paste chosen from it lands at the click.
    shared.menuPosPending = true;

    // Whatever is not one of this canvas's elements counts as the canvas.
    QWidget *w = widgetUnderCursor();
    if (!w)
        w = m_canvas;
    // Anything not an element of this canvas was replaced by the canvas above, so this is true for
    // every click outside an element.
    const bool onCanvas =
        widgetPropertyValue(w, QStringLiteral("widgetType")).toInt() == CanvasKind;
    Selection *selection = m_canvas->selection();
    // A right-click on an unselected element makes it the only selection; a click on the canvas
    // just clears the selection.
    if (!selection->isSelected(w)) {
        clearSelection();
        if (!onCanvas) {
            m_canvas->setCurrentWidget(w);
            selection->addWidget(w);
            appendRecord(w, false);
        }
        m_canvas->announceSelectedWidget(w);
    }

    QMenu menu;
    menu.addAction(m_copyAction);
    menu.addAction(m_pasteAction);
    menu.addAction(m_deleteAction);
    if (!onCanvas) {
        menu.addAction(m_raiseAction);
        menu.addAction(m_lowerAction);
    }
    // exec blocks until the menu closes, and any chosen action runs before it returns.
    menu.exec(QCursor::pos());
    // Paste from the menu has used the spot by now; a menu dismissed without
    // it leaves the next Ctrl+V to paste at the pointer, not on top of the
    // element that was right-clicked.
    shared.menuPosPending = false;
}

void Grid::dragEnterEvent(QDragEnterEvent *event)
{
    // Entering uses the same test as moving, so a drag is accepted or refused the same way in
    // both.
    dragMoveEvent(event);
}

void Grid::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(elementDragMimeType))) {
        event->ignore();
        return;
    }
    // A drag started on this grid is accepted as a move, but its drop creates nothing.
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void Grid::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(elementDragMimeType))) {
        event->ignore();
        return;
    }
    QByteArray payload = event->mimeData()->data(QLatin1String(elementDragMimeType));
    QDataStream stream(&payload, QIODevice::ReadOnly);
    QString kindName;
    // The payload is the kind name written by kindDragPayload through a QDataStream.
    stream >> kindName;
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->acceptProposedAction();
    // Creation can fail (no room, or an unknown kind); the new element is then neither announced
    // nor related.
    if (QWidget *element = createWidgetAt(kindName, QCursor::pos())) {
        emit emitRefreshRelation();
        m_canvas->announceSelectedWidget(element);
    }
}
