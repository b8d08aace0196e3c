#ifndef CORVANE_PROTOCOL_H
#define CORVANE_PROTOCOL_H

#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <atomic>

// The worker that paces traffic to the display.
//
// It holds one pending data frame, replaced by the GUI thread with setData(),
// and its loop (slotWorkLoop, on its own thread) sends the latest one at most
// every 250 ms. A frame replaced before the loop took it is never sent, and
// an all-zero frame is never sent. The command frames "reset" and "model"
// leave at once on the caller's thread and pause the worker. Data frames
// leave through emitSendData(), for whichever link is open; command frames
// through emitSendCommand(), for the link whose device answers the model
// request and takes transfers (a display on another link would be left in
// its loader by a reset with nothing to follow).
//
// It takes nothing from the device: the pacing needs no answer. Nothing may
// be delivered to it by a queued call either, since its thread never returns
// to an event loop while the loop runs: such calls would pile up, with their
// data, for the program's life.
//
// setData, setPause, sendReset, sendModel and slotForceExit are called
// directly from the GUI thread while the loop runs.
class Protocol : public QObject
{
    Q_OBJECT

public:
    explicit Protocol(QObject *parent = nullptr);

    void setData(QByteArray frame);
    // True for an empty frame and for one of zero bytes only.
    static bool isAllZero(const QByteArray &frame);
    void setPause(bool pause);
    bool isPaused() const;
    // 0x01 "reset" and 0x01 "model"; both leave the worker paused.
    void sendReset();
    void sendModel();

public slots:
    // Runs until slotForceExit(); created paused.
    void slotWorkLoop();
    void slotForceExit();

signals:
    void emitSendData(QByteArray frame);
    void emitSendCommand(QByteArray frame);

private:
    void sendCommand(const char *name);

    std::atomic<bool> running{true};
    std::atomic<bool> paused{true};
    QByteArray pending;
    QMutex pendingLock; // guards pending between setData and the loop
};

#endif
