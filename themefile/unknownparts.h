#ifndef CORVANE_UNKNOWNPARTS_H
#define CORVANE_UNKNOWNPARTS_H

#include <QDomDocument>
#include <QDomElement>
#include <QList>

// What a theme file holds beyond what this version reads and writes of its
// own: attributes and child elements of names it does not know, comments,
// attributes on the root and elements beside the records. A theme saved
// again writes them back, each after the part that stood before it in the
// file (at the front when nothing did), so that hand-made additions and the
// fields of other versions survive the designer.
namespace UnknownParts {

// Adds to written, a record as this version writes it, what stored (the
// record it was read from) holds beyond it: its attributes that written
// lacks, its child elements of names written lacks (every one of them, in
// order, with their subtrees), the text between its children and its
// comments. A child both hold is merged the same way with the last stored
// one of its name (the one readers take), unless written holds a value there
// rather than child elements. A null stored adds nothing.
void keepInRecord(QDomElement &written, const QDomElement &stored);

// A record as written for the one it was read from.
struct WrittenRecord
{
    QDomElement stored;
    QDomElement written;
};

// Adds to written, a document as this version writes it, what opened holds
// beyond its records: the attributes of its root, the elements among the
// records that are no "widget" (canvas records beside the one the canvas
// was read from among them), the text between them and the comments inside
// the root and around it. records pairs each record written with the opened
// one it came from; a "widget" record without a pair (an element deleted
// since, a kind this version cannot show) is not written again.
void keepInDocument(QDomDocument &written, const QDomDocument &opened,
                    const QList<WrittenRecord> &records);

} // namespace UnknownParts

#endif
