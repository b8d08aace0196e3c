/*
 * Drives the tree property browser in a shown window. Each slot builds a Scene with one group of
 * two int properties, then acts either through the browser's API or, through the inner
 * QTreeWidget, on rows, cells, keys, mouse clicks and window activation. Checks cover row text and
 * tooltips, row order after inserts, when a spin box editor opens and closes, current-item syncing
 * in both directions, marking and collapsing of group rows, the resize mode fallback, and that
 * destroying the browser commits no typed text.
 */
#include "signalrecorder.h"

#include "qtbrowseritem.h"
#include "qtgrouppropertymanager.h"
#include "qtintpropertymanager.h"
#include "qtproperty.h"
#include "qtspinboxfactory.h"
#include "qttreepropertybrowser.h"

#include <QHeaderView>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// A shown browser with a group "Geometry" holding the int properties "x" (5)
// and "y" (6), edited by spin boxes.
struct Scene
{
    Scene()
    {
        // The int manager is added to the spin box factory only if registration succeeds; the
        // properties are filled in before the group is added to the browser.
        if (browser->registerFactory(&ints, &factory))
            factory.addPropertyManager(&ints);
        group = groups.addProperty("Geometry");
        x = ints.addProperty("x");
        y = ints.addProperty("y");
        ints.setValue(x, 5);
        ints.setValue(y, 6);
        group->addSubProperty(x);
        group->addSubProperty(y);
        groupItem = browser->addProperty(group);
        // The tree widget is a child of the browser found by type; rows, cells and clicks all go
        // through it.
        view = browser->findChild<QTreeWidget *>();
        browser->resize(400, 300);
        browser->show();
    }

    // With -1 this returns the group row; 0 and 1 return the rows of x and y.
    QTreeWidgetItem *row(int child = -1) const
    {
        QTreeWidgetItem *top = view->topLevelItem(0);
        return child < 0 ? top : top->child(child);
    }

    // Model counterpart of row(): -1 gives the group row at the given column, and otherwise the
    // child under the group's first-column index.
    QModelIndex index(int child, int column) const
    {
        const QModelIndex top = view->model()->index(0, 0);
        return child < 0 ? top.sibling(0, column) : view->model()->index(child, column, top);
    }

    QPoint cellCentre(int child, int column) const { return view->visualRect(index(child, column)).center(); }

    // Returns the editor in x's value cell, or null when none is open.
    QWidget *openEditor() const { return view->indexWidget(index(0, 1)); }

    void click(int child, int column) const
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(child, column));
    }

    QtIntPropertyManager ints;
    QtGroupPropertyManager groups;
    QtSpinBoxFactory factory;
    // Held by unique_ptr so a test can destroy the browser early. It is declared after the
    // managers and the factory, so by reverse member order it is also destroyed before them by
    // default.
    std::unique_ptr<QtTreePropertyBrowser> browser = std::make_unique<QtTreePropertyBrowser>();
    QtProperty *group;
    QtProperty *x;
    QtProperty *y;
    QtBrowserItem *groupItem;
    QTreeWidget *view;
};

} // namespace

