#ifndef CORVANE_THEMEXMLWRITER_H
#define CORVANE_THEMEXMLWRITER_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>

// Theme documents are written byte for byte the same every time: QDom's own
// writer orders attributes by a seeded hash. These write the layout QDom
// writes (4 spaces per level, one element a line, text kept on its element's
// line, QDom's escapes), with the record attributes in their fixed order
// (objectName, parentName, type, globalID, sameTypeID) and any other
// attribute after them by name. Elements, text and comments are written (a
// comment on a line of its own, as an element); processing instructions are
// left out, and so are the characters XML 1.0 does not allow and a "--" in a
// comment, so that what is written can always be read back.

// The XML declaration (UTF-8), then the document's top-level elements.
QByteArray writeThemeDocument(const QDomDocument &document);

// One element with its subtree, no declaration, its own line indented by
// depth levels (QDomNode::save indents a lone element by one level).
QByteArray writeThemeElement(const QDomElement &element, int depth = 0);

#endif
