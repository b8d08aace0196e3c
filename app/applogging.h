#ifndef CORVANE_APPLOGGING_H
#define CORVANE_APPLOGGING_H

#include <QLoggingCategory>

// Diagnostics of this library, under "corvane.app". Debug lines are off unless
// QT_LOGGING_RULES switches them on (e.g. "corvane.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcApp)

#endif
