/*
 * Tracks taken numbers as flags indexed by number. markUsed() pads the list with free entries up
 * to a number beyond its end. free() shortens the list when its last entry is given back, so
 * lowestFree() returns that number next.
 */
#include "numberinglist.h"

#include "themerecord.h"

#include <array>

int NumberingList::lowestFree() const
{
    const int index = m_used.indexOf(false);
    return index < 0 ? m_used.size() : index;
}

int NumberingList::lowestFreeOnDisplay() const
{
    std::array<bool, ThemeRecord::displayNumbers> shown{};
    for (int number = 0; number < m_used.size(); ++number) {
        if (m_used.at(number))
            shown[ThemeRecord::displayNumber(number)] = true;
    }
    // A display number no taken number has is itself free.
    for (int number = 0; number < ThemeRecord::displayNumbers; ++number) {
        if (!shown[number])
            return number;
    }
    // Reached only when every display number is marked by some taken number.
    return lowestFree();
}

void NumberingList::markUsed(int number)
{
    if (number < 0)
        return;
    if (number < m_used.size()) {
        m_used[number] = true;
        return;
    }
    m_used.reserve(number + 1);
    while (m_used.size() < number)
        m_used.append(false);
    m_used.append(true);
}

void NumberingList::free(int number)
{
    if (number < 0 || number >= m_used.size())
        return;
    // Only the last entry is dropped: [true,false,true] after free(2) is [true,false], and the
    // free entry before it stays.
    if (number == m_used.size() - 1)
        m_used.removeLast();
    else
        m_used[number] = false;
}
