/*
 * Drives DialogAbout with Qt Test through its named child widgets and its slots. Model replies go
 * in as 64-byte reports through slotReceiveData, and the update file comes from a replaceable
 * file-chooser hook. A spy watches the update button's emitDownload signal. The dialog's timers
 * are found among its children by interval and fired by hand, so only the 0 ms status case waits
 * on the event loop. Every test shares one temporary folder and the update.bin that initTestCase
 * writes into it.
 */
#include "dialogabout.h"
#include "widgettitlebar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Finds a child by object name. A missing child ends the whole run through qFatal, so callers
// never get null back.
template<typename T>
T *child(const DialogAbout &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// Returns the first running child timer with exactly this interval, or nullptr, which fire then
// fails through QVERIFY. A stopped timer is never found, so a test that must look at a timer after
// it stops keeps the pointer.
QTimer *timerWithInterval(const DialogAbout &dialog, int ms)
{
    const QList<QTimer *> timers = dialog.findChildren<QTimer *>();
    for (QTimer *timer : timers)
        if (timer->interval() == ms && timer->isActive())
            return timer;
    return nullptr;
}

// Lets a timer run out at once instead of waiting for it.
void fire(QTimer *timer)
{
    QVERIFY(timer);
    // Emitting timeout by name runs the connected slots at once. Whether the timer is still
    // running afterwards depends only on what those slots do.
    QMetaObject::invokeMethod(timer, "timeout");
}

// Pads the text with zero bytes to the 64 bytes of a report. Longer text is left as it is, because
// qMax turns the negative count into 0. For example, "ABC" gets 61 zeros, and the UTF-8 text 型号-7
// (8 bytes) gets 56.
QByteArray report(const QByteArray &text)
{
    return text + QByteArray(qMax(0, 64 - text.size()), '\0');
}

// Stands in for the file dialog while it lives: answers with a fixed path
// (empty: cancelled) and records what it was asked.
struct FakeChooser
{
    QStringList asked; // caption, folder, filter of each call
    // The chooser that was set before. The destructor puts it back, so the fake lasts only for
    // this object's scope.
    DialogAbout::OpenFileChooser previous;

    // The lambda captures this, so the object has to outlive every chooser call. It does, because
    // its destructor swaps the old chooser back in.
    explicit FakeChooser(const QString &answer)
        : previous(DialogAbout::setOpenFileChooser(
            [this, answer](QWidget *, const QString &caption, const QString &dir, const QString &filter) {
                asked << caption << dir << filter;
                return answer;
            }))
    {
    }
    ~FakeChooser() { DialogAbout::setOpenFileChooser(previous); }
};

// A single click on the path button must ask the chooser exactly once, so the list holds three
// entries. The folder offered is the program's folder even when a file was chosen before.
void choose(DialogAbout &dialog, const QString &answer)
{
    FakeChooser chooser(answer);
    child<QToolButton>(dialog, "toolButton_updatePath")->click();
    QCOMPARE(chooser.asked, (QStringList{"Open Update File", QCoreApplication::applicationDirPath(),
                                         "file (update.bin)"}));
}

} // namespace

