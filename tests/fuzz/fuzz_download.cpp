// The download worker's receive path against a display that answers anything:
// whatever bytes come back, split into whatever reports, whenever, the worker
// ends the transfer once, closes its handle, writes whole reports only and
// touches the device no more once it is unplugged.
//
// The display and the clock are simulated here. hid_* below stand in for
// hidapi, and SteadyClock is defined here too, so the linker takes this
// clock instead of the device library's: time moves only when the input says
// so or the worker sleeps, and nothing waits for real.
//
// Input: byte 0 picks the files (bits 0-2 the first, 3-5 the second), then
// events: 00nnnnnn a report of n + 1 bytes that follow; 01tttttt a read that
// waits t x 100 ms (at most its time-out) and gets nothing; 100xxxxx the
// display is unplugged under this read, 101xxxxx under the next read or
// write; 11xxxxxx a read that gets nothing at once. After the last event the
// display stays silent.

#include "fuzzinput.h"
#include "hiddownload.h"
#include "steadyclock.h"

#include <QFile>
#include <QTemporaryDir>

#include <hidapi.h>

#include <algorithm>
#include <cstring>

namespace {

struct Display
{
    const std::uint8_t *next = nullptr;
    const std::uint8_t *end = nullptr;
    qint64 nowNs = 0;
    bool unplugNext = false;
    bool gone = false;
    int openHandles = 0;
};
Display display;
char handleTag;

// The files a transfer may be given: none, a missing one, an empty one and
// sizes around the 128- and 1024-byte blocks.
QString file(int choice)
{
    static const QTemporaryDir folder;
    static const int sizes[] = {-2, -1, 0, 1, 128, 129, 1024, 2200};
    const int size = sizes[choice & 7];
    if (size == -2)
        return QString();
    const QString path = folder.filePath(QStringLiteral("file%1.bin").arg(choice & 7));
    if (size >= 0 && !QFile::exists(path)) {
        QFile out(path);
        FUZZ_CHECK(out.open(QIODevice::WriteOnly) && out.write(QByteArray(size, 'x')) == size);
    }
    return path;
}

} // namespace

hid_device *hid_open(unsigned short, unsigned short, const wchar_t *)
{
    ++display.openHandles;
    return reinterpret_cast<hid_device *>(&handleTag);
}

void hid_close(hid_device *)
{
    --display.openHandles;
}

// False when the display is gone from this call on.
bool stillThere()
{
    FUZZ_CHECK(!display.gone);
    display.gone = display.unplugNext;
    return !display.gone;
}

int hid_write(hid_device *, const unsigned char *, size_t length)
{
    FUZZ_CHECK(length == size_t(HidReports::ReportSize));
    return stillThere() ? int(length) : -1;
}

int hid_read_timeout(hid_device *, unsigned char *data, size_t length, int milliseconds)
{
    if (!stillThere())
        return -1;
    if (display.next == display.end) {
        display.nowNs += qint64(milliseconds) * 1000000;
        return 0;
    }
    const std::uint8_t event = *display.next++;
    switch (event >> 6) {
    case 0: {
        const size_t count = std::min({size_t(event & 63) + 1, size_t(display.end - display.next), length});
        std::memcpy(data, display.next, count);
        display.next += count;
        return int(count);
    }
    case 1:
        display.nowNs += std::min<qint64>((event & 63) * 100, milliseconds) * 1000000;
        return 0;
    case 2:
        display.unplugNext = true;
        if (event & 32)
            return 0;
        display.gone = true;
        return -1;
    default:
        return 0;
    }
}

qint64 SteadyClock::nowNs() { return display.nowNs; }
qint64 SteadyClock::nowMs() { return display.nowNs / 1000000; }
void SteadyClock::sleepMs(qint64 ms) { display.nowNs += std::max<qint64>(ms, 0) * 1000000; }
int SteadyClock::realMs(qint64 ms) { return ms > 0 ? 1 : 0; }
void SteadyClock::setSpeed(double) {}
double SteadyClock::speed() { return 1.0; }
void SteadyClock::advance(qint64 ms) { sleepMs(ms); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    display = Display{data + 1, data + size};
    {
        HidDownload worker;
        int exits = 0;
        QObject::connect(&worker, &HidDownload::emitExit, [&exits] { ++exits; });
        FUZZ_CHECK(worker.open());
        worker.startDownload(file(data[0]), file(data[0] >> 3));
        worker.slotWorkLoop();
        FUZZ_CHECK(exits == 1);
        FUZZ_CHECK(display.openHandles == 0);
    }
    FUZZ_CHECK(display.openHandles == 0);
    return 0;
}
