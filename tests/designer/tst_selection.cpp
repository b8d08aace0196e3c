/*
 * Checks how a Selection puts eight WidgetHandle children on the canvas around each selected
 * widget, keeps them placed and stacked as the widget moves, resizes or changes parent, and
 * resizes the widget when a handle is dragged. init builds a fresh 300x300 canvas holding one
 * 100x40 widget at (50, 60), plus a Selection on it. cleanup deletes the Selection before the
 * canvas. Handle types 0 to 7 run clockwise from the top-left corner, and each handle sits 3
 * pixels up and left of its point.
 */
#include "handledrag.h"
#include "selection.h"
#include "widgethandle.h"
#include "widgetselection.h"

#include <QtTest>

namespace {

// Counts handles at any depth, hidden ones included, so a count of zero means the handles are gone
// rather than hidden.
int handlesOn(QWidget *canvas)
{
    return canvas->findChildren<WidgetHandle *>().size();
}

} // namespace

class tst_Selection : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        canvas = new QWidget;
        canvas->resize(300, 300);
        element = new QWidget(canvas);
        element->setGeometry(50, 60, 100, 40);
        canvas->show();
        selection = new Selection(canvas);
    }

    void cleanup()
    {
        delete selection;
        delete canvas;
    }

    void handleDragResizes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        QTest::addColumn<QRect>("geometry");
        const QSize none(0, 0);
        const QSize unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QRect unchanged(50, 60, 100, 40);
        // Targets are in canvas coordinates: the width becomes 200-50 = 150 and the height 150-60
        // = 90.
        QTest::newRow("bottom-right grows") << 4 << QPoint(200, 150) << none << unbounded
                                            << QRect(50, 60, 150, 90);
        // With no minimum set the width stops at 16; a larger minimum width wins over that.
        QTest::newRow("right edge far left stops at 16") << 3 << QPoint(20, 80) << none << unbounded
                                                         << QRect(50, 60, 16, 40);
        QTest::newRow("right edge stops at a larger minimum") << 3 << QPoint(20, 80) << QSize(30, 0)
                                                              << unbounded << QRect(50, 60, 30, 40);
        // The right edge stays at 150, so a width of 20 puts x at 130.
        QTest::newRow("left edge far right stops at 20, right edge kept")
            << 7 << QPoint(280, 80) << none << unbounded << QRect(130, 60, 20, 40);
        QTest::newRow("top-left near the right canvas edge ignored")
            << 0 << QPoint(290, 100) << none << unbounded << unchanged;
        // The new width would be 150-20 = 130, which is above the 120 maximum, so the drag changes
        // nothing rather than clamping.
        QTest::newRow("left edge past the maximum width changes nothing")
            << 7 << QPoint(20, 80) << none << QSize(120, 100) << unchanged;
        // Width and height both stop at 20 while the top stays at 60 and the right edge at 150.
        QTest::newRow("bottom-left floors at 20 keep the top-right corner")
            << 6 << QPoint(280, 20) << none << unbounded << QRect(130, 60, 20, 20);
    }

    void handleDragResizes()
    {
        QFETCH(int, type);
        QFETCH(QPoint, target);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QFETCH(QRect, geometry);
        element->setMinimumSize(minimum);
        element->setMaximumSize(maximum);
        // sizeChanged fires once per drag, even when the geometry ends unchanged, and its second
        // argument is the geometry from before the drag.
        QSignalSpy ended(selection, &Selection::sizeChanged);
        WidgetSelection *frame = selection->addWidget(element);
        dragHandle(frame->handle(type), canvas, target);
        QCOMPARE(element->geometry(), geometry);
        QCOMPARE(frame->handle(0)->pos(), geometry.topLeft() - QPoint(3, 3));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(1).toRect(), QRect(50, 60, 100, 40));
    }

    void handlesFollowTheWidget()
    {
        auto *other = new QWidget(canvas);
        other->setGeometry(0, 0, 10, 10);
        other->show();
        WidgetSelection *frame = selection->addWidget(element);
        // Adding an already selected widget returns its existing frame.
        QCOMPARE(selection->addWidget(element), frame);
        // On the corners and the midpoints of the edges, clockwise from top-left.
        const QList<QPoint> places = {{47, 57}, {97, 57}, {147, 57}, {147, 77},
                                      {147, 97}, {97, 97}, {47, 97}, {47, 77}};
        for (int type = 0; type < 8; ++type)
            QCOMPARE(frame->handle(type)->pos(), places.at(type));

        // Raising the widget keeps the handles above it.
        element->raise();
        const QObjectList stack = canvas->children();
        QVERIFY(stack.indexOf(frame->handle(0)) > stack.indexOf(element));

        element->setGeometry(20, 30, 60, 50);
        // The new bottom-right corner is (80, 80), so the handle sits at (77, 77).
        QCOMPARE(frame->handle(4)->pos(), QPoint(77, 77));
        auto *box = new QWidget(canvas);
        box->setGeometry(100, 100, 150, 150);
        box->show();
        // The handles stay on the canvas, so the widget's (20, 30) inside the box at (100, 100)
        // maps to (120, 130), putting the handle at (117, 127); the move to (27, 27) then gives
        // (124, 124).
        element->setParent(box);
        element->show();
        QCOMPARE(frame->handle(0)->pos(), QPoint(117, 127));
        element->move(27, 27);
        QCOMPARE(frame->handle(0)->pos(), QPoint(124, 124));
    }

    void framesAndHandlesGoTogether()
    {
        auto *second = new QWidget(canvas);
        selection->addWidget(element);
        selection->addWidget(second);
        // Eight handles per selected widget.
        QCOMPARE(handlesOn(canvas), 16);
        selection->clear();
        QCOMPARE(handlesOn(canvas), 0);
        QVERIFY(selection->selectedWidgets().isEmpty());

        // A selected widget that goes leaves the selection; its frame serves the
        // next widget.
        WidgetSelection *frame = selection->addWidget(second);
        delete second;
        QVERIFY(selection->selectedWidgets().isEmpty());
        QVERIFY(!frame->handle(0)->isVisible());
        // The frame is reused, so the count stays at eight rather than growing.
        QCOMPARE(selection->addWidget(element), frame);
        QCOMPARE(handlesOn(canvas), 8);
    }

private:
    QWidget *canvas = nullptr;
    QWidget *element = nullptr;
    Selection *selection = nullptr;
};

QTEST_MAIN(tst_Selection)
#include "tst_selection.moc"
