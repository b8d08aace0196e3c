/*
 * Gives CORVANE_SYSROOT, or "/" when it is unset or empty, ending in a slash.
 */
#include "systemroot.h"

#include <cstdlib>

std::string systemRoot()
{
    const char *root = std::getenv("CORVANE_SYSROOT");
    std::string path = root && *root ? std::string(root) : std::string("/");
    if (path.back() != '/')
        path += '/';
    return path;
}
