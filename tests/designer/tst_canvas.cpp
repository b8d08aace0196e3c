// The design canvas: its numbering, record and property page on canvases of
// their own, then the mouse and keyboard on a canvas holding three elements.

#include "canvas.h"
#include "designer.h"
#include "elementfixture.h"
#include "elementregistry.h"
#include "elementsupport.h"
#include "propertybrowser.h"
#include "qtvariantproperty.h"
#include "scripteddialogs.h"
#include "themedocument.h"
#include "selection.h"
#include "themexmlwriter.h"
#include "widgethandle.h"

#include <QClipboard>
#include <QDomDocument>
#include <QImage>
#include <QMenu>
#include <QtTest>

using elementfixture::pageOf;
using elementfixture::parseRecord;
using elementfixture::rowOf;

namespace {

// Creates an element of that kind the way a drop does, at canvas point (20, 20) passed in global
// coordinates. A null result means the canvas refused it, as the last check of
// pasteGivesNewNumbersAtAnchor expects once the canvas is full.
QWidget *dropOn(Canvas &canvas, const QString &kind)
{
    return canvas.createWidgetAt(kind, canvas.mapToGlobal(QPoint(20, 20)));
}

// Reads an integer property of an element through the same accessor the canvas uses, here for
// "globalID" and "sameTypeID".
int numberOf(QWidget *element, const char *name)
{
    return widgetPropertyValue(element, name).toInt();
}

// saveXml appends the canvas's record under a throwaway "ui" element, and only that first child is
// written out, so the bytes are the canvas's own record and nothing around it.
QByteArray recordOf(Canvas &canvas)
{
    QDomDocument document;
    QDomElement ui = document.createElement("ui");
    canvas.saveXml(&document, ui);
    return writeThemeElement(ui.firstChildElement());
}

// Widgets that are already destroyed show as "(gone)" instead of crashing the lookup. Sorting
// makes the comparison independent of the order of the selection or of the records.
QStringList sortedNames(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (QWidget *widget : widgets)
        names << (widget ? widget->objectName() : QStringLiteral("(gone)"));
    names.sort();
    return names;
}

// The widgets of the shared selection records, in record order.
QList<QWidget *> recordedWidgets()
{
    QList<QWidget *> widgets;
    const auto records = Grid::selectionRecords();
    for (const SelectionRecord &record : records)
        widgets << record.widget;
    return widgets;
}

// The real cursor is moved to the press point as well, because release and dragTo work from
// QCursor::pos() and the drag tests take their start point from it.
void press(QWidget *on, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           QPoint local = QPoint(5, 5))
{
    QCursor::setPos(on->mapToGlobal(local));
    QTest::mousePress(on, Qt::LeftButton, modifiers, local);
}

// A move with the left button held, sent by hand: the grid filters it.
void dragTo(QWidget *grabber, QPoint global)
{
    // The cursor follows the move so that the later release lands at the same point.
    QCursor::setPos(global);
    QMouseEvent move(QEvent::MouseMove, grabber->mapFromGlobal(global), global, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grabber, &move);
}

void release(QWidget *on)
{
    // Releases wherever the cursor was left by press or dragTo, mapped into the widget's own
    // coordinates.
    QTest::mouseRelease(on, Qt::LeftButton, Qt::NoModifier, on->mapFromGlobal(QCursor::pos()));
}

// Clicks the first widget and Ctrl+clicks the others: the last is current.
void select(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets) {
        // The first widget is found by pointer, so if it appears again later in the list it is
        // Ctrl+clicked like the others.
        press(widget, widget == *widgets.begin() ? Qt::NoModifier : Qt::ControlModifier);
        release(widget);
    }
}

// Counts the direct children that carry an object name. Elements get one on creation, as
// "StaticText 0", so this counts the elements and leaves other children out.
int elementsOn(QWidget *canvas)
{
    int count = 0;
    for (QObject *child : canvas->children())
        count += child->objectName().isEmpty() ? 0 : 1;
    return count;
}

// The bytes a copy put on the clipboard under the "text/xml" format.
QByteArray clipboardBytes()
{
    return QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/xml"));
}

} // namespace

// Most tests run on the 240 x 240 canvas that init fills with a, b and c. The numbering, record
// and property-page tests build canvases of their own instead.
class tst_Canvas : public QObject
{
    Q_OBJECT

private slots:
    // A box that a test does not answer itself is answered (cancelled) and
    // fails the test, instead of waiting on it until its time limit.
    void init()
    {
        unasked = std::make_unique<ScriptedDialogs>();
        canvas = new Canvas(nullptr, false);
        canvas->resize(240, 240);
        canvas->show();
        // Mouse and cursor positions are mapped through mapToGlobal, so the window must be exposed
        // before any test clicks or drags.
        QVERIFY(QTest::qWaitForWindowExposed(canvas));
        // a is "StaticText 0" at 40 x 20, b is "Number 0" at 20 x 40, c is "Image 0" at 30 x 10.
        // These sizes and places underlie every expected position in the data tables below.
        a = place("StaticText", QRect(10, 10, 40, 20));
        b = place("Number", QRect(60, 30, 20, 40));
        c = place("Image", QRect(100, 50, 30, 10));
    }

