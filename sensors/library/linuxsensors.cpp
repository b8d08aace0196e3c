#include "linuxsensors.h"

#include "gpunames.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A kernel attribute kept open and re-read from offset 0: /proc and /sys
// regenerate the text on every read at the start, so one pread per update
// replaces open + read + close.
class KernelFile
{
public:
    KernelFile() = default;
    explicit KernelFile(const std::string &path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
    }
    KernelFile(KernelFile &&other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    KernelFile &operator=(KernelFile &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    KernelFile(const KernelFile &) = delete;
    KernelFile &operator=(const KernelFile &) = delete;
    ~KernelFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool isOpen() const { return m_fd >= 0; }

    // The whole text into buffer (which keeps its capacity between calls).
    // /proc tables come in several short reads, so those read until the end;
    // a sysfs attribute arrives whole in the first read.
    bool read(std::string &buffer, bool wholeInFirstRead = false) const
    {
        if (m_fd < 0)
            return false;
        if (buffer.capacity() < 4096)
            buffer.reserve(4096);
        buffer.resize(buffer.capacity());
        std::size_t used = 0;
        for (;;) {
            const ssize_t got = ::pread(m_fd, &buffer[used], buffer.size() - used, off_t(used));
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                buffer.clear();
                return false;
            }
            used += std::size_t(got);
            if (got == 0 || (wholeInFirstRead && used < buffer.size()))
                break;
            if (used == buffer.size())
                buffer.resize(buffer.size() * 2);
        }
        buffer.resize(used);
        return true;
    }

    // The text as a number; false for an unreadable or non-numeric text.
    bool readNumber(std::string &buffer, double *value) const
    {
        if (!read(buffer, true) || buffer.empty())
            return false;
        char *end = nullptr;
        const double number = std::strtod(buffer.c_str(), &end);
        if (end == buffer.c_str())
            return false;
        *value = number;
        return true;
    }

private:
    int m_fd = -1;
};

std::string readText(const std::string &path)
{
    std::string text;
    KernelFile(path).read(text);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

bool fileExists(const std::string &path)
{
    return ::access(path.c_str(), R_OK) == 0;
}

// Entries of a folder that start with prefix, ordered by the number after
// the prefix (hwmon2 before hwmon10), then by name.
std::vector<std::string> numberedEntries(const std::string &folder, const std::string &prefix)
{
    std::vector<std::pair<long, std::string>> found;
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.compare(0, prefix.size(), prefix) != 0 || name.size() == prefix.size())
                continue;
            char *end = nullptr;
            const long number = std::strtol(name.c_str() + prefix.size(), &end, 10);
            if (*end != '\0')
                continue;
            found.emplace_back(number, name);
        }
        ::closedir(dir);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (auto &entry : found)
        names.push_back(std::move(entry.second));
    return names;
}

std::string realPath(const std::string &path)
{
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::string();
    std::string result = resolved;
    std::free(resolved);
    return result;
}

double monotonicSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

bool startsWith(const char *text, const char *prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

std::string lowerCase(std::string text)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Hardware classes and reading codes the program's resolution looks for.
enum HardwareClass { SystemClass = 10, CpuClass = 11, FanChipClass = 12, GpuClass = 13,
                     DiskClass = 15, NetworkClass = 16 };

enum SensorType { Temperature = 1, Fan = 3, Power = 5, Frequency = 6, Usage = 7, Other = 8 };

struct CpuTimes
{
    std::uint64_t total = 0;
    std::uint64_t idle = 0;
    bool known = false;
};

} // namespace

struct LinuxSensors::Sources
{
    double lastUpdate = -1;
    std::string buffer;

    KernelFile stat;
    Slot totalUsage;
    CpuTimes totalTimes;
    std::vector<int> cpuNumbers;          // /proc/stat order
    std::vector<int> cpuIndexOfNumber;    // cpu number -> position, -1 when absent
    std::vector<Slot> coreUsage;
    std::vector<CpuTimes> coreTimes;

    KernelFile meminfo;
    Slot memoryUsed, memoryAvailable, memoryLoad;

    std::vector<KernelFile> cpufreq;      // per position, kHz
    KernelFile cpuinfo;                   // "cpu MHz" per processor when cpufreq is absent
    std::vector<Slot> coreClocks;

