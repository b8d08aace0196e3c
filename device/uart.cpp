#include "uart.h"
#include "devicelogging.h"

#include <QDebug>
#include <QSerialPort>
#include <QSignalBlocker>

uart::uart(QObject *parent)
    : QObject(parent)
    , port(new QSerialPort(this))
{
    connect(port, &QSerialPort::readyRead, this, &uart::slotReadData);
    // A hung-up or unplugged port reads as end of file (ReadError) or fails
    // with EIO (ResourceError), and keeps doing so on every event loop round.
    connect(port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError)
            portLost();
    });
}

bool uart::open(const QString &portName, int baudRate, int dataBits, int stopBits, int parity)
{
    close();
    // A refusal here is the result of open(), not a lost port.
    const QSignalBlocker quiet(port);
    port->setPortName(portName);
    if (!port->open(QIODevice::ReadWrite))
        return false;
    const bool configured =
        port->setBaudRate(baudRate, QSerialPort::AllDirections)
        && port->setDataBits(QSerialPort::DataBits(dataBits))
        && port->setParity(QSerialPort::Parity(parity))
        && port->setStopBits(QSerialPort::StopBits(stopBits))
        && port->setFlowControl(QSerialPort::NoFlowControl);
    // A half-configured port would look open to the connection check, which
    // then never tries again.
    if (!configured)
        port->close();
    else
        openedName = portName;
    return configured;
}

void uart::close()
{
    lost = false; // a loss seen just before is not reported after a close
    // Closing a hung-up port fails to restore its settings: no loss either.
    const QSignalBlocker quiet(port);
    if (port->isOpen())
        port->close();
}

bool uart::isOpen() const
{
    return port->isOpen();
}

QString uart::portName() const
{
    return port->isOpen() ? openedName : QString();
}

qint64 uart::bytesToWrite() const
{
    return port->bytesToWrite();
}

void uart::slotSendData(QByteArray data)
{
    if (!port->isOpen() || lost)
        return;
    if (port->bytesToWrite() >= MaxPendingWriteBytes) {
        qCDebug(lcDevice) << "serial port not taking data, frame dropped";
        return;
    }
    port->write(data);
}

void uart::slotReadData()
{
    const QByteArray bytes = port->readAll();
    if (!bytes.isEmpty())
        emit emitUartReceiveData(bytes);
}

// Called from inside the port's own signal: the port is closed once that
// signal has returned, and the loss is reported once.
void uart::portLost()
{
    if (lost || !port->isOpen())
        return;
    lost = true;
    qCDebug(lcDevice) << "serial port lost:" << port->errorString();
    QMetaObject::invokeMethod(this, [this] {
        if (!lost)
            return; // closed or opened afresh meanwhile
        close();
        emit emitError();
    }, Qt::QueuedConnection);
}

#include "moc_uart.cpp"
