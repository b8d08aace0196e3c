/*
 * Replaces the hidapi C functions with an in-process simulated device that tests steer through the
 * HidSimulator singleton. All state lives in one static Device guarded by a mutex, and every
 * extern "C" function and HidSimulator method takes that lock. hid_write records each report and
 * can space reports into fixed time slots. With YMODEM enabled, it also feeds the payload to a
 * receiver that rebuilds units, checks them, collects files and queues answers. hid_read_timeout
 * hands those answers back once both their real ready time and their SteadyClock hold have passed.
 * Tests set failures, latency, silence and holds first, then read back the written reports, units,
 * files and errors.
 */
#include "hidsimulator.h"

#include "steadyclock.h"

#include <hidapi.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

// hidapi leaves the handle type opaque; the simulator gives it a body.
struct hid_device_
{
};

namespace {

using RealClock = std::chrono::steady_clock;
using Nanoseconds = std::chrono::nanoseconds;

// A leading report id byte plus the 64-byte payload; hid_write logs an error for any other length
// or for a nonzero report id.
constexpr int ReportSize = 65;
constexpr int PayloadSize = 64;
// First bytes of the units: Soh opens a block of 128 data bytes and Stx one of 1024, as the unit
// lengths in takeYmodemPayload show.
constexpr char Soh = 0x01;
constexpr char Stx = 0x02;
constexpr char Eot = 0x04;
constexpr char Ack = 0x06;
constexpr char RequestBlock = 'C';
// finishFile requires every byte past the declared file size to be this value.
constexpr char Pad = 0x1A;
// "ymodem" with its terminating zero.
constexpr char StartCommand[] = "ymodem";

// An answer waiting in the read queue; the front is handed out only after both readyAt (real time)
// and heldUntilMs (SteadyClock time) have passed.
struct PendingReport
{
    QByteArray bytes;
    RealClock::time_point readyAt;
    qint64 heldUntilMs = 0; // SteadyClock time before which it stays unread
};

// Everything a reset restores; open handles, the texts already handed out
// and the write observer outlive it.
struct State
{
    // presence and health
    bool openFails = false;
    // Counts of successful hid_open and hid_close calls.
    int opens = 0;
    int closes = 0;
    // hid_error returns handleError for a handle and globalError for null; both point into
    // Device::texts.
    const wchar_t *handleError = nullptr;
    const wchar_t *globalError = nullptr;

    // written and read
    QList<QByteArray> written;
    QStringList errors;
    // Length of one write slot; zero turns slotting off. lastSlot starts at -1 so the first report
    // may take slot 0.
    qint64 slotNs = 0;
    qint64 lastSlot = -1;
    // Origin of slot numbering, restarted by setReportLatencyUs.
    RealClock::time_point epoch = RealClock::now();
    std::deque<PendingReport> queue;
    int readCalls = 0;

    // YMODEM device side
    enum class Session { Idle, AwaitBlockZero, InFile, Closed };
    // When off, payloads are only recorded, never parsed or answered.
    bool ymodem = false;
    qint64 answerLatencyNs = 0;
    // Whether an answer goes out as one report or as one report per byte.
    bool combined = false;
    // Once a unit of this kind arrives, silenced suppresses every later answer.
    std::optional<HidSimulator::Unit> silentFrom;
    bool silenced = false;
    // Answers to a unit of this kind stay unread until holdMs of SteadyClock time has passed.
    std::optional<HidSimulator::Unit> heldUnit;
    qint64 holdMs = 0;
    qint64 heldUntilMs = 0; // of the answer being made
    // The failCount-th unit of kind failUnit switches on the chosen failure.
    std::optional<HidSimulator::Unit> failUnit;
    int failCount = 0;
    HidSimulator::Failure failure = HidSimulator::Failure::Reads;
    bool readsFail = false;
    bool writesFail = false;
    // Bytes of the unit gathered so far across reports; unitLength is its expected total.
    QByteArray unit;
    int unitLength = 0;
    Session session = Session::Idle;
    quint8 expectedBlock = 0;
    QList<HidSimulator::Unit> units;
    QList<HidSimulator::ReceivedFile> files;
    bool batchClosed = false;
};

// The State part is reset; the lock, handles, error texts and observer persist across resets.
struct Device : State
{
    std::mutex lock;
    std::condition_variable changed;
    std::set<hid_device *> handles;
    // Texts handed out by hid_error stay alive for the whole run, since a
    // caller may still hold one after the test changed it.
    std::deque<std::wstring> texts;
    // A device plugged back in has the same watcher.
    HidSimulator::WriteObserver writeObserver;

