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
// A theme holds a few dozen elements (the device takes 63); one of tens of
// thousands (hand-made or damaged) would be built element by element into a
// window that cannot paint so many, and crash the program each time it shows
// the theme. A document with more "widget" records than maxThemeDocumentElements
// is refused at the first one past the bound, before the rest is built.
// Every other element holds at most maxThemeRecordChildren elements (a
// record holds about a dozen): so the readers, which look among the children
// of a record for each field, stay linear in the size of the document.
//
// Entity references that only a document type definition outside the file
// could resolve would be lost: a document that names an external definition,
// or holds such a reference, is refused.
//
// Unlike QDom's own parser this keeps a text made only of white space (a
// static text of blanks, a date-time format of one space) as the text of its
// element; white space between elements is layout and is left out.

constexpr int maxThemeDocumentDepth = 64;
constexpr int maxThemeDocumentElements = 1000;
constexpr int maxThemeRecordChildren = 256;

enum class DocumentFault { None, NotWellFormed, TooDeep, TooManyElements, TooManyChildren, ExternalDefinitions };

// Parses the (deciphered) theme document xml into document. False, with
// document left empty, *error (when given) saying why and *fault (when given)
// telling which, for content that is not well-formed XML, nests elements
// deeper than maxThemeDocumentDepth, holds more element records than
// maxThemeDocumentElements or an element with more children than
// maxThemeRecordChildren, or needs an external definition. Comments are kept as comment nodes; processing
// instructions and the document type are left out.
bool parseThemeDocument(const QByteArray &xml, QDomDocument &document, QString *error = nullptr,
                        DocumentFault *fault = nullptr);

#endif
