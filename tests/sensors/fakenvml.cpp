// A stand-in for NVIDIA's management library with two cards of fixed
// readings: the first at PCI address 0000:01:00.0, the second reachable
// only through the library and without a fan. Built for the tests only; the
// entry points take what the sensor library passes them. Each card counts
// the questions asked about it, which wake a real card.

#include <cstring>

namespace {

// One card's fixed readings. clocks is indexed directly by the clock id accepted by
// nvmlDeviceGetClockInfo, 0 to 2.
struct Card
{
    const char *busId;
    const char *name;
    unsigned temperature;
    unsigned clocks[3]; // graphics, SM, memory (MHz)
    unsigned usage;
    unsigned long long memoryTotal;
    unsigned long long memoryUsed;
    bool hasFan;
    unsigned fan;
    unsigned milliwatts;
};

const Card cards[] = {
    {"0000:01:00.0", "Stand-in GeForce", 61, {1530, 1530, 7001}, 37, 8ull << 30, 2ull << 30, true, 45, 123456},
    {"0000:02:00.0", "Stand-in Tesla", 50, {1200, 1200, 5000}, 5, 16ull << 30, 1ull << 30, false, 0, 70000},
};
// The count comes from the array, so adding a card needs no other change.
constexpr unsigned cardCount = sizeof cards / sizeof *cards;

// Status codes returned by the entry points below.
constexpr int success = 0;
constexpr int invalidArgument = 2;
constexpr int notSupported = 3;
constexpr int notFound = 6;

// Toggled by nvmlInit_v2 and nvmlShutdown. Handles still resolve while it is false, but every
// reading fails.
bool initialized = false;
unsigned questions[cardCount] = {};

// Device handles are pointers into cards. A known handle is counted even when the library is shut
// down, and then nullptr makes the caller return invalidArgument. An unknown handle is neither
// counted nor resolved.
const Card *cardOf(const void *device)
{
    for (unsigned i = 0; i < cardCount; ++i) {
        if (device == &cards[i]) {
            ++questions[i];
            return initialized ? &cards[i] : nullptr;
        }
    }
    return nullptr;
}

} // namespace

// extern "C" with default visibility keeps the names unmangled and exported, so they can be found
// by symbol lookup.
#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

// Looks a card up by bus id and returns how many questions were asked of it; an unknown id gives
// 0.
STANDIN_EXPORT unsigned standinQuestions(const char *busId)
{
    for (unsigned i = 0; i < cardCount; ++i) {
        if (std::strcmp(cards[i].busId, busId) == 0)
            return questions[i];
    }
    return 0;
}

STANDIN_EXPORT int nvmlInit_v2()
{
    initialized = true;
    return success;
}

STANDIN_EXPORT int nvmlShutdown()
{
    initialized = false;
    return success;
}

// The count and the handle lookups do not depend on initialized, so handles can be taken before
// init.
STANDIN_EXPORT int nvmlDeviceGetCount_v2(unsigned *count)
{
    *count = cardCount;
    return success;
}

STANDIN_EXPORT int nvmlDeviceGetHandleByIndex_v2(unsigned index, const void **device)
{
    if (index >= cardCount)
        return invalidArgument;
    *device = &cards[index];
    return success;
}

// An unknown bus id returns notFound, not invalidArgument.
STANDIN_EXPORT int nvmlDeviceGetHandleByPciBusId_v2(const char *busId, const void **device)
{
    for (const Card &card : cards) {
        if (std::strcmp(card.busId, busId) == 0) {
            *device = &card;
            return success;
        }
    }
    return notFound;
}

STANDIN_EXPORT int nvmlDeviceGetName(const void *device, char *name, unsigned length)
{
    const Card *card = cardOf(device);
    // The buffer must also fit the terminator: a 16-character name needs a length of at least 17.
    if (!card || length <= std::strlen(card->name))
        return invalidArgument;
    std::strcpy(name, card->name);
    return success;
}

STANDIN_EXPORT int nvmlDeviceGetTemperature(const void *device, int sensor, unsigned *celsius)
{
    const Card *card = cardOf(device);
    // Only sensor 0 is answered.
    if (!card || sensor != 0)
        return invalidArgument;
    *celsius = card->temperature;
    return success;
}

STANDIN_EXPORT int nvmlDeviceGetClockInfo(const void *device, int clock, unsigned *megahertz)
{
    const Card *card = cardOf(device);
    if (!card || clock < 0 || clock > 2)
        return invalidArgument;
    *megahertz = card->clocks[clock];
    return success;
}

STANDIN_EXPORT int nvmlDeviceGetUtilizationRates(const void *device, unsigned *rates)
{
    const Card *card = cardOf(device);
    if (!card)
        return invalidArgument;
    rates[0] = card->usage; // the core
    rates[1] = card->usage / 2; // the memory controller
    return success;
}

STANDIN_EXPORT int nvmlDeviceGetMemoryInfo(const void *device, unsigned long long *memory)
{
    const Card *card = cardOf(device);
    if (!card)
        return invalidArgument;
    memory[0] = card->memoryTotal;
    // The order is total, free, used; for the first card, 8 GiB total minus 2 GiB used leaves 6
    // GiB free.
    memory[1] = card->memoryTotal - card->memoryUsed;
    memory[2] = card->memoryUsed;
    return success;
}

STANDIN_EXPORT int nvmlDeviceGetFanSpeed(const void *device, unsigned *percent)
{
    const Card *card = cardOf(device);
    if (!card)
        return invalidArgument;
    // A card without a fan gives notSupported, which differs from a bad handle, but the question
    // has already been counted by cardOf.
    if (!card->hasFan)
        return notSupported;
    *percent = card->fan;
    return success;
}

STANDIN_EXPORT int nvmlDeviceGetPowerUsage(const void *device, unsigned *milliwatts)
{
    const Card *card = cardOf(device);
    if (!card)
        return invalidArgument;
    *milliwatts = card->milliwatts;
    return success;
}
