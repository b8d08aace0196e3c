/*
 * Sorts each hwmon chip into a kind and registers its readings in one AttributeReadings set. The
 * constructor reads every numbered hwmon folder into a Chip, which holds the chip's name, its
 * resolved device link and its file list. Chips named in a fixed CPU list go to a CPU package, and
 * chips whose device matches a DRM card's devicePath go to that card. Chips named nvme or
 * drivetemp go to a drive unit, and the rest to a board unit. Every add path calls ownedBy, which
 * makes a DeviceIdentity for the chip folder and keeps it in m_devices so that update can expire
 * each one before reading. When no CPU chip gave a temperature, the first CPU-like thermal zone is
 * used instead.
 */
#include "hwmonsource.h"

#include "cpusource.h"
#include "deviceidentity.h"
#include "kernelfile.h"
#include "kerneltext.h"

#include <algorithm>
#include <cctype>

namespace {

const char degrees[] = "\xc2\xb0" "C";

// Files a chip may hold: coretemp numbers its temperatures by core id, so a
// large package reaches temp100 and beyond, but no chip comes near this.
constexpr std::size_t chipFileLimit = 1024;

// Chips whose driver numbers its fan channels after the chip's inputs, with
// the channel wired to the CPU fan header: the nct6775 driver's fan1 is
// SYSFANIN (the chassis) and fan2 CPUFANIN.
const struct
{
    const char *namePrefix;
    int cpuFanChannel;
} cpuFanChannels[] = {
    {"nct67", 2},
};

// Returns 0, which no channel from inputs can equal since those start at 1, so an unknown chip
// keeps its default CPU fan.
int cpuFanChannelOf(const std::string &chipName)
{
    for (const auto &family : cpuFanChannels) {
        if (KernelText::startsWith(chipName, family.namePrefix))
            return family.cpuFanChannel;
    }
    return 0;
}

std::string lowerCase(std::string text)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// One hwmon folder: its name, its device and its numbered attributes.
class HwmonSource::Chip
{
public:
    // The initializers use this->folder because the parameter of that name has already been moved
    // from; folder is declared first, so it is set before the others read it. Everything is read
    // once here, and later changes show only through the identity checks.
    explicit Chip(std::string folder)
        : folder(std::move(folder))
        , name(KernelFile::readText(this->folder + "name"))
        , device(KernelFile::realPath(this->folder + "device"))
        , files(KernelFile::entries(this->folder, chipFileLimit))
    {
    }