    // One attribute read per update; a second slot, when set, receives the
    // same number under its own scale (e.g. a share of a fixed total).
    struct Scalar
    {
        Scalar(KernelFile source, double factor, Slot target, double secondFactor = 0,
               Slot secondTarget = {})
            : file(std::move(source)), scale(factor), slot(target), secondScale(secondFactor),
              second(secondTarget)
        {
        }
        KernelFile file;
        double scale;
        Slot slot;
        double secondScale;
        Slot second;
    };
    std::vector<Scalar> scalars;

    struct Energy
    {
        KernelFile file;
        double range;                     // the counter wraps here (micro joules)
        double previous;
        bool known;
        Slot slot;
    };
    std::vector<Energy> energies;

    struct Interface
    {
        std::string name;
        Slot down, up;
        std::uint64_t received = 0, sent = 0;
        bool known = false;
    };
    KernelFile netdev;
    std::vector<Interface> interfaces;

    int cpuHardware = -1;
    struct Card
    {
        std::string devicePath;
        int hardware;
    };
    std::vector<Card> cards;

    void readStat(LinuxSensors &owner);
    void readMemory(LinuxSensors &owner);
    void readClocks(LinuxSensors &owner);
    void readNetworks(double elapsed, LinuxSensors &owner);
};

LinuxSensors::LinuxSensors(std::string root)
    : m_root(std::move(root))
    , m_sources(new Sources)
{
    if (m_root.empty() || m_root.back() != '/')
        m_root += '/';
}

LinuxSensors::~LinuxSensors() = default;

int LinuxSensors::addHardware(const std::string &name)
{
    std::string unique = name;
    for (int copy = 2;; ++copy) {
        const bool taken = std::any_of(m_hardware.begin(), m_hardware.end(),
                                       [&](const Hardware &h) { return h.name == unique; });
        if (!taken)
            break;
        unique = name + " #" + std::to_string(copy);
    }
    m_hardware.push_back(Hardware{unique, {}});
    return int(m_hardware.size()) - 1;
}

LinuxSensors::Slot LinuxSensors::addReading(int hardware, int type, int classCode,
                                            int readingCode, const std::string &readingName,
                                            const std::string &unit)
{
    SensorReading record;
    std::memset(&record, 0, sizeof record);
    record.valid = 1;
    record.classCode = classCode;
    record.readingCode = readingCode;
    record.type = std::uint32_t(type);
    SensorReadingText::assign(record.unit, unit.c_str());
    SensorReadingText::assign(record.sensorName, m_hardware[hardware].name.c_str());
    SensorReadingText::assign(record.readingName, readingName.c_str());
    auto &list = m_hardware[hardware].readings[type];
    list.push_back(record);
    return Slot{hardware, type, int(list.size()) - 1};
}

void LinuxSensors::setValue(const Slot &slot, double value)
{
    if (slot.hardware < 0)
        return;
    m_hardware[slot.hardware].readings[slot.type][slot.index].value = value;
}

const char *LinuxSensors::hardwareName(int hardware) const
{
    if (hardware < 0 || hardware >= hardwareCount())
        return nullptr;
    return m_hardware[hardware].name.c_str();
}

const SensorReading *LinuxSensors::reading(int type, int hardware, int index) const
{
    if (type < 0 || type > 8 || hardware < 0 || hardware >= hardwareCount() || index < 0)
        return nullptr;
    const auto &list = m_hardware[hardware].readings[type];
    return std::size_t(index) < list.size() ? &list[std::size_t(index)] : nullptr;
}

bool LinuxSensors::discover()
{
    m_sources->stat = KernelFile(m_root + "proc/stat");
    if (!m_sources->stat.isOpen())
        return false;
    discoverCpu();
    discoverMemory();
    discoverGpus();
    discoverHwmon();
    discoverNetworks();
    return true;
}

