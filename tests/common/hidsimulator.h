#ifndef CORVANE_HIDSIMULATOR_H
#define CORVANE_HIDSIMULATOR_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A simulated display device behind the hidapi C functions the program calls: linking corvane_hidsim
// instead of libhidapi puts it under hid_open, hid_write, hid_read_timeout, hid_close and hid_error. Every
// handle talks to the one device of instance(); all functions are thread-safe.
//
// It records and checks every 65-byte report written, answers reads with the reports the test queued
// (waiting up to the time-out in SteadyClock time), and can play the display's loader in a YMODEM-1K batch:
// it checks every unit, reassembles each file and answers ACK and 'C', or ACK alone to the last data block
// and to the closing block. Tests call reset() first: present, healthy, nothing queued, YMODEM off.
class HidSimulator
{
public:
    // Pieces of a YMODEM dialogue as the device sees them.
    enum class Unit { StartCommand, BlockZero, DataBlock, Eot, ClosingBlock };
    // What fails once the device is unplugged.
    enum class Failure { Reads, Writes };

    struct ReceivedFile
    {
        QString name;          // as given in block 0
        qint64 declaredSize = -1;
        QByteArray data;       // cut to declaredSize once EOT arrived
        bool complete = false; // EOT received
    };

    static HidSimulator &instance();
    void reset();

    void setOpenFails(bool fails);      // hid_open then returns null
    int openCount() const;              // successful hid_open calls
    int closeCount() const;             // hid_close calls on open handles
    int openHandleCount() const;        // handles open right now
    // Text hid_error gives for an open handle; "Success" by default.
    void setErrorText(const QString &text);
    // Text hid_error(nullptr) gives after a refused open.
    static QString notFoundText();
    // Unplugged, opens are refused and every read and write on a handle fails. Plugged back in, the device
    // starts afresh (defaults, nothing recorded); the handles the program still holds stay known to it.
    void setPlugged(bool plugged);

    QList<QByteArray> writtenReports() const;
    int writtenReportCount() const;
    void clearWrittenReports();
    // Waits (real time) until at least count reports were written.
    bool waitForReports(int count, int timeoutMs) const;
    // Framing and YMODEM faults seen so far, in words; empty when all was well.
    QStringList errors() const;
    // A write takes the next free slot of this length, like an interrupt
    // endpoint polled once per slot (1000 us for USB full speed); 0 = no wait.
    void setReportLatencyUs(int us);
    // Called with each report the device took, on the writing thread and
    // without the device's lock held, so it may call back into the device.
    using WriteObserver = std::function<void(const QByteArray &report)>;
    void setWriteObserver(WriteObserver observer);

    // Queues one input report for hid_read_timeout (given bytes as they are).
    void queueReport(const QByteArray &report);
    int readCallCount() const;

    void enableYmodem(bool on);
    // Answers become readable this long after the unit's last report.
    void setYmodemAnswerLatencyUs(int us);
    // ACK and 'C' in one report instead of one report each.
    void setYmodemAnswersCombined(bool combined);
    // From the first unit of this kind on, the device answers nothing more (it still records what it receives).
    void setYmodemSilentFrom(Unit unit);
    // The answer to each unit of this kind becomes readable only after
    // clockMs of SteadyClock time (a loader writing flash).
    void setYmodemAnswerHeldMs(Unit unit, int clockMs);
    // From the count-th unit of this kind on, reads (Reads: that unit goes
    // unanswered) or writes (Writes: after the device answered it) return -1.
    void setYmodemFailureAfter(Unit unit, int count, Failure failure);

    QList<Unit> ymodemUnits() const;          // in arrival order
    QList<ReceivedFile> ymodemFiles() const;
    bool ymodemBatchClosed() const;           // closing block received

    // CRC-16/XMODEM, computed independently of the code under test.
    static quint16 crc16(const QByteArray &bytes);

private:
    HidSimulator() = default;
};

#endif
