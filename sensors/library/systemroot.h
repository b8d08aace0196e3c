#ifndef CORVANE_SYSTEMROOT_H
#define CORVANE_SYSTEMROOT_H

// The root folder under which the sensor code finds /proc and /sys: "/",
// or the folder CORVANE_SYSROOT names (tests point it at a fake tree).
// Always ends in "/".

#include <string>

std::string systemRoot();

#endif