void LinuxSensors::discoverCpu()
{
    Sources &s = *m_sources;
    std::string model;
    const std::string cpuinfo = readText(m_root + "proc/cpuinfo");
    for (const char *key : {"model name", "Hardware", "cpu model", "Processor"}) {
        const std::size_t at = cpuinfo.find(std::string("\n") + key);
        const std::size_t line = cpuinfo.compare(0, std::strlen(key), key) == 0 ? 0 : at;
        if (line == std::string::npos)
            continue;
        const std::size_t colon = cpuinfo.find(':', line);
        const std::size_t end = cpuinfo.find('\n', line + 1);
        if (colon == std::string::npos || colon > end)
            continue;
        model = cpuinfo.substr(colon + 1, end == std::string::npos ? std::string::npos
                                                                   : end - colon - 1);
        model.erase(0, model.find_first_not_of(" \t"));
        if (!model.empty())
            break;
    }
    s.cpuHardware = addHardware(model.empty() ? "CPU" : model);
    const int cpu = s.cpuHardware;

    s.totalUsage = addReading(cpu, Usage, CpuClass, 100, "Total CPU Usage", "%");

    std::string text;
    s.stat.read(text);
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t end = std::min(text.find('\n', position), text.size());
        const char *line = text.c_str() + position;
        if (startsWith(line, "cpu") && std::isdigit(static_cast<unsigned char>(line[3])))
            s.cpuNumbers.push_back(std::atoi(line + 3));
        position = end + 1;
    }
    int highest = -1;
    for (const int number : s.cpuNumbers)
        highest = std::max(highest, number);
    s.cpuIndexOfNumber.assign(std::size_t(highest + 1), -1);
    for (std::size_t i = 0; i < s.cpuNumbers.size(); ++i)
        s.cpuIndexOfNumber[std::size_t(s.cpuNumbers[i])] = int(i);
    s.coreTimes.resize(s.cpuNumbers.size());

    for (const int number : s.cpuNumbers)
        s.coreUsage.push_back(addReading(cpu, Usage, CpuClass, 102,
                                         "CPU #" + std::to_string(number) + " Usage", "%"));

    // Per-core clocks from cpufreq when every core has it, else from the
    // "cpu MHz" lines of /proc/cpuinfo.
    bool everyCoreHasCpufreq = !s.cpuNumbers.empty();
    std::vector<KernelFile> cpufreq;
    for (const int number : s.cpuNumbers) {
        KernelFile file(m_root + "sys/devices/system/cpu/cpu" + std::to_string(number)
                        + "/cpufreq/scaling_cur_freq");
        everyCoreHasCpufreq = everyCoreHasCpufreq && file.isOpen();
        cpufreq.push_back(std::move(file));
    }
    const bool cpuinfoHasClocks = cpuinfo.find("cpu MHz") != std::string::npos;
    if (everyCoreHasCpufreq)
        s.cpufreq = std::move(cpufreq);
    else if (cpuinfoHasClocks)
        s.cpuinfo = KernelFile(m_root + "proc/cpuinfo");
    if (everyCoreHasCpufreq || cpuinfoHasClocks) {
        for (const int number : s.cpuNumbers)
            s.coreClocks.push_back(addReading(cpu, Frequency, CpuClass, 0,
                                              "Core #" + std::to_string(number) + " Clock",
                                              "MHz"));
    }

    // Package power from the RAPL energy counter, where it is readable
    // (often root only).
    const std::string rapl = m_root + "sys/class/powercap/intel-rapl:0/";
    KernelFile energy(rapl + "energy_uj");
    std::string buffer;
    double probe = 0;
    if (energy.readNumber(buffer, &probe)) {
        double range = 0;
        KernelFile(rapl + "max_energy_range_uj").readNumber(buffer, &range);
        s.energies.push_back(Sources::Energy{std::move(energy), range, 0, false,
                                             addReading(cpu, Power, CpuClass, 109,
                                                        "CPU Package Power", "W")});
    }
}

void LinuxSensors::discoverMemory()
{
    Sources &s = *m_sources;
    s.meminfo = KernelFile(m_root + "proc/meminfo");
    if (!s.meminfo.isOpen())
        return;
    const int system = addHardware("System");
    s.memoryUsed = addReading(system, Other, SystemClass, 0, "Physical Memory Used", "MB");
    s.memoryAvailable = addReading(system, Other, SystemClass, 0, "Physical Memory Available", "MB");
    s.memoryLoad = addReading(system, Other, SystemClass, 0, "Physical Memory Load", "%");
}

