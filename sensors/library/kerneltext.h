#ifndef CORVANE_KERNELTEXT_H
#define CORVANE_KERNELTEXT_H

// Bounded conversions of the texts the kernel writes into /proc and /sys.
// Every text is taken as untrusted: a number that does not fit, that carries
// anything but digits (nan, inf, hex floats) or that runs longer than any
// real value is refused, never wrapped, saturated or half read.

#include <cstdint>
#include <string_view>

namespace KernelText {

// A decimal integer from min to max, optionally negative; blanks and line
// feeds may follow it, nothing else.
bool toInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t *value);

// An unsigned decimal counter (the /proc tables count up to 2^64 - 1).
bool toCounter(std::string_view text, std::uint64_t *value);

// A plain decimal fraction such as "2100.000": no exponent, at most 32
// characters.
bool toDecimal(std::string_view text, double *value);

// A hexadecimal id such as "0x10de" of at most max.
bool toHexId(std::string_view text, unsigned max, unsigned *value);

// The text without blanks and line feeds at either end.
std::string_view trimmed(std::string_view text);

// The next line of *rest (without its line feed); *rest moves past it.
std::string_view nextLine(std::string_view *rest);

// The next blank-separated field of *rest; *rest moves past it. Empty at
// the end.
std::string_view nextField(std::string_view *rest);

// Whether text begins with prefix.
inline bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace KernelText

#endif