    // std::deque::push_back keeps references to earlier elements valid, so pointers handed out
    // before stay readable.
    const wchar_t *keepText(const QString &text)
    {
        texts.push_back(text.toStdWString());
        return texts.back().c_str();
    }

    void restoreDefaults()
    {
        // Assigns a fresh State over the base part only, which also restarts the slot epoch.
        static_cast<State &>(*this) = State();
        // Both error texts read "Success" after every restore.
        handleError = globalError = keepText(QStringLiteral("Success"));
    }

    Device() { restoreDefaults(); }
};

Device &device()
{
    static Device instance;
    return instance;
}

// Two lowercase hex digits, e.g. 0x1A gives "0x1a".
QString hexByte(char byte)
{
    return QStringLiteral("0x%1").arg(quint8(byte), 2, 16, QLatin1Char('0'));
}

// Pads to the 64-byte payload, e.g. Ack and 'C' become 2 bytes plus 62 zeros. It stamps the hold
// chosen for the unit now being answered.
void queueAnswer(Device &d, const QByteArray &bytes, RealClock::time_point at)
{
    QByteArray report = bytes;
    report.append(QByteArray(PayloadSize - report.size(), '\0'));
    d.queue.push_back({report, at, d.heldUntilMs});
}

// Answers become readable answerLatencyNs after the write's slot end. Uncombined, Ack and 'C'
// become two reports with the same ready time.
void answer(Device &d, const QByteArray &bytes, RealClock::time_point sentAt)
{
    if (d.silenced || bytes.isEmpty())
        return;
    const RealClock::time_point at = sentAt + Nanoseconds(d.answerLatencyNs);
    if (d.combined) {
        queueAnswer(d, bytes, at);
    } else {
        for (char byte : bytes)
            queueAnswer(d, QByteArray(1, byte), at);
    }
}

// A file shorter than declared is an error. Otherwise the surplus must be all Pad and is cut off,
// e.g. declared 1000 after one 1K block leaves 24 Pad bytes trimmed.
void finishFile(Device &d)
{
    HidSimulator::ReceivedFile &file = d.files.last();
    const qint64 declared = file.declaredSize;
    if (file.data.size() < declared) {
        d.errors << QStringLiteral("file %1: EOT after %2 of %3 bytes")
                        .arg(file.name).arg(file.data.size()).arg(declared);
    } else {
        const QByteArray filler = file.data.mid(int(declared));
        if (filler.count(Pad) != filler.size())
            d.errors << QStringLiteral("file %1: last block not filled with 0x1A").arg(file.name);
        file.data.truncate(int(declared));
    }
    file.complete = true;
}

// Block 0 data is the name, a zero, the decimal size, a zero, then zeros to the end.
void takeBlockZero(Device &d, const QByteArray &data, RealClock::time_point sentAt)
{
    const int nameEnd = data.indexOf('\0');
    const int sizeEnd = data.indexOf('\0', nameEnd + 1);
    HidSimulator::ReceivedFile file;
    file.name = QString::fromUtf8(data.left(nameEnd));
    const QByteArray sizeText = data.mid(nameEnd + 1, sizeEnd < 0 ? -1 : sizeEnd - nameEnd - 1);
    bool numeric = !sizeText.isEmpty();
    for (char c : sizeText)
        numeric = numeric && c >= '0' && c <= '9';
    if (nameEnd <= 0 || !numeric)
        d.errors << QStringLiteral("block 0: no name or decimal size");
    // A size that is not all digits counts as zero.
    file.declaredSize = numeric ? sizeText.toLongLong() : 0;
    // rest starts at the size's terminating zero, so it covers that zero and all padding.
    const QByteArray rest = sizeEnd < 0 ? QByteArray() : data.mid(sizeEnd);
    if (sizeEnd < 0 || rest.count('\0') != rest.size())
        d.errors << QStringLiteral("block 0: not padded with zeros");
    d.files << file;
    d.session = State::Session::InFile;
    d.expectedBlock = 1;
    answer(d, QByteArray() + Ack + RequestBlock, sentAt);
}

// With more than 128 bytes still due, a 1K (Stx) block is expected, otherwise a 128-byte one. E.g.
// declared 1100 takes Stx, then Soh for the last 76.
void takeDataBlock(Device &d, char kind, quint8 number, const QByteArray &data,
                   RealClock::time_point sentAt)
{
    HidSimulator::ReceivedFile &file = d.files.last();
    if (number != d.expectedBlock)
        d.errors << QStringLiteral("file %1: block %2 where %3 was due")
                        .arg(file.name).arg(number).arg(d.expectedBlock);
    const qint64 remaining = file.declaredSize - file.data.size();
    if (remaining <= 0)
        d.errors << QStringLiteral("file %1: block %2 after the whole file").arg(file.name).arg(number);
    else if ((remaining > 128) != (kind == Stx))
        d.errors << QStringLiteral("file %1: %2 block with %3 bytes left")
                        .arg(file.name, kind == Stx ? QStringLiteral("1K") : QStringLiteral("128-byte"))
                        .arg(remaining);
    file.data.append(data);
    // The quint8 cast wraps 255 to 0, matching one-byte block numbers.
    d.expectedBlock = quint8(number + 1);
    // The loader knows the size from block 0: after the last block it only
    // acknowledges and waits for EOT.
    const bool whole = file.data.size() >= file.declaredSize;
    answer(d, whole ? QByteArray(1, Ack) : QByteArray() + Ack + RequestBlock, sentAt);
}

// One whole unit, padding already removed.
void takeUnit(Device &d, const QByteArray &u, RealClock::time_point sentAt)
{
    // Outside a file, a block counts as closing when every byte from offset 3 is zero, data and
    // CRC alike; any other block there counts as block 0.
    HidSimulator::Unit kind = HidSimulator::Unit::DataBlock;
    const char first = u.at(0);
    if (first == 'y') {
        kind = HidSimulator::Unit::StartCommand;
    } else if (first == Eot) {
        kind = HidSimulator::Unit::Eot;
    } else {
        const bool isBlockZero = d.session != State::Session::InFile;
        const bool isClosing = isBlockZero && u.mid(3).count('\0') == u.size() - 3;
        kind = isClosing ? HidSimulator::Unit::ClosingBlock
                         : isBlockZero ? HidSimulator::Unit::BlockZero : HidSimulator::Unit::DataBlock;
    }
    // The unit is counted before any check, so ymodemUnits lists malformed units too.
    d.units << kind;
    if (d.silentFrom && *d.silentFrom == kind)
        d.silenced = true;
    d.heldUntilMs = d.heldUnit == kind ? SteadyClock::nowMs() + d.holdMs : 0;
    // The count includes this unit, so failCount 2 fires on the second unit of that kind.
    if (d.failUnit == kind && d.units.count(kind) == d.failCount) {
        // Gone with its answer unsent when reads fail; after answering
        // when only writes fail.
        d.readsFail = d.failure == HidSimulator::Failure::Reads;
        d.silenced = d.silenced || d.readsFail;
        d.writesFail = true;
    }

    switch (kind) {
    case HidSimulator::Unit::StartCommand:
        // Compared with its terminating zero, so exactly 7 bytes must match.
        if (u != QByteArray(StartCommand, sizeof StartCommand))
            d.errors << QStringLiteral("start command malformed");
        d.session = State::Session::AwaitBlockZero;
        answer(d, QByteArray() + Ack + RequestBlock, sentAt);
        return;
    case HidSimulator::Unit::Eot:
        if (d.session != State::Session::InFile) {
            d.errors << QStringLiteral("EOT outside a file");
            return;
        }
        finishFile(d);
        d.session = State::Session::AwaitBlockZero;
        answer(d, QByteArray() + Ack + RequestBlock, sentAt);
        return;
    default:
        break;
    }

    // Block layout: kind, number, its complement, data, then the CRC high byte first. The data is
    // 128 or 1024 bytes for the standard lengths.
    const quint8 number = quint8(u.at(1));
    const quint8 complement = quint8(u.at(2));
    const QByteArray data = u.mid(3, u.size() - 5);
    const quint16 crc = quint16((quint8(u.at(u.size() - 2)) << 8) | quint8(u.at(u.size() - 1)));
    if (complement != 0xFF - number)
        d.errors << QStringLiteral("block %1: complement %2").arg(number).arg(complement);
    if (crc != HidSimulator::crc16(data))
        d.errors << QStringLiteral("block %1: CRC mismatch").arg(number);

    // Blocks before the start command or after the closing block are rejected unanswered.
    if (d.session == State::Session::Idle || d.session == State::Session::Closed) {
        d.errors << QStringLiteral("block %1 outside a batch").arg(number);
        return;
    }
    if (kind == HidSimulator::Unit::DataBlock) {
        takeDataBlock(d, first, number, data, sentAt);
        return;
    }
    if (first != Soh || number != 0)
        d.errors << QStringLiteral("block 0 sent as block %1 of kind %2").arg(number).arg(hexByte(first));
    if (kind == HidSimulator::Unit::ClosingBlock) {
        d.batchClosed = true;
        d.session = State::Session::Closed;
        answer(d, QByteArray(1, Ack), sentAt);
        return;
    }
    takeBlockZero(d, data, sentAt);
}

// A unit's length comes from the first byte of its first report: 7 for the start command, 133 for
// Soh, 1029 for Stx, 1 for EOT. An Stx unit spans 17 reports, and the 17th holds 5 unit bytes then
// 59 zeros.
void takeYmodemPayload(Device &d, const QByteArray &payload, RealClock::time_point sentAt)
{
    if (d.unit.isEmpty()) {
        switch (payload.at(0)) {
        case 'y': d.unitLength = int(sizeof StartCommand); break;
        case Soh: d.unitLength = 133; break;
        case Stx: d.unitLength = 1029; break;
        case Eot: d.unitLength = 1; break;
        default:
            d.errors << QStringLiteral("report starts with %1, not a YMODEM unit").arg(hexByte(payload.at(0)));
            return;
        }
    }
    // Takes only what the unit still needs; the rest of that report must be zero padding, so no
    // report starts a second unit.
    const int take = std::min(d.unitLength - int(d.unit.size()), int(payload.size()));
    d.unit.append(payload.left(take));
    if (d.unit.size() < d.unitLength)
        return;
    const QByteArray padding = payload.mid(take);
    if (padding.count('\0') != padding.size())
        d.errors << QStringLiteral("report padding after a unit is not zero");
    // Copied and cleared before takeUnit, so the next report begins a new unit.
    const QByteArray whole = d.unit;
    d.unit.clear();
    takeUnit(d, whole, sentAt);
}

// Only the front is checked, so a held answer keeps every later one waiting behind it.
bool anyReady(const Device &d)
{
    return !d.queue.empty() && d.queue.front().readyAt <= RealClock::now()
        && d.queue.front().heldUntilMs <= SteadyClock::nowMs();
}

// Runs f on the device with its lock held and returns what f returns.
template<typename F>
auto withDevice(F f)
{
    Device &d = device();
    std::lock_guard<std::mutex> locker(d.lock);
    return f(d);
}

} // namespace

