#include "mainwindow.h"

#include "downloadcontrol.h"
#include "hidsimulator.h"
#include "hidusb.h"
#include "steadyclock.h"
#include "mainloop.h"
#include "sensorcatalogue.h"
#include "settingsstore.h"
#include "themecipher.h"
#include "unixsignalwatcher.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QtTest>

#include <csignal>

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formAndTitle();
    void startsWithHandEditedSettings();
    void closeHidesAndKeepsRunning();
    void connectsToDevice();
    void statusLineClearsItself();
    void refusedDownloadRestoresButton();
    void deviceModelRequestResumesFrames();
    void downloadWithoutThemeIsRefused();
    void brightnessIsKeptInRange_data();
    void brightnessIsKeptInRange();
    void languageSwitch();
    void signalIsDeliveredInEventLoop();
    // Last: exit() also ends every later event loop of this process.
    void exitStopsWorkerThreads();

private:
    template<typename T>
    T *widget(MainWindow &window, const char *name)
    {
        return window.findChild<T *>(QString::fromLatin1(name));
    }

    QTemporaryDir workDir;
    QString previousDir;
};

void tst_MainWindow::init()
{
    QVERIFY(workDir.isValid());
    previousDir = QDir::currentPath();
    QDir::setCurrent(workDir.path());
    QFile::remove("config.ini");
    HidSimulator::instance().reset();
    HidSimulator::instance().setOpenFails(true);
}

void tst_MainWindow::cleanup()
{
    QDir::setCurrent(previousDir);
}

void tst_MainWindow::formAndTitle()
{
    MainWindow window;
    QCOMPARE(window.size(), QSize(1200, 800));
    QCOMPARE(window.maximumSize(), QSize(1200, 800));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.windowTitle(), QString("Corvane Basic V1.7"));
    QCOMPARE(widget<QLabel>(window, "label_version")->text(), window.windowTitle());
    QCOMPARE(widget<QLabel>(window, "label_usb_status")->text(), QString("disconnect"));
    QComboBox *themes = widget<QComboBox>(window, "comboBox_defaultThemes");
    QVERIFY(themes->count() >= 1);
    QCOMPARE(themes->itemText(0), QString("Other"));
    QVERIFY(widget<QLabel>(window, "label_preview")->pixmap(Qt::ReturnByValue).isNull());
}

void tst_MainWindow::startsWithHandEditedSettings()
{
    {
        QSettings settings("./config.ini", QSettings::IniFormat);
        settings.setValue("blTurnOffTime/time", 99);
        settings.setValue("display/dir", 7);
        settings.setValue("setting/brightness", 80);
        settings.setValue("targetUi/uiPath", "/nonexistent/theme_x/x.ui");
    }
    HidSimulator &device = HidSimulator::instance();
    device.setOpenFails(false);
    MainWindow window;

    // A configured theme that does not exist is neither loaded nor rewritten.
    QCOMPARE(configUiPath(), QString("/nonexistent/theme_x/x.ui"));
    QCOMPARE(widget<QComboBox>(window, "comboBox_defaultThemes")->currentText(),
             QString("Other"));
    QVERIFY(window.boundSensors().isEmpty());

    // The direction is put back in range where the theme build reads it too.
    QCOMPARE(configDisplay(), 0);
    QVERIFY(widget<QLabel>(window, "label_msg")->text().contains("7"));

    // The backlight-off time goes out held at 30, beside the day of week.
    QByteArray date;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QByteArray &report : device.writtenReports()) {
                if (report.at(1) == 0x03)
                    date = report.mid(1, 11);
            }
            return !date.isEmpty();
        }(),
        8000);
    QCOMPARE(quint8(date.at(9)) >> 3, 30);
    QCOMPARE(quint8(date.at(9)) & 7, QDate::currentDate().dayOfWeek());
    QCOMPARE(int(quint8(date.at(10))), 80);
    QCOMPARE(configBlTurnOffTime(), 99);  // the file itself is left as written
}

void tst_MainWindow::closeHidesAndKeepsRunning()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.close();
    QVERIFY(window.isHidden());
    widget<QPushButton>(window, "pushButton_exit")->show();
    window.show();
    QTest::mouseClick(widget<QPushButton>(window, "pushButton_exit"), Qt::LeftButton);
    QVERIFY(window.isHidden());

    // The loop goes on while hidden: it keeps trying the device.
    HidSimulator::instance().setOpenFails(false);
    QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>(window, "label_usb_status")->text(),
                              QString("connect"), 3000);
}

