#ifndef CORVANE_SETTINGSLOGGING_H
#define CORVANE_SETTINGSLOGGING_H

#include <QLoggingCategory>

// Diagnostics of this library, under "corvane.settings". Debug lines are off unless
// QT_LOGGING_RULES switches them on (e.g. "corvane.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

#endif