extern "C" {

// No setup is needed; both always succeed.
int hid_init(void) { return 0; }
int hid_exit(void) { return 0; }

// Only this vendor and product pair with no serial opens. Each success allocates a fresh handle
// tracked in handles, and each failure sets the global error to notFoundText.
hid_device *hid_open(unsigned short vendor_id, unsigned short product_id, const wchar_t *serial_number)
{
    Device &d = device();
    std::lock_guard<std::mutex> locker(d.lock);
    if (d.openFails || vendor_id != 0x0483 || product_id != 0x0065 || serial_number != nullptr) {
        d.globalError = d.keepText(HidSimulator::notFoundText());
        return nullptr;
    }
    auto *handle = new hid_device_;
    d.handles.insert(handle);
    ++d.opens;
    d.globalError = d.keepText(QStringLiteral("Success"));
    return handle;
}

void hid_close(hid_device *dev)
{
    // Closing null is ignored; an unknown handle is logged and left undeleted.
    if (!dev)
        return;
    Device &d = device();
    std::lock_guard<std::mutex> locker(d.lock);
    if (d.handles.erase(dev) == 0) {
        d.errors << QStringLiteral("hid_close on a handle that is not open");
        return;
    }
    delete dev;
    ++d.closes;
    // Wakes readers, so a hid_read_timeout on this handle sees it gone and returns -1.
    d.changed.notify_all();
}

const wchar_t *hid_error(hid_device *dev)
{
    Device &d = device();
    std::lock_guard<std::mutex> locker(d.lock);
    return dev ? d.handleError : d.globalError;
}

// Returns length on success and -1 for an unknown handle or after writes fail; neither failure
// records the report.
int hid_write(hid_device *dev, const unsigned char *data, size_t length)
{
    Device &d = device();
    std::unique_lock<std::mutex> locker(d.lock);
    if (!d.handles.count(dev)) {
        d.errors << QStringLiteral("hid_write on a handle that is not open");
        return -1;
    }
    if (d.writesFail)
        return -1;
    RealClock::time_point sentAt = RealClock::now();
    if (d.slotNs > 0) {
        // Each report goes in the first free slot that has not begun yet and
        // is through at the slot's end, like an interrupt endpoint polled
        // once per USB frame.
        const qint64 sinceEpoch = std::chrono::duration_cast<Nanoseconds>(sentAt - d.epoch).count();
        // With a 1 ms slot, a write 2.3 ms after epoch with lastSlot 1 takes slot 2 and ends at 3
        // ms; a second write at 2.4 ms takes slot 3 and ends at 4 ms.
        const qint64 slot = std::max(sinceEpoch / d.slotNs, d.lastSlot + 1);
        d.lastSlot = slot;
        sentAt = d.epoch + Nanoseconds((slot + 1) * d.slotNs);
        // The lock is released while sleeping, so reads and other writers proceed.
        locker.unlock();
        std::this_thread::sleep_until(sentAt);
        locker.lock();
    }
    // Every report is recorded, even malformed ones. Only a 65-byte report with id zero reaches
    // the YMODEM receiver, and it is stamped with its slot end.
    const QByteArray report(reinterpret_cast<const char *>(data), int(length));
    d.written << report;
    if (report.size() != ReportSize)
        d.errors << QStringLiteral("report of %1 bytes").arg(report.size());
    else if (report.at(0) != 0)
        d.errors << QStringLiteral("report id %1").arg(hexByte(report.at(0)));
    else if (d.ymodem)
        takeYmodemPayload(d, report.mid(1), sentAt);
    d.changed.notify_all();
    // The observer is copied and called without the lock; since std::mutex is not recursive, a
    // call back into the simulator would otherwise deadlock.
    const HidSimulator::WriteObserver observer = d.writeObserver;
    locker.unlock();
    if (observer)
        observer(report);
    return int(length);
}

// Returns the copied byte count, truncated to length, or 0 on timeout. It returns -1 once the
// handle is unknown or reads fail. A negative timeout waits without limit.
int hid_read_timeout(hid_device *dev, unsigned char *data, size_t length, int milliseconds)
{
    Device &d = device();
    std::unique_lock<std::mutex> locker(d.lock);
    ++d.readCalls;
    const qint64 startMs = SteadyClock::nowMs();
    for (;;) {
        if (!d.handles.count(dev) || d.readsFail)
            return -1;
        if (anyReady(d)) {
            const QByteArray report = d.queue.front().bytes;
            d.queue.pop_front();
            const int count = std::min(int(length), int(report.size()));
            std::copy_n(report.constData(), count, reinterpret_cast<char *>(data));
            return count;
        }
        // With no limit, the 5 ms cap below still sets the wake interval.
        qint64 leftMs = 1000;
        if (milliseconds >= 0) {
            // The timeout is measured on SteadyClock; realMs converts what is left into real
            // milliseconds for the wait.
            leftMs = milliseconds - (SteadyClock::nowMs() - startMs);
            if (leftMs <= 0)
                return 0;
        }
        // Wake for the next answer, or re-check the clock every few ms so a
        // sped-up or advanced clock ends the wait on time.
        RealClock::time_point wake = RealClock::now()
            + std::chrono::milliseconds(std::min<qint64>(5, SteadyClock::realMs(leftMs)));
        if (!d.queue.empty())
            wake = std::min(wake, d.queue.front().readyAt);
        // Woken early by writes, queued reports, closes and resets, all of which notify.
        d.changed.wait_until(locker, wake);
    }
}

} // extern "C"

