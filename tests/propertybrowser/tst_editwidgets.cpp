/*
 * Tests the path, char, colour, font and bool edit widgets by driving them as a user would and
 * checking the text, value and signals that result. Each dialog is replaced by a lambda passed to
 * a static hook setter through ScopedHook, so a button click runs the lambda at once and the
 * previous hook comes back when the test leaves scope, even if a comparison fails and returns
 * early. Key, mouse and context-menu events go straight to the widget with
 * QApplication::sendEvent. QSignalSpy or SignalRecorder then counts what was emitted. Data-driven
 * slots pair a _data function that adds rows with a test that reads them through QFETCH or QTEST.
 */
#include "filetraps.h"
#include "qtbooledit.h"
#include "qtcharedit.h"
#include "qtcoloreditwidget.h"
#include "qtfonteditwidget.h"
#include "qtpatheditwidget.h"
#include "signalrecorder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Installs a dialog hook for one test and puts the previous one back.
template <class Hook>
class ScopedHook
{
public:
    // The install function returns the hook it replaces, which is kept in m_previous; m_install is
    // declared first, so it is set before install is called.
    ScopedHook(Hook (*install)(Hook), Hook hook) : m_install(install), m_previous(install(std::move(hook))) {}
    // Puts the saved hook back through the same setter, undoing the install whichever way the test
    // ends.
    ~ScopedHook() { m_install(m_previous); }

private:
    Hook (*m_install)(Hook);
    Hook m_previous;
};

