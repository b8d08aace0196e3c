/*
 * Defines this library's logging category, showing info messages and above by default.
 */
#include "settingslogging.h"

Q_LOGGING_CATEGORY(lcSettings, "corvane.settings", QtInfoMsg)
