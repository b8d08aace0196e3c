#ifndef CORVANE_SENSORREADING_H
#define CORVANE_SENSORREADING_H

// The contract between the program and the sensor library (config.dat):
// the record that crosses the boundary, and the type, class and reading codes
// and reading names through which the program's resolution finds the
// library's readings. Both sides compile this one header, so what is below
// is the only description of it; the asserts keep the layout honest.

#include <cstddef>
#include <cstdint>
#include <cstring>

// The sensor type of a reading; the code indexes the type-name list.
enum class SensorType : int {
    None = 0,
    Temperature = 1,
    Voltage = 2,
    Fan = 3,
    Current = 4,
    Power = 5,
    Frequency = 6,
    Usage = 7,
    Other = 8,
};

// The hardware class a reading belongs to. Built-in entries carry Builtin.
enum class HardwareClass : int {
    Builtin = 0,
    System = 10,  // memory, board chips and their temperatures
    Cpu = 11,
    FanChip = 12, // the fans of a board or embedded controller chip
    Gpu = 13,
    Disk = 15,
    Network = 16,
};

// Codes of readings within their class that resolution rules or the
// listing filter look for; every other reading carries Plain.
enum class ReadingCode : int {
    Plain = 0,
    MainTemperature = 10, // the CPU's (Cpu) or a GPU's (Gpu) own temperature
    CpuFan = 14,          // the fan on the CPU header (FanChip)
    GpuMemory = 32,       // a GPU's memory clock and memory usage
    TotalUsage = 100,     // the usage of all CPUs together
    GpuCore = 101,        // a GPU's core clock, core load or temperature
    CoreUsage = 102,      // one logical CPU's usage
    CpuDetail = 103,      // listed under the CPU, looked for by no rule
    PackagePower = 109,
    MaxUsage = 113,       // the busiest logical CPU's usage
};

constexpr int codeOf(SensorType type) { return static_cast<int>(type); }
constexpr int codeOf(HardwareClass hardwareClass) { return static_cast<int>(hardwareClass); }
constexpr int codeOf(ReadingCode reading) { return static_cast<int>(reading); }

// Sensor and reading names the resolution rules match, by the beginning of
// the name unless said otherwise.
namespace SensorNames {
inline constexpr char system[] = "System";          // the unit of memory and the built-in entries
inline constexpr char networkPrefix[] = "Network:"; // units of network interfaces
inline constexpr char coreClock[] = "Core Clock";
inline constexpr char totalCpuUsage[] = "Total CPU Usage";
inline constexpr char memoryUsed[] = "Physical Memory Used";
inline constexpr char memoryAvailable[] = "Physical Memory Available";
inline constexpr char memoryLoad[] = "Physical Memory Load";
inline constexpr char temperature[] = "Temperature"; // contained in a drive's temperatures
inline constexpr char uploadRate[] = "Current UP rate";
inline constexpr char downloadRate[] = "Current DL rate";
} // namespace SensorNames

extern "C" {

struct SensorReading
{
    std::uint8_t valid;           // non-zero when the record holds a reading
    std::uint8_t reserved0[7];
    double value;
    char unit[32];                // UTF-8, NUL-terminated when it fits
    std::int32_t classCode;       // hardware class of the reading
    std::uint8_t reserved1[8];
    char sensorName[256];         // the device or group the reading belongs to
    std::int32_t readingCode;     // code of the reading within its class
    std::uint8_t reserved2[8];
    char readingName[128];
    std::uint32_t type;           // sensor type code, 0 to 8
    std::uint32_t auxCode;
};

} // extern "C"

static_assert(sizeof(double) == 8, "the record carries an IEEE double");
static_assert(sizeof(SensorReading) == 464, "SensorReading is 464 bytes");
static_assert(offsetof(SensorReading, valid) == 0, "valid at 0");
static_assert(offsetof(SensorReading, value) == 8, "value at 8");
static_assert(offsetof(SensorReading, unit) == 16, "unit at 16");
static_assert(offsetof(SensorReading, classCode) == 48, "classCode at 48");
static_assert(offsetof(SensorReading, sensorName) == 60, "sensorName at 60");
static_assert(offsetof(SensorReading, readingCode) == 316, "readingCode at 316");
static_assert(offsetof(SensorReading, readingName) == 328, "readingName at 328");
static_assert(offsetof(SensorReading, type) == 456, "type at 456");
static_assert(offsetof(SensorReading, auxCode) == 460, "auxCode at 460");

namespace SensorReadingText {

// Length of a text field, stopping at the first NUL or at the end of the
// field: a library that fills a field to the brim must not make us read
// past it.
template<std::size_t N>
inline std::size_t length(const char (&field)[N])
{
    const void *nul = std::memchr(field, 0, N);
    return nul ? static_cast<std::size_t>(static_cast<const char *>(nul) - field) : N;
}

// Copies text into a field, truncated so that a NUL always follows, and
// never cutting a UTF-8 sequence in half.
template<std::size_t N>
inline void assign(char (&field)[N], const char *text, std::size_t size)
{
    static_assert(N > 0, "fields have room for the NUL");
    if (size > N - 1) {
        size = N - 1;
        while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80)
            --size;
    }
    std::memcpy(field, text, size);
    std::memset(field + size, 0, N - size);
}

template<std::size_t N>
inline void assign(char (&field)[N], const char *text)
{
    assign(field, text, std::strlen(text));
}

} // namespace SensorReadingText

#endif