    void cleanup()
    {
        delete canvas;
        failOnUnanswered(unasked);
        // Grid::selectionRecords() is reached without any canvas, so records that outlived the
        // deleted canvas would carry over into the next test.
        QVERIFY(Grid::selectionRecords().isEmpty());
    }

    // A deleted element gives both its numbers back; clearing the canvas
    // starts the numbering afresh.
    void deleteAndClearFreeNumbers()
    {
        Canvas canvas(nullptr, false);
        canvas.show();
        // The three drops take global numbers 0, 1 and 2. The second StaticText holds global 1 and
        // same-type 1.
        dropOn(canvas, "StaticText");
        QWidget *second = dropOn(canvas, "StaticText");
        dropOn(canvas, "Number");
        QSignalSpy shown(&canvas, &Canvas::emitSelectedWidget);
        QSignalSpy saves(&canvas, &Canvas::emitNeedSave);
        canvas.setCurrentWidget(second);
        canvas.deleteCurrentWidget();
        // Deleting the current element announces a null selection, so the property page empties.
        QCOMPARE(shown.takeFirst().at(0).value<QWidget *>(), nullptr);
        QCOMPARE(saves.count(), 1);
        QVERIFY(!canvas.currentWidget());
        QVERIFY(canvas.selection()->selectedWidgets().isEmpty());
        // Flushes deferred deletions, so the removed element is really gone before the next drop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QWidget *again = dropOn(canvas, "StaticText");
        // Worked case: numbers 0 and 2 are taken and 1 was freed, so the new StaticText takes the
        // lowest free value, 1, as both its global and its same-type number.
        QCOMPARE(numberOf(again, "globalID"), 1);
        QCOMPARE(numberOf(again, "sameTypeID"), 1);
        QCOMPARE(again->objectName(), QString("StaticText 1"));

        canvas.clearWidgets();
        QVERIFY(!canvas.currentWidget());
        QVERIFY(Grid::selectionRecords().isEmpty());
        // Every direct widget child left after the clear is a selection handle, so no element
        // remains.
        QVERIFY(canvas.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size()
                == canvas.findChildren<WidgetHandle *>().size());
        QWidget *element = dropOn(canvas, "DateTime");
        // Nothing is numbered any more, so the new DateTime starts at 0 for both numbers.
        QCOMPARE(numberOf(element, "globalID"), 0);
        QCOMPARE(numberOf(element, "sameTypeID"), 0);
    }

    void commandsNeedAnElement()
    {
        Canvas canvas(nullptr, false);
        QVERIFY(dropOn(canvas, "Image"));
        QSignalSpy saves(&canvas, &Canvas::emitNeedSave);
        // Raise, lower and delete are tried with no current element, then with the canvas itself
        // as current. Neither case may remove anything or ask for a save.
        canvas.setCurrentWidget(nullptr);
        canvas.slotRaise();
        canvas.slotLower();
        canvas.deleteCurrentWidget();
        canvas.setCurrentWidget(&canvas);
        canvas.deleteCurrentWidget();
        QCOMPARE(saves.count(), 0);
        // One flag per same-type number. A single true means the Image still holds number 0.
        QCOMPARE(canvas.usedNumbers("Image"), QList<bool>{true});
    }

    void recordRoundTrip()
    {
        // The holder makes the canvas a child widget, so setGeometry gives the x 10 and y 50 that
        // the record must carry.
        QWidget holder;
        Canvas canvas(&holder, false);
        canvas.setGeometry(10, 50, 240, 240);
        const QByteArray record = recordOf(canvas);
        QCOMPARE(record, QByteArray("<widgetParent objectName=\"background\" type=\"1\">\n"
                                    "    <geometry>\n"
                                    "        <x>10</x>\n"
                                    "        <y>50</y>\n"
                                    "        <width>240</width>\n"
                                    "        <height>240</height>\n"
                                    "    </geometry>\n"
                                    "    <backgroundType>0</backgroundType>\n"
                                    "    <backgroundColor>fff0f0f0</backgroundColor>\n"
                                    "    <backgroundImagePath/>\n"
                                    "    <imageDelay>0</imageDelay>\n"
                                    "</widgetParent>\n"));

        Canvas loaded(&holder, false);
        // Only the colour text is changed, so the loaded record otherwise matches the default one.
        // The alpha of 0x80 is kept in memory.
        loaded.loadXml(parseRecord(QByteArray(record).replace("fff0f0f0", "80123456")));
        QCOMPARE(loaded.backgroundColor(), QColor::fromRgba(0x80123456));
        // The colour is written opaque.
        QVERIFY(recordOf(loaded).contains("<backgroundColor>ff123456<"));
    }