void LinuxSensors::discoverGpus()
{
    Sources &s = *m_sources;
    const std::string drm = m_root + "sys/class/drm/";
    for (const std::string &card : numberedEntries(drm, "card")) {
        const std::string device = drm + card + "/device/";
        const std::string vendorText = readText(device + "vendor");
        const std::string deviceText = readText(device + "device");
        if (vendorText.empty() || deviceText.empty())
            continue;
        const unsigned vendor = unsigned(std::strtoul(vendorText.c_str(), nullptr, 16));
        const unsigned id = unsigned(std::strtoul(deviceText.c_str(), nullptr, 16));
        if (vendor == 0x1414)
            continue;
        const int gpu = addHardware(GpuNames::displayName(m_root, vendor, id));
        s.cards.push_back(Sources::Card{realPath(drm + card + "/device"), gpu});

        if (fileExists(device + "gpu_busy_percent"))
            s.scalars.push_back({KernelFile(device + "gpu_busy_percent"), 1.0,
                                 addReading(gpu, Usage, GpuClass, 101, "GPU Core Load", "%")});
        if (fileExists(device + "mem_info_vram_used") && fileExists(device + "mem_info_vram_total")) {
            // The card's memory size is fixed: read it once, so each update
            // reads only the amount in use.
            double total = 0;
            KernelFile(device + "mem_info_vram_total").readNumber(s.buffer, &total);
            const Slot usage = addReading(gpu, Usage, GpuClass, 32, "GPU Memory Usage", "%");
            s.scalars.push_back({KernelFile(device + "mem_info_vram_used"), 1.0 / 1048576.0,
                                 addReading(gpu, Other, GpuClass, 0, "GPU Memory Used", "MB"),
                                 total > 0 ? 100.0 / total : 0.0, usage});
        }
        // Intel reports its current graphics clock beside the card.
        const std::string intelClock = drm + card + "/gt_cur_freq_mhz";
        if (fileExists(intelClock))
            s.scalars.push_back({KernelFile(intelClock), 1.0,
                                 addReading(gpu, Frequency, GpuClass, 101, "GPU Clock", "MHz")});
    }
}

