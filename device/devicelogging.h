#ifndef CORVANE_DEVICELOGGING_H
#define CORVANE_DEVICELOGGING_H

#include <QLoggingCategory>

// Diagnostics of this library, under "corvane.device". Debug lines are off unless
// QT_LOGGING_RULES switches them on (e.g. "corvane.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcDevice)

#endif
