/*
 * Checks DownloadControl against the simulated HID device. The cases are: bad files refused before
 * anything is sent, a transfer that ends early, a full transfer with a second request turned away,
 * and a shutdown during a transfer. Each test gets a fresh HidUsb, Protocol and DownloadControl,
 * with Protocol's commands routed into HidUsb and the simulator singleton reset. The control's
 * wait is replaced by a hook that counts calls, runs duringWait and processes events. This way a
 * test changes the device at a chosen wait number instead of sleeping.
 */
#include "downloadcontrol.h"

#include "filetraps.h"
#include "hidsimulator.h"
#include "hidusb.h"
#include "protocol.h"
#include "steadyclock.h"

#include <QtTest>

namespace {
// Collects the first argument of each emission, so a statusMessage of (text, 0) gives just the
// text.
QStringList texts(const QSignalSpy &spy)
{
    QStringList result;
    for (const QList<QVariant> &arguments : spy)
        result.append(arguments.first().toString());
    return result;
}
}

class tst_DownloadControl : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        // The simulator is one object for the whole process, so settings left by the previous test
        // are cleared before the new HidUsb sees it.
        HidSimulator::instance().reset();
        hid = new HidUsb;
        protocol = new Protocol;
        connect(protocol, &Protocol::emitSendCommand, hid, &HidUsb::slotSendData);
        control = new DownloadControl(hid, protocol);
        waits = 0;
        duringWait = nullptr;
        // The wait length is ignored, so no real time passes. processEvents lets queued signals
        // arrive between steps.
        control->setWait([this](int) {
            ++waits;
            if (duringWait)
                duringWait();
            QCoreApplication::processEvents();
        });
    }

    void cleanup()
    {
        // The control is deleted before the HidUsb and Protocol it was built with.
        delete control;
        delete protocol;
        delete hid;
        SteadyClock::setSpeed(1.0);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("name"); // empty: no file
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("deviceAsked");
        // 125 characters plus ".bin" give a 129-character name.
        const QString longName = QString(125, 'n') + ".bin";
        // Refused before the device is touched.
        QTest::newRow("missing file") << "" << 0 << "file does not exist." << false;
        QTest::newRow("empty file") << "update.bin" << 0 << "file is empty: update.bin" << false;
        QTest::newRow("name too long for block 0")
            << longName << 10 << "file name too long for the device: " + longName << false;
        // The expected message puts maxFileSize at 4190208 bytes, so this row asks for 4190209.
        QTest::newRow("one byte over the image area")
            << "big.dat" << int(DownloadControl::maxFileSize + 1)
            << "file too large for the device: 4190209 bytes, at most 4190208" << false;
        // At the limit the file is accepted; the absent device ends it after the
        // first settle wait.
        QTest::newRow("exactly the image area, no device")
            << "big.dat" << int(DownloadControl::maxFileSize) << "usb disconnect" << true;
    }

    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QString, message);
        QFETCH(bool, deviceAsked);
        // Every device open fails. Only rows that get past the file checks reach the device, and
        // those end with "usb disconnect".
        HidSimulator::instance().setOpenFails(true);
        // Frames start unpaused, so isPaused at the end shows whether the control itself paused
        // them.
        protocol->setPause(false);
        QSignalSpy status(control, &DownloadControl::statusMessage);
        QSignalSpy link(control, &DownloadControl::connectionTextChanged);
        QSignalSpy finished(control, &DownloadControl::finished);

        control->download(name.isEmpty() ? dir.filePath("missing.dat") : makeFile(name, size));
        QCOMPARE(finished, QList<QList<QVariant>>{{false}}); // the device was not reset
        QCOMPARE(texts(status), QStringList{message});
        // No row writes a single report, not even the row that got as far as the device.
        QCOMPARE(HidSimulator::instance().writtenReportCount(), 0);
        QVERIFY(!control->isBusy());
        QCOMPARE(waits, deviceAsked ? 1 : 0);
        QCOMPARE(texts(link), deviceAsked ? QStringList{"disconnect"} : QStringList());
        // Frames stay paused only once the device was asked for.
        QCOMPARE(protocol->isPaused(), deviceAsked);
    }

    // Once the device has left its live link for the loader, a transfer that
    // stops short says the device may need the file again, and stays said.
    void interruptedTransfer_data()
    {
        QTest::addColumn<bool>("unplugMidTransfer"); // else the loader never comes up
        QTest::newRow("loader never comes up") << false;
        QTest::newRow("unplugged mid-transfer") << true;
    }

    void interruptedTransfer()
    {
        QFETCH(bool, unplugMidTransfer);
        HidSimulator &device = HidSimulator::instance();
        // The simulated loader fails its reads after two data blocks.
        device.setYmodemFailureAfter(HidSimulator::Unit::DataBlock, 2, HidSimulator::Failure::Reads);
        QVERIFY(hid->open());
        duringWait = [&] {
            // At the third wait there are two outcomes. Either the loader comes up, so two data
            // blocks go through before the read failure, or opening fails from then on and no data
            // block is sent.
            if (waits == 3)  // the live link is closed for the loader
                unplugMidTransfer ? device.enableYmodem(true) : device.setOpenFails(true);
        };
        QSignalSpy status(control, &DownloadControl::statusMessage);
        QSignalSpy interrupted(control, &DownloadControl::interrupted);
        QSignalSpy finished(control, &DownloadControl::finished);

        const QString path = makeFile("update.bin", 5000);
        control->download(path);
        // The transfer runs over many event-loop turns, so the test allows up to 30 s for
        // finished.
        QVERIFY(finished.wait(30000));
        QCOMPARE(interrupted.count(), 1);
        QCOMPARE(interrupted.at(0), (QList<QVariant>{path, "usb disconnect"}));
        QCOMPARE(status.constLast(), (QList<QVariant>{
            "update.bin was not sent completely (usb disconnect); the device may need it again", 0}));
        QCOMPARE(device.ymodemUnits().count(HidSimulator::Unit::DataBlock), unplugMidTransfer ? 2 : 0);
        QVERIFY(!control->isBusy());
    }

    // The image's bytes as the device takes them: tst_endtoend.
    void transfersFileAndRefusesASecond()
    {
        HidSimulator &device = HidSimulator::instance();
        QSignalSpy status(control, &DownloadControl::statusMessage);
        QSignalSpy finished(control, &DownloadControl::finished);
        QSignalSpy interrupted(control, &DownloadControl::interrupted);
        const QString path = makeFile("img.dat", 3000);
        int closesBeforeLoader = -1;
        duringWait = [&] {
            // A second download, started from inside the first one's wait, must be refused and not
            // run later.
            if (waits == 1)
                control->download(path);
            if (waits == 3)  // after the reset and the close of the live link
                closesBeforeLoader = device.closeCount();
            // Until the third wait the simulator keeps the loader off.
            device.enableYmodem(waits >= 3);
        };

        control->download(path);
        QVERIFY(finished.wait(30000));
        QVERIFY(texts(status).contains("a download is already running"));
        // Gives a late second finished signal time to show up before the count is checked.
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(interrupted.count(), 0);
        QVERIFY(!control->isBusy());
        // "reset" went out over the live link before it was closed for the loader.
        QCOMPARE(device.writtenReports().value(0), QByteArray("\x00\x01reset", 7) + QByteArray(58, '\0'));
        QCOMPARE(closesBeforeLoader, 1);
        QCOMPARE(device.ymodemFiles().size(), 1);
        QVERIFY(device.ymodemBatchClosed());
        QVERIFY(device.errors().isEmpty());
        QVERIFY(protocol->isPaused());
        // Handles can still be open just after finished, so the count is polled until it reaches
        // 0.
        QTRY_COMPARE(device.openHandleCount(), 0);
    }

    void shutdownStopsRunningTransfer()
    {
        HidSimulator &device = HidSimulator::instance();
        // The loader stays silent from block zero on, so the transfer is still running when
        // shutdown comes.
        device.setYmodemSilentFrom(HidSimulator::Unit::BlockZero);
        duringWait = [&] { device.enableYmodem(waits >= 3); };
        QSignalSpy finished(control, &DownloadControl::finished);

        control->download(makeFile("img.dat", 100));
        QVERIFY(control->isBusy());
        control->shutdown();
        QCoreApplication::processEvents();
        // Shutdown stops the transfer without emitting finished.
        QCOMPARE(finished.count(), 0);
        QTRY_COMPARE(device.openHandleCount(), 0);

        // How far the stopped worker got is up to the scheduler; nothing starts
        // any more.
        const int written = device.writtenReportCount();
        control->download(makeFile("other.dat", 100));
        QCOMPARE(device.writtenReportCount(), written);
        // There is only one start command in all, so the download after shutdown never reached the
        // loader.
        QCOMPARE(device.ymodemUnits().count(HidSimulator::Unit::StartCommand), 1);
    }

private:
    QString makeFile(const QString &name, int size)
    {
        // Writes size bytes of 'x'. An empty path comes back when writing fails.
        return writeFile(dir.filePath(name), QByteArray(size, 'x')) ? dir.filePath(name) : QString();
    }

    QTemporaryDir dir;
    HidUsb *hid = nullptr;
    Protocol *protocol = nullptr;
    DownloadControl *control = nullptr;
    // Counts calls of the wait hook in this test; init resets it.
    int waits = 0;
    // Runs on each wait before events are processed. Tests set it to act at a chosen wait number.
    std::function<void()> duringWait;
};

QTEST_GUILESS_MAIN(tst_DownloadControl)
#include "tst_downloadcontrol.moc"