class tst_QtTreePropertyBrowser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Registers the pointer type under the name used in signal signatures before any slot records
    // such a signal.
    void initTestCase() { qRegisterMetaType<QtBrowserItem *>("QtBrowserItem*"); }

    void rowsShowProperties()
    {
        Scene s;
        QTreeWidgetItem *group = s.row();
        QCOMPARE(group->text(0), QString("Geometry"));
        // A group row spans both columns and starts expanded; a property row shows its value both
        // as text and, with no value tooltip, as its tooltip.
        QVERIFY(group->isFirstColumnSpanned());
        QVERIFY(group->isExpanded());

        QTreeWidgetItem *x = s.row(0);
        QVERIFY(!x->isFirstColumnSpanned());
        QCOMPARE(x->text(1), QString("5"));
        QCOMPARE(x->toolTip(1), QString("5"));

        // A value tooltip replaces the value as the cell's tooltip, while the text still follows
        // the value.
        s.x->setValueToolTip("horizontal offset");
        s.ints.setValue(s.x, 9);
        QCOMPARE(x->text(1), QString("9"));
        QCOMPARE(x->toolTip(1), QString("horizontal offset"));

        // Deleting a property removes its row, so y moves up to child 0.
        delete s.x;
        QCOMPARE(group->childCount(), 1);
        QCOMPARE(s.row(0)->text(0), QString("y"));
    }

    // Rows of sub-properties inserted at the front and in the middle stand
    // where their properties do.
    void rowsFollowInsertedSubProperties()
    {
        Scene s;
        s.group->insertSubProperty(s.ints.addProperty("front"), nullptr);
        s.group->insertSubProperty(s.ints.addProperty("middle"), s.x);
        QStringList rows;
        for (int i = 0; i < s.row()->childCount(); ++i)
            rows << s.row(i)->text(0);
        QCOMPARE(rows, (QStringList{"front", "x", "middle", "y"}));
        QCOMPARE(s.groupItem->children().size(), 4);
    }

    void valueCellClickOpensEditor()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(s.browser.get()));
        // Clicking a name cell makes the row current but opens no editor.
        s.click(1, 0);
        QCOMPARE(s.view->currentItem(), s.row(1));
        QVERIFY(!s.view->indexWidget(s.index(1, 1)));

        // Clicking x's value cell opens a spin box holding 5 that fits within the cell, and
        // editing it writes straight back to the manager.
        s.click(0, 1);
        auto *editor = qobject_cast<QSpinBox *>(s.openEditor());
        QVERIFY(editor);
        QCOMPARE(editor->value(), 5);
        QVERIFY(editor->geometry().bottom() < s.view->visualRect(s.index(0, 1)).bottom());
        editor->setValue(8);
        QCOMPARE(s.ints.value(s.x), 8);
    }

    void keysOpenEditor()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(s.browser.get()));
        s.view->setFocus();
        s.view->setCurrentIndex(s.index(1, 0));
        // Return on a name cell moves the current index to the value column and opens that cell's
        // editor.
        QTest::keyClick(s.view, Qt::Key_Return);
        QCOMPARE(s.view->currentIndex(), s.index(1, 1));
        QPointer<QWidget> editor = s.view->indexWidget(s.index(1, 1));
        QVERIFY(editor);

        // With an editor shown, Space is the tree's own again.
        s.view->setCurrentIndex(s.index(0, 0));
        QTest::keyClick(s.view, Qt::Key_Space);
        QVERIFY(!s.view->indexWidget(s.index(0, 1)));
    }

    void focusLeavingForAnotherWindowKeepsEditor()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(s.browser.get()));
        QApplication::setActiveWindow(s.browser.get());
        s.click(0, 1);
        QPointer<QWidget> editor = s.openEditor();
        QVERIFY(editor);
        editor->setFocus();

        // Activating another window and then running pending deferred deletes must leave the
        // editor alive.
        QWidget otherWindow;
        otherWindow.show();
        QApplication::setActiveWindow(&otherWindow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(editor);

        // Focus coming back to the tree closes the editor, which shows once deferred deletes have
        // run.
        QApplication::setActiveWindow(s.browser.get());
        s.view->setFocus();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!editor);
    }

    void currentItemFollowsBothWays()
    {
        Scene s;
        SignalRecorder recorder(s.browser.get());
        QtBrowserItem *yItem = s.groupItem->children().at(1);
        // Setting the browser's current item selects y's row in the tree and emits one
        // currentItemChanged; the other way round, selecting x's row in the tree updates the
        // browser, again with one emission.
        s.browser->setCurrentItem(yItem);
        QCOMPARE(s.view->currentItem(), s.row(1));
        QCOMPARE(recorder.names(), QStringList({"currentItemChanged"}));

        recorder.clear();
        s.view->setCurrentItem(s.row(0));
        QCOMPARE(s.browser->currentItem(), s.groupItem->children().at(0));
        QCOMPARE(recorder.names(), QStringList({"currentItemChanged"}));
    }

    void markedGroupRows()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(s.browser.get()));
        QVERIFY(s.row()->icon(0).isNull());
        // With root decoration off and properties without value marked, the group row gets an icon
        // while x's row does not.
        s.browser->setRootIsDecorated(false);
        s.browser->setPropertiesWithoutValueMarked(true);
        QVERIFY(!s.row()->icon(0).isNull());
        QVERIFY(s.row(0)->icon(0).isNull());

        const QRect groupRect = s.view->visualItemRect(s.row());

        SignalRecorder recorder(s.browser.get());
        // A click near the left end of the group row collapses it and emits collapsed with the
        // group's browser item; setExpanded then opens it again.
        QTest::mouseClick(s.view->viewport(), Qt::LeftButton, {}, QPoint(5, groupRect.center().y()));
        QVERIFY(!s.row()->isExpanded());
        QCOMPARE(recorder.names(), QStringList({"collapsed"}));
        QCOMPARE(recorder.pointerAt(0, 0), s.groupItem);
        s.browser->setExpanded(s.groupItem, true);
        QVERIFY(s.row()->isExpanded());

        // Turning decoration back on removes the group's icon.
        s.browser->setRootIsDecorated(true);
        QVERIFY(s.row()->icon(0).isNull());
    }

    void resizeModeOutOfRangeStretches()
    {
        Scene s;
        // Starting from Interactive makes the fallback to Stretch a visible change; 7 lies outside
        // the enum, and the header's first section follows the fallback.
        s.browser->setResizeMode(QtTreePropertyBrowser::Interactive);
        s.browser->setResizeMode(QtTreePropertyBrowser::ResizeMode(7));
        QCOMPARE(s.browser->resizeMode(), QtTreePropertyBrowser::Stretch);
        QCOMPARE(s.view->header()->sectionResizeMode(0), QHeaderView::Stretch);
    }

    // Hiding or deleting a spin box commits what was typed into it; going away
    // with the browser it must not.
    void destroyingBrowserCommitsNoTypedText()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(s.browser.get()));
        s.click(0, 1);
        QPointer<QSpinBox> editor = qobject_cast<QSpinBox *>(s.openEditor());
        QVERIFY(editor);
        editor->setFocus();
        editor->selectAll();
        // The typed text replaces the selected 5 but is never committed: destroying the browser
        // deletes the editor, and the manager still holds 5.
        QTest::keyClicks(editor, "57");
        s.browser.reset();
        QVERIFY(!editor);
        QCOMPARE(s.ints.value(s.x), 5);
    }
};

QTEST_MAIN(tst_QtTreePropertyBrowser)
#include "tst_qttreepropertybrowser.moc"
