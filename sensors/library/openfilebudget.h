#ifndef CORVANE_OPENFILEBUDGET_H
#define CORVANE_OPENFILEBUDGET_H

// How many files the sensor readers may keep open between updates. The
// library lives in the program's process and shares its descriptor limit:
// a machine (or a damaged /sys) with thousands of sensor files must not take
// the descriptors the program needs to read its theme or write its
// settings. A reader that finds the budget spent opens its file per read.

#include <cstddef>

class OpenFileBudget
{
public:
    explicit OpenFileBudget(std::size_t files)
        : m_left(files)
    {
    }
    OpenFileBudget(const OpenFileBudget &) = delete;
    OpenFileBudget &operator=(const OpenFileBudget &) = delete;

    // A quarter of the process's descriptor limit, at most maxFiles.
    static std::size_t forThisProcess();
    static constexpr std::size_t maxFiles = 256;

    // True, and one file fewer left, when one more may stay open.
    bool take()
    {
        if (m_left == 0)
            return false;
        --m_left;
        return true;
    }
    void giveBack() { ++m_left; }

private:
    std::size_t m_left;
};

#endif
