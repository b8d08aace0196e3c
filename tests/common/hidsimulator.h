#ifndef HIDSIMULATOR_H
#define HIDSIMULATOR_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A simulated display device behind the hidapi C functions.
//
// Linking corvane_hidsim instead of libhidapi puts this device under hid_init, hid_exit, hid_open, hid_write,
// hid_read_timeout, hid_close and hid_error, the functions the program calls. Every handle talks to the one
// device returned by instance(). All functions are thread-safe: a download worker may read on its own thread
// while the test thread inspects or feeds the device.
//
// What it does:
//  - records every report written (65 bytes each: report id, 64 bytes) and checks its framing;
//  - answers hid_read_timeout with reports queued by the test, waiting up to the time-out (in SteadyClock
//    time, so a fast clock shortens it);
//  - can refuse hid_open and give any error text through hid_error;
//  - can play the device side of a YMODEM-1K batch (enableYmodem): it takes "ymodem" + NUL, block 0, 1K and
//    128-byte blocks, EOT and the closing block out of the reports, strips the report padding by block length,
//    checks every block number, complement and CRC, reassembles each file, and answers the way the display's
//    loader does: ACK and 'C' to the start command, to block 0, to every data block but the last and to EOT;
//    ACK alone to the last data block and to the closing block;
//  - can pace writes like a USB full-speed link (one report per latency slot) and delay its YMODEM answers,
//    for the benchmark.
//
// Tests call reset() first; it returns the device to its defaults (present, healthy, nothing queued, YMODEM off,
// no latency).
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

    // --- presence and health -------------------------------------------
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

    // --- what was written ----------------------------------------------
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

    // --- what the device answers -----------------------------------------
    // Queues one input report for hid_read_timeout (given bytes as they are).
    void queueReport(const QByteArray &report);
    int readCallCount() const;

    // --- the device side of YMODEM ---------------------------------------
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

#endif // HIDSIMULATOR_H
