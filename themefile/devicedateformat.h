#ifndef CORVANE_DEVICEDATEFORMAT_H
#define CORVANE_DEVICEDATEFORMAT_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

// A date-time format as the display reads it. The record carries the format
// in 19 bytes with each token made a one-character code: yyyy "1", mm "2",
// dd "3", hh "4", nn "5", ss "6" and the words 年 "7", 月 "8", 日 "9",
// 时 "a", 分 "b", 秒 "c". The display reads those characters as codes
// wherever they stand, typed ones too; of the others it has glyphs only for
// "0", ".", "-", "/", " " and ":", and a line feed breaks the line. A
// character it cannot store (beyond Latin-1) is a zero byte, where its text
// ends; what passes the 19 bytes never reaches it.
class DeviceDateFormat
{
    Q_DECLARE_TR_FUNCTIONS(DeviceDateFormat)

public:
    DeviceDateFormat() = delete;

    static constexpr int storedLength = 19;

    // The record's bytes for format; a line break may be typed (backslash +
    // "n") or real.
    static QByteArray encode(const QString &format);

    // What the display shows for format at moment: the year in full, the
    // other numbers in two digits, the words, its glyphs and line breaks;
    // nothing for a character it has no glyph for.
    static QString shown(const QString &format, const QDateTime &moment);

    // Where the display reads format otherwise than it is typed, in a few
    // sentences: typed characters it reads as codes, characters it cannot
    // draw, and what it never gets. Empty when it shows the format as typed.
    static QString differences(const QString &format);
};

#endif