void LinuxSensors::discoverHwmon()
{
    Sources &s = *m_sources;
    static const char *const cpuChips[] = {"coretemp", "k10temp", "zenpower", "k8temp",
                                           "cpu_thermal", "cpu-thermal", "via_cputemp"};
    const std::string hwmonFolder = m_root + "sys/class/hwmon/";
    bool cpuTemperatureFound = false;

    for (const std::string &entry : numberedEntries(hwmonFolder, "hwmon")) {
        const std::string chip = hwmonFolder + entry + "/";
        const std::string name = readText(chip + "name");
        if (name.empty())
            continue;
        const std::string device = realPath(chip + "device");
        const auto label = [&](const std::string &kind, int n) {
            return readText(chip + kind + std::to_string(n) + "_label");
        };
        const auto inputs = [&](const std::string &kind) {
            std::vector<int> numbers;
            for (int n = 1; n <= 32; ++n) {
                if (fileExists(chip + kind + std::to_string(n) + "_input"))
                    numbers.push_back(n);
            }
            return numbers;
        };
        const auto input = [&](const std::string &kind, int n) {
            return KernelFile(chip + kind + std::to_string(n) + "_input");
        };

        if (std::find(std::begin(cpuChips), std::end(cpuChips), name) != std::end(cpuChips)) {
            for (const int n : inputs("temp")) {
                std::string text = label("temp", n);
                if (text.empty())
                    text = "CPU Temperature " + std::to_string(n);
                else if (text == "Tctl" || text == "Tdie" || text.compare(0, 7, "Package") == 0)
                    text = "CPU Package (" + text + ")";
                s.scalars.push_back({input("temp", n), 0.001,
                                     addReading(s.cpuHardware, Temperature, CpuClass, 10, text,
                                                "\xc2\xb0" "C")});
                cpuTemperatureFound = true;
            }
            continue;
        }

        const auto card = std::find_if(s.cards.begin(), s.cards.end(), [&](const Sources::Card &c) {
            return !device.empty() && c.devicePath == device;
        });
        if (card != s.cards.end()) {
            const int gpu = card->hardware;
            const std::vector<int> temps = inputs("temp");
            for (const int n : temps) {
                const std::string text = label("temp", n);
                const bool main = n == temps.front();
                s.scalars.push_back({input("temp", n), 0.001,
                                     addReading(gpu, Temperature, GpuClass, main ? 10 : 0,
                                                main ? "GPU Temperature"
                                                     : "GPU Temperature (" + text + ")",
                                                "\xc2\xb0" "C")});
            }
            for (const int n : inputs("fan"))
                s.scalars.push_back({input("fan", n), 1.0,
                                     addReading(gpu, Fan, GpuClass, 0,
                                                n == 1 ? "GPU Fan" : "GPU Fan " + std::to_string(n),
                                                "RPM")});
            for (const int n : inputs("freq")) {
                const std::string text = label("freq", n);
                if (text == "sclk")
                    s.scalars.push_back({input("freq", n), 1e-6,
                                         addReading(gpu, Frequency, GpuClass, 101, "GPU Clock", "MHz")});
                else if (text == "mclk")
                    s.scalars.push_back({input("freq", n), 1e-6,
                                         addReading(gpu, Frequency, GpuClass, 32, "GPU Memory Clock",
                                                    "MHz")});
            }
            const std::string power = fileExists(chip + "power1_average") ? "power1_average"
                                                                           : "power1_input";
            if (fileExists(chip + power))
                s.scalars.push_back({KernelFile(chip + power), 1e-6,
                                     addReading(gpu, Power, GpuClass, 0, "GPU Power", "W")});
            continue;
        }

        if (name == "nvme" || name == "drivetemp") {
            std::string model = readText(chip + "device/model");
            const int disk = addHardware(model.empty() ? "Disk (" + name + ")" : model);
            const std::vector<int> temps = inputs("temp");
            for (const int n : temps) {
                const std::string text = label("temp", n);
                const bool first = n == temps.front();
                s.scalars.push_back({input("temp", n), 0.001,
                                     addReading(disk, Temperature, DiskClass, 0,
                                                first || text.empty()
                                                    ? "Drive Temperature" + (first ? std::string()
                                                                                   : " " + std::to_string(n))
                                                    : "Drive Temperature (" + text + ")",
                                                "\xc2\xb0" "C")});
            }
            continue;
        }

        // Any other chip: a board, embedded controller or ACPI zone. Its fans
        // are the candidates for the CPU fan: one labelled so, else the first.
        const std::vector<int> temps = inputs("temp");
        const std::vector<int> fans = inputs("fan");
        if (temps.empty() && fans.empty())
            continue;
        const int board = addHardware(name);
        for (const int n : temps) {
            std::string text = label("temp", n);
            if (text.empty())
                text = "Temperature " + std::to_string(n);
            s.scalars.push_back({input("temp", n), 0.001,
                                 addReading(board, Temperature, SystemClass, 0, text,
                                            "\xc2\xb0" "C")});
        }
        int cpuFan = fans.empty() ? -1 : fans.front();
        for (const int n : fans) {
            if (lowerCase(label("fan", n)).find("cpu") != std::string::npos) {
                cpuFan = n;
                break;
            }
        }
        for (const int n : fans) {
            std::string text = label("fan", n);
            if (text.empty())
                text = "Fan " + std::to_string(n);
            s.scalars.push_back({input("fan", n), 1.0,
                                 addReading(board, Fan, FanChipClass, n == cpuFan ? 14 : 0, text,
                                            "RPM")});
        }
    }

    if (cpuTemperatureFound)
        return;
    // No CPU sensor chip: the package zone of the thermal framework.
    const std::string thermal = m_root + "sys/class/thermal/";
    for (const std::string &zone : numberedEntries(thermal, "thermal_zone")) {
        const std::string type = readText(thermal + zone + "/type");
        if (type == "x86_pkg_temp" || lowerCase(type).find("cpu") != std::string::npos) {
            s.scalars.push_back({KernelFile(thermal + zone + "/temp"), 0.001,
                                 addReading(s.cpuHardware, Temperature, CpuClass, 10,
                                            "CPU Package", "\xc2\xb0" "C")});
            break;
        }
    }
}

