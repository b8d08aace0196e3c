/*
 * Derives the budget from the soft RLIMIT_NOFILE limit, and uses maxFiles when that limit is
 * unreadable or unlimited.
 */
#include "openfilebudget.h"

#include <algorithm>

#include <sys/resource.h>

std::size_t OpenFileBudget::forThisProcess()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return maxFiles;
    return std::min<std::size_t>(maxFiles, std::size_t(limit.rlim_cur / 4));
}
