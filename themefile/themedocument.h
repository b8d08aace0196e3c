#ifndef CORVANE_THEMEDOCUMENT_H
#define CORVANE_THEMEDOCUMENT_H

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// Every reader of theme documents parses them through here.
//
// The document is built from a streaming reader, which keeps no recursion:
// a damaged or hostile document nested thousands of levels deep is refused
// at the level past maxThemeDocumentDepth, before anything that deep is
// built (QDom's own parser, and its teardown, recurse once per level). A
// theme nests a handful of levels; the limit leaves ample room.
//
// Unlike QDom's own parser this keeps a text made only of white space (a
// static text of blanks, a date-time format of one space) as the text of its
// element; white space between elements is layout and is left out.

constexpr int maxThemeDocumentDepth = 64;

enum class DocumentFault { None, NotWellFormed, TooDeep };

// Parses the (deciphered) theme document xml into document. False, with
// document left empty, *error (when given) saying why and *fault (when given)
// telling which, for content that is not well-formed XML or nests elements
// deeper than maxThemeDocumentDepth. Comments, processing instructions and
// the document type are left out.
bool parseThemeDocument(const QByteArray &xml, QDomDocument &document, QString *error = nullptr,
                        DocumentFault *fault = nullptr);

#endif
