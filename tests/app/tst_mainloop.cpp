#include "mainloop.h"

#include "framebuilder.h"
#include "hidsimulator.h"
#include "hidusb.h"
#include "protocol.h"
#include "steadyclock.h"
#include "uart.h"

#include <QSettings>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {
// The terminal end of a pseudo-terminal pair stands for a serial display.
class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            terminalPath = QString::fromLocal8Bit(ptsname(master));
    }
    ~PseudoTerminal()
    {
        if (master >= 0)
            ::close(master);
    }
    QString path() const { return terminalPath; }

private:
    int master = -1;
    QString terminalPath;
};

void writeConnection(bool isUart, const QString &port)
{
    QSettings settings("./config.ini", QSettings::IniFormat);
    settings.setValue("connectType/isUart", isUart);
    settings.setValue("port/name", port);
}
}

class tst_MainLoop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void schedule();
    void checksOnlyWhileDisconnected();
    void hidConnectResumesWorker();
    void linkErrorReconnects();
    void serialPortMustBeListed();
    void serialConnectResumesWorker();
    void switchingTypeClosesOtherLink();
    void suspendedLoopLeavesDeviceAlone();
    void healthyLinkLeftOpenIsTakenOver();
    void framesReachTheDevice();

private:
    void ticks(int count);

    QTemporaryDir workDir;
    QString previousDir;
    HidUsb *hid = nullptr;
    uart *serial = nullptr;
    Protocol *protocol = nullptr;
    MainLoop *loop = nullptr;
    QStringList ports;
};

void tst_MainLoop::init()
{
    QVERIFY(workDir.isValid());
    previousDir = QDir::currentPath();
    QDir::setCurrent(workDir.path());
    QFile::remove("config.ini");
    HidSimulator::instance().reset();

    hid = new HidUsb;
    serial = new uart;
    protocol = new Protocol;
    loop = new MainLoop(hid, serial, protocol);
    ports.clear();
    loop->setPortLister([this] { return ports; });
    connect(hid, &HidUsb::emitError, loop, &MainLoop::reconnect);
}

void tst_MainLoop::cleanup()
{
    delete loop;
    delete protocol;
    delete serial;
    delete hid;
    QDir::setCurrent(previousDir);
    SteadyClock::setSpeed(1.0);
}

void tst_MainLoop::ticks(int count)
{
    for (int i = 0; i < count; ++i)
        loop->tick();
}

void tst_MainLoop::schedule()
{
    HidSimulator::instance().setOpenFails(true);
    QSignalSpy frames(loop, &MainLoop::frameDue);
    QSignalSpy fast(loop, &MainLoop::fastSensorsDue);
    QSignalSpy slow(loop, &MainLoop::slowSensorsDue);

    loop->tick();
    QCOMPARE(frames.count(), 0);
    loop->tick();
    QCOMPARE(frames.count(), 1);  // the first frame on the second tick
    ticks(7);
    QCOMPARE(fast.count(), 0);
    loop->tick();
    QCOMPARE(frames.count(), 5);
    QCOMPARE(fast.count(), 1);
    ticks(589);
    QCOMPARE(slow.count(), 0);
    loop->tick();
    QCOMPARE(slow.count(), 1);
    QCOMPARE(fast.count(), 60);
    QCOMPARE(frames.count(), 300);
}

void tst_MainLoop::checksOnlyWhileDisconnected()
{
    HidSimulator &device = HidSimulator::instance();
    device.setOpenFails(true);
    QSignalSpy texts(loop, &MainLoop::connectionTextChanged);

    ticks(4);
    QCOMPARE(texts.count(), 0);
    loop->tick();  // fifth tick: the first check
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.last().first().toString(), QString("disconnect"));
    ticks(5);
    QCOMPARE(texts.count(), 2);

    device.setOpenFails(false);
    ticks(5);
    QCOMPARE(texts.last().first().toString(), QString("connect"));
    QVERIFY(loop->isConnected());
    const int opens = device.openCount();
    ticks(50);
    QCOMPARE(device.openCount(), opens);
    QCOMPARE(texts.count(), 3);
}

void tst_MainLoop::hidConnectResumesWorker()
{
    QSignalSpy connected(loop, &MainLoop::deviceConnected);
    QVERIFY(protocol->isPaused());
    loop->checkConnection();
    QVERIFY(hid->isOpen());
    QVERIFY(loop->isConnected());
    QCOMPARE(connected.count(), 1);
    QVERIFY(!protocol->isPaused());
}

void tst_MainLoop::linkErrorReconnects()
{
    HidSimulator &device = HidSimulator::instance();
    loop->checkConnection();
    QVERIFY(loop->isConnected());
    QSignalSpy texts(loop, &MainLoop::connectionTextChanged);

    device.setErrorText("Input/output error");
    hid->slotSendData(QByteArray("\x03\x01", 2));
    QVERIFY(!hid->isOpen());
    QVERIFY(!loop->isConnected());
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.last().first().toString(), QString("disconnect"));

    device.setErrorText("Success");
    ticks(5);
    QVERIFY(hid->isOpen());
    QVERIFY(loop->isConnected());
    QCOMPARE(texts.last().first().toString(), QString("connect"));
}