HidSimulator &HidSimulator::instance()
{
    static HidSimulator simulator;
    return simulator;
}

// Unlike setPlugged(true), this also drops the write observer.
void HidSimulator::reset()
{
    withDevice([](Device &d) {
        d.restoreDefaults();
        d.writeObserver = nullptr;
        d.changed.notify_all();
    });
}

// Unplugging makes opens, reads and writes fail and silences answers, but open handles stay
// counted. Plugging back restores every default except the observer.
void HidSimulator::setPlugged(bool plugged)
{
    withDevice([plugged](Device &d) {
        if (plugged) {
            d.restoreDefaults();
        } else {
            d.openFails = d.readsFail = d.writesFail = d.silenced = true;
            d.handleError = d.keepText(QStringLiteral("No such device"));
        }
        d.changed.notify_all();
    });
}

void HidSimulator::setWriteObserver(WriteObserver observer)
{
    withDevice([&observer](Device &d) { d.writeObserver = std::move(observer); });
}

void HidSimulator::setOpenFails(bool fails) { withDevice([fails](Device &d) { d.openFails = fails; }); }
int HidSimulator::openCount() const { return withDevice([](Device &d) { return d.opens; }); }
int HidSimulator::closeCount() const { return withDevice([](Device &d) { return d.closes; }); }
int HidSimulator::openHandleCount() const { return withDevice([](Device &d) { return int(d.handles.size()); }); }

