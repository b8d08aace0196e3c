#ifndef CORVANE_THEMEBUILDLOGGING_H
#define CORVANE_THEMEBUILDLOGGING_H

#include <QLoggingCategory>

// Diagnostics of this library, under "corvane.themebuild". Debug lines are off unless
// QT_LOGGING_RULES switches them on (e.g. "corvane.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcThemeBuild)

#endif