    std::string input(const std::string &kind, int n) const
    {
        // Builds the path only; whether the file exists was settled by inputs from the file list.
        return folder + kind + std::to_string(n) + "_input";
    }
    std::string label(const std::string &kind, int n) const
    {
        return KernelFile::readText(folder + kind + std::to_string(n) + "_label");
    }
    // The numbers n of kind<n>_input, ascending.
    std::vector<int> inputs(const std::string &kind) const
    {
        static const std::string_view suffix = "_input";
        std::vector<int> numbers;
        for (const std::string &file : files) {
            std::string_view rest = file;
            // Worked example for kind "temp": "temp12_input" leaves "12" and so gives 12.
            // "temp_input" fails the size test, "temp1_label" fails the suffix test, and
            // "temp01_input" fails the leading-zero test, so each number stands for exactly one
            // file name.
            if (!KernelText::startsWith(rest, kind) || rest.size() <= kind.size() + suffix.size()
                || rest.substr(rest.size() - suffix.size()) != suffix)
                continue;
            rest = rest.substr(kind.size(), rest.size() - kind.size() - suffix.size());
            std::int64_t n = 0;
            if (rest.front() != '0' && KernelText::toInteger(rest, 1, INT32_MAX, &n))
                numbers.push_back(int(n));
        }
        // Sorting makes front() the lowest number, which the add methods treat as the chip's main
        // temperature or first fan.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    const std::string folder;
    const std::string name;
    const std::string device;
    const std::vector<std::string> files;
};

HwmonSource::HwmonSource(const std::string &root, SensorSnapshot &snapshot, CpuSource &cpu,
                         const std::vector<GpuSource::Card> &cards, OpenFileBudget &budget)
    : m_readings(budget)
{
    static const char *const cpuChips[] = {"coretemp", "k10temp", "zenpower", "k8temp",
                                           "cpu_thermal", "cpu-thermal", "via_cputemp"};
    const std::string hwmon = root + "sys/class/hwmon/";
    int cpuChipCount = 0;
    bool cpuTemperatureFound = false;
    for (const std::string &entry : KernelFile::numberedEntries(hwmon, "hwmon")) {
        const Chip chip(hwmon + entry + "/");
        // A folder without a readable name file gets no unit and no readings.
        if (chip.name.empty())
            continue;
        // An empty device never matches, so a chip without a device link is never taken for a
        // card.
        const auto card = std::find_if(cards.begin(), cards.end(), [&](const GpuSource::Card &c) {
            return !chip.device.empty() && c.devicePath == chip.device;
        });
        // The name list is checked before the cards, so a CPU chip is never given to a GPU.
        if (std::find(std::begin(cpuChips), std::end(cpuChips), chip.name) != std::end(cpuChips)) {
            // cpuChipCount advances for every CPU chip, with or without temperatures, and serves
            // as its fallback package position. Calling addCpuChip left of || makes it run even
            // after a temperature has been found.
            cpuTemperatureFound = addCpuChip(chip, cpuChipCount++, snapshot, cpu) || cpuTemperatureFound;
        } else if (card != cards.end()) {
            addGpuChip(chip, *card, snapshot);
        } else if (chip.name == "nvme" || chip.name == "drivetemp") {
            addDriveChip(chip, snapshot);
        } else {
            addOtherChip(chip, snapshot);
        }
    }
    if (cpuTemperatureFound)
        return;
    const std::string thermal = root + "sys/class/thermal/";
    // Only the first matching zone is used, e.g. type "x86_pkg_temp", or "CPU-therm" whose
    // lowercase holds "cpu". It becomes package 0's reading, and the constructor returns.
    for (const std::string &zone : KernelFile::numberedEntries(thermal, "thermal_zone")) {
        const std::string type = KernelFile::readText(thermal + zone + "/type");
        if (type == "x86_pkg_temp" || lowerCase(type).find("cpu") != std::string::npos) {
            m_readings.add(thermal + zone + "/temp", 0.001,
                           snapshot.addReading(cpu.packageUnit(0, snapshot),
                                               SensorType::Temperature, HardwareClass::Cpu,
                                               ReadingCode::MainTemperature, "CPU Package",
                                               degrees),
                           ownedBy(thermal + zone + "/", {"type"}));
            return;
        }
    }
}

bool HwmonSource::addCpuChip(const Chip &chip, int ordinal, SensorSnapshot &snapshot, CpuSource &cpu)
{
    // A chip per package, each labelling its cores "Core 0" on: coretemp
    // names its package, other chips go by their order.
    std::vector<int> temps = chip.inputs("temp");
    // The CPU temperature is the first listed: Tdie, the measured die
    // temperature, where the chip offers it beside Tctl (Zen and Zen+,
    // whose Tctl carries a fan-control offset); else the chip's first.
    std::stable_partition(temps.begin(), temps.end(),
                          [&](int n) { return chip.label("temp", n) == "Tdie"; });
    // position starts at the chip's order among CPU chips and is replaced by the first "Package id
    // N" label whose N the CpuSource knows. So coretemp's "Package id 1" moves the chip to that
    // package even when the chip was found first.
    int position = ordinal;
    for (const int n : temps) {
        const std::string label = chip.label("temp", n);
        std::int64_t package = 0;
        // 11 is the length of "Package id ", so the substring is the package number alone.
        if (KernelText::startsWith(label, "Package id ")
            && KernelText::toInteger(std::string_view(label).substr(11), 0, INT32_MAX, &package)
            && cpu.packagePosition(package) >= 0) {
            position = cpu.packagePosition(package);
            break;
        }
    }
    const int unit = cpu.packageUnit(std::size_t(position), snapshot);
    // One identity serves all of the chip's temperatures, so a single look per update covers them.
    const AttributeReadings::Options chipOptions = ownedBy(chip.folder, {"name"});
    for (const int n : temps) {
        std::string text = chip.label("temp", n);
        // An unlabelled temp3 becomes "CPU Temperature 3" and "Tctl" becomes "CPU Package (Tctl)";
        // other labels such as "Core 0" stay as they are.
        if (text.empty())
            text = "CPU Temperature " + std::to_string(n);
        else if (text == "Tctl" || text == "Tdie" || KernelText::startsWith(text, "Package"))
            text = "CPU Package (" + text + ")";
        // Every CPU temperature carries this code: the program lists no CPU
        // temperature of another, and takes the first listed for the CPU's.
        m_readings.add(chip.input("temp", n), 0.001,
                       snapshot.addReading(unit, SensorType::Temperature, HardwareClass::Cpu,
                                           ReadingCode::MainTemperature, text, degrees),
                       chipOptions);
    }
    return !temps.empty();
}

void HwmonSource::addGpuChip(const Chip &chip, const GpuSource::Card &card, SensorSnapshot &snapshot)
{
    // The identity is the hwmon folder's name file and device link, not the card's own identity.
    // The card's sleep state is added so that these reads wait while the card is suspended.
    AttributeReadings::Options awake = ownedBy(chip.folder, {"name"});
    awake.sleep = card.sleep;
    const int gpu = card.hardware;
    const std::vector<int> temps = chip.inputs("temp");
    for (const int n : temps) {
        const std::string label = chip.label("temp", n);
        // Only the lowest-numbered input is main. With temp1 to temp3, temp1 alone is "GPU
        // Temperature" with MainTemperature, and temp2 labelled "junction" becomes "GPU
        // Temperature (junction)".
        const bool main = n == temps.front();
        const std::string name = main ? "GPU Temperature"
            : label.empty()            ? "GPU Temperature " + std::to_string(n)
                                       : "GPU Temperature (" + label + ")";
        m_readings.add(chip.input("temp", n), 0.001,
                       snapshot.addReading(gpu, SensorType::Temperature, HardwareClass::Gpu,
                                           main ? ReadingCode::MainTemperature : ReadingCode::Plain,
                                           name, degrees),
                       awake);
    }
    for (const int n : chip.inputs("fan"))
        m_readings.add(chip.input("fan", n), 1.0,
                       snapshot.addReading(gpu, SensorType::Fan, HardwareClass::Gpu, ReadingCode::Plain,
                                           n == 1 ? "GPU Fan" : "GPU Fan " + std::to_string(n), "RPM"),
                       awake);
    for (const int n : chip.inputs("freq")) {
        const std::string label = chip.label("freq", n);
        // Only sclk and mclk inputs are kept. 1e-6 turns hertz into MHz, so 1800000000 reads as
        // 1800.
        if (label == "sclk" || label == "mclk")
            m_readings.add(chip.input("freq", n), 1e-6,
                           snapshot.addReading(gpu, SensorType::Frequency, HardwareClass::Gpu,
                                               label == "sclk" ? ReadingCode::GpuCore
                                                               : ReadingCode::GpuMemory,
                                               label == "sclk" ? "GPU Clock" : "GPU Memory Clock",
                                               "MHz"),
                           awake);
    }
    // power1_average is tried first and the loop stops at the first file present, so a card with
    // both gets a single GPU Power reading, in watts from microwatts.
    for (const char *power : {"power1_average", "power1_input"}) {
        if (KernelFile::exists(chip.folder + power)) {
            m_readings.add(chip.folder + power, 1e-6,
                           snapshot.addReading(gpu, SensorType::Power, HardwareClass::Gpu,
                                               ReadingCode::Plain, "GPU Power", "W"),
                           awake);
            break;
        }
    }
}

void HwmonSource::addDriveChip(const Chip &chip, SensorSnapshot &snapshot)
{
    // Only drivetemp gets driveInterval; nvme chips keep the default schedule.
    AttributeReadings::Options schedule = ownedBy(chip.folder, {"name", "device/model"});
    if (chip.name == "drivetemp")
        schedule.interval = driveInterval;
    const std::string model = KernelFile::readText(chip.folder + "device/model");
    // Without a readable model, the unit is named after the chip, e.g. "Disk (nvme)".
    const int disk = snapshot.addHardware(model.empty() ? "Disk (" + chip.name + ")" : model);
    const std::vector<int> temps = chip.inputs("temp");
    for (const int n : temps) {
        const std::string label = chip.label("temp", n);
        const std::string name = n == temps.front() ? "Drive Temperature"
            : label.empty() ? "Drive Temperature " + std::to_string(n)
                            : "Drive Temperature (" + label + ")";
        m_readings.add(chip.input("temp", n), 0.001,
                       snapshot.addReading(disk, SensorType::Temperature, HardwareClass::Disk,
                                           ReadingCode::Plain, name, degrees),
                       schedule);
    }
}

void HwmonSource::addOtherChip(const Chip &chip, SensorSnapshot &snapshot)
{
    const std::vector<int> temps = chip.inputs("temp");
    const std::vector<int> fans = chip.inputs("fan");
    // A chip with neither temperatures nor fans gets no hardware unit, so voltage-only chips add
    // nothing.
    if (temps.empty() && fans.empty())
        return;
    const int board = snapshot.addHardware(chip.name);
    const AttributeReadings::Options chipOptions = ownedBy(chip.folder, {"name"});
    for (const int n : temps) {
        std::string label = chip.label("temp", n);
        if (label.empty())
            label = "Temperature " + std::to_string(n);
        m_readings.add(chip.input("temp", n), 0.001,
                       snapshot.addReading(board, SensorType::Temperature, HardwareClass::System,
                                           ReadingCode::Plain, label, degrees),
                       chipOptions);
    }
    // The CPU fan: the one labelled so, else the channel the chip's family
    // wires to the CPU header, else the first.
    int cpuFan = fans.empty() ? -1 : fans.front();
    // The order of assignment sets the priority: the first fan, then the family's channel if the
    // chip has it, then a label containing "cpu". An nct6775 with unlabelled fan1 and fan2 picks
    // fan2, but if its fan3 is labelled "CPU Fan", fan3 wins.
    const int familyChannel = cpuFanChannelOf(chip.name);
    if (std::find(fans.begin(), fans.end(), familyChannel) != fans.end())
        cpuFan = familyChannel;
    for (const int n : fans) {
        if (lowerCase(chip.label("fan", n)).find("cpu") != std::string::npos) {
            cpuFan = n;
            break;
        }
    }
    for (const int n : fans) {
        std::string label = chip.label("fan", n);
        if (label.empty())
            label = "Fan " + std::to_string(n);
        m_readings.add(chip.input("fan", n), 1.0,
                       snapshot.addReading(board, SensorType::Fan, HardwareClass::FanChip,
                                           n == cpuFan ? ReadingCode::CpuFan : ReadingCode::Plain,
                                           label, "RPM"),
                       chipOptions);
    }
}

AttributeReadings::Options HwmonSource::ownedBy(const std::string &folder,
                                                std::vector<std::string> files)
{
    AttributeReadings::Options options;
    // Each call makes a new identity, even for a folder seen before, and records it for update.
    // The returned options carry no sleep state and no interval.
    options.device = std::make_shared<DeviceIdentity>(folder, std::move(files));
    m_devices.push_back(options.device);
    return options;
}

void HwmonSource::update(SensorSnapshot &snapshot, double now)
{
    // Expiring every identity before any read gives each identity one fresh look this round.
    for (const auto &device : m_devices)
        device->expire();
    m_readings.update(snapshot, now);
}
