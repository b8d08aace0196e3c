#ifndef CORVANE_PROTOCOL_H
#define CORVANE_PROTOCOL_H

#include <QByteArray>
#include <QObject>

class QTimer;

// The worker that paces traffic to the display, on the thread of the links.
//
// While it runs unpaused it asks for one data frame every 250 ms through
// emitFrameWanted(), the first at once; the frame is made then and handed
// back with sendFrame(), which writes it at once through emitSendData() for
// whichever link is open. So a frame leaves at most every 250 ms, is never
// made for nothing, and nothing wakes between frames. An all-zero frame is
// never sent, and a frame handed back while paused is dropped. The command
// frames "reset" and "model" leave at once, through emitSendCommand() for
// the link whose device answers the model request and takes transfers (a
// display on another link would be left in its loader by a reset with
// nothing to follow), and pause the worker.
//
// It takes nothing from the device: the pacing needs no answer.
class Protocol : public QObject
{
    Q_OBJECT

public:
    // Created paused.
    explicit Protocol(QObject *parent = nullptr);

    // The answer to emitFrameWanted(); an empty frame answers with nothing.
    void sendFrame(const QByteArray &frame);
    // True for an empty frame and for one of zero bytes only.
    static bool isAllZero(const QByteArray &frame);
    void setPause(bool pause);
    bool isPaused() const { return paused; }
    // 0x01 "reset" and 0x01 "model"; both leave the worker paused.
    void sendReset();
    void sendModel();

    static constexpr qint64 sendIntervalMs = 250;

signals:
    void emitFrameWanted();
    // Paused or resumed: frames stop, or are asked for again.
    void emitPauseChanged(bool paused);
    void emitSendData(QByteArray frame);
    void emitSendCommand(QByteArray frame);

private:
    void pace();
    void sendCommand(const char *name);

    QTimer *pacer;
    bool paused = true;
};

#endif
