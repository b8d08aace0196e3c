/*
 * Defines the lcThemeFile category, with messages below info level off by default.
 */
#include "themefilelogging.h"

Q_LOGGING_CATEGORY(lcThemeFile, "corvane.themefile", QtInfoMsg)
