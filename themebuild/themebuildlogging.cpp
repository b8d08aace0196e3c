/*
 * Messages at info level and above are enabled by default; debug messages are off.
 */
#include "themebuildlogging.h"

Q_LOGGING_CATEGORY(lcThemeBuild, "corvane.themebuild", QtInfoMsg)
