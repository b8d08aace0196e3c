#include "mainwindow.h"

#include "downloadcontrol.h"
#include "elidedlabel.h"
#include "filetraps.h"
#include "hidsimulator.h"
#include "steadyclock.h"
#include "mainloop.h"
#include "settingsstore.h"
#include "standarddialogs.h"
#include "themecipher.h"

#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QToolTip>
#include <QtTest>

namespace {
// Deadlines only: the window's own timers run late on a busy machine.
constexpr int deadlineMs = 20000;
}

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(workDir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(workDir.path());
        QFile::remove("config.ini");
        HidSimulator::instance().reset();
        HidSimulator::instance().setOpenFails(true);
    }

    void cleanup() { QDir::setCurrent(previousDir); }

    // Settings edited by hand beyond what the device takes.
    void handEditedSettingsHeldInRange()
    {
        {
            QSettings settings("./config.ini", QSettings::IniFormat);
            settings.setValue("blTurnOffTime/time", 99);
            settings.setValue("display/dir", 7);
        }

        HidSimulator &device = HidSimulator::instance();
        setDisplayDirection(3);
        MainWindow window;
        // The direction is held, and put back in config.ini, in range.
        QCOMPARE(displayDirection(), 0);
        QCOMPARE(configDisplay(), 0);
        QVERIFY(widget<QLabel>(window, "label_msg")->text().contains("7"));

        device.setOpenFails(false);
        // The backlight-off time goes out held at 30, beside the day of week.
        const auto dateFrameAt = [&device] {
            const QList<QByteArray> reports = device.writtenReports();
            for (const QByteArray &report : reports)
                if (report.at(1) == 0x03)
                    return quint8(report.at(10)) >> 3;
            return -1;
        };
        QTRY_COMPARE_WITH_TIMEOUT(dateFrameAt(), 30, deadlineMs);
        QCOMPARE(configBlTurnOffTime(), 99);  // the file itself is left as written
    }

    // Files that are not what they seem do not keep the window from coming
    // up: settings that are (or link to) a fifo read as empty and are not
    // written, with a word; a theme of far more elements than any display
    // holds is not drawn.
    void startsWhateverItsFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("config.ini a fifo") << "fifo";
        QTest::newRow("config.ini a link to a fifo") << "link";
        QTest::newRow("theme of 50000 elements") << "theme";
    }

    void startsWhateverItsFiles()
    {
        QFETCH(QString, kind);
        const Watchdog watchdog(60);
        const QString fifo = kind == "fifo" ? "config.ini" : "fifo";
        if (kind != "theme")
            QVERIFY((isFifo(fifo) || makeFifo(fifo)) && (kind == "fifo" || QFile::link(fifo, "config.ini")));
        QByteArray theme = "<ui><widgetParent type=\"1\"><geometry><width>320</width><height>240</height>"
                           "</geometry></widgetParent>"
            + QByteArray("<widget type=\"2\" objectName=\"T\"><text>T</text></widget>").repeated(50000) + "</ui>";
        if (kind == "theme")
            QVERIFY(writeCipherFile(workDir.filePath("big.ui"), theme) && setConfigUiPath(workDir.filePath("big.ui")));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(widget<QLabel>(window, "label_preview")->pixmap(Qt::ReturnByValue).isNull());
        if (kind == "theme")
            return;
        window.slotSetBrightness(100);
        QCOMPARE(widget<QLabel>(window, "label_msg")->text(), QString("settings cannot be saved"));
        QVERIFY(isFifo(fifo) && QFileInfo("config.ini").isSymLink() == (kind == "link"));
    }

    void closeRule_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("exitButton");
        QTest::newRow("tray, window manager's close") << true << false;
        QTest::newRow("no tray, own exit button") << false << true;
    }

    void closeRule()
    {
        QFETCH(bool, tray);
        QFETCH(bool, exitButton);
        MainWindow window;
        window.setTrayCheck([tray] { return tray; });
        window.setSessionEndCheck([] { return false; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        if (exitButton)
            QTest::mouseClick(widget<QPushButton>(window, "pushButton_exit"), Qt::LeftButton);
        else
            QVERIFY(!window.close());

        // Hidden only where the tray can bring the window back; nothing could
        // find a hidden window on a desktop without one.
        QCOMPARE(window.isHidden(), tray);
        QCOMPARE(window.isMinimized(), !tray);

        // The program goes on either way: it keeps trying the device.
        HidSimulator::instance().setOpenFails(false);
        QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>(window, "label_usb_status")->text(),
                                  QString("connect"), deadlineMs);
    }

    void statusLine()
    {
        MainWindow window;
        window.show();
        auto *line = widget<ElidedLabel>(window, "label_msg");

        // A long path keeps its beginning and its file name; the whole text is
        // the tool tip.
        const QString message = "theme file does not exist: /home/someone/Documents/Corvane "
                                "themes/theme_a long theme name/a long theme name.ui";
        window.slotSetStatusBar(message, 50);
        const QString shown = line->shownText();
        QVERIFY(line->fontMetrics().horizontalAdvance(shown) <= line->contentsRect().width());
        QVERIFY(shown.startsWith("theme file") && shown.endsWith("name.ui") && shown != message);
        const QPoint inside = line->rect().center();
        QHelpEvent help(QEvent::ToolTip, inside, line->mapToGlobal(inside));
        QApplication::sendEvent(line, &help);
        QCOMPARE(QToolTip::text(), message);

        QTRY_VERIFY_WITH_TIMEOUT(line->text().isEmpty(), deadlineMs);
    }

    // The export's file name comes from the save dialog and the text goes there;
    // a file that cannot be written is reported on the status line.
    void sensorExport_data()
    {
        QTest::addColumn<QString>("chosen"); // in the work folder; empty: cancelled
        QTest::addColumn<bool>("written");
        QTest::newRow("saved") << "info.txt" << true;
        QTest::newRow("cancelled") << "" << false;
        QTest::newRow("unwritable") << "missing/info.txt" << false;
    }

    void sensorExport()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, written);
        MainWindow window;
        QString asked;
        const StandardDialogs::FileNameHook previous = StandardDialogs::setSaveFileNameHook(
            [&](QWidget *, const QString &, const QString &proposed, const QString &filter) {
                asked = proposed + '|' + filter;
                return chosen;
            });
        auto *line = widget<ElidedLabel>(window, "label_msg");
        const QString before = line->text();
        widget<QPushButton>(window, "pushButton_infoOutput")->click();
        StandardDialogs::setSaveFileNameHook(previous);

        QVERIFY2(asked.startsWith("./viVuzaDave ") && asked.endsWith("|info(*.txt)"), qPrintable(asked));
        QFile file(chosen);
        QCOMPARE(file.open(QIODevice::ReadOnly) && file.readAll().startsWith("type: 008\nid:   000  System\n"),
                 written);
        QCOMPARE(line->text() != before, chosen.startsWith("missing/"));
    }

    void refusedDownload_data()
    {
        QTest::addColumn<QString>("configuredTheme");
        QTest::addColumn<QString>("message");
        QTest::newRow("first run, no theme chosen") << "" << "no theme chosen";
        QTest::newRow("configured theme gone")
            << "/nonexistent/theme_x/x.ui" << "theme file does not exist: /nonexistent/theme_x/x.ui";
    }

    void refusedDownload()
    {
        QFETCH(QString, configuredTheme);
        QFETCH(QString, message);
        if (!configuredTheme.isEmpty())
            QVERIFY(setConfigUiPath(configuredTheme));
        MainWindow window;
        QPushButton *download = widget<QPushButton>(window, "pushButton_download");
        download->setText("busy");
        QSignalSpy ended(&window, &MainWindow::emitDownloadEnd);

        QTest::mouseClick(download, Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QVERIFY(download->isEnabled());
        QCOMPARE(download->text(), QString("Download"));
        QCOMPARE(widget<QLabel>(window, "label_msg")->text(), message);
        QVERIFY(!window.downloadControl()->isBusy());
        QCOMPARE(HidSimulator::instance().writtenReportCount(), 0);
        // A configured theme that is not there is neither loaded nor rewritten.
        QCOMPARE(configUiPath(), configuredTheme);
    }

    void deviceModelRequestResumesFrames()
    {
        SteadyClock::setSpeed(20.0);
        HidSimulator &device = HidSimulator::instance();
        device.setOpenFails(false);
        MainWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(window.mainLoop()->isConnected(), deadlineMs);
        device.queueReport(QByteArray("CV-480\0\0", 8));

        window.slotGetDeviceModel();
        SteadyClock::setSpeed(1.0);
        const QList<QByteArray> reports = device.writtenReports();
        const QByteArray model = QByteArray("\x00\x01model", 7) + QByteArray(58, '\0');
        const int asked = reports.indexOf(model);
        QVERIFY(asked >= 0);

        // Data frames follow again without waiting for a link error.
        QVERIFY(window.mainLoop()->isConnected());
        QTRY_VERIFY_WITH_TIMEOUT(device.writtenReportCount() > asked + 1, deadlineMs);
    }

    void language()
    {
        MainWindow window;
        QPushButton *settings = widget<QPushButton>(window, "pushButton_setConnect");
        QCOMPARE(settings->text(), QString("Setting"));
        const QString qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");

        window.setLanguage("Klingon");  // no such translation: nothing changes
        QCOMPARE(settings->text(), QString("Setting"));

        window.setLanguage(QString::fromUtf8("简体中文"));
        QVERIFY(settings->text() != QLatin1String("Setting"));
        QCOMPARE(widget<QLabel>(window, "label_usb_status")->text(),
                 QCoreApplication::translate("MainWindow", "disconnect"));
        // Qt's own dialogs speak the language too (qttranslations5-l10n).
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != qtCancel);

        window.setLanguage("English");
        QCOMPARE(settings->text(), QString("Setting"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    }
    // Last two: ending the program also ends every later event loop of this
    // process.

    void sessionCloseQuitsInOrder()
    {
        MainWindow window;
        window.setTrayCheck([] { return true; });
        window.setSessionEndCheck([] { return true; });
        window.show();
        QPointer<QThread> thread = window.findChild<QThread *>();
        QVERIFY(thread && thread->isRunning());

        // The session manager's close is accepted, never refused (which would
        // cancel the log-out), and the running event loop ends with 0.
        bool closed = false;
        QEventLoop loop;
        QTimer::singleShot(0, &window, [&] { closed = window.close(); });
        QTimer::singleShot(deadlineMs, &loop, [&] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        QVERIFY(closed);
        QVERIFY(!window.isVisible());
        QVERIFY(!thread || thread->isFinished());  // deleted only once finished
    }

    void exitStopsWorkerThreads()
    {
        auto *window = new MainWindow;
        QList<QThread *> threads = window->findChildren<QThread *>();
        QCOMPARE(threads.size(), 1);
        QVERIFY(threads.first()->isRunning());

        window->slotExit();
        QVERIFY(threads.first()->isFinished());
        window->slotLoop();  // nothing is touched after the threads ended
        window->doUpdate();
        window->slotExit();  // a second exit is harmless
        delete window;
    }

private:
    template<typename T>
    T *widget(MainWindow &window, const char *name)
    {
        return window.findChild<T *>(QString::fromLatin1(name));
    }

    QTemporaryDir workDir;
    QString previousDir;
};

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
