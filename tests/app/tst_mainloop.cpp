#include "mainloop.h"

#include "filetraps.h"
#include "hidsimulator.h"
#include "hidusb.h"
#include "protocol.h"
#include "pseudoterminal.h"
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

        hid = new HidUsb;
        serial = new uart;
        protocol = new Protocol;
        loop = new MainLoop(hid, serial, protocol);
        connect(hid, &HidUsb::emitError, loop, &MainLoop::reconnect);
    }

    void cleanup()
    {
        delete loop;
        delete protocol;
        delete serial;
        delete hid;
    }

    void schedule()
    {
        HidSimulator::instance().setOpenFails(true);
        QSignalSpy frames(loop, &MainLoop::frameDue);
        QSignalSpy fast(loop, &MainLoop::fastSensorsDue);
        QSignalSpy slow(loop, &MainLoop::slowSensorsDue);

        // frames, fast and slow sensor polls after so many ticks in all
        int done = 0;
        const auto after = [&](int total) {
            ticks(total - done);
            done = total;
            return QList<int>{frames.count(), fast.count(), slow.count()};
        };
        QCOMPARE(after(1), (QList<int>{0, 0, 0}));
        QCOMPARE(after(2), (QList<int>{1, 0, 0}));
        QCOMPARE(after(9), (QList<int>{4, 0, 0}));
        QCOMPARE(after(10), (QList<int>{5, 1, 0}));
        QCOMPARE(after(599), (QList<int>{299, 59, 0}));
        QCOMPARE(after(600), (QList<int>{300, 60, 1}));
    }

    void hidLinkOpenedAndKept()
    {
        HidSimulator &device = HidSimulator::instance();
        device.setOpenFails(true);
        QSignalSpy texts(loop, &MainLoop::connectionTextChanged);
        QSignalSpy connected(loop, &MainLoop::deviceConnected);

        ticks(4);
        QCOMPARE(texts.count(), 0);
        loop->tick();  // fifth tick: the first check
        QCOMPARE(texts.count(), 1);
        QCOMPARE(texts.last().first().toString(), QString("disconnect"));
        ticks(5);
        QCOMPARE(texts.count(), 2);

        QVERIFY(protocol->isPaused());
        device.setOpenFails(false);
        ticks(5);
        QCOMPARE(texts.last().first().toString(), QString("connect"));
        QVERIFY(loop->isConnected());
        QCOMPARE(connected.count(), 1);
        QVERIFY(!protocol->isPaused());
        const int opens = device.openCount();
        ticks(50);
        QCOMPARE(device.openCount(), opens);
        QCOMPARE(texts.count(), 3);

        // A link error closes the link; the next check opens it again.
        device.setErrorText("Input/output error");
        hid->slotSendData(QByteArray("\x03\x01", 2));
        QVERIFY(!hid->isOpen());
        QVERIFY(!loop->isConnected());
        QCOMPARE(texts.count(), 4);
        QCOMPARE(texts.last().first().toString(), QString("disconnect"));

        device.setErrorText("Success");
        ticks(5);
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
        ticks(5);
        QVERIFY(!serial->isOpen());
        QVERIFY(!loop->isConnected());
        QCOMPARE(texts.count(), 0);
        QCOMPARE(HidSimulator::instance().openCount(), 0);

        // Another port or type takes effect at the next check, also while a link is up.
        PseudoTerminal terminal;
        PseudoTerminal other;
        writeConnection(true, terminal.path());
        ticks(5);
        QVERIFY(serial->isOpen());
        writeConnection(true, other.path());
        ticks(5);
        QCOMPARE(serial->portName(), other.path());
        writeConnection(false, QString());
        ticks(5);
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
        ticks(5);
        QVERIFY(serial->isOpen());
        QVERIFY(loop->isConnected());
        QCOMPARE(texts.last().first().toString(), QString("connect"));
        QVERIFY(!protocol->isPaused());

        terminal->hangUp();
        QTRY_VERIFY_WITH_TIMEOUT(!serial->isOpen(), 20000);
        QVERIFY(!loop->isConnected());
        QCOMPARE(texts.last().first().toString(), QString("disconnect"));
        const int shown = texts.count();
        ticks(5); // nothing there to open
        QVERIFY(!serial->isOpen());

        terminal = std::make_unique<PseudoTerminal>();
        if (sameName)
            QVERIFY(plugIn(*terminal));
        else
            writeConnection(true, terminal->path());
        ticks(5);
        QVERIFY(serial->isOpen());
        QVERIFY(loop->isConnected());
        QCOMPARE(texts.count(), shown + 1);
        QCOMPARE(texts.last().first().toString(), QString("connect"));
    }

    void suspendedLoopLeavesDeviceAlone()
    {
        loop->setSuspended(true);
        ticks(20);
        QCOMPARE(HidSimulator::instance().openCount(), 0);
        // A healthy link opened meanwhile by someone else (a model request) is taken over.
        QVERIFY(hid->open());
        loop->setSuspended(false);
        ticks(5);
        QVERIFY(loop->isConnected());
        QVERIFY(!protocol->isPaused());
        QCOMPARE(HidSimulator::instance().openCount(), 1);
    }

private:
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            loop->tick();
    }

    QTemporaryDir workDir;
    HidUsb *hid = nullptr;
    uart *serial = nullptr;
    Protocol *protocol = nullptr;
    MainLoop *loop = nullptr;
};

QTEST_GUILESS_MAIN(tst_MainLoop)
#include "tst_mainloop.moc"
