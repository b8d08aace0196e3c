/*
 * Turns a typed date-time format into the fixed record the display reads, draws what the display
 * will show for it, and explains where the two part ways. All three public methods run the same
 * steps. withLineFeeds makes typed backslash-n a real line feed. piecesOf then gives one piece per
 * stored character, with each token already reduced to its code. From there, encode writes the
 * first storedLength pieces as bytes, shown renders them through readingOf, and differences walks
 * the same pieces to build its sentences.
 */
#include "devicedateformat.h"

#include <QStringList>
#include <QVector>

#include <algorithm>

namespace {

struct Token
{
    QString text;
    QChar code;
};

// In the order the build has always replaced them. No code is a letter of a
// token and no two tokens share a letter, so replacing them one after the
// other is the same as one pass from the left, which is what piecesOf does.
const QVector<Token> &tokens()
{
    static const QVector<Token> list = {
        {QStringLiteral("dd"), QLatin1Char('3')},   {QStringLiteral("hh"), QLatin1Char('4')},
        {QStringLiteral("mm"), QLatin1Char('2')},   {QStringLiteral("nn"), QLatin1Char('5')},
        {QStringLiteral("ss"), QLatin1Char('6')},   {QStringLiteral("yyyy"), QLatin1Char('1')},
        {QString::fromUtf8("分"), QLatin1Char('b')}, {QString::fromUtf8("年"), QLatin1Char('7')},
        {QString::fromUtf8("日"), QLatin1Char('9')}, {QString::fromUtf8("时"), QLatin1Char('a')},
        {QString::fromUtf8("月"), QLatin1Char('8')}, {QString::fromUtf8("秒"), QLatin1Char('c')},
    };
    return list;
}

// One character of the encoded format and where it came from in the text.
struct Piece
{
    QChar character;
    // Index in the line-fed text where the piece begins; differences cuts the unreached tail of
    // the format from here.
    int from = 0;
    bool typed = true; // false for a token's code
};

QString withLineFeeds(const QString &format)
{
    // replace works in place, so a copy keeps the caller's string; "hh:nn\\nss" becomes six
    // pieces' worth of text with one real line feed.
    QString text = format;
    return text.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

QVector<Piece> piecesOf(const QString &text)
{
    QVector<Piece> pieces;
    // A token becomes one piece however long it is: "yyyy年mm" gives '1' from 0, '7' from 4 and '2'
    // from 5, three of the 19 bytes.
    for (int at = 0; at < text.size();) {
        const auto token = std::find_if(tokens().cbegin(), tokens().cend(), [&](const Token &candidate) {
            return text.midRef(at).startsWith(candidate.text);
        });
        if (token != tokens().cend()) {
            pieces.append({token->code, at, false});
            at += token->text.size();
        } else {
            pieces.append({text.at(at), at, true});
            ++at;
        }
    }
    return pieces;
}

// These are all twelve code characters; a typed one is read by the display as a code too.
bool isCode(QChar character)
{
    return (character >= QLatin1Char('1') && character <= QLatin1Char('9'))
        || (character >= QLatin1Char('a') && character <= QLatin1Char('c'));
}

bool isGlyph(QChar character)
{
    return QStringLiteral("0.-/ :").contains(character);
}

bool isStored(QChar character)
{
    // Fits in one Latin-1 byte; anything above is written as a zero byte, which ends the display's
    // text.
    return character.unicode() < 256;
}

QString twoDigits(int value)
{
    // Pads to two digits: 7 gives "07".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// What the display draws for one stored character.
QString readingOf(QChar character, const QDateTime &moment)
{
    // Only stored characters reach here, so toLatin1 keeps them as they are.
    switch (character.toLatin1()) {
    case '1': return QString::number(moment.date().year());
    case '2': return twoDigits(moment.date().month());
    case '3': return twoDigits(moment.date().day());
    case '4': return twoDigits(moment.time().hour());
    case '5': return twoDigits(moment.time().minute());
    case '6': return twoDigits(moment.time().second());
    case '\n': return QStringLiteral("\n");
    default: break;
    }
    const auto word = std::find_if(tokens().cbegin(), tokens().cend(),
                                   [character](const Token &token) { return token.code == character; });
    if (word != tokens().cend()) // 年 月 日 时 分 秒
        return word->text;
    // A character with neither a code nor a glyph draws nothing.
    return isGlyph(character) ? QString(character) : QString();
}

QString quoted(const QString &text)
{
    // Line feeds go back to backslash-n, so the sentence stays on one line and shows the format as
    // it was typed.
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")) + QLatin1Char('"');
}

} // namespace

QByteArray DeviceDateFormat::encode(const QString &format)
{
    const QVector<Piece> pieces = piecesOf(withLineFeeds(format));
    // Starts all zero, so a format of fewer than 19 pieces is padded with zero bytes.
    QByteArray bytes(storedLength, '\0');
    for (int i = 0; i < std::min(storedLength, int(pieces.size())); ++i) {
        const QChar character = pieces.at(i).character;
        bytes[i] = isStored(character) ? char(character.unicode()) : '\0';
    }
    return bytes;
}

QString DeviceDateFormat::shown(const QString &format, const QDateTime &moment)
{
    const QVector<Piece> pieces = piecesOf(withLineFeeds(format));
    QString text;
    for (int i = 0; i < std::min(storedLength, int(pieces.size())); ++i) {
        const QChar character = pieces.at(i).character;
        // Stops at the first character that cannot be stored, because the display ends its text at
        // that zero byte.
        if (!isStored(character))
            break;
        text += readingOf(character, moment);
    }
    return text;
}

QString DeviceDateFormat::differences(const QString &format)
{
    const QString text = withLineFeeds(format);
    const QVector<Piece> pieces = piecesOf(text);
    const QStringList meanings = {tr("the year"), tr("the month"), tr("the day"),
                                  tr("the hour"), tr("the minute"), tr("the second")};
    QStringList codes;
    QStringList undrawn;
    QString ending;
    QString dropped;
    for (int i = 0; i < pieces.size(); ++i) {
        const Piece &piece = pieces.at(i);
        // The length test comes first: a piece at index 19 is cut off even if it could be stored.
        if (i == storedLength) {
            dropped = text.mid(piece.from);
            break;
        }
        if (!isStored(piece.character)) {
            ending = text.mid(piece.from);
            break;
        }
        // Codes that come from tokens are what the user meant; only typed characters can be
        // misread.
        if (!piece.typed)
            continue;
        const QString character(piece.character);
        if (isCode(piece.character)) {
            // Codes '1' to '6' are named by meaning; '7' to 'c' by the word they draw, so a typed
            // "8" reads as "\"8\" as 月". The invalid QDateTime is never read for those codes.
            const int digit = QStringLiteral("123456").indexOf(piece.character);
            const QString reading = tr("\"%1\" as %2")
                                        .arg(character, digit >= 0 ? meanings.at(digit)
                                                                   : readingOf(piece.character, QDateTime()));
            // Each misread character is listed once, however often it is typed.
            if (!codes.contains(reading))
                codes << reading;
        } else if (!isGlyph(piece.character) && piece.character != QLatin1Char('\n')
                   && !undrawn.contains(quoted(character))) {
            undrawn << quoted(character);
        }
    }
    QStringList sentences;
    if (!codes.isEmpty())
        sentences << tr("The display reads %1.").arg(codes.join(QStringLiteral(", ")));
    if (!undrawn.isEmpty())
        sentences << tr("It has no characters for %1.").arg(undrawn.join(QStringLiteral(", ")));
    if (!ending.isEmpty())
        sentences << tr("It never gets %1: it cannot store its first character.").arg(quoted(ending));
    if (!dropped.isEmpty())
        sentences << tr("It never gets %1, past the %2 characters a format holds with each date or time word as one.")
                         .arg(quoted(dropped))
                         .arg(storedLength);
    return sentences.join(QLatin1Char(' '));
}
