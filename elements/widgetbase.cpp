/*
 * The constructor is out of line and defaulted; every field takes its in-class initialiser.
 */
#include "widgetbase.h"

widgetBase::widgetBase() = default;