void tst_MainWindow::connectsToDevice()
{
    HidSimulator &device = HidSimulator::instance();
    MainWindow window;

    // A theme with one number bound to a reading of this machine; it is read
    // again when the device connects.
    QVERIFY(!allSensorItems.isEmpty());
    const SensorItem reading = allSensorItems.first();
    QVERIFY(QDir(workDir.path()).mkpath("theme_t"));
    const QString themePath = workDir.filePath("theme_t/t.ui");
    QByteArray theme = QStringLiteral(
        "<ui><widgetParent type=\"1\"/><widget type=\"5\" globalID=\"4\" parentName=\"background\">"
        "<sensor><fastSensor>0</fastSensor><sensorTypeName>%1</sensorTypeName>"
        "<sensorName>%2</sensorName><readingName>%3</readingName></sensor></widget></ui>")
        .arg(sensorTypeNames.at(reading.type), reading.sensorName, reading.readingName)
        .toUtf8();
    QVERIFY(writeCipherFile(themePath, theme));
    QVERIFY(setConfigUiPath(themePath));

    device.setOpenFails(false);
    QTRY_VERIFY_WITH_TIMEOUT(window.mainLoop()->isConnected(), 3000);
    QCOMPARE(widget<QLabel>(window, "label_usb_status")->text(), QString("connect"));
    QCOMPARE(window.boundSensors().size(), 1);

    // The protocol worker sends the three frames in turn, with this
    // machine's readings.
    QByteArray values, fast, date;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QByteArray &report : device.writtenReports()) {
                if (report.at(1) == 0x00)
                    values = report.mid(1);
                else if (report.at(1) == 0x02)
                    fast = report.mid(1);
                else if (report.at(1) == 0x03)
                    date = report.mid(1);
            }
            return !values.isEmpty() && !fast.isEmpty() && !date.isEmpty();
        }(),
        8000);
    QVERIFY(device.errors().isEmpty());

    const quint16 encoded = FrameBuilder::encodeValue(window.boundSensors().first().value);
    QCOMPARE(values.left(5).toHex(' '),
             QByteArray::fromHex("0001 05").append(char(encoded >> 8)).append(char(encoded & 0xFF))
                 .toHex(' '));
    QCOMPARE(int(fast.at(1)), 20);
    for (int i = 1; i <= 20; ++i)
        QCOMPARE(int(fast.at(2 + 3 * (i - 1))), i);
    const QDate today = QDate::currentDate();
    QCOMPARE(date.left(3).toHex(), QByteArray("030115"));
    QCOMPARE(int(quint8(date.at(3))), (today.year() + 48) & 0xFF);
    QCOMPARE(int(date.at(4)), today.month());
}

void tst_MainWindow::statusLineClearsItself()
{
    MainWindow window;
    QSignalSpy forwarded(&window, &MainWindow::emitSetStatusBar);
    window.slotSetStatusBar("wait format", 50);
    QCOMPARE(widget<QLabel>(window, "label_msg")->text(), QString("wait format"));
    QCOMPARE(forwarded.count(), 1);
    QCOMPARE(forwarded.first().at(1).toInt(), 50);
    QTRY_VERIFY_WITH_TIMEOUT(widget<QLabel>(window, "label_msg")->text().isEmpty(), 2000);
}

void tst_MainWindow::refusedDownloadRestoresButton()
{
    MainWindow window;
    QPushButton *download = widget<QPushButton>(window, "pushButton_download");
    download->setEnabled(false);
    download->setText("busy");
    QSignalSpy ended(&window, &MainWindow::emitDownloadEnd);

    window.slotDownload(workDir.filePath("missing.dat"));
    QCOMPARE(ended.count(), 1);
    QVERIFY(download->isEnabled());
    QCOMPARE(download->text(), QString("Download"));
    QCOMPARE(widget<QLabel>(window, "label_msg")->text(), QString("file does not exist."));
    QVERIFY(!window.downloadControl()->isBusy());
}

void tst_MainWindow::deviceModelRequestResumesFrames()
{
    SteadyClock::setSpeed(20.0);
    HidSimulator &device = HidSimulator::instance();
    device.setOpenFails(false);
    MainWindow window;
    QTRY_VERIFY_WITH_TIMEOUT(window.mainLoop()->isConnected(), 3000);
    HidUsb *hid = window.findChild<HidUsb *>();
    QVERIFY(hid);
    QSignalSpy answers(hid, &HidUsb::emitReceiveData);
    device.queueReport(QByteArray("CV-480\0\0", 8));

    window.slotGetDeviceModel();
    SteadyClock::setSpeed(1.0);
    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.first().first().toByteArray().startsWith("CV-480"));
    const QList<QByteArray> reports = device.writtenReports();
    const QByteArray model = QByteArray("\x00\x01model", 7) + QByteArray(58, '\0');
    const int asked = reports.indexOf(model);
    QVERIFY(asked >= 0);

    // Data frames follow again without waiting for a link error.
    QVERIFY(window.mainLoop()->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(device.writtenReportCount() > asked + 1, 3000);
}

void tst_MainWindow::downloadWithoutThemeIsRefused()
{
    MainWindow window;  // no configured theme: "Other" names nothing
    QCOMPARE(widget<QComboBox>(window, "comboBox_defaultThemes")->currentText(), QString("Other"));
    QSignalSpy ended(&window, &MainWindow::emitDownloadEnd);
    QPushButton *download = widget<QPushButton>(window, "pushButton_download");

    QTest::mouseClick(download, Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(download->isEnabled());
    QVERIFY(widget<QLabel>(window, "label_msg")->text().startsWith("theme file does not exist"));
    QVERIFY(configUiPath().isEmpty());
    QCOMPARE(HidSimulator::instance().writtenReportCount(), 0);
}

void tst_MainWindow::brightnessIsKeptInRange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -5 << 1;
    QTest::newRow("in range") << 37 << 37;
    QTest::newRow("above a byte") << 300 << 255;
}

void tst_MainWindow::brightnessIsKeptInRange()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    MainWindow window;
    window.slotSetBrightness(value);
    QCOMPARE(configBrightness(), stored);
}

void tst_MainWindow::languageSwitch()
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
    QCOMPARE(window.windowTitle(), QString("Corvane Basic V1.7"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
}

void tst_MainWindow::exitStopsWorkerThreads()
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

void tst_MainWindow::signalIsDeliveredInEventLoop()
{
    UnixSignalWatcher watcher;
    QVERIFY(watcher.isWatching());
    QSignalSpy received(&watcher, &UnixSignalWatcher::received);
    ::raise(SIGTERM);
    QVERIFY(received.wait(2000));
    QCOMPARE(received.first().first().toInt(), int(SIGTERM));
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
