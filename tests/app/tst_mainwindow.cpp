#include "mainwindow.h"

#include "connectdialog.h"
#include "dialogabout.h"
#include "downloadcontrol.h"
#include "elidedlabel.h"
#include "filetraps.h"
#include "hidsimulator.h"
#include "steadyclock.h"
#include "mainloop.h"
#include "protocol.h"
#include "pseudoterminal.h"
#include "scripteddialogs.h"
#include "sensorcatalogue.h"
#include "settingsstore.h"
#include "standarddialogs.h"
#include "themebuild.h"
#include "themecipher.h"
#include "uart.h"
#include "whenmodal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Deadlines only: the window's own timers run late on a busy machine.
constexpr int deadlineMs = 20000;

// Byte at of the last date-and-time frame the device took; -1: none.
int dateFrameByte(const HidSimulator &device, int at)
{
    const QList<QByteArray> reports = device.writtenReports();
    for (auto report = reports.crbegin(); report != reports.crend(); ++report)
        if (report->at(1) == 0x03)
            return quint8(report->at(at));
    return -1;
}
}

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    // A box that a test does not answer itself is answered here (cancelled)
    // and fails the test, which would otherwise wait on it until its time
    // limit.
    void init()
    {
        unasked = std::make_unique<ScriptedDialogs>();
        QVERIFY(QDir::setCurrent(workDir.path()));
        QFile::remove("config.ini");
        HidSimulator::instance().reset();
        HidSimulator::instance().setOpenFails(true);
    }

    void cleanup() { failOnUnanswered(unasked); }

    // Files that are not what they seem do not keep the window from coming
    // up: settings that are (or link to) a fifo read as empty and are not
    // written, with a word; a theme of far more elements than any display
    // holds is not drawn, and the preview says why; one whose background is
    // beyond what a theme may show is drawn without it, and the window says
    // why for as long as it is so.
    void startsWhateverItsFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown"); // in the preview's place
        QTest::newRow("config.ini a fifo") << "fifo" << "";
        QTest::newRow("config.ini a link to a fifo") << "link" << "";
        QTest::newRow("theme of 50000 elements") << "theme" << "more than";
        QTest::newRow("background beyond the limits") << "background" << "bg.png cannot be shown: it is 4097 x 1";
    }

    void startsWhateverItsFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        const Watchdog watchdog(60);
        const QString fifo = kind == "fifo" ? "config.ini" : "fifo";
        if (kind == "fifo" || kind == "link")
            QVERIFY((isFifo(fifo) || makeFifo(fifo)) && (kind == "fifo" || QFile::link(fifo, "config.ini")));
        QByteArray theme = "<ui><widgetParent type=\"1\"><geometry><width>320</width><height>240</height>"
                           "</geometry><backgroundType>1</backgroundType><backgroundImagePath>./bg.png"
                           "</backgroundImagePath></widgetParent>"
            + QByteArray("<widget type=\"2\" objectName=\"T\"><text>T</text></widget>").repeated(kind == "theme" ? 50000 : 1) + "</ui>";
        if (!shown.isEmpty())
            QVERIFY(QImage(4097, 1, QImage::Format_RGB32).save("bg.png") && writeCipherFile(workDir.filePath("big.ui"), theme)
                    && setConfigUiPath(workDir.filePath("big.ui")));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (kind == "background") {
            // Its elements are drawn over black, as the display shows them;
            // why goes where messages go.
            QVERIFY(!widget<QLabel>(window, "label_preview")->pixmap(Qt::ReturnByValue).isNull());
            QVERIFY(widget<QLabel>(window, "label_msg")->text().contains(shown));
            // Drawn again with its picture in order, nothing is said of it any more.
            QVERIFY(QImage(320, 240, QImage::Format_RGB32).save("bg.png"));
            emit window.mainLoop()->deviceConnected();
            QVERIFY(!widget<QLabel>(window, "label_msg")->text().contains("bg.png"));
            return;
        }
        QVERIFY(widget<QLabel>(window, "label_preview")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(widget<QLabel>(window, "label_preview")->text().contains(shown));
        if (!shown.isEmpty())
            return;
        window.slotSetBrightness(100);
        QVERIFY(widget<QLabel>(window, "label_msg")->text().endsWith(workDir.filePath("config.ini: Not a regular file")));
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
        // Its background picture is kept only while it shows.
        const QLabel *background = widget<QLabel>(window, "label_bg");
        QVERIFY(background->pixmap(Qt::ReturnByValue).isNull());
        window.showNormal();
        QTRY_COMPARE(background->pixmap(Qt::ReturnByValue).size(), QSize(1200, 800));

        // The program goes on either way: it keeps trying the device.
        HidSimulator::instance().setOpenFails(false);
        QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>(window, "label_usb_status")->text(),
                                  QString("connect"), deadlineMs);
    }

    // A message too long for its line keeps what it is about: the file's
    // name, the sizes. The whole text is the tool tip, in readable colours.
    void statusLine_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("width"); // 0: the main window's line as it is
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("path") << "The theme file /home/someone/Documents/Corvane themes/theme_a long theme name/"
                                 "a long theme name.ui cannot be opened: it does not exist."
                              << 0 << QStringList{"The t", "/a long theme name.ui"};
        QTest::newRow("sizes") << "file too large for the device: 4190209 bytes, at most 4190208" << 0
                               << QStringList{"4190209", "4190208"};
        QTest::newRow("export") << "/home/someone/Documents/exports/sensors of today.txt cannot be written: "
                                   "Not everything could be written: the disk may be full"
                                << 0 << QStringList{"sensors of today.txt"};
        QTest::newRow("chinese") << "无法打开主题文件 /home/someone/文档/主题/theme_时钟/时钟.ui：文件不存在。" << 0
                                 << QStringList{"时钟.ui：文件"};
        QTest::newRow("narrow line") << "update.bin was not sent completely (usb disconnect); the device may "
                                         "need it again"
                                      << 201 << QStringList{"update.bin"};
    }

    void statusLine()
    {
        QFETCH(QString, message);
        QFETCH(int, width);
        QFETCH(QStringList, kept);
        MainWindow window;
        window.show();
        auto *line = widget<ElidedLabel>(window, "label_msg");
        if (width)
            line->resize(width, line->height());
        window.slotSetStatusBar(message, 50);
        const QString shown = line->shownText();
        QVERIFY(line->fontMetrics().horizontalAdvance(shown) <= line->contentsRect().width());
        QVERIFY(shown != message);
        for (const QString &part : kept)
            QVERIFY2(shown.contains(part), qPrintable(shown));

        const QPoint inside = line->rect().center();
        QHelpEvent help(QEvent::ToolTip, inside, line->mapToGlobal(inside));
        QApplication::sendEvent(line, &help);
        QCOMPARE(QToolTip::text(), message);
        const QList<QWidget *> widgets = QApplication::allWidgets();
        const auto tip = std::find_if(widgets.begin(), widgets.end(), [](const QWidget *candidate) {
            return candidate->objectName() == "qtooltip_label" && candidate->isVisible();
        });
        QVERIFY(tip != widgets.end());
        const QPalette colours = (*tip)->palette();
        QVERIFY(qAbs(colours.color((*tip)->foregroundRole()).lightness()
                     - colours.color((*tip)->backgroundRole()).lightness()) > 128);
        QToolTip::hideText();
        QTRY_VERIFY_WITH_TIMEOUT(line->text().isEmpty(), deadlineMs);
    }

    // The export's file name comes from the save dialog, with the suffix of
    // its one filter, and the text goes there; a file that cannot be written
    // is reported on the status line with its name.
    void sensorExport_data()
    {
        QTest::addColumn<QString>("chosen");  // in the work folder; empty: cancelled
        QTest::addColumn<QString>("replace"); // the answer when info.txt exists; empty: it does not
        QTest::addColumn<bool>("written");    // into info.txt, or the chosen file
        QTest::newRow("saved") << "info.txt" << "" << true;
        QTest::newRow("suffix added") << "info" << "" << true;
        QTest::newRow("suffix completed") << "info." << "" << true;
        QTest::newRow("suffix added, existing file replaced") << "info" << "yes" << true;
        QTest::newRow("suffix added, existing file kept") << "info" << "no" << false;
        QTest::newRow("cancelled") << "" << "" << false;
        QTest::newRow("unwritable") << "missing/info" << "" << false;
    }

    void sensorExport()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, replace);
        QFETCH(bool, written);
        QFile file(chosen.startsWith("missing/") ? chosen + ".txt" : "info.txt");
        QVERIFY(replace.isEmpty() || (file.open(QIODevice::WriteOnly) && file.write("old") == 3));
        file.close();
        MainWindow window;
        ScriptedDialogs dialogs;
        dialogs.fileAnswers << chosen;
        dialogs.buttonAnswers << (replace == "yes" ? QMessageBox::Yes : QMessageBox::No);
        auto *line = widget<ElidedLabel>(window, "label_msg");
        const QString before = line->text();
        widget<QPushButton>(window, "pushButton_infoOutput")->click();

        const QString asked = dialogs.fileCalls.value(0).mid(1).join('|'); // proposed file, filter
        QVERIFY2(asked.startsWith("./viVuzaDave ") && asked.endsWith("|info(*.txt)"), qPrintable(asked));
        QCOMPARE(dialogs.messages.isEmpty(), replace.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly) || !written);
        QCOMPARE(file.readAll().startsWith("type: 008\nid:   000  System\n"), written);
        QCOMPARE(line->text() != before, chosen.startsWith("missing/"));
        QCOMPARE(line->text().contains("info.txt cannot be written"), chosen.startsWith("missing/"));
        QFile::remove("info.txt");
    }

    // Without a display no frames poll: the export and the theme editor poll
    // for themselves, and a reading that reads nothing then is gone at once.
    void readingsShownWithoutADisplay()
    {
        QTemporaryDir root;
        const QString input = root.filePath("sys/class/hwmon/hwmon0/temp1_input");
        QVERIFY(writeFile(root.filePath("proc/stat"), "cpu  100 0 100 800 0 0 0 0 0 0\n")
                && writeFile(root.filePath("sys/class/hwmon/hwmon0/name"), "nct6798\n") && writeFile(input, "40000\n"));
        qputenv("CORVANE_SYSROOT", QFile::encodeName(root.path()));
        MainWindow window;
        qunsetenv("CORVANE_SYSROOT");
        const auto shown = [] {
            for (const SensorItem &item : qAsConst(allSensorItems))
                if (item.sensorName == "nct6798" && item.readingName == "Temperature 1")
                    return item.available ? QString::number(item.value) : QString("unavailable");
            return QString("unlisted");
        };
        ScriptedDialogs cancelled; // the export's file dialog: the readings are read all the same
        const auto exported = [this, &window, &shown] {
            widget<QPushButton>(window, "pushButton_infoOutput")->click();
            return shown();
        };
        QVERIFY(writeFile(input, "50000\n"));
        QCOMPARE(exported(), QString("50"));
        QVERIFY(writeFile(input, ""));
        QCOMPARE(exported(), QString("unavailable"));

        QString edited;
        whenModal<QDialog>([&](QDialog *editor) {
            QVERIFY(writeFile(input, "60000\n"));
            QTRY_COMPARE_WITH_TIMEOUT(shown(), QString("60"), deadlineMs);
            edited = shown();
            editor->findChild<QPushButton *>("pushButton_exit")->click();
        });
        widget<QPushButton>(window, "pushButton_setStyle")->click();
        QCOMPARE(edited, QString("60"));
    }

    void refusedDownload_data()
    {
        QTest::addColumn<QString>("configuredTheme");
        QTest::addColumn<QString>("message");
        QTest::newRow("first run, no theme chosen") << "" << "no theme chosen";
        QTest::newRow("configured theme gone") << "/nonexistent/theme_x/x.ui" << "no theme chosen";
    }

    void refusedDownload()
    {
        QFETCH(QString, configuredTheme);
        if (!configuredTheme.isEmpty())
            QVERIFY(setConfigUiPath(configuredTheme));
        MainWindow window;
        QCOMPARE(widget<QComboBox>(window, "comboBox_defaultThemes")->currentIndex(), -1);
        QCOMPARE(widget<QLabel>(window, "label_msg")->text().contains("is gone"), !configuredTheme.isEmpty());
        QPushButton *download = widget<QPushButton>(window, "pushButton_download");
        download->setText("busy");
        QSignalSpy ended(&window, &MainWindow::emitDownloadEnd);

        QTest::mouseClick(download, Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QVERIFY(download->isEnabled());
        QCOMPARE(download->text(), QString("Download"));
        QTEST(widget<QLabel>(window, "label_msg")->text(), "message");
        QVERIFY(!window.downloadControl()->isBusy());
        QCOMPARE(HidSimulator::instance().writtenReportCount(), 0);
        // A configured theme that is not there is neither loaded nor rewritten.
        QCOMPARE(configUiPath(), configuredTheme);
    }

    // Hand-edited settings beyond what the device takes are held in range.
    // While another program holds config.ini's lock, settings take effect
    // unsaved (a number bound to the network follows a new choice): each write
    // gives up at once, saying why, frames flow all along, and Settings opened
    // again shows what is in effect, in the window's language, changing nothing.
    void settingsInEffectWhileTheLockIsHeld()
    {
        QTemporaryDir root;
        QVERIFY(writeFile(root.filePath("proc/stat"), "cpu  100 0 100 800 0 0 0 0 0 0\n")
                && writeFile(root.filePath("proc/net/dev"), "eth0: 5000 0 0 0 0 0 0 0 5000\nwlan0: 1 0 0 0 0 0 0 0 1\n"));
        qputenv("CORVANE_SYSROOT", QFile::encodeName(root.path()));
        qputenv("XDG_CONFIG_HOME", workDir.path().toUtf8()); // "Ok" also sets auto run
        QByteArray theme("<ui><widgetParent type=\"1\"/><widget type=\"5\"><sensor><fastSensor>18</fastSensor></sensor></widget></ui>");
        QVERIFY(writeCipherFile("network.ui", theme));
        QVERIFY(writeFile("config.ini", "[blTurnOffTime]\ntime=99999999999999999999\n[display]\ndir=7\n[targetUi]\nuiPath="
                                            + QFile::encodeName(workDir.filePath("network.ui"))
                                            + "\n[defaultDeviceName]\nnetworkName=wlan0\n"));
        HidSimulator &device = HidSimulator::instance();
        device.setOpenFails(false);
        setDisplayDirection(3);
        MainWindow window;
        qunsetenv("CORVANE_SYSROOT");
        QCOMPARE(window.boundSensors().value(0).sensorName, QString("Network: wlan0"));
        QCOMPARE(displayDirection(), 0);
        QCOMPARE(configDisplay(), 0);
        QVERIFY(widget<QLabel>(window, "label_msg")->text().contains("7"));
        QVERIFY(readFile("config.ini").contains("time=99999999999999999999")); // read as typed, tst_forms
        QTRY_VERIFY_WITH_TIMEOUT(window.mainLoop()->isConnected(), deadlineMs);
        const int holder = ::open("config.ini.lock", O_RDWR | O_CREAT, 0644);
        QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX) == 0);
        const auto release = qScopeGuard([holder] { ::close(holder); });
        const QByteArray saved = readFile("config.ini");
        QElapsedTimer clock;
        clock.start();
        qint64 lastFrame = 0, longestGap = 0;
        device.setWriteObserver([&](const QByteArray &) {
            longestGap = qMax(longestGap, clock.elapsed() - lastFrame);
            lastFrame = clock.elapsed();
        });
        int brightness = 0; // set by a click on the slider's track, which "Ok" keeps
        whenModal<ConnectDialog>([&brightness](ConnectDialog *dialog) {
            auto *slider = dialog->findChild<QSlider *>("horizontalSlider_brightness");
            QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 2, slider->height() / 2));
            brightness = slider->value();
            dialog->findChild<QLineEdit *>("lineEdit_backlightOffTime")->setText("12");
            dialog->findChild<QComboBox *>("comboBox_Language")->setCurrentText("Japanese");
            dialog->findChild<QComboBox *>("comboBox_network")->setCurrentText("eth0");
            dialog->findChild<QPushButton *>("pushButton_ok")->click();
        });
        widget<QPushButton>(window, "pushButton_setConnect")->click();
        QTest::qWait(600);
        device.setWriteObserver({});
        QVERIFY2(longestGap < 3000, qPrintable(QString::number(longestGap)));
        QVERIFY(widget<QLabel>(window, "label_msg")->text().contains(workDir.filePath("config.ini")));
        QCOMPARE(readFile("config.ini"), saved);
        QTRY_COMPARE_WITH_TIMEOUT(dateFrameByte(device, 10) >> 3, 12, deadlineMs);
        QCOMPARE(dateFrameByte(device, 11), brightness);
        QCOMPARE(window.boundSensors().value(0).sensorName, QString("Network: eth0"));

        QString shown;
        whenModal<ConnectDialog>([&shown](ConnectDialog *dialog) {
            shown = dialog->findChild<QLineEdit *>("lineEdit_backlightOffTime")->text() + ' '
                + dialog->findChild<QComboBox *>("comboBox_Language")->currentText() + ' '
                + QString::number(dialog->findChild<QSlider *>("horizontalSlider_brightness")->value()) + ' '
                + dialog->findChild<QComboBox *>("comboBox_network")->currentText() + ' ' + dialog->windowTitle();
            dialog->reject();
        });
        widget<QPushButton>(window, "pushButton_setConnect")->click();
        QCOMPARE(shown, QString::fromUtf8("12 Japanese %1 eth0 設定").arg(brightness));
        device.clearWrittenReports();
        QTRY_COMPARE_WITH_TIMEOUT(dateFrameByte(device, 10) >> 3, 12, deadlineMs);
        window.setLanguage("English");
    }

    // A firmware update cut short by an unplugged device says so where it was
    // started, and may be sent again without a model the loader cannot give.
    void interruptedUpdate()
    {
        SteadyClock::setSpeed(20.0);
        HidSimulator &device = HidSimulator::instance();
        device.setOpenFails(false);
        device.setWriteObserver([&device](const QByteArray &report) {
            if (report.startsWith(QByteArray("\x00\x01reset", 7)))
                device.enableYmodem(true);  // the loader takes over
        });
        device.setYmodemFailureAfter(HidSimulator::Unit::DataBlock, 2, HidSimulator::Failure::Reads);
        const QString firmware = workDir.filePath("update.bin");
        QVERIFY(writeFile(firmware, QByteArray(5000, 'f')));
        MainWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(window.mainLoop()->isConnected(), deadlineMs);
        ScriptedDialogs dialogs;
        dialogs.fileAnswers << firmware;
        whenModal<DialogAbout>([&dialogs](DialogAbout *dialog) {
            dialog->findChild<QToolButton *>("toolButton_updatePath")->click();
            dialog->slotReceiveData("CV-480");
            dialog->findChild<QPushButton *>("pushButton_2")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!dialogs.messages.isEmpty(), deadlineMs);
            QCOMPARE(dialog->findChild<QLabel *>("label_updateState")->text(), QString("Update failed"));
            QVERIFY(dialog->findChild<QLabel *>("label_deviceModel")->text().isEmpty());
            QObject::disconnect(dialog, &DialogAbout::emitDownload, nullptr, nullptr);
            QSignalSpy again(dialog, &DialogAbout::emitDownload);
            dialog->findChild<QPushButton *>("pushButton_2")->click();
            QCOMPARE(again.count(), 1);
            dialog->reject();
        });
        widget<QPushButton>(window, "pushButton_About")->click();
        SteadyClock::setSpeed(1.0);
        QCOMPARE(dialogs.messages.size(), 1);
        const QString told = dialogs.messages.first().text + '|' + dialogs.messages.first().informativeText;
        QCOMPARE(told, "The update with " + firmware + " failed: usb disconnect.|"
                       "The device may need the update again: press Update once the device is connected.");
        QCOMPARE(device.ymodemUnits().count(HidSimulator::Unit::DataBlock), 2);
    }

    void framesResumeOnTheConfiguredLink_data()
    {
        QTest::addColumn<bool>("serialLink");
        QTest::addColumn<bool>("usbDisplay");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("refusal"); // stays on the status line
        QTest::newRow("serial, download, no USB display") << true << false << "download" << "";
        QTest::newRow("serial, download over a USB display") << true << true << "download" << "";
        QTest::newRow("serial, model request, no USB display") << true << false << "model" << "";
        QTest::newRow("serial, model request of a USB display") << true << true << "model" << "";
        QTest::newRow("serial, theme download, config.ini full") << true << true << "theme" << "";
        QTest::newRow("USB, model request") << false << true << "model" << "";
        QTest::newRow("USB, empty file") << false << true << "empty file" << "file is empty: update.bin";
        QTest::newRow("USB, img.dat on a full disk")
            << false << true << "full disk" << "Cannot write " + QDir::toNativeSeparators(themeImageFile());
    }

    // After a transfer, a model request or a refusal, frames go on over the configured link, as the label
    // says. Commands go to the USB display only; a refusal neither resets it nor reopens its link.
    void framesResumeOnTheConfiguredLink()
    {
        QFETCH(bool, serialLink);
        QFETCH(bool, usbDisplay);
        QFETCH(QString, request);
        QFETCH(QString, refusal);
        PseudoTerminal display;
        const QString theme = workDir.filePath("theme_a/a.ui");
        QByteArray document = "<ui><widgetParent type=\"1\"><geometry><width>320</width><height>240</height>"
                              "</geometry></widgetParent></ui>";
        QVERIFY(QDir().mkpath(workDir.filePath("theme_a")) && writeCipherFile(theme, document));
        QVERIFY(writeFile("config.ini", "[connectType]\nisUart=" + QByteArray(serialLink ? "true" : "false")
                                            + "\n[port]\nname=" + display.path().toUtf8() + "\n[targetUi]\nuiPath="
                                            + theme.toUtf8() + "\n[padding]\nkey=" + QByteArray(1 << 20, 'p') + "\n"));
        HidSimulator &device = HidSimulator::instance();
        device.setOpenFails(!usbDisplay);
        device.setWriteObserver([&device](const QByteArray &report) {
            if (report.startsWith(QByteArray("\x00\x01reset", 7)))
                device.enableYmodem(true);
        });
        const QString file = workDir.filePath("update.bin");
        QVERIFY(writeFile(file, QByteArray(request == "empty file" ? 0 : 3000, 'f')));
        QByteArray received; // by the configured display
        const auto receive = [&] {
            return received = serialLink ? received + display.readFromLink(1 << 20, 0)
                                         : device.writtenReports().join();
        };
        MainWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(window.mainLoop()->isConnected(), deadlineMs);
        const int opens = device.openCount();
        QSignalSpy connected(window.mainLoop(), &MainLoop::deviceConnected);

        SteadyClock::setSpeed(20.0);
        std::unique_ptr<FileSizeLimit> fullDisk;
        if (request == "model") {
            window.slotGetDeviceModel();
        } else if (request == "full disk" || request == "theme") {
            // A theme's img.dat fits where a config.ini of a megabyte does not.
            fullDisk = std::make_unique<FileSizeLimit>(request == "theme" ? 1 << 19 : 16);
            widget<QPushButton>(window, "pushButton_download")->click();
        } else {
            window.slotDownload(file);
        }
        SteadyClock::setSpeed(1.0);
        const QString said = widget<QLabel>(window, "label_msg")->text();
        const int before = receive().size();
        QTRY_VERIFY_WITH_TIMEOUT(receive().mid(before).count("\x03\x01\x15") >= 2, deadlineMs);
        QCOMPARE(widget<QLabel>(window, "label_usb_status")->text(), QString("connect"));
        QVERIFY(!received.contains("\x01reset"));
        QCOMPARE(received.contains("\x01model"), request == "model" && !serialLink);
        QCOMPARE(device.ymodemFiles().size(), int((request == "download" || request == "theme") && usbDisplay));
        // A display reset for a transfer starts afresh: its sensors are read anew.
        QCOMPARE(connected.count(), device.ymodemFiles().size());
        // The theme shown is already the configured one: nothing to write, nor to fail at.
        QVERIFY(!widget<QLabel>(window, "label_msg")->text().contains("settings cannot be saved"));
        if (!refusal.isEmpty()) {
            QVERIFY2(said.startsWith(refusal), qPrintable(said));
            QCOMPARE(widget<QLabel>(window, "label_msg")->text(), said);
            QCOMPARE(device.openCount(), opens);
        }
    }

    // A display that does not answer the model request: the window goes on
    // answering while the request waits for the answer.
    void unansweredModelRequestKeepsTheWindowAnswering()
    {
        HidSimulator::instance().setOpenFails(false);
        MainWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(window.mainLoop()->isConnected(), deadlineMs);
        QElapsedTimer sinceBeat;
        qint64 longestGap = 0;
        QTimer beat;
        beat.setInterval(20);
        connect(&beat, &QTimer::timeout, this, [&] { longestGap = qMax(longestGap, sinceBeat.restart()); });
        sinceBeat.start();
        beat.start();
        SteadyClock::setSpeed(2.0); // the answer's 3 s take 1.5 s
        window.slotGetDeviceModel();
        SteadyClock::setSpeed(1.0);
        longestGap = qMax(longestGap, sinceBeat.elapsed());
        QVERIFY2(longestGap < 750, qPrintable(QString::number(longestGap)));
        QVERIFY(HidSimulator::instance().writtenReports().join().contains("\x01model"));
    }

    // A serial display that floods the program: once read, no answer is held
    // by anyone but its listener. A queued call to the protocol worker,
    // whose thread never returns to its event loop, would hold each for good.
    void serialAnswersAreNotKept()
    {
        PseudoTerminal display;
        QVERIFY(display.isValid());
        QVERIFY(writeFile("config.ini", "[connectType]\nisUart=true\n[port]\nname=" + display.path().toUtf8() + "\n"));
        MainWindow window;
        uart *link = window.findChild<uart *>();
        QVERIFY(link);
        QTRY_VERIFY_WITH_TIMEOUT(window.mainLoop()->isConnected(), deadlineMs);
        QSignalSpy answers(link, &uart::emitUartReceiveData);
        const auto answered = [&answers] {
            qint64 bytes = 0;
            for (const QList<QVariant> &call : qAsConst(answers))
                bytes += call.first().toByteArray().size();
            return bytes;
        };

        const QByteArray flood(1 << 20, '\x5a');
        for (qint64 sent = 0; sent < flood.size();) {
            sent += display.writeSome(flood.mid(int(sent)));
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE_WITH_TIMEOUT(answered(), qint64(flood.size()), deadlineMs);
        for (const QList<QVariant> &call : qAsConst(answers))
            QVERIFY(static_cast<const QByteArray *>(call.first().constData())->isDetached());
    }

    void language()
    {
        MainWindow window;
        QPushButton *settings = widget<QPushButton>(window, "pushButton_setConnect");
        QCOMPARE(settings->text(), QString("Setting"));
        // A refusal kept for the theme shown stays through every switch.
        widget<QPushButton>(window, "pushButton_download")->click();
        auto *line = widget<QLabel>(window, "label_msg");
        QCOMPARE(line->text(), QString("no theme chosen"));
        const QString qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");

        window.setLanguage(QString::fromUtf8("简体中文"));
        QVERIFY(settings->text() != QLatin1String("Setting"));
        QCOMPARE(widget<QLabel>(window, "label_usb_status")->text(),
                 QCoreApplication::translate("MainWindow", "disconnect"));
        // Qt's own dialogs speak the language too (qttranslations5-l10n).
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != qtCancel);

        window.setLanguage("Klingon");  // what no catalogue is for speaks English
        QCOMPARE(settings->text(), QString("Setting"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
        QCOMPARE(line->text(), QString("no theme chosen"));
    }

    // The tray's exit a moment after Download, with the display reset into
    // its loader: the program ends only once the display has the whole file.
    void exitDuringATransferWaitsForIt()
    {
        // Ended, the program ends every later event loop, until exec() has run.
        const auto afresh = qScopeGuard([] {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
        });
        HidSimulator &device = HidSimulator::instance();
        device.setOpenFails(false);
        QVERIFY(writeFile("update.bin", QByteArray(5000, 'f')));
        MainWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(window.mainLoop()->isConnected(), deadlineMs);
        device.setWriteObserver([&device, &window](const QByteArray &report) {
            if (!report.startsWith(QByteArray("\x00\x01reset", 7)))
                return;
            device.enableYmodem(true);
            QTimer::singleShot(0, &window, &MainWindow::slotExit);
        });
        QSignalSpy said(&window, &MainWindow::emitSetStatusBar);
        SteadyClock::setSpeed(20.0);
        window.slotDownload(workDir.filePath("update.bin"));
        SteadyClock::setSpeed(1.0);
        QTRY_VERIFY_WITH_TIMEOUT(!window.downloadControl()->isBusy(), deadlineMs);
        QVERIFY(device.ymodemFiles().value(0).complete && device.ymodemFiles().value(0).data == QByteArray(5000, 'f'));
        // The transfer's progress, which follows the exit, keeps it said.
        QVERIFY(!said.isEmpty());
        QCOMPARE(said.constLast().constFirst().toString().section(' ', 2), QString("(the program ends when the transfer has ended)"));
        device.setWriteObserver({});
        // Ended: the display restarted from its loader is not taken back.
        QTest::qWait(4 * MainLoop::connectPeriodMs);
        QVERIFY(!window.mainLoop()->isConnected());
        QVERIFY(window.findChild<Protocol *>()->isPaused());
        window.doUpdate(1000); // nothing is touched once the program ends
        window.slotExit(); // a second exit is harmless
    }

    // Last: ending the program also ends every later event loop of this process.
    void sessionCloseQuitsInOrder()
    {
        MainWindow window;
        window.setTrayCheck([] { return true; });
        window.setSessionEndCheck([] { return true; });
        window.show();
        // Nothing runs beside the window's thread while no transfer does.
        QVERIFY(window.findChildren<QThread *>().isEmpty());
        Protocol *protocol = window.findChild<Protocol *>();
        QVERIFY(protocol);
        protocol->setPause(false);

        // The session manager's close is accepted, never refused (which would
        // cancel the log-out), and the running event loop ends with 0.
        bool closed = false;
        QEventLoop loop;
        QTimer::singleShot(0, &window, [&] { closed = window.close(); });
        QTimer::singleShot(deadlineMs, &loop, [&] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        QVERIFY(closed);
        QVERIFY(!window.isVisible());
        QVERIFY(protocol->isPaused());
    }

private:
    template<typename T>
    T *widget(MainWindow &window, const char *name)
    {
        return window.findChild<T *>(QString::fromLatin1(name));
    }

    QTemporaryDir workDir;
    std::unique_ptr<ScriptedDialogs> unasked;
};

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
