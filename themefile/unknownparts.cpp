#include "unknownparts.h"

#include <QDomNamedNodeMap>
#include <QHash>

#include <algorithm>

namespace {

// Puts node into parent after anchor, or first when anchor is null; the node
// put in is the next anchor.
QDomNode placeAfter(QDomNode parent, const QDomNode &node, const QDomNode &anchor)
{
    return anchor.isNull() ? parent.insertBefore(node, parent.firstChild())
                           : parent.insertAfter(node, anchor);
}

void keepAttributes(QDomElement &written, const QDomElement &stored)
{
    const QDomNamedNodeMap attributes = stored.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        if (!written.hasAttribute(attribute.name()))
            written.setAttribute(attribute.name(), attribute.value());
    }
}

} // namespace

namespace UnknownParts {

void keepInRecord(QDomElement &written, const QDomElement &stored)
{
    if (written.isNull() || stored.isNull())
        return;
    keepAttributes(written, stored);
    // Elements or text inside a value would join its text: only comments go
    // there.
    const bool holdsElements = !written.firstChildElement().isNull();
    // Looked up by name, once each, so that a record of many children costs
    // no more than it is long; taken before anything is added.
    QHash<QString, QDomElement> writtenByName;
    for (QDomElement child = written.lastChildElement(); !child.isNull(); child = child.previousSiblingElement())
        writtenByName.insert(child.tagName(), child); // the first of a name stays
    QHash<QString, QDomElement> lastStored; // of several, readers took the last
    for (QDomElement child = stored.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        lastStored.insert(child.tagName(), child);
    QDomDocument document = written.ownerDocument();
    QDomNode anchor;
    for (QDomNode child = stored.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement()) {
            const QDomElement element = child.toElement();
            const auto counterpart = writtenByName.constFind(element.tagName());
            if (counterpart != writtenByName.cend()) {
                // The others of the name never counted.
                if (lastStored.value(element.tagName()) == element) {
                    QDomElement merged = *counterpart;
                    keepInRecord(merged, element);
                    anchor = merged;
                }
                continue;
            }
            if (!holdsElements)
                continue;
        } else if (child.isText()) {
            if (!holdsElements)
                continue; // the value written stands
        } else if (!child.isComment()) {
            continue;
        }
        anchor = placeAfter(written, document.importNode(child, true), anchor);
    }
}

void keepInDocument(QDomDocument &written, const QDomDocument &opened,
                    const QList<WrittenRecord> &records)
{
    QDomElement root = written.documentElement();
    const QDomElement openedRoot = opened.documentElement();
    if (root.isNull() || openedRoot.isNull())
        return;
    keepAttributes(root, openedRoot);
    QDomNode anchor;
    for (QDomNode child = openedRoot.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement()) {
            const QDomElement element = child.toElement();
            const auto pair = std::find_if(records.cbegin(), records.cend(), [&element](const WrittenRecord &record) {
                return record.stored == element;
            });
            if (pair != records.cend()) {
                anchor = pair->written;
                continue;
            }
            // An element deleted since, or of a kind this version cannot
            // show (which opening told).
            if (element.tagName() == QLatin1String("widget"))
                continue;
        } else if (!child.isComment() && !child.isText()) {
            continue;
        }
        anchor = placeAfter(root, written.importNode(child, true), anchor);
    }
    bool beforeRoot = true;
    for (QDomNode child = opened.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child == openedRoot)
            beforeRoot = false;
        else if (child.isComment() && beforeRoot)
            written.insertBefore(written.importNode(child, true), root);
        else if (child.isComment())
            written.appendChild(written.importNode(child, true));
    }
}

} // namespace UnknownParts
