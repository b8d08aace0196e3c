#include "numberinglist.h"

int NumberingList::lowestFree() const
{
    const int index = m_used.indexOf(false);
    return index < 0 ? m_used.size() : index;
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
    if (number == m_used.size() - 1)
        m_used.removeLast();
    else
        m_used[number] = false;
}
