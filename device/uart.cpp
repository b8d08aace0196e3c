#include "uart.h"

#include <QSerialPort>

uart::uart(QObject *parent)
    : QObject(parent)
    , port(new QSerialPort(this))
{
    connect(port, &QSerialPort::readyRead, this, &uart::slotReadData);
}

bool uart::open(const QString &portName, int baudRate, int dataBits, int stopBits, int parity)
{
    close();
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
    return configured;
}

void uart::close()
{
    if (port->isOpen())
        port->close();
}

bool uart::isOpen() const
{
    return port->isOpen();
}

void uart::slotSendData(QByteArray data)
{
    if (!port->isOpen())
        return;
    port->write(data);
}

void uart::slotReadData()
{
    const QByteArray bytes = port->readAll();
    if (!bytes.isEmpty())
        emit emitUartReceiveData(bytes);
}

#include "moc_uart.cpp"
