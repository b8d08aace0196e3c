#include "sensorslogging.h"

Q_LOGGING_CATEGORY(lcSensors, "corvane.sensors", QtInfoMsg)