void LinuxSensors::discoverNetworks()
{
    Sources &s = *m_sources;
    s.netdev = KernelFile(m_root + "proc/net/dev");
    std::string text;
    if (!s.netdev.read(text))
        return;

    struct Candidate
    {
        std::string name;
        bool physical;
        std::uint64_t traffic;
    };
    std::vector<Candidate> candidates;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t end = std::min(text.find('\n', position), text.size());
        const std::string line = text.substr(position, end - position);
        position = end + 1;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string name = line.substr(0, colon);
        name.erase(0, name.find_first_not_of(' '));
        if (name.empty() || name == "lo" || name.find('|') != std::string::npos)
            continue;
        std::uint64_t fields[9] = {};
        const char *cursor = line.c_str() + colon + 1;
        for (std::uint64_t &field : fields)
            field = std::strtoull(cursor, const_cast<char **>(&cursor), 10);
        candidates.push_back({name, fileExists(m_root + "sys/class/net/" + name + "/device"),
                              fields[0] + fields[8]});
    }
    // Real adapters first, the busiest first among them: the first listed is
    // what the network keys follow until the user picks another.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        if (a.physical != b.physical)
            return a.physical;
        return a.traffic > b.traffic;
    });
    for (const Candidate &candidate : candidates) {
        const int network = addHardware("Network: " + candidate.name);
        Sources::Interface interface;
        interface.name = candidate.name;
        interface.down = addReading(network, Other, NetworkClass, 0, "Current DL rate", "KB/s");
        interface.up = addReading(network, Other, NetworkClass, 0, "Current UP rate", "KB/s");
        s.interfaces.push_back(interface);
    }
}

void LinuxSensors::update()
{
    Sources &s = *m_sources;
    const double now = monotonicSeconds();
    const double elapsed = s.lastUpdate < 0 ? 0 : now - s.lastUpdate;
    s.lastUpdate = now;

    s.readStat(*this);
    s.readMemory(*this);
    s.readClocks(*this);

    for (Sources::Scalar &scalar : s.scalars) {
        double value = 0;
        if (!scalar.file.readNumber(s.buffer, &value))
            continue;
        setValue(scalar.slot, value * scalar.scale);
        setValue(scalar.second, value * scalar.secondScale);
    }
    for (Sources::Energy &energy : s.energies) {
        double counter = 0;
        if (!energy.file.readNumber(s.buffer, &counter))
            continue;
        double watts = 0;
        if (energy.known && elapsed > 0) {
            double delta = counter - energy.previous;
            if (delta < 0)
                delta += energy.range;
            if (delta >= 0)
                watts = delta / 1e6 / elapsed;
        }
        energy.previous = counter;
        energy.known = true;
        setValue(energy.slot, watts);
    }
    s.readNetworks(elapsed, *this);
}

void LinuxSensors::Sources::readStat(LinuxSensors &owner)
{
    if (!stat.read(buffer))
        return;
    const auto usage = [](CpuTimes &times, std::uint64_t total, std::uint64_t idle) {
        double percent = 0;
        if (times.known && total > times.total) {
            const std::uint64_t busy = (total - times.total) - std::min(total - times.total,
                                                                         idle - std::min(idle, times.idle));
            percent = double(busy) * 100.0 / double(total - times.total);
        }
        times.total = total;
        times.idle = idle;
        times.known = true;
        return percent;
    };

    std::size_t position = 0;
    while (position < buffer.size()) {
        const char *line = buffer.c_str() + position;
        const std::size_t end = std::min(buffer.find('\n', position), buffer.size());
        position = end + 1;
        if (!startsWith(line, "cpu"))
            break; // the cpu lines come first
        const char *cursor = line + 3;
        int number = -1;
        if (std::isdigit(static_cast<unsigned char>(*cursor)))
            number = int(std::strtol(cursor, const_cast<char **>(&cursor), 10));
        // user nice system idle iowait irq softirq steal (guest time is
        // already inside user and nice)
        std::uint64_t fields[8] = {};
        for (std::uint64_t &field : fields)
            field = std::strtoull(cursor, const_cast<char **>(&cursor), 10);
        std::uint64_t total = 0;
        for (const std::uint64_t field : fields)
            total += field;
        const std::uint64_t idle = fields[3] + fields[4];
        if (number < 0) {
            owner.setValue(totalUsage, usage(totalTimes, total, idle));
        } else if (std::size_t(number) < cpuIndexOfNumber.size() && cpuIndexOfNumber[std::size_t(number)] >= 0) {
            const std::size_t index = std::size_t(cpuIndexOfNumber[std::size_t(number)]);
            owner.setValue(coreUsage[index], usage(coreTimes[index], total, idle));
        }
    }
}

