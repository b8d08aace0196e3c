#include "hwmonsource.h"

#include "cpusource.h"
#include "kernelfile.h"
#include "kerneltext.h"

#include <algorithm>
#include <cctype>

namespace {

const char degrees[] = "\xc2\xb0" "C";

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
    explicit Chip(std::string folder)
        : folder(std::move(folder))
        , name(KernelFile::readText(this->folder + "name"))
        , device(KernelFile::realPath(this->folder + "device"))
    {
    }

    std::string input(const std::string &kind, int n) const
    {
        return folder + kind + std::to_string(n) + "_input";
    }
    std::string label(const std::string &kind, int n) const
    {
        return KernelFile::readText(folder + kind + std::to_string(n) + "_label");
    }
    // The numbers n of kind<n>_input, ascending.
    std::vector<int> inputs(const std::string &kind) const
    {
        std::vector<int> numbers;
        for (int n = 1; n <= 32; ++n) {
            if (KernelFile::exists(input(kind, n)))
                numbers.push_back(n);
        }
        return numbers;
    }

    const std::string folder;
    const std::string name;
    const std::string device;
};

HwmonSource::HwmonSource(const std::string &root, SensorSnapshot &snapshot, CpuSource &cpu,
                         const std::vector<GpuSource::Card> &cards)
{
    static const char *const cpuChips[] = {"coretemp", "k10temp", "zenpower", "k8temp",
                                           "cpu_thermal", "cpu-thermal", "via_cputemp"};
    const std::string hwmon = root + "sys/class/hwmon/";
    int cpuChipCount = 0;
    bool cpuTemperatureFound = false;
    for (const std::string &entry : KernelFile::numberedEntries(hwmon, "hwmon")) {
        const Chip chip(hwmon + entry + "/");
        if (chip.name.empty())
            continue;
        const auto card = std::find_if(cards.begin(), cards.end(), [&](const GpuSource::Card &c) {
            return !chip.device.empty() && c.devicePath == chip.device;
        });
        if (std::find(std::begin(cpuChips), std::end(cpuChips), chip.name) != std::end(cpuChips)) {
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
    for (const std::string &zone : KernelFile::numberedEntries(thermal, "thermal_zone")) {
        const std::string type = KernelFile::readText(thermal + zone + "/type");
        if (type == "x86_pkg_temp" || lowerCase(type).find("cpu") != std::string::npos) {
            m_readings.add(thermal + zone + "/temp", 0.001,
                           snapshot.addReading(cpu.packageUnit(0, snapshot), Temperature, CpuClass,
                                               10, "CPU Package", degrees));
            return;
        }
    }
}

bool HwmonSource::addCpuChip(const Chip &chip, int ordinal, SensorSnapshot &snapshot, CpuSource &cpu)
{
    // A chip per package, each labelling its cores "Core 0" on: coretemp
    // names its package, other chips go by their order.
    const std::vector<int> temps = chip.inputs("temp");
    int position = ordinal;
    for (const int n : temps) {
        const std::string label = chip.label("temp", n);
        std::int64_t package = 0;
        if (KernelText::startsWith(label, "Package id ")
            && KernelText::toInteger(std::string_view(label).substr(11), 0, INT32_MAX, &package)
            && cpu.packagePosition(package) >= 0) {
            position = cpu.packagePosition(package);
            break;
        }
    }
    const int unit = cpu.packageUnit(std::size_t(position), snapshot);
    for (const int n : temps) {
        std::string text = chip.label("temp", n);
        if (text.empty())
            text = "CPU Temperature " + std::to_string(n);
        else if (text == "Tctl" || text == "Tdie" || KernelText::startsWith(text, "Package"))
            text = "CPU Package (" + text + ")";
        m_readings.add(chip.input("temp", n), 0.001,
                       snapshot.addReading(unit, Temperature, CpuClass, 10, text, degrees));
    }
    return !temps.empty();
}

void HwmonSource::addGpuChip(const Chip &chip, const GpuSource::Card &card, SensorSnapshot &snapshot)
{
    AttributeReadings::Options awake;
    awake.sleep = card.sleep;
    const int gpu = card.hardware;
    const std::vector<int> temps = chip.inputs("temp");
    for (const int n : temps) {
        const std::string label = chip.label("temp", n);
        const bool main = n == temps.front();
        const std::string name = main ? "GPU Temperature"
            : label.empty()            ? "GPU Temperature " + std::to_string(n)
                                       : "GPU Temperature (" + label + ")";
        m_readings.add(chip.input("temp", n), 0.001,
                       snapshot.addReading(gpu, Temperature, GpuClass, main ? 10 : 0, name, degrees),
                       awake);
    }
    for (const int n : chip.inputs("fan"))
        m_readings.add(chip.input("fan", n), 1.0,
                       snapshot.addReading(gpu, Fan, GpuClass, 0,
                                           n == 1 ? "GPU Fan" : "GPU Fan " + std::to_string(n), "RPM"),
                       awake);
    for (const int n : chip.inputs("freq")) {
        const std::string label = chip.label("freq", n);
        if (label == "sclk" || label == "mclk")
            m_readings.add(chip.input("freq", n), 1e-6,
                           snapshot.addReading(gpu, Frequency, GpuClass, label == "sclk" ? 101 : 32,
                                               label == "sclk" ? "GPU Clock" : "GPU Memory Clock",
                                               "MHz"),
                           awake);
    }
    for (const char *power : {"power1_average", "power1_input"}) {
        if (KernelFile::exists(chip.folder + power)) {
            m_readings.add(chip.folder + power, 1e-6,
                           snapshot.addReading(gpu, Power, GpuClass, 0, "GPU Power", "W"), awake);
            break;
        }
    }
}

void HwmonSource::addDriveChip(const Chip &chip, SensorSnapshot &snapshot)
{
    AttributeReadings::Options schedule;
    if (chip.name == "drivetemp")
        schedule.interval = driveInterval;
    const std::string model = KernelFile::readText(chip.folder + "device/model");
    const int disk = snapshot.addHardware(model.empty() ? "Disk (" + chip.name + ")" : model);
    const std::vector<int> temps = chip.inputs("temp");
    for (const int n : temps) {
        const std::string label = chip.label("temp", n);
        const std::string name = n == temps.front() ? "Drive Temperature"
            : label.empty() ? "Drive Temperature " + std::to_string(n)
                            : "Drive Temperature (" + label + ")";
        m_readings.add(chip.input("temp", n), 0.001,
                       snapshot.addReading(disk, Temperature, DiskClass, 0, name, degrees), schedule);
    }
}

void HwmonSource::addOtherChip(const Chip &chip, SensorSnapshot &snapshot)
{
    const std::vector<int> temps = chip.inputs("temp");
    const std::vector<int> fans = chip.inputs("fan");
    if (temps.empty() && fans.empty())
        return;
    const int board = snapshot.addHardware(chip.name);
    for (const int n : temps) {
        std::string label = chip.label("temp", n);
        if (label.empty())
            label = "Temperature " + std::to_string(n);
        m_readings.add(chip.input("temp", n), 0.001,
                       snapshot.addReading(board, Temperature, SystemClass, 0, label, degrees));
    }
    // The CPU fan: the one labelled so, else the first.
    int cpuFan = fans.empty() ? -1 : fans.front();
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
                       snapshot.addReading(board, Fan, FanChipClass, n == cpuFan ? 14 : 0, label, "RPM"));
    }
}

void HwmonSource::update(SensorSnapshot &snapshot, double now)
{
    m_readings.update(snapshot, now);
}
