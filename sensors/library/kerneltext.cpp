/*
 * Turns kernel text into bounded numbers and splits it into lines and fields. All of it works on
 * string_view slices that point into the caller's buffer, so nothing is copied. The integer
 * conversions go through wholeNumber, which strips trailing blanks and requires from_chars to use
 * up the whole rest. toInteger adds a range and toHexId an optional 0x and an upper bound, while
 * toDecimal screens the characters itself before calling from_chars.
 */
#include "kerneltext.h"

#include <charconv>
#include <cmath>

namespace KernelText {

namespace {

// Only space, tab, line feed and carriage return count as blanks, so any other whitespace before
// or after a number makes it fail.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// All of text, blanks after it aside, as one number of the given base; no
// sign for unsigned types, no blank before it, no overflow.
template<typename Number>
bool wholeNumber(std::string_view text, int base, Number *value)
{
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    Number number = 0;
    const char *end = text.data() + text.size();
    // from_chars takes a leading '-' only for signed types and never a '+' or a leading blank, so
    // "-1" fails for a counter and " 5" fails everywhere; overflow sets ec instead of wrapping.
    const auto result = std::from_chars(text.data(), end, number, base);
    // The ptr check refuses trailing text: for "12kB" from_chars stops at 'k', and the whole
    // conversion fails.
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
        return false;
    *value = number;
    return true;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view nextLine(std::string_view *rest)
{
    const std::size_t end = rest->find('\n');
    const std::string_view line = rest->substr(0, end);
    // Without a line feed the whole rest is the line and rest becomes empty; "a\n" gives "a" and
    // empties rest, so a final line feed adds no empty line.
    rest->remove_prefix(end == std::string_view::npos ? rest->size() : end + 1);
    return line;
}

std::string_view nextField(std::string_view *rest)
{
    std::size_t start = 0;
    while (start < rest->size() && isBlank((*rest)[start]))
        ++start;
    std::size_t end = start;
    while (end < rest->size() && !isBlank((*rest)[end]))
        ++end;
    const std::string_view field = rest->substr(start, end - start);
    // rest drops only up to the field's end, and the next call skips the blank that follows; on
    // blanks alone the field is empty and rest is emptied.
    rest->remove_prefix(end);
    return field;
}

bool toInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t *value)
{
    std::int64_t number = 0;
    // The range is checked after a full int64 parse, so "300" with max 255 is refused, not
    // clamped.
    if (!wholeNumber(text, 10, &number) || number < min || number > max)
        return false;
    *value = number;
    return true;
}

bool toCounter(std::string_view text, std::uint64_t *value)
{
    return wholeNumber(text, 10, value);
}

bool toDecimal(std::string_view text, double *value)
{
    text = trimmed(text);
    // from_chars alone would take "nan", "inf" and exponents; only digits
    // around one point are a reading.
    std::size_t digits = 0;
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else if (!(c == '-' && i == 0))
            return false;
    }
    // These checks run only after every character is seen: "-" and "." have no digit, and "1.2.3"
    // has two points.
    if (digits == 0 || points > 1 || text.size() > 32)
        return false;
    double number = 0;
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return false;
    *value = number;
    return true;
}

bool toHexId(std::string_view text, unsigned max, unsigned *value)
{
    text = trimmed(text);
    // Only one prefix is removed, after trimming, so "0x" alone and "0x0x1" still fail in
    // wholeNumber.
    if (startsWith(text, "0x") || startsWith(text, "0X"))
        text.remove_prefix(2);
    unsigned number = 0;
    // Parsing into unsigned makes a '-' fail; "0x10de" with max 0xffff gives 4318.
    if (!wholeNumber(text, 16, &number) || number > max)
        return false;
    *value = number;
    return true;
}

} // namespace KernelText
