#include "mainloop.h"

#include "filetraps.h"
#include "hidsimulator.h"
#include "hidusb.h"
#include "protocol.h"
#include "pseudoterminal.h"
#include "steadyclock.h"
#include "uart.h"

#include <QtTest>

#include <memory>

namespace {
// Replaces config.ini, as an editor or another copy of the program does: a
// port name of the same length written within the same clock tick must still
// be seen.
void writeConnection(bool isUart, const QString &port)
{
    QVERIFY(replaceFile("config.ini", QByteArray("[connectType]\nisUart=") + (isUart ? "true" : "false")
                                        + "\n[port]\nname=" + port.toUtf8() + "\n"));
}
}

class tst_MainLoop : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(QDir::setCurrent(workDir.path()));
        QFile::remove("config.ini");
        HidSimulator::instance().reset();
        // The clock moves with the beats only.
        SteadyClock::setSpeed(1e-6);

        hid = new HidUsb;
        serial = new uart;
        protocol = new Protocol;
        loop = new MainLoop(hid, serial, protocol);
        connect(hid, &HidUsb::emitError, loop, &MainLoop::reconnect);
        loop->start();
    }

    void cleanup()
    {
        SteadyClock::setSpeed(1.0);
        delete loop;
        delete protocol;
        delete serial;
        delete hid;
    }

    // Everything rides on the frames the protocol worker asks for, 250 ms
    // apart: the fast sensors every 4th, the slow ones every 240th, the
    // connection check every 2nd.
    void scheduleRidesOnTheFrames()
    {
        HidSimulator::instance().setOpenFails(true);
        QSignalSpy frames(loop, &MainLoop::frameDue);
        QSignalSpy fast(loop, &MainLoop::fastSensorsDue);
        QSignalSpy slow(loop, &MainLoop::slowSensorsDue);
        QSignalSpy checks(loop, &MainLoop::connectionTextChanged);

        // frames, fast and slow sensor refreshes, connection checks after so many beats in all
        int done = 0;
        const auto after = [&](int total) {
            beats(total - done);
            done = total;
            return QList<int>{frames.count(), fast.count(), slow.count(), checks.count()};
        };
        QCOMPARE(after(1), (QList<int>{1, 0, 0, 0}));
        QCOMPARE(frames.last().first().toLongLong(), 250);
        QCOMPARE(after(2), (QList<int>{2, 0, 0, 1}));
        QCOMPARE(after(4), (QList<int>{4, 1, 0, 2}));
        QCOMPARE(after(239), (QList<int>{239, 59, 0, 119}));
        QCOMPARE(after(240), (QList<int>{240, 60, 1, 120}));
        QCOMPARE(frames.last().first().toLongLong(), 60000);

        // Stopped, nothing more.
        loop->stop();
        QCOMPARE(after(250), (QList<int>{240, 60, 1, 120}));
    }

    // Without frames the check keeps its own time, every 500 ms.
    void checksWithoutFrames()
    {
        HidSimulator::instance().setOpenFails(true);
        SteadyClock::setSpeed(50.0);
        loop->start();
        QSignalSpy checks(loop, &MainLoop::connectionTextChanged);
        QTRY_VERIFY_WITH_TIMEOUT(checks.count() >= 3, 20000);
    }

    void hidLinkOpenedAndKept()
    {
        HidSimulator &device = HidSimulator::instance();
        device.setOpenFails(true);
        QSignalSpy texts(loop, &MainLoop::connectionTextChanged);
        QSignalSpy connected(loop, &MainLoop::deviceConnected);

        beats(1);
        QCOMPARE(texts.count(), 0);
        beats(1);  // 500 ms: the first check
        QCOMPARE(texts.count(), 1);
        QCOMPARE(texts.last().first().toString(), QString("disconnect"));
        beats(2);
        QCOMPARE(texts.count(), 2);

        QVERIFY(protocol->isPaused());
        device.setOpenFails(false);
        beats(2);
        QCOMPARE(texts.last().first().toString(), QString("connect"));
        QVERIFY(loop->isConnected());
        QCOMPARE(connected.count(), 1);
        QVERIFY(!protocol->isPaused());
        const int opens = device.openCount();
        beats(20);
        QCOMPARE(device.openCount(), opens);
        QCOMPARE(texts.count(), 3);

        // A link error closes the link; the next check opens it again.
        device.setErrorText("Input/output error");
        hid->slotSendData(QByteArray("\x03\x01", 2));
        QVERIFY(!hid->isOpen());
        QVERIFY(!loop->isConnected());
        QVERIFY(protocol->isPaused()); // no frames for a display that is not there
        QCOMPARE(texts.count(), 4);
        QCOMPARE(texts.last().first().toString(), QString("disconnect"));

        device.setErrorText("Success");
        beats(2);
        QVERIFY(hid->isOpen());
        QVERIFY(loop->isConnected());
        QCOMPARE(texts.last().first().toString(), QString("connect"));
    }

    void serialCheckFollowsThePort()
    {
        QSignalSpy texts(loop, &MainLoop::connectionTextChanged);

        // A port that went away is not tried: nothing is opened or shown. (Not a
        // released terminal: another process may be given its number at once.)
        const QString gone = workDir.filePath("ttyGone");
        writeConnection(true, gone);
        QVERIFY(!MainLoop::serialPortPresent(gone));
        QVERIFY(!MainLoop::serialPortPresent(QString()));  // not "/dev/", a folder
        QVERIFY(MainLoop::serialPortPresent("null"));        // a bare name lies in /dev
        beats(2);
        QVERIFY(!serial->isOpen());
        QVERIFY(!loop->isConnected());
        QCOMPARE(texts.count(), 0);
        QCOMPARE(HidSimulator::instance().openCount(), 0);

        // Another port or type takes effect at the next check, also while a link is up.
        PseudoTerminal terminal;
        PseudoTerminal other;
        writeConnection(true, terminal.path());
        beats(2);
        QVERIFY(serial->isOpen());
        writeConnection(true, other.path());
        beats(2);
        QCOMPARE(serial->portName(), other.path());
        writeConnection(false, QString());
        beats(2);
        QVERIFY(!serial->isOpen());
        QVERIFY(hid->isOpen());
        QVERIFY(loop->isConnected());
    }

    void lostSerialPortIsOpenedAgain_data()
    {
        QTest::addColumn<bool>("sameName");
        QTest::newRow("the port comes back under its name") << true;
        QTest::newRow("the settings name another port") << false;
    }

    void lostSerialPortIsOpenedAgain()
    {
        QFETCH(bool, sameName);
        QSignalSpy texts(loop, &MainLoop::connectionTextChanged);
        // The configured name links to the terminal, so that it can stand
        // for the port when it comes back.
        const QString name = workDir.filePath("ttyDisplay");
        const auto plugIn = [&](const PseudoTerminal &terminal) {
            QFile::remove(name);
            return QFile::link(terminal.path(), name);
        };
        auto terminal = std::make_unique<PseudoTerminal>();
        QVERIFY(plugIn(*terminal));
        writeConnection(true, name);
        beats(2);
        QVERIFY(serial->isOpen());
        QVERIFY(loop->isConnected());
        QCOMPARE(texts.last().first().toString(), QString("connect"));
        QVERIFY(!protocol->isPaused());

        // Unplugged, the port's node goes, as a USB port's does. (The
        // terminal's own number may be given to another process at once.)
        terminal->hangUp();
        QVERIFY(QFile::remove(name));
        QTRY_VERIFY_WITH_TIMEOUT(!serial->isOpen(), 20000);
        QVERIFY(!loop->isConnected());
        QCOMPARE(texts.last().first().toString(), QString("disconnect"));
        const int shown = texts.count();
        beats(2); // nothing there to open
        QVERIFY(!serial->isOpen());

        terminal = std::make_unique<PseudoTerminal>();
        if (sameName)
            QVERIFY(plugIn(*terminal));
        else
            writeConnection(true, terminal->path());
        beats(2);
        QVERIFY(serial->isOpen());
        QVERIFY(loop->isConnected());
        QCOMPARE(texts.count(), shown + 1);
        QCOMPARE(texts.last().first().toString(), QString("connect"));
    }

    void suspendedLoopLeavesDeviceAlone()
    {
        loop->setSuspended(true);
        beats(8);
        QCOMPARE(HidSimulator::instance().openCount(), 0);
        // A healthy link opened meanwhile by someone else (a model request) is taken over.
        QVERIFY(hid->open());
        loop->setSuspended(false);
        beats(2);
        QVERIFY(loop->isConnected());
        QVERIFY(!protocol->isPaused());
        QCOMPARE(HidSimulator::instance().openCount(), 1);
    }

private:
    // The protocol worker asks for so many frames, 250 ms apart.
    void beats(int count)
    {
        for (int i = 0; i < count; ++i) {
            SteadyClock::advance(Protocol::sendIntervalMs);
            loop->beat();
        }
    }

    QTemporaryDir workDir;
    HidUsb *hid = nullptr;
    uart *serial = nullptr;
    Protocol *protocol = nullptr;
    MainLoop *loop = nullptr;
};

QTEST_GUILESS_MAIN(tst_MainLoop)
#include "tst_mainloop.moc"
