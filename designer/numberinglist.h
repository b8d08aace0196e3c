#ifndef CORVANE_NUMBERINGLIST_H
#define CORVANE_NUMBERINGLIST_H

#include <QList>
#include <QString>

// The numbers taken under one key of a canvas ("GLOBAL_ID" for globalID, a
// kind name for sameTypeID). Numbers are indexes from 0 up; entry n of used()
// is true when n is taken. Freeing the last number shortens the list, so the
// next number drawn after it is that one again.
class NumberingList
{
public:
    explicit NumberingList(const QString &key) : m_key(key) {}

    QString key() const { return m_key; }
    const QList<bool> &used() const { return m_used; }

    // The lowest number not taken: the first free entry, else the length.
    int lowestFree() const;
    // The lowest number not taken whose display number
    // (ThemeRecord::displayNumber) no taken number has, so that the display
    // tells its element apart; lowestFree() when every display number is
    // taken.
    int lowestFreeOnDisplay() const;
    // Takes number, growing the list with free entries up to it. A negative
    // number is no index and is refused.
    void markUsed(int number);
    // Gives number back; a number the list does not reach changes nothing.
    void free(int number);

private:
    QString m_key;
    QList<bool> m_used;
};

#endif
