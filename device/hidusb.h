#ifndef CORVANE_HIDUSB_H
#define CORVANE_HIDUSB_H

#include "hidreports.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The live USB HID link to the display (vendor 0x0483, product 0x0065).
//
// Writes every frame as 65-byte reports (see HidReports) and reads one
// report on request. A link whose hidapi error text is anything but
// "Success" is broken: a write then emits emitError(), whose receiver is
// expected to close the link so that it can be opened again later.
// Lives on the GUI thread, as does the protocol worker that writes the frames.
class HidUsb : public QObject
{
    Q_OBJECT

public:
    explicit HidUsb(QObject *parent = nullptr);
    ~HidUsb() override;

    // Opens the first matching device; an open link is closed first.
    bool open();
    void close();
    bool isOpen() const;
    // hidapi's text for the link (for a closed link, for the last open).
    QString errorString() const;
    // Open and hidapi reads "Success".
    bool isConnected() const;

    // How long the display may take to answer.
    static constexpr int ReadTimeoutMs = 3000;
    // Reads one report, waiting up to timeoutMs (0: only what is there);
    // emits it and returns true when one arrived.
    bool readReport(int timeoutMs);

public slots:
    void slotSendData(QByteArray data);

signals:
    void emitReceiveData(QByteArray data);
    void emitError();

private:
    hid_device *handle = nullptr;
};

#endif