void tst_MainLoop::serialPortMustBeListed()
{
    PseudoTerminal terminal;
    QVERIFY(!terminal.path().isEmpty());
    writeConnection(true, terminal.path());
    QSignalSpy texts(loop, &MainLoop::connectionTextChanged);

    loop->checkConnection();  // the port is not in the list
    QVERIFY(!serial->isOpen());
    QVERIFY(!loop->isConnected());
    QCOMPARE(texts.count(), 0);
    QCOMPARE(HidSimulator::instance().openCount(), 0);
}

void tst_MainLoop::serialConnectResumesWorker()
{
    PseudoTerminal terminal;
    QVERIFY(!terminal.path().isEmpty());
    writeConnection(true, terminal.path());
    ports = QStringList{"ttyS0", terminal.path()};
    QSignalSpy texts(loop, &MainLoop::connectionTextChanged);

    ticks(5);
    QVERIFY(serial->isOpen());
    QVERIFY(loop->isConnected());
    QCOMPARE(texts.last().first().toString(), QString("connect"));
    QVERIFY(!protocol->isPaused());
}

void tst_MainLoop::switchingTypeClosesOtherLink()
{
    PseudoTerminal terminal;
    ports = QStringList{terminal.path()};
    loop->checkConnection();
    QVERIFY(hid->isOpen());

    writeConnection(true, terminal.path());
    loop->reconnect();
    loop->checkConnection();
    QVERIFY(!hid->isOpen());
    QVERIFY(serial->isOpen());

    writeConnection(false, QString());
    loop->reconnect();
    loop->checkConnection();
    QVERIFY(!serial->isOpen());
    QVERIFY(hid->isOpen());
}

void tst_MainLoop::suspendedLoopLeavesDeviceAlone()
{
    loop->setSuspended(true);
    ticks(20);
    QCOMPARE(HidSimulator::instance().openCount(), 0);
    loop->setSuspended(false);
    ticks(5);
    QCOMPARE(HidSimulator::instance().openCount(), 1);
}

void tst_MainLoop::healthyLinkLeftOpenIsTakenOver()
{
    QVERIFY(hid->open());  // opened by someone else, e.g. a model request
    QVERIFY(!loop->isConnected());
    loop->checkConnection();
    QVERIFY(loop->isConnected());
    QVERIFY(!protocol->isPaused());
    QCOMPARE(HidSimulator::instance().openCount(), 1);
}

void tst_MainLoop::framesReachTheDevice()
{
    SteadyClock::setSpeed(10.0);
    HidSimulator &device = HidSimulator::instance();

    QThread worker;
    protocol->moveToThread(&worker);
    connect(&worker, &QThread::started, protocol, &Protocol::slotWorkLoop);
    connect(protocol, &Protocol::emitSendData, hid, &HidUsb::slotSendData);
    worker.start();

    FrameBuilder builder;
    builder.setClock([] { return QDateTime(QDate(2026, 12, 4), QTime(14, 5, 9)); });
    builder.setKeys({"none", "x"});
    builder.setResolver([](const QString &) { return SensorItem(); });
    SensorItem bound;
    bound.globalID = 3;
    bound.value = 37.9;
    connect(loop, &MainLoop::frameDue, this, [&] {
        protocol->setData(builder.nextFrame({bound}, 5, 80));
    });

    // Nothing goes out before a link is open.
    ticks(4);
    QThread::msleep(60);
    QCoreApplication::processEvents();
    QCOMPARE(device.writtenReportCount(), 0);

    ticks(1);  // connects and resumes the worker
    QVERIFY(loop->isConnected());

    const QByteArray valueFrame = QByteArray::fromHex("0001030025");
    const QByteArray dateFrame = QByteArray::fromHex("0301151a0c040e05092d50");
    bool sawValues = false, sawDate = false;
    QElapsedTimer elapsed;
    elapsed.start();
    while ((!sawValues || !sawDate) && elapsed.elapsed() < 10000) {
        loop->tick();
        QThread::msleep(10);  // a 100 ms tick at ten times the speed
        QCoreApplication::processEvents();
        for (const QByteArray &report : device.writtenReports()) {
            QCOMPARE(report.size(), 65);
            QCOMPARE(int(report.at(0)), 0);
            sawValues = sawValues || report.mid(1, valueFrame.size()) == valueFrame;
            sawDate = sawDate || report.mid(1, dateFrame.size()) == dateFrame;
        }
    }
    QVERIFY(sawValues);
    QVERIFY(sawDate);
    QVERIFY(device.errors().isEmpty());

    protocol->slotForceExit();
    worker.quit();
    QVERIFY(worker.wait(5000));
    protocol->moveToThread(thread());  // back for the deletion in cleanup()
}

QTEST_GUILESS_MAIN(tst_MainLoop)
#include "tst_mainloop.moc"
