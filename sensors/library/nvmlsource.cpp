/*
 * Gives each NVIDIA device the management library can reach a set of GPU readings and refreshes
 * them on each update. The constructor first matches the kernel's NVIDIA cards to library devices
 * by PCI address, so their readings go on the card's existing unit. It then walks the library's
 * device list and gives each device not yet matched a new unit of its own. addGpu decides once
 * which readings are listed, and update rereads them, skipping cards whose shared sleep state says
 * suspended.
 */
#include "nvmlsource.h"

#include "librarylog.h"
#include "nvmllibrary.h"
#include "sleepstate.h"

#include <algorithm>

namespace {

constexpr unsigned nvidiaVendor = 0x10de;
// Far more than any machine holds; the count comes from the library.
constexpr unsigned deviceLimit = 64;

const char degrees[] = "\xc2\xb0" "C";

} // namespace

// A reading that was not offered keeps a default Slot whose hardware is -1, which setValue and
// invalidate ignore, so update can set every slot unconditionally.
struct NvmlSource::Gpu
{
    NvmlLibrary::Device device;
    std::shared_ptr<const SleepState> sleep; // null for a card the kernel does not list
    SensorSnapshot::Slot temperature;
    SensorSnapshot::Slot coreClock;
    SensorSnapshot::Slot memoryClock;
    SensorSnapshot::Slot usage;
    SensorSnapshot::Slot memoryUsed;
    SensorSnapshot::Slot memoryShare;
    SensorSnapshot::Slot memoryTotal;
    SensorSnapshot::Slot fan;
    SensorSnapshot::Slot power;
};

std::string NvmlSource::libraryPath(const std::string &root)
{
    // Under another root the path is built by appending, so root must end in "/": "/tmp/fake/"
    // gives "/tmp/fake/usr/lib/libnvidia-ml.so.1".
    return root == "/" ? std::string("libnvidia-ml.so.1") : root + "usr/lib/libnvidia-ml.so.1";
}

NvmlSource::NvmlSource(const std::string &root, SensorSnapshot &snapshot,
                       const std::vector<GpuSource::Card> &cards)
{
    const auto nvidia = std::count_if(cards.begin(), cards.end(), [](const GpuSource::Card &card) {
        return card.vendor == nvidiaVendor;
    });
    std::string error;
    m_library.reset(new NvmlLibrary(libraryPath(root), &error));
    if (!m_library->isLoaded()) {
        const std::string line = "NVIDIA management library not used (" + error + ")";
        // Worth a word only where an NVIDIA card waits for it.
        if (nvidia > 0)
            LibraryLog::info(line + ": the NVIDIA card offers no readings");
        else
            LibraryLog::debug(line);
        // With no library object, update returns at once and no units or readings exist to
        // refresh.
        m_library.reset();
        return;
    }

    // Handles already given a unit, compared by value, so the index walk below does not list the
    // same device twice.
    std::vector<NvmlLibrary::Device> known;
    for (const GpuSource::Card &card : cards) {
        if (card.vendor != nvidiaVendor)
            continue;
        // A card whose address the library does not resolve gets nothing here; if the index walk
        // reaches its device, that device gets a unit of its own.
        if (NvmlLibrary::Device device = m_library->deviceAtBus(card.pciAddress)) {
            known.push_back(device);
            addGpu(device, card.hardware, card.sleep, snapshot);
        }
    }
    // A reported count of 200 would be walked only up to index 63.
    const unsigned count = std::min(m_library->deviceCount(), deviceLimit);
    for (unsigned index = 0; index < count; ++index) {
        NvmlLibrary::Device device = m_library->deviceAt(index);
        if (!device || std::find(known.begin(), known.end(), device) != known.end())
            continue;
        std::string name = m_library->name(device);
        if (name.empty())
            name = "NVIDIA GPU " + std::to_string(index);
        addGpu(device, snapshot.addHardware(name), nullptr, snapshot);
    }
}

NvmlSource::~NvmlSource() = default;

