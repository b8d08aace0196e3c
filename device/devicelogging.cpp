/*
 * Defines the category; messages below info level are off by default.
 */
#include "devicelogging.h"

Q_LOGGING_CATEGORY(lcDevice, "corvane.device", QtInfoMsg)
