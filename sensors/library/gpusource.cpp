/*
 * Gives each card found by DrmCards::scan a hardware unit and file readings, and refreshes the
 * cards' state before each round of reads. Each card owns one DeviceIdentity, known by its device
 * link and PCI id files, and one SleepState built on that identity. Both are shared by the card's
 * readings and by its Card entry, so HwmonSource can make a GPU chip wait on the same sleep state.
 * update must expire every identity and refresh every sleep state before m_readings.update, so
 * that the round's reads all see current state.
 */
#include "gpusource.h"

#include "deviceidentity.h"
#include "drmcards.h"
#include "kernelfile.h"
#include "sleepstate.h"

GpuSource::GpuSource(const std::string &root, SensorSnapshot &snapshot, OpenFileBudget &budget)
    : m_readings(budget)
{
    for (const DrmCard &card : DrmCards::scan(root)) {
        const int gpu = snapshot.addHardware(card.displayName);
        const std::string cardFolder = root + "sys/class/drm/" + card.name + "/";
        // The files are relative to the card folder rather than device/, so the link the identity
        // resolves is the card's own device link.
        auto identity = std::make_shared<DeviceIdentity>(
            cardFolder, std::vector<std::string>{"device/vendor", "device/device"});
        auto sleep = std::make_shared<SleepState>(card.deviceFolder, identity, budget);
        // pciAddress is the resolved path's last component; a path without any slash is kept
        // whole.
        const std::size_t slash = card.devicePath.find_last_of('/');
        m_cards.push_back(Card{card.devicePath,
                               slash == std::string::npos ? card.devicePath
                                                          : card.devicePath.substr(slash + 1),
                               card.vendor, gpu, sleep, identity});
        AttributeReadings::Options awake;
        awake.sleep = sleep;
        awake.device = identity;

        const std::string &device = card.deviceFolder;
        if (KernelFile::exists(device + "gpu_busy_percent"))
            m_readings.add(device + "gpu_busy_percent", 1.0,
                           snapshot.addReading(gpu, SensorType::Usage, HardwareClass::Gpu,
                                               ReadingCode::GpuCore, "GPU Core Load", "%"),
                           awake);
        if (KernelFile::exists(device + "mem_info_vram_used") && card.vramTotalBytes > 0) {
            // The memory size is fixed: each update reads only the amount in use.
            AttributeReadings::Options share = awake;
            // Worked example: 8589934592 bytes of VRAM give a scale of 100/8589934592. A used
            // value of 2147483648 then reads as 25 %, while the first scale, 1/1048576, shows 2048
            // MB.
            share.secondScale = 100.0 / double(card.vramTotalBytes);
            share.second = snapshot.addReading(gpu, SensorType::Usage, HardwareClass::Gpu,
                                               ReadingCode::GpuMemory, "GPU Memory Usage", "%");
            m_readings.add(device + "mem_info_vram_used", 1.0 / 1048576.0,
                           snapshot.addReading(gpu, SensorType::Other, HardwareClass::Gpu,
                                               ReadingCode::Plain, "GPU Memory Used", "MB"),
                           share);
        }
        // Intel reports its graphics clock beside the card: the actual one,
        // not the requested gt_cur_freq_mhz, which stays high while idle.
        const std::string intelClock = cardFolder + "gt_act_freq_mhz";
        if (KernelFile::exists(intelClock))
            m_readings.add(intelClock, 1.0,
                           snapshot.addReading(gpu, SensorType::Frequency, HardwareClass::Gpu,
                                               ReadingCode::GpuCore, "GPU Clock", "MHz"),
                           awake);
    }
}

void GpuSource::markCardsWithoutReadings(SensorSnapshot &snapshot) const
{
    for (const Card &card : m_cards) {
        if (!snapshot.hasReadings(card.hardware))
            snapshot.addReading(card.hardware, SensorType::Other, HardwareClass::Gpu,
                                ReadingCode::Plain, "Driver offers no readings", "");
    }
}

void GpuSource::update(SensorSnapshot &snapshot, double now)
{
    for (const Card &card : m_cards) {
        // Expiring first means the first isPresent call this round looks at the folder again
        // instead of reusing last round's answer.
        card.identity->expire();
        card.sleep->refresh(m_buffer);
    }
    // Runs after the loop, so readings that carry awake.sleep see the state refreshed this round.
    m_readings.update(snapshot, now);
}
