/*
 * Defines lcApp; by default only info messages and above are logged.
 */
#include "applogging.h"

Q_LOGGING_CATEGORY(lcApp, "corvane.app", QtInfoMsg)
