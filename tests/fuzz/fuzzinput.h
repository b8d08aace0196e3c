#ifndef CORVANE_FUZZINPUT_H
#define CORVANE_FUZZINPUT_H

// What the fuzz targets share: one input cut into the several files a target
// writes, and the check that ends a run with a finding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace FuzzInput {

// The line between two files of one input.
constexpr std::string_view separator = "\n####\n";

// The input cut at each separator into at most count parts, the last taking
// the rest. Parts the input does not reach are missing from the result.
inline std::vector<std::string_view> parts(const std::uint8_t *data, std::size_t size, std::size_t count)
{
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    std::vector<std::string_view> result;
    while (result.size() + 1 < count) {
        const std::size_t at = rest.find(separator);
        if (at == std::string_view::npos)
            break;
        result.push_back(rest.substr(0, at));
        rest.remove_prefix(at + separator.size());
    }
    result.push_back(rest);
    return result;
}

// Replaces the file at path by content; false when it cannot be written.
inline bool writeFile(const std::string &path, std::string_view content)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    return std::fclose(file) == 0 && written;
}

[[noreturn]] inline void fail(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

} // namespace FuzzInput

// An invariant of the code under test; a violation is a finding like a crash.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : FuzzInput::fail(#condition, __FILE__, __LINE__))

#endif
