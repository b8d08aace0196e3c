#ifndef CORVANE_THEMEDOCUMENT_H
#define CORVANE_THEMEDOCUMENT_H

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// Every reader of theme documents parses them through here.
//
// The DOM parser recurses once per level of nesting, so a damaged or hostile
// document nested thousands of levels deep would overflow the stack. A
// streaming pre-pass, which keeps no recursion, refuses such a document (and
// one that is not well-formed XML) before any DOM is built. A theme nests a
// handful of levels; maxThemeDocumentDepth leaves ample room.

constexpr int maxThemeDocumentDepth = 64;

// Parses the (deciphered) theme document xml into document. False, with
// document left empty and *error (when given) saying why, for content that is
// not well-formed XML or nests elements deeper than maxThemeDocumentDepth.
bool parseThemeDocument(const QByteArray &xml, QDomDocument &document, QString *error = nullptr);

#endif
