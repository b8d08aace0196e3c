#ifndef CORVANE_SENSORSLOGGING_H
#define CORVANE_SENSORSLOGGING_H

#include <QLoggingCategory>

// Diagnostics of this library, under "corvane.sensors". Debug lines are off unless
// QT_LOGGING_RULES switches them on (e.g. "corvane.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcSensors)

#endif
