#ifndef CORVANE_UART_H
#define CORVANE_UART_H

#include <QByteArray>
#include <QObject>
#include <QString>

class QSerialPort;

// The serial link to the display, the alternative to the HID link.
//
// Writes each frame whole and passes on whatever the port receives. A port
// that is lost while open (unplugged, hung up) is closed at once and reported
// with emitError(), so that it can be opened again when it is back; left
// open, a hung-up port reports itself readable for ever.
// Lives on the GUI thread; frames from other threads arrive queued.
class uart : public QObject
{
    Q_OBJECT

public:
    // Frames given while this many bytes still wait for a display that does
    // not take them are dropped: each frame holds the latest values whole,
    // so a newer one replaces what a dropped one said.
    static constexpr qint64 MaxPendingWriteBytes = 4096;

    explicit uart(QObject *parent = nullptr);

    // Opens the port and applies the settings, given as the QSerialPort
    // enumeration values (e.g. 115200, 8, 1 = one stop bit, 0 = no parity),
    // without flow control. An open port is closed first. A port that opens
    // but refuses a setting is closed again and false returned.
    bool open(const QString &portName, int baudRate, int dataBits, int stopBits, int parity);
    void close();
    bool isOpen() const;
    // The name the open port was given to open() (Qt's own spells it
    // without "/dev/"); empty while closed.
    QString portName() const;
    // Bytes written but not yet taken by the port; at most
    // MaxPendingWriteBytes plus one frame.
    qint64 bytesToWrite() const;

public slots:
    // Writes the frame in one piece; does nothing while the port is closed.
    void slotSendData(QByteArray data);
    void slotReadData();

signals:
    void emitUartReceiveData(QByteArray data);
    // The open port was lost and has been closed.
    void emitError();

private:
    void portLost();

    QSerialPort *port;
    QString openedName;
    // A loss was seen; the port closes once its own signal has returned.
    bool lost = false;
};

#endif