void LinuxSensors::Sources::readMemory(LinuxSensors &owner)
{
    if (!meminfo.read(buffer))
        return;
    double total = -1, available = -1, free = 0, buffers = 0, cached = 0;
    std::size_t position = 0;
    while (position < buffer.size()) {
        const char *line = buffer.c_str() + position;
        const std::size_t end = std::min(buffer.find('\n', position), buffer.size());
        position = end + 1;
        const char *colon = std::strchr(line, ':');
        if (!colon)
            continue;
        const double kib = std::strtod(colon + 1, nullptr);
        if (startsWith(line, "MemTotal:"))
            total = kib;
        else if (startsWith(line, "MemAvailable:"))
            available = kib;
        else if (startsWith(line, "MemFree:"))
            free = kib;
        else if (startsWith(line, "Buffers:"))
            buffers = kib;
        else if (startsWith(line, "Cached:"))
            cached = kib;
    }
    if (total <= 0)
        return;
    if (available < 0)
        available = free + buffers + cached;
    available = std::min(available, total);
    owner.setValue(memoryUsed, (total - available) / 1024.0);
    owner.setValue(memoryAvailable, available / 1024.0);
    owner.setValue(memoryLoad, (total - available) * 100.0 / total);
}

void LinuxSensors::Sources::readClocks(LinuxSensors &owner)
{
    if (!cpufreq.empty()) {
        for (std::size_t i = 0; i < cpufreq.size() && i < coreClocks.size(); ++i) {
            double khz = 0;
            if (cpufreq[i].readNumber(buffer, &khz))
                owner.setValue(coreClocks[i], khz / 1000.0);
        }
        return;
    }
    if (!cpuinfo.isOpen() || !cpuinfo.read(buffer))
        return;
    int processor = -1;
    std::size_t position = 0;
    while (position < buffer.size()) {
        const char *line = buffer.c_str() + position;
        const std::size_t end = std::min(buffer.find('\n', position), buffer.size());
        position = end + 1;
        if (startsWith(line, "processor")) {
            const char *colon = std::strchr(line, ':');
            processor = colon ? std::atoi(colon + 1) : -1;
        } else if (startsWith(line, "cpu MHz") && processor >= 0
                   && std::size_t(processor) < cpuIndexOfNumber.size()
                   && cpuIndexOfNumber[std::size_t(processor)] >= 0) {
            const char *colon = std::strchr(line, ':');
            if (colon)
                owner.setValue(coreClocks[std::size_t(cpuIndexOfNumber[std::size_t(processor)])],
                               std::strtod(colon + 1, nullptr));
        }
    }
}

void LinuxSensors::Sources::readNetworks(double elapsed, LinuxSensors &owner)
{
    if (interfaces.empty() || !netdev.read(buffer))
        return;
    for (Interface &interface : interfaces) {
        const std::string key = interface.name + ":";
        std::size_t at = 0;
        bool found = false;
        // The name stands at the start of its line after padding blanks.
        while ((at = buffer.find(key, at)) != std::string::npos) {
            if (at == 0 || buffer[at - 1] == ' ' || buffer[at - 1] == '\n') {
                found = true;
                break;
            }
            at += key.size();
        }
        double down = 0;
        double up = 0;
        if (found) {
            const char *cursor = buffer.c_str() + at + key.size();
            std::uint64_t fields[9] = {};
            for (std::uint64_t &field : fields)
                field = std::strtoull(cursor, const_cast<char **>(&cursor), 10);
            const std::uint64_t received = fields[0];
            const std::uint64_t sent = fields[8];
            if (interface.known && elapsed > 0) {
                if (received >= interface.received)
                    down = double(received - interface.received) / 1024.0 / elapsed;
                if (sent >= interface.sent)
                    up = double(sent - interface.sent) / 1024.0 / elapsed;
            }
            interface.received = received;
            interface.sent = sent;
            interface.known = true;
        } else {
            interface.known = false;
        }
        owner.setValue(interface.down, down);
        owner.setValue(interface.up, up);
    }
}