// Builds a DejaVu Sans font with only the weight and point size chosen, so fontMerge rows differ
// in just the fields they check.
QFont fontWith(int weight, int pointSize = 12)
{
    QFont font("DejaVu Sans", pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace

// Lets QTest::addColumn<Qt::Key> and QFETCH carry Qt::Key values in the charKeys table.
Q_DECLARE_METATYPE(Qt::Key)

class tst_EditWidgets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pathButtonOpensDialog_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("filter"); // empty: every file is offered
        // Only picture.png is written into the temporary directory, so only this row names a file
        // that exists; the missing-file row expects the returned path to be ignored, and the
        // cancelled row returns a null string as a closed dialog would.
        QTest::newRow("existing file") << "picture.png" << true << "Pictures (*.png)";
        QTest::newRow("missing file") << "missing.png" << false << "";
        QTest::newRow("cancelled") << "" << false << "";
    }

    void pathButtonOpensDialog()
    {
        QFETCH(QString, answer);
        QFETCH(bool, taken);
        QFETCH(QString, filter);
        // The directory and its empty picture.png are removed when the test returns, so rows do
        // not see each other's files.
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("picture.png"), QByteArray()));
        const QString themeFolder = dir.path() + '/';
        // An empty answer stays a null QString, which the hook returns to act as a cancelled
        // dialog.
        const QString chosen = answer.isEmpty() ? QString() : themeFolder + answer;

        QtPathEditWidget edit;
        edit.setText("old.png");
        edit.setFilter(filter);
        QString startedIn;
        QString offered;
        const ScopedHook<QtPathEditWidget::OpenFileNameHook> hook(
            &QtPathEditWidget::setOpenFileNameHook,
            [&](QWidget *, const QString &, const QString &start, const QString &types) {
                startedIn = start;
                offered = types;
                return chosen;
            });
        // Unlike the dialog hook, this provider is restored by hand right after the click, before
        // any comparison can return early.
        const auto previousProvider = QtPathEditWidget::setStartDirectoryProvider([&] { return themeFolder; });
        QSignalSpy edits(&edit, &QLineEdit::textEdited);
        QSignalSpy finished(&edit, &QLineEdit::editingFinished);

        // The hook runs synchronously inside click(), so startedIn, offered and the spies are
        // filled in before the comparisons below.
        edit.findChild<QPushButton *>()->click();
        QtPathEditWidget::setStartDirectoryProvider(previousProvider);
        QCOMPARE(startedIn, themeFolder);
        // An empty filter is expected to reach the dialog as "All (*.*)".
        QCOMPARE(offered, filter.isEmpty() ? QString("All (*.*)") : filter);
        QCOMPARE(edit.text(), taken ? chosen : QString("old.png"));
        // A taken path counts as one user edit: one textEdited and exactly as many
        // editingFinished; a refused or cancelled answer emits neither.
        QCOMPARE(edits.count(), taken ? 1 : 0);
        QCOMPARE(finished.count(), edits.count());
    }

    void charKeys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        // The edit starts at 'a', so only "new letter" changes the value; "same letter", a bare
        // Shift with no text and Escape all leave it at "a".
        QTest::newRow("new letter") << Qt::Key_B << "b" << "b";
        QTest::newRow("same letter") << Qt::Key_A << "a" << "a";
        QTest::newRow("shift alone") << Qt::Key_Shift << "" << "a";
        QTest::newRow("escape") << Qt::Key_Escape << "\x1b" << "a";
    }

    void charKeys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, text);
        QFETCH(QString, value);
        QtCharEdit edit;
        edit.setValue('a');
        QSignalSpy changes(&edit, &QtCharEdit::valueChanged);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&edit, &press);
        // Each key is expected to be consumed by the edit, including the ones that leave the value
        // alone.
        QVERIFY(press.isAccepted());
        QCOMPARE(QString(edit.value()), value);
        QCOMPARE(edit.findChild<QLineEdit *>()->text(), value);
        // A signal is expected only when the value moves away from the initial 'a'; for "same
        // letter" value is "a", so zero.
        QCOMPARE(changes.count(), value == "a" ? 0 : 1);
    }

    void charContextMenuClears()
    {
        QtCharEdit edit;
        auto *line = edit.findChild<QLineEdit *>();
        QStringList firstActions;
        QList<bool> clearEnabled;
        // The menu runs modally: it is answered from the event loop it runs.
        const auto openMenuAndPickFirst = [&] {
            // A zero-delay timer fires inside the menu's own modal loop, once the popup exists and
            // QApplication::activePopupWidget() can find it.
            QTimer::singleShot(0, &edit, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                const QList<QAction *> actions = menu ? menu->actions() : QList<QAction *>();
                // Expects the clear action first and a separator after it; any other layout
                // records nothing, so the list comparisons below fail.
                if (actions.size() > 1 && actions.at(1)->isSeparator()) {
                    firstActions << actions.at(0)->text();
                    clearEnabled << actions.at(0)->isEnabled();
                    if (actions.at(0)->isEnabled())
                        actions.at(0)->trigger();
                }
                // Closing the menu ends its modal loop, which lets the sendEvent call below
                // return.
                if (menu)
                    menu->close();
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), line->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(line, &event);
        };

        // On an empty edit the clear action is expected to be present but disabled; only the
        // second pass, after 'x' is set, triggers it.
        openMenuAndPickFirst();
        edit.setValue('x');
        // The spy starts after setValue('x'), so the single expected signal is the one from
        // clearing.
        QSignalSpy changes(&edit, &QtCharEdit::valueChanged);
        openMenuAndPickFirst();
        QCOMPARE(firstActions, QStringList({"Clear Char", "Clear Char"}));
        QCOMPARE(clearEnabled, QList<bool>({false, true}));
        QVERIFY(edit.value().isNull());
        QVERIFY(line->text().isEmpty());
        QCOMPARE(changes.count(), 1);
    }

    void colourDialog()
    {
        QtColorEditWidget edit;
        edit.setValue(QColor(1, 2, 3));
        QColor answer;
        QColor offered;
        QColorDialog::ColorDialogOptions options;
        const ScopedHook<QtColorEditWidget::ColorDialogHook> hook(
            &QtColorEditWidget::setColorDialogHook,
            [&](const QColor &initial, QWidget *, const QString &, QColorDialog::ColorDialogOptions asked) {
                offered = initial;
                options = asked;
                return answer;
            });
        QSignalSpy changes(&edit, &QtColorEditWidget::valueChanged);
        QToolButton *button = edit.findChild<QToolButton *>();

        // answer is still a default, invalid QColor here, which the widget is expected to treat as
        // a cancelled dialog.
        button->click(); // cancelled
        answer = QColor(1, 2, 3);
        // Returning the colour already stored must not emit either, so both clicks together expect
        // no valueChanged.
        button->click(); // the same colour
        QCOMPARE(changes.count(), 0);
        QCOMPARE(edit.value(), QColor(1, 2, 3));
        QCOMPARE(offered, QColor(1, 2, 3));
        // The dialog must be asked to show the alpha channel.
        QVERIFY(options & QColorDialog::ShowAlphaChannel);
    }

    void fontMerge_data()
    {
        QTest::addColumn<QFont>("stored");
        QTest::addColumn<QFont>("chosen");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QFont>("result");
        QTest::addColumn<int>("emissions");
        QFont pixelSized = fontWith(50);
        pixelSized.setPixelSize(30);
        QFont underlined = fontWith(50, 14);
        underlined.setUnderline(true);
        QFont sizedAndUnderlined = fontWith(50, 14);
        sizedAndUnderlined.setUnderline(true);
        // Chosen weights are expected to collapse to two values: 63 becomes 75 (bold) and 57
        // becomes 50 (not bold).
        QTest::newRow("weight 63 counts as bold") << fontWith(50) << fontWith(63) << true << fontWith(75) << 1;
        QTest::newRow("weight 57 is not bold") << fontWith(75) << fontWith(57) << true << fontWith(50) << 1;
        // A font sized in pixels is expected to leave the stored 12-point size alone; the row
        // still expects one signal, and result keeps pixelSize unset.
        QTest::newRow("pixel size is not taken") << fontWith(50) << pixelSized << true << fontWith(50) << 1;
        QTest::newRow("size and underline") << fontWith(50) << underlined << true << sizedAndUnderlined << 1;
        // With *ok false the chosen bold font is dropped and nothing is emitted; "same font" is
        // accepted but also silent because nothing differs.
        QTest::newRow("cancelled") << fontWith(50) << fontWith(75) << false << fontWith(50) << 0;
        QTest::newRow("same font") << fontWith(50) << fontWith(50) << true << fontWith(50) << 0;
    }

    void fontMerge()
    {
        QFETCH(QFont, stored);
        QFETCH(QFont, chosen);
        QFETCH(bool, accepted);
        QFETCH(QFont, result);
        QtFontEditWidget edit;
        edit.setValue(stored);
        const ScopedHook<QtFontEditWidget::FontDialogHook> hook(
            &QtFontEditWidget::setFontDialogHook,
            [&](bool *ok, const QFont &, QWidget *, const QString &, QFontDialog::FontDialogOptions) {
                *ok = accepted;
                return chosen;
            });
        QSignalSpy changes(&edit, &QtFontEditWidget::valueChanged);
        edit.findChild<QToolButton *>()->click();
        // Only these four attributes are compared, not the whole QFont.
        QCOMPARE(edit.value().weight(), result.weight());
        QCOMPARE(edit.value().pointSize(), result.pointSize());
        QCOMPARE(edit.value().underline(), result.underline());
        QCOMPARE(edit.value().pixelSize(), result.pixelSize());
        // QTEST reads the emissions column itself, so it needs no QFETCH.
        QTEST(changes.count(), "emissions");
    }

    void boolEditTextAndSignals()
    {
        QtBoolEdit edit;
        QCheckBox *box = edit.findChild<QCheckBox *>();
        SignalRecorder recorder(&edit);
        edit.setChecked(false);
        QCOMPARE(box->text(), QStringLiteral("False"));
        // blockCheckBoxSignals returns the previous blocking state: false on the first call, true
        // when unblocking after the blocked setChecked(true).
        QVERIFY(!edit.blockCheckBoxSignals(true));
        edit.setChecked(true);
        QVERIFY(edit.blockCheckBoxSignals(false));
        QCOMPARE(box->text(), QStringLiteral("True"));
        // The label followed the blocked change to "True", yet neither setChecked call so far
        // reached the recorder.
        QCOMPARE(recorder.count(), 0);
        edit.setChecked(false);
        // Once unblocked, changing the state emits a single toggled carrying the new value, false.
        QCOMPARE(recorder.names(), QStringList({"toggled"}));
        QCOMPARE(recorder.argumentAt(0, 0).toBool(), false);
    }

    void boolEditClickAnywhere_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("toggled");
        QTest::newRow("left button") << int(Qt::LeftButton) << true;
        // The press counts only when the left button is the sole button held; with both held
        // nothing toggles.
        QTest::newRow("left and right together") << int(Qt::LeftButton | Qt::RightButton) << false;
    }

    // A press far right, outside the check box, toggles it.
    void boolEditClickAnywhere()
    {
        QFETCH(int, buttons);
        QFETCH(bool, toggled);
        QtBoolEdit edit;
        // Widening the edit to 200 pixels puts x = 195 inside the widget but beyond the check box
        // itself.
        edit.resize(200, 30);
        edit.setChecked(false);
        SignalRecorder recorder(&edit);
        // The event's button is always Qt::LeftButton; the row only varies the set of buttons
        // held.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(195, 15), Qt::LeftButton, Qt::MouseButtons(buttons),
                          Qt::NoModifier);
        QApplication::sendEvent(&edit, &press);
        QCOMPARE(edit.isChecked(), toggled);
        QCOMPARE(recorder.count(), toggled ? 1 : 0);
    }
};

QTEST_MAIN(tst_EditWidgets)
#include "tst_editwidgets.moc"
