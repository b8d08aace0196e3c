#ifndef CORVANE_UART_H
#define CORVANE_UART_H

#include <QByteArray>
#include <QObject>

class QSerialPort;

// The serial link to the display, the alternative to the HID link.
//
// Writes each frame whole and passes on whatever the port receives.
// Lives on the GUI thread; frames from other threads arrive queued.
class uart : public QObject
{
    Q_OBJECT

public:
    explicit uart(QObject *parent = nullptr);

    // Opens the port and applies the settings, given as the QSerialPort
    // enumeration values (e.g. 115200, 8, 1 = one stop bit, 0 = no parity),
    // without flow control. An open port is closed first. A port that opens
    // but refuses a setting is closed again and false returned.
    bool open(const QString &portName, int baudRate, int dataBits, int stopBits, int parity);
    void close();
    bool isOpen() const;

public slots:
    // Writes the frame in one piece; does nothing while the port is closed.
    void slotSendData(QByteArray data);
    void slotReadData();

signals:
    void emitUartReceiveData(QByteArray data);

private:
    QSerialPort *port;
};

#endif