void HidSimulator::setErrorText(const QString &text)
{
    withDevice([&text](Device &d) { d.handleError = d.keepText(text); });
}

QString HidSimulator::notFoundText() { return QStringLiteral("simulated device not attached"); }
QList<QByteArray> HidSimulator::writtenReports() const { return withDevice([](Device &d) { return d.written; }); }
int HidSimulator::writtenReportCount() const { return withDevice([](Device &d) { return d.written.size(); }); }
void HidSimulator::clearWrittenReports() { withDevice([](Device &d) { d.written.clear(); }); }

// The predicate runs under the lock and is rechecked on each notify from hid_write; returns false
// on timeout.
bool HidSimulator::waitForReports(int count, int timeoutMs) const
{
    Device &d = device();
    std::unique_lock<std::mutex> locker(d.lock);
    return d.changed.wait_for(locker, std::chrono::milliseconds(timeoutMs),
                              [&] { return d.written.size() >= count; });
}

QStringList HidSimulator::errors() const { return withDevice([](Device &d) { return d.errors; }); }

// Negative values become zero, which turns slotting off. Slot numbering restarts from now.
void HidSimulator::setReportLatencyUs(int us)
{
    withDevice([us](Device &d) {
        d.slotNs = qint64(std::max(us, 0)) * 1000;
        d.lastSlot = -1;
        d.epoch = RealClock::now();
    });
}

