/*
 * Wraps a hidapi handle to the device with HidReports' vendor and product ids; open() drops any
 * earlier handle first, and the destructor closes. The link counts as healthy only while hidapi's
 * error text reads "Success". slotSendData checks that text before each write and emits
 * emitError() when it differs. readReport pulls one report and emits the bytes it got.
 */
#include "hidusb.h"
#include "devicelogging.h"

#include "hidreports.h"

#include <QDebug>

#include <hidapi.h>

namespace {
const QString HealthyText = QStringLiteral("Success");
} // namespace

HidUsb::HidUsb(QObject *parent)
    : QObject(parent)
{
}

HidUsb::~HidUsb()
{
    close();
}

bool HidUsb::open()
{
    close();
    handle = hid_open(HidReports::VendorId, HidReports::ProductId, nullptr);
    return handle != nullptr;
}

void HidUsb::close()
{
    if (!handle)
        return;
    hid_close(handle);
    handle = nullptr;
}

bool HidUsb::isOpen() const
{
    return handle != nullptr;
}

QString HidUsb::errorString() const
{
    const wchar_t *text = hid_error(handle);
    return text ? QString::fromWCharArray(text) : QString();
}

bool HidUsb::isConnected() const
{
    return handle && errorString() == HealthyText;
}

void HidUsb::slotSendData(QByteArray data)
{
    // A closed link has nothing to report: hidapi's text would only repeat
    // why the last open failed.
    if (!handle)
        return;
    const QString error = errorString();
    if (error != HealthyText) {
        qCDebug(lcDevice) << "usb error str" << error;
        emit emitError();
        // A receiver of emitError() may have closed the link, so the handle is checked again
        // before writing through it.
        if (!handle)
            return;
    }
    HidReports::write(handle, data.constData(), data.size());
}

bool HidUsb::readReport(int timeoutMs)
{
    if (!handle)
        return false;
    unsigned char buffer[HidReports::ReportSize] = {};
    const int count = hid_read_timeout(handle, buffer, sizeof buffer, timeoutMs);
    // hidapi returns 0 on a timeout and -1 on an error; neither emits anything.
    if (count < 1)
        return false;
    // Only the count bytes actually read are emitted, not the whole zeroed buffer.
    emit emitReceiveData(QByteArray(reinterpret_cast<const char *>(buffer), count));
    return true;
}

#include "moc_hidusb.cpp"