void NvmlSource::addGpu(NvmlDeviceHandle *device, int hardware,
                        std::shared_ptr<const SleepState> sleep, SensorSnapshot &snapshot)
{
    // A card that sleeps is not woken to see what it offers: everything the
    // library has an entry point for is listed and waits for a value.
    const bool asleep = sleep && sleep->isSuspended();
    const NvmlLibrary &library = *m_library;
    // Scratch output for the probe calls below; the values are discarded, and only whether each
    // call succeeds matters here.
    unsigned number = 0;
    NvmlLibrary::Memory memory;
    const auto add = [&](bool offered, SensorType type, ReadingCode code, const char *name,
                         const char *unit) {
        return offered
            ? snapshot.addReading(hardware, type, HardwareClass::Gpu, code, name, unit)
            : SensorSnapshot::Slot();
    };
    Gpu gpu;
    gpu.device = device;
    gpu.sleep = std::move(sleep);
    // When asleep, the short circuit skips the library call, so the card is not touched.
    gpu.temperature = add(asleep || library.temperature(device, &number), SensorType::Temperature,
                          ReadingCode::MainTemperature, "GPU Temperature", degrees);
    gpu.coreClock = add(asleep || library.clock(device, NvmlLibrary::Clock::Graphics, &number),
                        SensorType::Frequency, ReadingCode::GpuCore, "GPU Clock", "MHz");
    gpu.memoryClock = add(asleep || library.clock(device, NvmlLibrary::Clock::Memory, &number),
                          SensorType::Frequency, ReadingCode::GpuMemory, "GPU Memory Clock", "MHz");
    gpu.usage = add(asleep || library.usage(device, &number), SensorType::Usage, ReadingCode::GpuCore,
                    "GPU Core Load", "%");
    // One memory query decides all three memory readings.
    const bool hasMemory = asleep || library.memory(device, &memory);
    gpu.memoryShare = add(hasMemory, SensorType::Usage, ReadingCode::GpuMemory,
                          "GPU Memory Usage", "%");
    gpu.memoryUsed = add(hasMemory, SensorType::Other, ReadingCode::Plain, "GPU Memory Used", "MB");
    gpu.memoryTotal = add(hasMemory, SensorType::Other, ReadingCode::Plain, "GPU Memory Total", "MB");
    gpu.fan = add(asleep || library.fanSpeed(device, &number), SensorType::Fan, ReadingCode::Plain,
                  "GPU Fan", "%");
    gpu.power = add(asleep || library.power(device, &number), SensorType::Power, ReadingCode::Plain,
                    "GPU Power", "W");
    m_gpus.push_back(gpu);
}

void NvmlSource::update(SensorSnapshot &snapshot)
{
    if (!m_library)
        return;
    const NvmlLibrary &library = *m_library;
    const auto set = [&snapshot](const SensorSnapshot::Slot &slot, bool read, double value) {
        if (read)
            snapshot.setValue(slot, value);
        else
            snapshot.invalidate(slot);
    };
    for (const Gpu &gpu : m_gpus) {
        // update does not refresh the SleepState, so this uses whatever state it last read.
        if (gpu.sleep && gpu.sleep->isSuspended())
            continue; // keeps the values read before it slept
        unsigned number = 0;
        bool read = library.temperature(gpu.device, &number);
        set(gpu.temperature, read, number);
        read = library.clock(gpu.device, NvmlLibrary::Clock::Graphics, &number);
        set(gpu.coreClock, read, number);
        read = library.clock(gpu.device, NvmlLibrary::Clock::Memory, &number);
        set(gpu.memoryClock, read, number);
        read = library.usage(gpu.device, &number);
        set(gpu.usage, read, number);
        NvmlLibrary::Memory memory;
        // A total of 0 counts as a failed read. For example, 2147483648 bytes used of 8589934592
        // gives 2048 MB, 8192 MB and 25 %. The divisor guard only keeps the unused share finite.
        read = library.memory(gpu.device, &memory) && memory.total > 0;
        set(gpu.memoryUsed, read, double(memory.used) / 1048576.0);
        set(gpu.memoryTotal, read, double(memory.total) / 1048576.0);
        set(gpu.memoryShare, read, double(memory.used) * 100.0 / double(memory.total ? memory.total : 1));
        read = library.fanSpeed(gpu.device, &number);
        set(gpu.fan, read, number);
        read = library.power(gpu.device, &number);
        set(gpu.power, read, number / 1000.0);
    }
}