class TestDialogAbout : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. The 4096-byte file gives updateGuards a real, non-empty file.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        firmwarePath = dir.filePath(QStringLiteral("update.bin"));
        QFile file(firmwarePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
    }

    void modelText_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text then zero bytes") << report("ABC") << "ABC";
        QTest::newRow("no zero byte") << QByteArray("ABCDEF") << "ABCDEF";
        QTest::newRow("full report without zero") << QByteArray(64, 'M') << QString(64, 'M');
        QTest::newRow("stops at the first zero") << QByteArray("AB\0CD", 5) << "AB";
        QTest::newRow("zero first") << report("") << "";
        QTest::newRow("utf-8") << report("型号-7") << QStringLiteral("型号-7");
    }

    // Sending "OLD" first shows that the second reply replaces the label rather than being
    // appended to it. In the "zero first" row the label must become empty.
    void modelText()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        DialogAbout dialog;
        dialog.slotReceiveData(report("OLD"));
        dialog.slotReceiveData(reply);
        QCOMPARE(child<QLabel>(dialog, "label_deviceModel")->text(), shown);
    }

    void updateGuards_data()
    {
        QTest::addColumn<QString>("fileKind");
        QTest::addColumn<bool>("modelKnown");
        QTest::addColumn<bool>("starts");
        QTest::newRow("file and model") << "file" << true << true;
        QTest::newRow("file, no model yet") << "file" << false << false;
        QTest::newRow("no file chosen") << "none" << true << false;
        QTest::newRow("a folder") << "folder" << true << false;
        QTest::newRow("file deleted since") << "deleted" << true << false;
    }

    void updateGuards()
    {
        QFETCH(QString, fileKind);
        QFETCH(bool, modelKnown);
        QFETCH(bool, starts);
        // The "deleted" path lies in a folder "gone" that is never created, so it names no file at
        // all.
        const QString chosen = fileKind == "file"      ? firmwarePath
                               : fileKind == "folder"  ? dir.path()
                               : fileKind == "deleted" ? dir.filePath("gone/update.bin") : QString();
        DialogAbout dialog;
        auto *path = child<QLineEdit>(dialog, "lineEdit_updatePath");
        // The field is read-only, so the path can change only through the chooser.
        QVERIFY(path->isReadOnly());
        choose(dialog, chosen);
        choose(dialog, QString()); // cancelled: the choice stays
        QCOMPARE(path->text(), chosen);
        if (modelKnown)
            dialog.slotReceiveData(report("CV-480"));
        auto *model = child<QLabel>(dialog, "label_deviceModel");
        auto *state = child<QLabel>(dialog, "label_updateState");
        // A long-lived message is already on the status line, so a refusal must visibly replace it
        // with its own text.
        dialog.slotSetStatusBar(QStringLiteral("earlier message"), 60000);

        QSignalSpy download(&dialog, &DialogAbout::emitDownload);
        // pushButton_2 is the update button. emitDownload carries the chosen path as its first
        // argument.
        child<QPushButton>(dialog, "pushButton_2")->click();
        QCOMPARE(download.count(), starts ? 1 : 0);
        if (starts) {
            QCOMPARE(download.at(0).at(0).toString(), chosen);
            // the next update needs a fresh model request
            QVERIFY(model->text().isEmpty());
            QVERIFY(state->text().isEmpty());
        } else {
            QCOMPARE(model->text(), modelKnown ? QStringLiteral("CV-480") : QString());
            // the user is told why nothing started
            QVERIFY(!state->text().isEmpty());
            QVERIFY(state->text() != QLatin1String("earlier message"));
        }
    }

    void connectButtonRetry()
    {
        DialogAbout dialog;
        auto *connectButton = child<QPushButton>(dialog, "pushButton_connect");
        QSignalSpy request(&dialog, &DialogAbout::emitGetDeviceModel);

        // no answer: enabled again when the retry timer runs out
        connectButton->click();
        QCOMPARE(request.count(), 1);
        QVERIFY(!connectButton->isEnabled());
        fire(timerWithInterval(dialog, DialogAbout::connectRetryMs));
        QVERIFY(connectButton->isEnabled());

        // an answer keeps it disabled
        connectButton->click();
        QCOMPARE(request.count(), 2);
        dialog.slotReceiveData(report("CV-480"));
        // The pointer is kept because the same retry timer must be running again after the update
        // starts, and it is fired once more below.
        QTimer *retry = timerWithInterval(dialog, DialogAbout::connectRetryMs);
        fire(retry);
        QVERIFY(!connectButton->isEnabled());

        // after an update the model is gone and the next check enables it
        choose(dialog, firmwarePath);
        child<QPushButton>(dialog, "pushButton_2")->click();
        // The update click itself leaves the retry timer running.
        QVERIFY(retry->isActive());
        fire(retry);
        QVERIFY(connectButton->isEnabled());
    }

    void statusLine()
    {
        DialogAbout dialog;
        auto *state = child<QLabel>(dialog, "label_updateState");
        dialog.slotSetStatusBar(QStringLiteral("first"), 2000);
        QCOMPARE(state->text(), QStringLiteral("first"));
        // The countdown is found by its 2000 ms interval. The next message must reuse this same
        // timer, only with 3000 ms.
        QTimer *countdown = timerWithInterval(dialog, 2000);
        QVERIFY(countdown);

        // a newer message restarts the countdown with its own time
        dialog.slotSetStatusBar(QStringLiteral("second"), 3000);
        QCOMPARE(state->text(), QStringLiteral("second"));
        QCOMPARE(countdown->interval(), 3000);
        QVERIFY(countdown->isActive());
        fire(countdown);
        QVERIFY(state->text().isEmpty());
        QVERIFY(!countdown->isActive()); // one message, one countdown

        // a message for 0 ms goes at the next turn of the event loop
        dialog.slotSetStatusBar(QStringLiteral("flash"), 0);
        // QTRY_VERIFY keeps running the event loop, up to its default time limit, until the label
        // is empty.
        QTRY_VERIFY(state->text().isEmpty());
        QVERIFY(!countdown->isActive());
    }

    void titleBarDragsTheDialog()
    {
        DialogAbout dialog;
        // The dialog has no system frame, so the title bar widget does the moving.
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        dialog.move(50, 60);
        auto *bar = child<widgetTitleBar>(dialog, "widget_title");
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), QPointF(300, 300),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), QPointF(330, 290),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        // The global cursor position goes from (300,300) to (330,290), a change of +30 and −10, so
        // the dialog moves from (50,60) to (80,50). The local positions stay at (3,3), so only the
        // global ones decide the move.
        QCOMPARE(dialog.pos(), QPoint(80, 50));
    }

private:
    // The folder is removed with its contents when the test object is destroyed at the end of the
    // run.
    QTemporaryDir dir;
    QString firmwarePath;
};

QTEST_MAIN(TestDialogAbout)
#include "tst_dialogabout.moc"
