#include "elidedlabel.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QToolTip>
#include <QVector>

namespace {

// How readily a piece of a message gives way when it does not fit.
enum class Role {
    Folders, // the folders of a path: first
    Words,   // the message's own words: next, keeping their beginning
    Kept,    // file names, numbers, quoted names: last, in their middle
};

struct Piece
{
    QString text;
    Role role;
    QString shown;
    bool shrinkable = true;
};

constexpr QChar ellipsis(0x2026);

bool opensPath(const QString &text, int at)
{
    const QStringRef rest = text.midRef(at);
    if (!rest.startsWith(QLatin1Char('/')) && !rest.startsWith(QLatin1String("./"))
        && !rest.startsWith(QLatin1String("../")) && !rest.startsWith(QLatin1String("~/")))
        return false;
    if (at == 0)
        return true;
    const QChar before = text.at(at - 1);
    return before.isSpace() || QStringLiteral("\"'(=:\u201c\u300c\uff1a").contains(before);
}

// Where a path that starts at from can end at the latest: a path may hold
// blanks, but no separator of the sentence around it.
int pathRegionEnd(const QString &text, int from)
{
    static const QRegularExpression separator(
        QStringLiteral("[:;,] |[\"\n\u201d\u300d\uff1a\uff1b\uff0c\u3002]"));
    const QRegularExpressionMatch match = separator.match(text, from);
    return match.hasMatch() ? match.capturedStart() : text.size();
}

// A file's name after the last folder of a path: up to its suffix (or
// suffixes, "v1.2.ui"), or up to the next blank when it has none.
int fileNameEnd(const QString &text, int from, int regionEnd)
{
    static const QRegularExpression suffix(QStringLiteral("(?:\\.[A-Za-z0-9]{1,10})+(?![A-Za-z0-9])"));
    const QRegularExpressionMatch match = suffix.match(text.left(regionEnd), from);
    if (match.hasMatch())
        return match.capturedEnd();
    for (int at = from; at < regionEnd; ++at)
        if (text.at(at).isSpace())
            return at;
    return regionEnd;
}

// Splits the words around file names, numbers and quoted names.
void splitWords(const QString &text, QVector<Piece> *pieces)
{
    static const QRegularExpression kept(QStringLiteral(
        "\"[^\"\n]+\"|\u201c[^\u201d]+\u201d|\u300c[^\u300d]+\u300d"   // quoted names
        "|(?<![\\w.])\\d+(?:[.,]\\d+)*%?(?!\\w|\\.\\w)"                  // numbers
        "|[^\\s/\\\\\"\u201c\u201d\u300c\u300d:;,()\uff1a\uff1b\uff0c]+(?:\\.[A-Za-z0-9]{1,10})+(?![A-Za-z0-9])")); // file names
    int at = 0;
    QRegularExpressionMatchIterator matches = kept.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.capturedStart() > at)
            pieces->append({text.mid(at, match.capturedStart() - at), Role::Words, {}});
        pieces->append({match.captured(), Role::Kept, {}});
        at = match.capturedEnd();
    }
    if (at < text.size())
        pieces->append({text.mid(at), Role::Words, {}});
}

QVector<Piece> split(const QString &text)
{
    QVector<Piece> pieces;
    int wordsFrom = 0;
    for (int at = 0; at < text.size(); ++at) {
        if (!opensPath(text, at))
            continue;
        const int regionEnd = pathRegionEnd(text, at);
        const int lastSlash = text.lastIndexOf(QLatin1Char('/'), regionEnd - 1);
        const int nameEnd = fileNameEnd(text, lastSlash + 1, regionEnd);
        splitWords(text.mid(wordsFrom, at - wordsFrom), &pieces);
        pieces.append({text.mid(at, lastSlash + 1 - at), Role::Folders, {}});
        if (nameEnd > lastSlash + 1)
            pieces.append({text.mid(lastSlash + 1, nameEnd - lastSlash - 1), Role::Kept, {}});
        wordsFrom = nameEnd;
        at = nameEnd - 1;
    }
    splitWords(text.mid(wordsFrom), &pieces);
    for (Piece &piece : pieces)
        piece.shown = piece.text;
    return pieces;
}

