#ifndef CORVANE_ELEMENTSLOGGING_H
#define CORVANE_ELEMENTSLOGGING_H

#include <QLoggingCategory>

// Diagnostics of this library, under "corvane.elements". Debug lines are off unless
// QT_LOGGING_RULES switches them on (e.g. "corvane.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcElements)

#endif
