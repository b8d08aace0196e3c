// The sensor library on a fake /proc and /sys tree whose every file holds
// what the input says: finding the sources, then three updates (the second
// gives rates, the third is due for the slow drive readings). Each reading
// keeps its texts inside their fields and is valid only with a finite value.
//
// Input: the contents of the files below, in their order, separated by
// FuzzInput::separator; files the input does not reach are absent.

#include "fuzzinput.h"
#include "library/linuxsensors.h"

#include <cmath>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

const char *const files[] = {
    "proc/stat", "proc/meminfo", "proc/cpuinfo", "proc/net/dev",
    "sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq",
    "sys/devices/system/cpu/cpu0/topology/physical_package_id",
    "sys/devices/system/cpu/cpu1/topology/physical_package_id",
    "sys/class/hwmon/hwmon0/name", "sys/class/hwmon/hwmon0/temp1_input", "sys/class/hwmon/hwmon0/temp1_label",
    "sys/class/hwmon/hwmon1/name", "sys/class/hwmon/hwmon1/temp1_input", "sys/class/hwmon/hwmon1/fan1_input",
    "sys/class/hwmon/hwmon1/fan1_label", "sys/class/hwmon/hwmon2/name", "sys/class/hwmon/hwmon2/temp1_input",
    "sys/devices/pci0/nvme0/model", "sys/devices/pci0/gpu/vendor", "sys/devices/pci0/gpu/device",
    "sys/devices/pci0/gpu/power/runtime_status", "sys/devices/pci0/gpu/gpu_busy_percent",
    "sys/devices/pci0/gpu/mem_info_vram_used", "sys/devices/pci0/gpu/mem_info_vram_total",
    "sys/devices/pci0/gpu/mem_info_gtt_total", "sys/class/drm/card0/gt_act_freq_mhz",
    "sys/class/hwmon/hwmon3/name", "sys/class/hwmon/hwmon3/temp1_input", "sys/class/hwmon/hwmon3/freq1_input",
    "sys/class/hwmon/hwmon3/freq1_label", "sys/class/hwmon/hwmon3/power1_average",
    "sys/class/thermal/thermal_zone0/type", "sys/class/thermal/thermal_zone0/temp",
    "sys/class/powercap/intel-rapl:0/name", "sys/class/powercap/intel-rapl:0/energy_uj",
    "sys/class/powercap/intel-rapl:0/max_energy_range_uj", "usr/share/misc/pci.ids",
};
constexpr std::size_t fileCount = sizeof files / sizeof *files;

// The tree's folders and device links, made once and removed at exit.
struct Tree
{
    fs::path root;

    Tree()
    {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/corvane-fuzz-XXXXXX";
        FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
        root = pattern;
        for (const char *file : files)
            fs::create_directories((root / file).parent_path());
        fs::create_directories(root / "sys/class/net/eth0/device");
        fs::create_directory_symlink(root / "sys/devices/pci0/nvme0", root / "sys/class/hwmon/hwmon2/device");
        fs::create_directory_symlink(root / "sys/devices/pci0/gpu", root / "sys/class/drm/card0/device");
        fs::create_directory_symlink(root / "sys/devices/pci0/gpu", root / "sys/class/hwmon/hwmon3/device");
    }
    ~Tree() { fs::remove_all(root); }
};

template <std::size_t N>
bool fits(const char (&field)[N])
{
    return std::memchr(field, 0, N) != nullptr;
}

void checkReadings(const SensorSnapshot &snapshot)
{
    for (int hardware = 0; hardware < snapshot.hardwareCount(); ++hardware) {
        FUZZ_CHECK(std::strlen(snapshot.hardwareName(hardware)) < sizeof(SensorReading::sensorName));
        for (int type = 0; type <= 8; ++type) {
            for (int i = 0; const SensorReading *reading = snapshot.reading(type, hardware, i); ++i) {
                FUZZ_CHECK(fits(reading->sensorName) && fits(reading->readingName) && fits(reading->unit));
                FUZZ_CHECK(!reading->valid || std::isfinite(reading->value));
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const Tree tree;
    const std::vector<std::string_view> contents = FuzzInput::parts(data, size, fileCount);
    for (std::size_t i = 0; i < fileCount; ++i) {
        const fs::path path = tree.root / files[i];
        if (i < contents.size())
            FUZZ_CHECK(FuzzInput::writeFile(path, contents[i]));
        else
            fs::remove(path);
    }
    LinuxSensors sensors(tree.root.string());
    if (!sensors.discover())
        return 0;
    for (const double now : {0.0, 1.0, 61.5}) {
        sensors.update(now);
        checkReadings(sensors.snapshot());
    }
    return 0;
}
