/*
 * Defines the library's logging category: info and above on by default, debug off.
 */
#include "designerlogging.h"

Q_LOGGING_CATEGORY(lcDesigner, "corvane.designer", QtInfoMsg)