QString joined(const QVector<Piece> &pieces)
{
    QString text;
    for (const Piece &piece : pieces) {
        // Two gaps side by side read as one.
        if (text.endsWith(ellipsis) && piece.shown.startsWith(ellipsis))
            text += piece.shown.midRef(1);
        else
            text += piece.shown;
    }
    return text;
}

// The pieces of one role give up what the text is too wide by, the widest
// first and never below the next widest, so that each keeps a share; a piece
// that cannot get any narrower is left alone.
void shrink(QVector<Piece> *pieces, Role role, const QFontMetrics &metrics, int width)
{
    for (;;) {
        const int excess = metrics.horizontalAdvance(joined(*pieces)) - width;
        if (excess <= 0)
            return;
        Piece *widest = nullptr;
        int widestWidth = 0;
        int nextWidth = 0;
        for (Piece &piece : *pieces) {
            if (piece.role != role || !piece.shrinkable)
                continue;
            const int pieceWidth = metrics.horizontalAdvance(piece.shown);
            if (pieceWidth > widestWidth) {
                nextWidth = widestWidth;
                widest = &piece;
                widestWidth = pieceWidth;
            } else if (pieceWidth > nextWidth) {
                nextWidth = pieceWidth;
            }
        }
        if (!widest)
            return;
        const int target = qMin(widestWidth - 1, qMax(widestWidth - excess, nextWidth));
        QString shorter;
        if (role == Role::Folders) {
            // A folder stays a folder: "/home/…/".
            shorter = metrics.elidedText(widest->text.chopped(1), Qt::ElideMiddle,
                                         target - metrics.horizontalAdvance(QLatin1Char('/')));
            shorter = (shorter.isEmpty() ? QString(ellipsis) : shorter) + QLatin1Char('/');
        } else {
            shorter = metrics.elidedText(widest->text,
                                         role == Role::Words ? Qt::ElideRight : Qt::ElideMiddle, target);
            if (shorter.isEmpty())
                shorter = ellipsis;
        }
        if (metrics.horizontalAdvance(shorter) < widestWidth)
            widest->shown = shorter;
        else
            widest->shrinkable = false;
    }
}

} // namespace

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    // A message may quote a file name; "<" in it must not turn it into markup.
    setTextFormat(Qt::PlainText);
}

QString ElidedLabel::fitted(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QVector<Piece> pieces = split(text);
    for (Role role : {Role::Folders, Role::Words, Role::Kept})
        shrink(&pieces, role, metrics, width);
    const QString result = joined(pieces);
    // Kept parts wider than the label on their own: shortened like any text.
    return metrics.horizontalAdvance(result) <= width
               ? result
               : metrics.elidedText(result, Qt::ElideMiddle, width);
}

QString ElidedLabel::shownText() const
{
    const int width = qMax(0, contentsRect().width());
    const QString fontKey = font().key();
    if (shownFor != text() || shownWidth != width || shownFont != fontKey) {
        shownFor = text();
        shownWidth = width;
        shownFont = fontKey;
        shown = fitted(shownFor, fontMetrics(), width);
    }
    return shown;
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, contentsRect(), int(align), palette(), isEnabled(),
                          shownText(), foregroundRole());
}

bool ElidedLabel::event(QEvent *event)
{
    // A tool tip set by the caller wins; otherwise a shortened text offers
    // the whole of itself.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (shownText() != text()) {
            // A tip belongs to the widget it is shown for and takes on its
            // style sheet: the message line's white text would sit on the
            // tip's pale ground. The window lends it its plainer look; the
            // tip still goes once the pointer leaves this label.
            QWidget *host = window();
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), host,
                               QRect(mapTo(host, QPoint(0, 0)), size()));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QLabel::event(event);
}
