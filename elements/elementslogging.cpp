/*
 * Defines lcElements; it shows info and above, with debug off by default.
 */
#include "elementslogging.h"

Q_LOGGING_CATEGORY(lcElements, "corvane.elements", QtInfoMsg)
