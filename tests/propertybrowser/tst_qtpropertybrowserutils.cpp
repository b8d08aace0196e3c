/*
 * Tests QtCursorDatabase lookups for shapes inside and outside its table, and the shared editor
 * instance's built-in icons. It also tests QtBoolEdit: its check box text follows the state,
 * blocking the box's signals hides changes, and a left press anywhere in the widget toggles it.
 */
#include "signalrecorder.h"

#include "qtbooledit.h"
#include "qtcursordatabase.h"

#include <QCheckBox>
#include <QtTest>

class tst_QtPropertyBrowserUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Shapes outside the table have no value, name or icon; a second entry for
    // a listed shape is ignored.
    void cursorOutsideTable()
    {
        QtCursorDatabase database;
        const QCursor drag(Qt::DragCopyCursor);
        // A shape that is not in the table gives -1, an empty name and a null icon.
        QCOMPARE(database.cursorToValue(drag), -1);
        QVERIFY(database.cursorToShapeName(drag).isEmpty());
        QVERIFY(database.cursorToShapeIcon(drag).isNull());
        // Values -1 and 19 both fall back to an arrow cursor.
        for (int value : {-1, 19})
            QCOMPARE(database.valueToCursor(value).shape(), Qt::ArrowCursor);
        // A second entry for the listed Cross shape leaves the name count at 19 and the name
        // "Cross" unchanged.
        database.appendCursor(Qt::CrossCursor, QStringLiteral("Another Cross"), QIcon());
        QCOMPARE(database.cursorShapeNames().size(), 19);
        QCOMPARE(database.cursorToShapeName(QCursor(Qt::CrossCursor)), QStringLiteral("Cross"));
        QVERIFY(!database.cursorToShapeIcon(QCursor(Qt::CrossCursor)).isNull());
    }

    void cursorIconsAreCompiledIn()
    {
        // The shared editor instance must hold 19 icons.
        const QMap<int, QIcon> icons = QtCursorDatabase::editorInstance()->cursorShapeIcons();
        QCOMPARE(icons.size(), 19);
        for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
            if (it.key() == 10) {
                QVERIFY(it.value().isNull()); // the blank cursor has no picture
                continue;
            }
            // Every other icon must render at 16x16. On failure, the key is printed.
            QVERIFY2(!it.value().pixmap(16, 16).isNull(), qPrintable(QString::number(it.key())));
        }
    }

    void boolEditTextAndSignals()
    {
        QtBoolEdit edit;
        QCheckBox *box = edit.findChild<QCheckBox *>();
        SignalRecorder recorder(&edit);
        edit.setChecked(false);
        QCOMPARE(box->text(), QStringLiteral("False"));
        // blockCheckBoxSignals returns the previous blocking state. While blocked, setChecked
        // still updates the text but emits nothing.
        QVERIFY(!edit.blockCheckBoxSignals(true));
        edit.setChecked(true);
        QVERIFY(edit.blockCheckBoxSignals(false));
        QCOMPARE(box->text(), QStringLiteral("True"));
        QCOMPARE(recorder.count(), 0);
        // With signals unblocked again, a real change emits one toggled carrying the new state.
        edit.setChecked(false);
        QCOMPARE(recorder.names(), QStringList({"toggled"}));
        QCOMPARE(recorder.argumentAt(0, 0).toBool(), false);
    }

    void boolEditClickAnywhere_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("toggled");
        // The press event always names the left button. Only when it is the sole button held does
        // the press toggle.
        QTest::newRow("left button") << int(Qt::LeftButton) << true;
        QTest::newRow("left and right together") << int(Qt::LeftButton | Qt::RightButton) << false;
    }

    // A press far right, outside the check box, toggles it.
    void boolEditClickAnywhere()
    {
        QFETCH(int, buttons);
        QFETCH(bool, toggled);
        QtBoolEdit edit;
        edit.resize(200, 30);
        edit.setChecked(false);
        SignalRecorder recorder(&edit);
        // x = 195 lies near the right edge of the 200-pixel-wide widget, well away from the check
        // box.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(195, 15), Qt::LeftButton, Qt::MouseButtons(buttons),
                          Qt::NoModifier);
        QApplication::sendEvent(&edit, &press);
        QCOMPARE(edit.isChecked(), toggled);
        // A toggle emits exactly one signal, and an ignored press emits none.
        QCOMPARE(recorder.count(), toggled ? 1 : 0);
    }
};

QTEST_MAIN(tst_QtPropertyBrowserUtils)
#include "tst_qtpropertybrowserutils.moc"
