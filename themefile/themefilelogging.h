#ifndef CORVANE_THEMEFILELOGGING_H
#define CORVANE_THEMEFILELOGGING_H

#include <QLoggingCategory>

// Diagnostics of this library, under "corvane.themefile". Debug lines are off unless
// QT_LOGGING_RULES switches them on (e.g. "corvane.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcThemeFile)

#endif
