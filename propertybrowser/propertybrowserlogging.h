#ifndef CORVANE_PROPERTYBROWSERLOGGING_H
#define CORVANE_PROPERTYBROWSERLOGGING_H

#include <QLoggingCategory>

// Diagnostics of this library, under "corvane.propertybrowser". Debug lines are off unless
// QT_LOGGING_RULES switches them on (e.g. "corvane.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcPropertyBrowser)

#endif
