#ifndef CORVANE_DESIGNERLOGGING_H
#define CORVANE_DESIGNERLOGGING_H

#include <QLoggingCategory>

// Diagnostics of this library, under "corvane.designer". Debug lines are off unless
// QT_LOGGING_RULES switches them on (e.g. "corvane.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcDesigner)

#endif
