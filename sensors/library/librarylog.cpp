/*
 * Writes the library's diagnostic lines to standard error under one fixed category. Whether debug
 * lines pass is decided by parsing QT_LOGGING_RULES here. debug fetches and parses the variable on
 * every call, so nothing is cached, while info always writes.
 */
#include "librarylog.h"

#include "kerneltext.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace LibraryLog {

namespace {

constexpr std::string_view category = "corvane.sensors";

// A category pattern of a logging rule: exact, or with one '*' at its
// start or end.
bool matches(std::string_view pattern)
{
    // A '*' counts only at one end: "corvane.*" matches by prefix, "*.sensors" by suffix, and a
    // star in the middle is compared literally and fails.
    if (pattern == "*")
        return true;
    if (!pattern.empty() && pattern.back() == '*')
        return KernelText::startsWith(category, pattern.substr(0, pattern.size() - 1));
    if (!pattern.empty() && pattern.front() == '*') {
        const std::string_view end = pattern.substr(1);
        return category.size() >= end.size() && category.substr(category.size() - end.size()) == end;
    }
    return pattern == category;
}

void write(const std::string &line)
{
    // %.* prints the category by length because a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s: %s\n", int(category.size()), category.data(), line.c_str());
}

} // namespace

bool debugEnabled(const char *rules)
{
    bool enabled = false;
    std::string_view rest = rules ? rules : "";
    while (!rest.empty()) {
        // Rules are split on semicolons and line feeds, and a rule without '=' is skipped.
        const std::size_t end = rest.find_first_of(";\n");
        const std::string_view rule = KernelText::trimmed(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::size_t equals = rule.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::string_view pattern = KernelText::trimmed(rule.substr(0, equals));
        const std::string_view value = KernelText::trimmed(rule.substr(equals + 1));
        // The text after the last dot picks the level: "corvane.*.debug" becomes pattern
        // "corvane.*", and any other ending, as in "corvane.sensors", counts for every level,
        // debug included.
        const std::size_t dot = pattern.find_last_of('.');
        const std::string_view level = dot == std::string_view::npos ? "" : pattern.substr(dot + 1);
        if (level == "debug")
            pattern = pattern.substr(0, dot);
        else if (level == "info" || level == "warning" || level == "critical")
            continue; // a rule for another level
        // A value other than true or false leaves the earlier verdict, and later matching rules
        // override earlier ones: "*.debug=true;corvane.sensors.debug=false" ends disabled.
        if (matches(pattern) && (value == "true" || value == "false"))
            enabled = value == "true";
    }
    return enabled;
}

void info(const std::string &line)
{
    write(line);
}

void debug(const std::string &line)
{
    if (debugEnabled(std::getenv("QT_LOGGING_RULES")))
        write(line);
}

} // namespace LibraryLog