// Readable at once and never held; the bytes are queued as given, without padding.
void HidSimulator::queueReport(const QByteArray &report)
{
    withDevice([&report](Device &d) {
        d.queue.push_back({report, RealClock::now()});
        d.changed.notify_all();
    });
}

int HidSimulator::readCallCount() const { return withDevice([](Device &d) { return d.readCalls; }); }
void HidSimulator::enableYmodem(bool on) { withDevice([on](Device &d) { d.ymodem = on; }); }

void HidSimulator::setYmodemAnswerLatencyUs(int us)
{
    withDevice([us](Device &d) { d.answerLatencyNs = qint64(std::max(us, 0)) * 1000; });
}

void HidSimulator::setYmodemAnswersCombined(bool on) { withDevice([on](Device &d) { d.combined = on; }); }

void HidSimulator::setYmodemSilentFrom(Unit unit) { withDevice([unit](Device &d) { d.silentFrom = unit; }); }

// clockMs is in SteadyClock milliseconds, checked at read time against SteadyClock::nowMs.
void HidSimulator::setYmodemAnswerHeldMs(Unit unit, int clockMs)
{
    withDevice([unit, clockMs](Device &d) {
        d.heldUnit = unit;
        d.holdMs = clockMs;
    });
}

// Takes effect when the count-th unit of that kind arrives, as takeUnit counts them.
void HidSimulator::setYmodemFailureAfter(Unit unit, int count, Failure failure)
{
    withDevice([=](Device &d) {
        d.failUnit = unit;
        d.failCount = count;
        d.failure = failure;
    });
}

QList<HidSimulator::Unit> HidSimulator::ymodemUnits() const { return withDevice([](Device &d) { return d.units; }); }

QList<HidSimulator::ReceivedFile> HidSimulator::ymodemFiles() const
{
    return withDevice([](Device &d) { return d.files; });
}

bool HidSimulator::ymodemBatchClosed() const { return withDevice([](Device &d) { return d.batchClosed; }); }

// MSB first, initial value zero, polynomial 0x1021; empty input gives 0.
quint16 HidSimulator::crc16(const QByteArray &bytes)
{
    // Table-driven, unlike the sender's bitwise one, so the two check each other.
    static const auto table = [] {
        std::array<quint16, 256> t{};
        for (int i = 0; i < 256; ++i) {
            // Each entry is byte i shifted through eight polynomial steps.
            quint16 value = quint16(i << 8);
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x8000) ? quint16((value << 1) ^ 0x1021) : quint16(value << 1);
            t[size_t(i)] = value;
        }
        return t;
    }();
    quint16 crc = 0;
    for (char byte : bytes)
        crc = quint16((crc << 8) ^ table[size_t(((crc >> 8) ^ quint8(byte)) & 0xFF)]);
    return crc;
}