    // The readers are the elements' (tst_elementrecords fieldEncodings); the
    // canvas bounds its own geometry.
    void loadXmlBoundsGeometry()
    {
        Canvas canvas(nullptr, false);
        canvas.move(0, 0);
        // The y is unreadable, the width and the delay overflow an int, and the height is
        // negative, all within a single record.
        canvas.loadXml(parseRecord("<w><geometry><y>?</y><width>99999999999</width><height>-4</height>"
                                   "</geometry><imageDelay>99999999999</imageDelay></w>"));
        // Worked result: the width is clamped to QWIDGETSIZE_MAX and the height to 0, the y ends
        // at 10, and x, absent from the record, keeps the 0 set by move.
        QCOMPARE(canvas.geometry(), QRect(0, 10, QWIDGETSIZE_MAX, 0));
        QCOMPARE(canvas.imageDelay(), INT_MAX);
    }

    // The canvas page and the background writers behind it; a picture is
    // copied into the theme, one of another kind is refused with a warning.
    void propertyPageAndBackground()
    {
        QTemporaryDir theme;
        QTemporaryDir elsewhere;
        // Pictures are copied under the global theme folder, which needs the trailing slash to
        // build "images/..." paths.
        currentThemeFolder = theme.path() + '/';
        // The picture lies outside the theme, so choosing it has to copy it in.
        QImage(4, 4, QImage::Format_RGB32).save(elsewhere.filePath("sky.jpg"));
        Canvas canvas(nullptr, false);
        canvas.setGeometry(0, 0, 240, 240);
        PropertyBrowser browser;
        connect(&canvas, &Canvas::emitSelectedWidget, &browser, &PropertyBrowser::slotShowProperty);
        QSignalSpy changes(&browser, &PropertyBrowser::emitPropertyChange);
        ScriptedDialogs dialogs;
        // Announcing the canvas itself shows the canvas's own page through the connection above.
        canvas.announceSelectedWidget(&canvas);
        // pageOf lists the top rows separated by spaces, with each row's sub-rows in brackets.
        QCOMPARE(pageOf(browser), QString("Geometry Background Type Background Color[Background Color]"));

        QVERIFY(!rowOf(browser, "Geometry")->isEnabled()); // sized by the size list only
        // Setting the disabled Geometry row leaves the canvas size alone and emits no property
        // change.
        rowOf(browser, "Geometry")->setValue(QRect(5, 5, 100, 100));
        QCOMPARE(canvas.geometry(), QRect(0, 0, 240, 240));
        QCOMPARE(changes.count(), 0);
        rowOf(browser, "Background Color/Background Color")->setValue(QColor(Qt::blue));
        QCOMPARE(canvas.backgroundColor(), QColor(Qt::blue));

        // Choosing a picture rebuilds the page with the picture's rows.
        rowOf(browser, "Background Type")->setValue(1);
        QCOMPARE(canvas.backgroundType(), 1);
        QCOMPARE(pageOf(browser), QString("Geometry Background Type Background Image[Path,Image Delay(ms)]"));
        QCOMPARE(rowOf(browser, "Background Image/Path")->attributeValue("filter").toString(),
                 QString("Pictures (*.bmp *.jpg *.jpeg)"));
        rowOf(browser, "Background Image/Image Delay(ms)")->setValue(250);
        QCOMPARE(canvas.imageDelay(), 250);
        rowOf(browser, "Background Image/Path")->setValue(elsewhere.filePath("sky.jpg"));
        // The stored path is relative to the theme folder, and the file exists there afterwards.
        QCOMPARE(canvas.backgroundImagePath(), QString("./images/sky.jpg"));
        QVERIFY(QFile::exists(theme.filePath("images/sky.jpg")));
        // A .png is refused: the path stays as it was, the row shows the old value again, and a
        // warning box is raised.
        rowOf(browser, "Background Image/Path")->setValue(elsewhere.filePath("sky.png"));
        QCOMPARE(canvas.backgroundImagePath(), QString("./images/sky.jpg"));
        QCOMPARE(rowOf(browser, "Background Image/Path")->value().toString(), QString("./images/sky.jpg"));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.at(0).icon, QMessageBox::Warning);
        QCOMPARE(dialogs.messages.at(0).title + ": " + dialogs.messages.at(0).text,
                 QString("warning: Only bmp, jpg and jpeg file can be used for background."));
        // A file that is no picture is refused at once, with its name.
        QVERIFY(QFile(elsewhere.filePath("junk.jpg")).open(QIODevice::WriteOnly));
        rowOf(browser, "Background Image/Path")->setValue(elsewhere.filePath("junk.jpg"));
        QCOMPARE(canvas.backgroundImagePath(), QString("./images/sky.jpg"));
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(dialogs.messages.at(1).informativeText.contains(elsewhere.filePath("junk.jpg")));
        QCOMPARE(changes.count(), 6);
        // Clears the global, because the temporary directory behind it is removed when the test
        // ends.
        currentThemeFolder.clear();
    }

    // A paint draws the dots of its area only, in their places, however
    // large the canvas is.
    void paintsTheDotsOfItsArea()
    {
        Canvas wide(nullptr, false);
        // A canvas this wide would cost a great deal if the whole of it were painted for a small
        // region.
        wide.resize(170000, 300);
        QImage image(100, 40, QImage::Format_ARGB32);
        image.fill(Qt::black);
        // The image's pixel (0, 0) is canvas point (169905, 100).
        wide.render(&image, QPoint(), QRegion(169905, 100, 100, 40));
        const QColor dot(160, 160, 160);
        const QColor ground(240, 240, 240);
        // Worked case: image (5, 0) is canvas (169910, 100), both multiples of 10, so it is a dot.
        // Image (6, 0) at x 169911 and image (5, 5) at y 105 fall between dots and show the
        // ground.
        QCOMPARE(image.pixelColor(5, 0), dot);
        QCOMPARE(image.pixelColor(85, 30), dot);
        QCOMPARE(image.pixelColor(6, 0), ground);
        QCOMPARE(image.pixelColor(5, 5), ground);
    }

    void pasteBeforeAnyCopyCreatesNothing()
    {
        // The clipboard holds an element record that did not come from this canvas's own copy.
        auto *mime = new QMimeData;
        mime->setData("text/xml", "<copyUi><widget type=\"2\"/></copyUi>");
        QGuiApplication::clipboard()->setMimeData(mime);
        select({a});
        QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(canvas, Qt::Key_X, Qt::ControlModifier);
        // After both keys a is still there and shown, the count is unchanged, and nothing stays
        // selected or recorded.
        QCOMPARE(elementsOn(canvas), 3);
        QVERIFY(canvas->selection()->selectedWidgets().isEmpty());
        QVERIFY(Grid::selectionRecords().isEmpty());
        QVERIFY(a->isVisible());
    }

    void gridPoint_data()
    {
        // Expected points on the 240 x 240 canvas from init. Points snap to multiples of 10, but
        // the far edge is treated differently: 235 goes to 230 while 236 goes to 220.
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("snapped");
        QTest::newRow("remainder 5 rounds down") << QPoint(5, 5) << QPoint(0, 0);
        QTest::newRow("negative gives 0") << QPoint(-3, 7) << QPoint(0, 10);
        QTest::newRow("5 px from the far edge") << QPoint(235, 235) << QPoint(230, 230);
        QTest::newRow("4 px from the far edge") << QPoint(236, 0) << QPoint(220, 0);
    }

    void gridPoint()
    {
        QFETCH(QPoint, point);
        QTEST(Grid::gridPoint(point, canvas), "snapped");
    }

    void drop_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("needSave");
        const QString dnd = "application/x-dnditemdata";
        // The payload the element list drags is built by Designer::kindDragPayload. A truncated
        // one creates nothing but still asks for one save, while another format is refused at
        // drag-enter and asks for none.
        QTest::newRow("static text") << dnd << Designer::kindDragPayload("StaticText") << "voText" << 1;
        QTest::newRow("truncated payload") << dnd << Designer::kindDragPayload("Image").left(6) << "" << 1;
        QTest::newRow("other format") << "text/plain" << Designer::kindDragPayload("Image") << "" << 0;
    }

    void drop()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, payload);
        QFETCH(QString, className);
        QMimeData mime;
        mime.setData(format, payload);
        QSignalSpy saves(canvas, &Canvas::emitNeedSave);
        QSignalSpy selected(canvas, &Canvas::emitSelectedWidget);
        QDragEnterEvent enter(QPoint(43, 57), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &enter);
        // The canvas accepts the drag-enter only for the element-list format.
        QCOMPARE(enter.isAccepted(), format == "application/x-dnditemdata");
        // The cursor is also placed at the drop point, so the element lands there whether the
        // canvas reads the event or the cursor.
        QCursor::setPos(canvas->mapToGlobal(QPoint(43, 57)));
        QDropEvent drop(QPoint(43, 57), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &drop);

        QTEST(saves.count(), "needSave");
        if (className.isEmpty()) {
            QCOMPARE(elementsOn(canvas), 3);
            return;
        }
        QWidget *element = canvas->currentWidget();
        QCOMPARE(QString(element->metaObject()->className()), className);
        // Worked case: the drop point (43, 57) snaps to (40, 60).
        QCOMPARE(element->pos(), QPoint(40, 60));
        // The new element becomes current and is the only one selected and recorded, and it is the
        // last widget announced.
        QCOMPARE(canvas->selection()->selectedWidgets(), QList<QWidget *>{element});
        QCOMPARE(recordedWidgets(), QList<QWidget *>{element});
        QCOMPARE(selected.last().at(0).value<QWidget *>(), element);
    }

    void clickSelects_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<QStringList>("selected");
        // Before every row a and b are selected, with b current. The names are sorted to match
        // sortedNames.
        const QStringList ab = {"Number 0", "StaticText 0"};
        QTest::newRow("ctrl-click on a selected one keeps it") << "a" << true << ab;
        QTest::newRow("click on one of several keeps all") << "a" << false << ab;
        QTest::newRow("click on an unselected one selects it alone")
            << "c" << false << QStringList{"Image 0"};
        QTest::newRow("ctrl-click adds") << "c" << true << QStringList{"Image 0", "Number 0", "StaticText 0"};
        // The press at (200, 200) hits no element, so it clears the selection and makes the canvas
        // current.
        QTest::newRow("click on the bare canvas clears") << "canvas" << false << QStringList();
    }

    void clickSelects()
    {
        QFETCH(QString, target);
        QFETCH(bool, ctrl);
        QFETCH(QStringList, selected);
        select({a, b});
        QSignalSpy shown(canvas, &Canvas::emitSelectedWidget);
        QWidget *on = target == "a" ? a : target == "c" ? c : static_cast<QWidget *>(canvas);
        press(on, ctrl ? Qt::ControlModifier : Qt::NoModifier,
              on == canvas ? QPoint(200, 200) : QPoint(5, 5));
        release(on);
        QCOMPARE(sortedNames(canvas->selection()->selectedWidgets()), selected);
        QCOMPARE(sortedNames(recordedWidgets()), selected);
        // Whatever was pressed becomes current and is announced first, even the canvas.
        QCOMPARE(canvas->currentWidget(), on);
        QCOMPARE(shown.first().at(0).value<QWidget *>(), on);
    }

    void dragNeedsFivePixels_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("snap");
        QTest::addColumn<bool>("pair");
        QTest::addColumn<QPoint>("landed");
        // a starts at (13, 17). Worked case: the threshold counts x plus y, so (2, -2) is 4 px and
        // stays put while (3, 2) is 5 px and drags. Snapping turns (16, 19) into (20, 20).
        QTest::newRow("4 px is no drag") << QPoint(2, -2) << true << false << QPoint(13, 17);
        QTest::newRow("5 px drags and snaps") << QPoint(3, 2) << true << false << QPoint(20, 20);
        QTest::newRow("free drag does not snap") << QPoint(3, 2) << false << false << QPoint(16, 19);
        // b is selected first and a is Ctrl+pressed, so both move by (0, 9) without snapping: a to
        // (13, 26) and b to (60, 39).
        QTest::newRow("two dragged never snap") << QPoint(0, 9) << true << true << QPoint(13, 26);
    }

    void dragNeedsFivePixels()
    {
        QFETCH(QPoint, delta);
        QFETCH(bool, snap);
        QFETCH(bool, pair);
        QFETCH(QPoint, landed);
        canvas->setSnapToGrid(snap);
        a->move(13, 17);
        if (pair)
            select({b});
        press(a, pair ? Qt::ControlModifier : Qt::NoModifier);
        const QPoint start = QCursor::pos();
        dragTo(a, start + delta);
        release(a);
        QCOMPARE(a->pos(), landed);
        QCOMPARE(b->pos(), pair ? QPoint(60, 30) + delta : QPoint(60, 30));
        // a is pressed last, so its record is the last one and holds where a landed.
        QCOMPARE(Grid::selectionRecords().constLast().pos, landed);
    }

    void releaseAfterDeleteIsNoDrag()
    {
        // The 10 px move starts a drag of a, and Delete then removes a while the button is still
        // down.
        press(a);
        dragTo(a, QCursor::pos() + QPoint(10, 0));
        QTest::keyClick(canvas, Qt::Key_Delete);
        QSignalSpy shown(canvas, &Canvas::emitSelectedWidget);
        // The release of the vanished drag must announce nothing.
        release(a);
        QCOMPARE(shown.count(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The delete is deferred, so a can only be checked gone after the flush.
        QVERIFY(!canvas->findChild<QWidget *>("StaticText 0"));

        // The next press starts afresh: a 2-px move is no drag.
        press(b);
        dragTo(b, QCursor::pos() + QPoint(2, 0));
        release(b);
        QCOMPARE(b->pos(), QPoint(60, 30));
    }

    // A press on a plain child, on a selection handle or outside any window
    // selects nothing.
    void pressOnlyOnCanvasOrItsElements()
    {
        // A named child that the canvas never created, so it is no element.
        auto *intruder = new QWidget(canvas);
        intruder->setObjectName("intruder");
        intruder->setGeometry(150, 150, 30, 30);
        intruder->show();
        select({a});
        QSignalSpy shown(canvas, &Canvas::emitSelectedWidget);
        // a's bottom-right handle is at (50, 30)
        for (const QPoint global : {intruder->mapToGlobal(QPoint(5, 5)), canvas->mapToGlobal(QPoint(50, 30)),
                                    QPoint(-500, -500)}) {
            QCursor::setPos(global);
            // Every press is sent to the canvas itself, so deciding what lies under each point is
            // left to the canvas.
            QMouseEvent pressEvent(QEvent::MouseButtonPress, canvas->mapFromGlobal(global), global,
                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(canvas, &pressEvent);
        }
        QCOMPARE(shown.count(), 0);
        // a keeps the selection and stays current, since none of the three presses took effect.
        QCOMPARE(canvas->currentWidget(), a);
        QCOMPARE(canvas->selection()->selectedWidgets(), QList<QWidget *>{a});
    }

    void keyboardMoves_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("align"); // Ctrl+Shift aligns, Shift with an arrow steps
        QTest::addColumn<bool>("snap");
        QTest::addColumn<QList<QPoint>>("positions");
        // Starting from a (10, 10), b (60, 30), c (100, 50), with c current. A Shift step moves 10
        // px on the grid and 1 px free.
        QTest::newRow("left on the grid") << int(Qt::Key_Left) << false << true
                                          << QList<QPoint>{{0, 10}, {50, 30}, {90, 50}};
        QTest::newRow("up, free") << int(Qt::Key_Up) << false << false
                                  << QList<QPoint>{{10, 9}, {60, 29}, {100, 49}};
        QTest::newRow("align left") << int(Qt::Key_L) << true << true
                                    << QList<QPoint>{{10, 10}, {10, 30}, {10, 50}};
        QTest::newRow("align top") << int(Qt::Key_T) << true << true
                                   << QList<QPoint>{{10, 10}, {60, 10}, {100, 10}};
        // Worked case: the right edges of a (10+40), b (60+20) and c (100+30) all move to the
        // largest, 130.
        QTest::newRow("align right") << int(Qt::Key_R) << true << true
                                     << QList<QPoint>{{90, 10}, {110, 30}, {100, 50}};
        // The bottom edges of a (10+20), b (30+40) and c (50+10) all move to the largest, 70.
        QTest::newRow("align bottom") << int(Qt::Key_B) << true << true
                                      << QList<QPoint>{{10, 50}, {60, 30}, {100, 60}};
        QTest::newRow("vertical centres on the current one")
            << int(Qt::Key_V) << true << true << QList<QPoint>{{95, 10}, {105, 30}, {100, 50}};
        QTest::newRow("horizontal centres on the current one")
            << int(Qt::Key_H) << true << true << QList<QPoint>{{10, 45}, {60, 35}, {100, 50}};
    }

    // An alignment refreshes the selection records, a step does not; after
    // Delete no record is left to move. The property pane shows where the
    // current element went, and an edit of its width moves nothing back.
    void keyboardMoves()
    {
        QFETCH(int, key);
        QFETCH(bool, align);
        QFETCH(bool, snap);
        QFETCH(QList<QPoint>, positions);
        canvas->setSnapToGrid(snap);
        PropertyBrowser browser;
        connect(canvas, &Canvas::emitSelectedWidget, &browser, &PropertyBrowser::slotShowProperty);
        select({a, b, c});
        const Qt::KeyboardModifiers modifiers =
            align ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ShiftModifier;
        QTest::keyClick(canvas, Qt::Key(key), modifiers);
        QCOMPARE((QList<QPoint>{a->pos(), b->pos(), c->pos()}), positions);
        QWidget *current = canvas->currentWidget();
        QCOMPARE(rowOf(browser, "Geometry")->value().toRect(), current->geometry());
        const QPoint at = current->pos();
        // Sub-row 2 of Geometry is set to the width plus 4. No element may return to its position
        // from before the key.
        static_cast<QtVariantProperty *>(rowOf(browser, "Geometry")->subProperties().at(2))->setValue(current->width() + 4);
        QCOMPARE(current->pos(), at);
        QCOMPARE((QList<QPoint>{a->pos(), b->pos(), c->pos()}), positions);
        QList<QPoint> recorded;
        const QList<SelectionRecord> records = Grid::selectionRecords();
        for (const SelectionRecord &record : records)
            recorded << record.pos;
        // A step leaves the records at the places the elements had at init, while an alignment
        // writes the new positions.
        QCOMPARE(recorded, align ? positions : (QList<QPoint>{{10, 10}, {60, 30}, {100, 50}}));

        QTest::keyClick(canvas, Qt::Key_Delete);
        QVERIFY(Grid::selectionRecords().isEmpty());
        // With no record left, the same key must find nothing to move.
        QTest::keyClick(canvas, Qt::Key(key), modifiers);
    }

    void movesKeepPartOnTheCanvas_data()
    {
        QTest::addColumn<int>("key");      // pressed thirty times; none: a drag
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<bool>("pair");    // b moves with a
        // At least 10 px must stay on the canvas. For a that means x from -30 to 230 and y from
        // -10 to 230.
        QTest::addColumn<QPoint>("aAt");   // a is 40 x 20, b 20 x 40, the canvas 240 x 240
        QTest::addColumn<QPoint>("bAt");
        QTest::newRow("Right, alone") << int(Qt::Key_Right) << QPoint() << false << QPoint(230, 10)
                                      << QPoint(60, 30);
        // a stops at y -10, and b, moving with it, stops 20 px higher at 10.
        QTest::newRow("Up, the pair stops together") << int(Qt::Key_Up) << QPoint() << true
                                                     << QPoint(10, -10) << QPoint(60, 10);
        QTest::newRow("dragged far off, alone") << 0 << QPoint(1000, 1000) << false << QPoint(230, 230)
                                                << QPoint(60, 30);
        // a stops at x -30, 40 px to the left, so b moves the same 40 px from 60 to 20.
        QTest::newRow("dragged far left, the pair") << 0 << QPoint(-1000, 0) << true << QPoint(-30, 10)
                                                    << QPoint(20, 30);
    }

    // At least 10 px of a moved element stay on the canvas, to click it again.
    void movesKeepPartOnTheCanvas()
    {
        QFETCH(int, key);
        QFETCH(QPoint, drag);
        QFETCH(bool, pair);
        if (pair)
            select({b});
        // The press selects a, added to b when pair is set, before the keys or the drag.
        press(a, pair ? Qt::ControlModifier : Qt::NoModifier);
        if (key) {
            release(a);
            for (int i = 0; i < 30; ++i)
                QTest::keyClick(canvas, Qt::Key(key));
        } else {
            dragTo(a, QCursor::pos() + drag);
            release(a);
        }
        QTEST(a->pos(), "aAt");
        QTEST(b->pos(), "bAt");
    }

    void copyWritesRecords()
    {
        select({a, c});
        QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier);
        const QByteArray bytes = clipboardBytes();
        // Each selected element is written as a widget record inside copyUi, starting with a,
        // indented as the theme writer does.
        QVERIFY(bytes.startsWith("    <copyUi>\n        <widget objectName=\"StaticText 0\""));
        QDomDocument document;
        QVERIFY(document.setContent(bytes));
        const QDomElement first = document.documentElement().firstChildElement("widget");
        QCOMPARE(first.nextSiblingElement("widget").attribute("objectName"), QString("Image 0"));
        QVERIFY(first.nextSiblingElement("widget").nextSiblingElement().isNull());

        QTest::keyClick(canvas, Qt::Key_Delete);
        QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier);
        // With nothing selected after Delete, a copy writes an empty copyUi.
        QCOMPARE(clipboardBytes(), QByteArray("    <copyUi/>\n"));
    }

    void pasteGivesNewNumbersAtAnchor()
    {
        select({a});
        QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier);
        QSignalSpy saves(canvas, &Canvas::emitNeedSave);
        QCursor::setPos(canvas->mapToGlobal(QPoint(57, 83)));
        // Worked case: the cursor at (57, 83) snaps to the anchor (60, 80), and both pastes land
        // there with the next free same-type numbers, 1 and 2.
        QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
        const QStringList names{"StaticText 1", "StaticText 2"};
        for (const QString &name : names) {
            QWidget *pasted = canvas->findChild<QWidget *>(name);
            QVERIFY2(pasted, qPrintable(name));
            QCOMPARE(pasted->pos(), QPoint(60, 80));
            QCOMPARE(pasted->size(), a->size());
        }
        // Global numbers 0 to 2 belong to a, b and c, so the two pastes take 3 and 4.
        QCOMPARE(numberOf(canvas->findChild<QWidget *>("StaticText 2"), "globalID"), 4);
        QVERIFY(saves.count() >= 2);

        // Two copied keep their layout with the corner on the anchor; a cursor
        // off the canvas anchors at its origin.
        select({b, c});
        QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier);
        // b at (60, 30) and c at (100, 50) are 40 by 20 apart. Off the canvas the group anchors at
        // (0, 0), so Image 1 lands at (40, 20).
        QCursor::setPos(canvas->mapToGlobal(QPoint(-30, 400)));
        QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(canvas->findChild<QWidget *>("Number 1")->pos(), QPoint(0, 0));
        QCOMPARE(canvas->findChild<QWidget *>("Image 1")->pos(), QPoint(40, 20));
        QCOMPARE(sortedNames(recordedWidgets()), (QStringList{"Image 1", "Number 1"}));
        // Near the corner the group stops where every part of it can be reached.
        QCursor::setPos(canvas->mapToGlobal(QPoint(235, 235)));
        QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
        // Worked case: Image 2 stops at (230, 230) with 10 px left on the canvas, and Number 2
        // keeps the 40 by 20 offset at (190, 210).
        QCOMPARE(canvas->findChild<QWidget *>("Number 2")->pos(), QPoint(190, 210));
        QCOMPARE(canvas->findChild<QWidget *>("Image 2")->pos(), QPoint(230, 230));
        QCOMPARE(Grid::selectionRecords().constLast().pos, QPoint(230, 230));

        // A document nested deeper than the theme readers take pastes nothing.
        auto *mime = new QMimeData;
        // 70 levels of nested elements inside a single widget record.
        mime->setData("text/xml", "<copyUi><widget type=\"2\">" + QByteArray("<a>").repeated(70)
                                      + QByteArray("</a>").repeated(70) + "</widget></copyUi>");
        QGuiApplication::clipboard()->setMimeData(mime);
        const int elements = elementsOn(canvas);
        QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(elementsOn(canvas), elements);

        // A theme with more elements than a theme file may hold would not
        // open again: a full canvas takes no drop and no paste, and says so.
        select({b, c});
        QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier);
        // Fills to one element below the maximum, so that pasting the two copied elements would
        // exceed it.
        while (elementsOn(canvas) < maxThemeDocumentElements - 1)
            QVERIFY(dropOn(*canvas, "StaticText"));
        // These dialogs take over the hooks from unasked until the end of the test, so the two
        // refusals below are expected rather than counted as failures.
        ScriptedDialogs dialogs;
        QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(dropOn(*canvas, "StaticText"));
        // The first drop fills the last free place and the second is refused. That refusal and the
        // refused paste give the two messages.
        QVERIFY(!dropOn(*canvas, "StaticText"));
        QCOMPARE(elementsOn(canvas), maxThemeDocumentElements);
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(dialogs.messages.at(1).text.contains(QString::number(maxThemeDocumentElements)));
    }

    // A right click selects the element under the cursor; Paste from the menu
    // lands where the menu was opened, not at the cursor.
    void contextMenu()
    {
        select({a});
        QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier);
        // (67, 43) lies inside b, which spans (60, 30) to (80, 70).
        QCursor::setPos(canvas->mapToGlobal(QPoint(67, 43)));
        // Runs inside the menu's own event loop, once the menu is open.
        QTimer::singleShot(0, canvas, [this] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            const auto close = qScopeGuard([menu] { menu->close(); }); // also when a check fails
            QCOMPARE(canvas->selection()->selectedWidgets(), QList<QWidget *>{b});
            QCOMPARE(canvas->currentWidget(), b);
            // The cursor is moved away before Paste, so the landing point can only come from where
            // the menu was opened.
            QCursor::setPos(QPoint(-100, -100));
            menu->actions().at(1)->trigger(); // Paste
        });
        canvas->slotRightClicked(QPoint());
        QWidget *pasted = canvas->findChild<QWidget *>("StaticText 1");
        QVERIFY(pasted);
        // The opening point (67, 43) snaps to (70, 40).
        QCOMPARE(pasted->pos(), QPoint(70, 40));

        // A menu dismissed with Escape leaves the next Ctrl+V to the pointer.
        QTimer::singleShot(0, canvas, [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); });
        canvas->slotRightClicked(QPoint());
        QCursor::setPos(canvas->mapToGlobal(QPoint(152, 118)));
        // At the pointer, (152, 118) snaps to (150, 120), so the dismissed menu left no anchor
        // behind.
        QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
        QWidget *atPointer = canvas->findChild<QWidget *>("StaticText 2");
        QVERIFY(atPointer);
        QCOMPARE(atPointer->pos(), QPoint(150, 120));
    }

private:
    QWidget * place(const QString &kind, const QRect &geometry)
    {
        bool flag = true;
        // The element is created directly rather than by a drop, and the exact geometry is set
        // afterwards, so the fixture's sizes do not depend on the size it was created with.
        QWidget *element = createWidgetByName(kind, canvas, geometry.topLeft(), canvas, &flag);
        element->setGeometry(geometry);
        return element;
    }

    // Created in init and deleted in cleanup. a, b and c are its children and are destroyed with
    // it.
    Canvas *canvas = nullptr;
    QWidget *a = nullptr;
    QWidget *b = nullptr;
    QWidget *c = nullptr;
    // Answers and records every dialog that a test does not script itself. failOnUnanswered in
    // cleanup consumes it.
    std::unique_ptr<ScriptedDialogs> unasked;
};

QTEST_MAIN(tst_Canvas)
#include "tst_canvas.moc"
