#include "uart.h"

#include "pseudoterminal.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A data frame of the largest size, told apart by its number.
constexpr int frameSize = 62;
QByteArray numberedFrame(int number)
{
    QByteArray frame(frameSize, char(number & 0xff));
    frame[0] = 0x00;
    frame[1] = char(number >> 8);
    frame[2] = char(number & 0xff);
    return frame;
}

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

    // A display that stops taking data: the link holds back a bounded amount
    // and drops frames whole, so what the display later reads is whole
    // frames in order.
    void stalledDisplayBoundsTheBacklog()
    {
        PseudoTerminal pty;
        QVERIFY(pty.isValid());
        uart link;
        QVERIFY(link.open(pty.path(), 115200, 8, 1, 0));
        constexpr int frames = 4000; // well beyond what the terminal holds
        for (int number = 0; number < frames; ++number) {
            link.slotSendData(numberedFrame(number));
            QCoreApplication::processEvents();
            QVERIFY2(link.bytesToWrite() <= uart::MaxPendingWriteBytes + frameSize,
                     qPrintable(QString::number(link.bytesToWrite())));
        }

        QByteArray arrived;
        for (QByteArray piece = "-"; !piece.isEmpty() || link.bytesToWrite() > 0;) {
            QCoreApplication::processEvents();
            piece = pty.readFromLink(1 << 20, 100);
            arrived += piece;
        }
        QCOMPARE(arrived.size() % frameSize, 0);
        const int received = arrived.size() / frameSize;
        QVERIFY(received < frames);
        int previous = -1;
        for (int i = 0; i < received; ++i) {
            const QByteArray frame = arrived.mid(i * frameSize, frameSize);
            const int number = (quint8(frame[1]) << 8) | quint8(frame[2]);
            QCOMPARE(frame, numberedFrame(number));
            QVERIFY(number > previous);
            previous = number;
        }
    }

    // An unplugged display: the port is closed at once and the loss reported
    // once; frames after it are dropped without a word.
    void hangUpClosesThePort()
    {
        PseudoTerminal pty;
        QVERIFY(pty.isValid());
        uart link;
        QSignalSpy lost(&link, &uart::emitError);
        QVERIFY(link.open(pty.path(), 115200, 8, 1, 0));
        QCoreApplication::processEvents();
        QCOMPARE(lost.count(), 0);

        pty.hangUp();
        QTRY_VERIFY_WITH_TIMEOUT(!link.isOpen(), 20000);
        QCOMPARE(lost.count(), 1);
        link.slotSendData(numberedFrame(1));
        QTest::qWait(50);
        QCOMPARE(lost.count(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_Uart)
#include "tst_uart.moc"
