#ifndef CORVANE_LIBRARYLOG_H
#define CORVANE_LIBRARYLOG_H

// Diagnostics of config.dat, which links no Qt: lines on standard error
// under the program's sensor category, "corvane.sensors". Information is
// shown, debug lines only where QT_LOGGING_RULES switches them on for the
// category (e.g. "corvane.*.debug=true"), as for the program's own lines.

#include <string>

namespace LibraryLog {

void info(const std::string &line);
void debug(const std::string &line);

// Whether rules (QT_LOGGING_RULES' text, may be null) switch debug lines of
// the category on; the last rule that names it wins.
bool debugEnabled(const char *rules);

} // namespace LibraryLog

#endif
