#include "propertybrowserlogging.h"

// The library's category; its debug messages are off unless logging rules enable them.
Q_LOGGING_CATEGORY(lcPropertyBrowser, "corvane.propertybrowser", QtInfoMsg)
