#include "uart.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A pseudo-terminal pair: the link opens the terminal end, the test plays
// the device on the master end.
class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        // The terminal end held here stays alive between the link's close and reopen.
        char name[256] = {};
        if (openpty(&master, &keeper, name, nullptr, nullptr) != 0)
            return;
        terminalPath = QString::fromLocal8Bit(name);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal()
    {
        if (keeper >= 0)
            ::close(keeper);
        if (master >= 0)
            ::close(master);
    }
    bool isValid() const { return master >= 0 && keeper >= 0; }
    QString path() const { return terminalPath; }

    termios settings() const
    {
        termios mode {};
        tcgetattr(keeper, &mode);
        return mode;
    }

    // Reads what the link wrote, waiting up to timeoutMs for each piece.
    QByteArray readFromLink(int wanted, int timeoutMs)
    {
        QByteArray bytes;
        while (bytes.size() < wanted) {
            pollfd ready {master, POLLIN, 0};
            if (poll(&ready, 1, timeoutMs) <= 0)
                break;
            char buffer[4096];
            const ssize_t count = ::read(master, buffer, sizeof buffer);
            if (count <= 0)
                break;
            bytes.append(buffer, int(count));
        }
        return bytes;
    }

    bool writeToLink(const QByteArray &bytes)
    {
        return ::write(master, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

private:
    int master = -1;
    int keeper = -1;
    QString terminalPath;
};

} // namespace

class tst_Uart : public QObject
{
    Q_OBJECT

private slots:
    // Opened raw at the device's settings; opening again applies new ones.
    void opensWithTheDeviceSettings()
    {
        PseudoTerminal pty;
        QVERIFY(pty.isValid());
        uart link;
        QVERIFY(link.open(pty.path(), 115200, 8, 1, 0));
        termios mode = pty.settings();
        QCOMPARE(cfgetospeed(&mode), speed_t(B115200));
        QCOMPARE(cfgetispeed(&mode), speed_t(B115200));
        QCOMPARE(mode.c_cflag & CSIZE, tcflag_t(CS8));
        QCOMPARE(mode.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
        QCOMPARE(mode.c_iflag & (IXON | IXOFF), tcflag_t(0));

        // A pseudo-terminal takes speed and stop bits but refuses 7 bits and parity.
        QVERIFY(link.open(pty.path(), 9600, 8, QSerialPort::TwoStop, QSerialPort::NoParity));
        mode = pty.settings();
        QCOMPARE(cfgetospeed(&mode), speed_t(B9600));
        QCOMPARE(mode.c_cflag & CSTOPB, tcflag_t(CSTOPB));
    }

    void refusedOpenAndSettings_data()
    {
        QTest::addColumn<bool>("realPort");
        QTest::addColumn<int>("baudRate");
        QTest::addColumn<int>("parity");
        QTest::newRow("no such port") << false << 115200 << 0;
        QTest::newRow("baud rate refused") << true << -5 << 0;
        QTest::newRow("parity the terminal refuses") << true << 115200 << int(QSerialPort::EvenParity);
    }

    void refusedOpenAndSettings()
    {
        QFETCH(bool, realPort);
        QFETCH(int, baudRate);
        QFETCH(int, parity);
        PseudoTerminal pty;
        QVERIFY(pty.isValid());
        uart link;
        const QString path = realPort ? pty.path() : QStringLiteral("/dev/corvane-no-such-port");
        QVERIFY(!link.open(path, baudRate, 8, 1, parity));
        // Closed again, so that the next connection check tries afresh.
        QVERIFY(!link.isOpen());
    }

    // Bytes a cooked line would alter (0x00, 0x0A, 0x0D) pass both ways as they are.
    void bytesPassUnchanged()
    {
        PseudoTerminal pty;
        QVERIFY(pty.isValid());
        uart link;
        QVERIFY(link.open(pty.path(), 115200, 8, 1, 0));
        QByteArray frame;
        for (int i = 0; i < 62; ++i)
            frame.append(char(i * 5));
        link.slotSendData(frame);
        QByteArray arrived;
        QTRY_VERIFY_WITH_TIMEOUT((arrived += pty.readFromLink(frame.size() - arrived.size(), 10)).size()
                                     >= frame.size(), 20000);
        QCOMPARE(arrived, frame);

        QSignalSpy received(&link, &uart::emitUartReceiveData);
        const QByteArray answer("\x01model\x00\r\nTC", 12);
        QVERIFY(pty.writeToLink(answer));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                arrived.clear();
                for (const QList<QVariant> &call : qAsConst(received))
                    arrived += call.first().toByteArray();
                return arrived.size() >= answer.size();
            }(),
            20000);
        QCOMPARE(arrived, answer);
    }
};

QTEST_GUILESS_MAIN(tst_Uart)
#include "tst_uart.moc"
