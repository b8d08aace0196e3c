#include "unknownparts.h"

#include <QDomNamedNodeMap>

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
    // Elements inside a value would join its text: only comments go there.
    const bool holdsElements = !written.firstChildElement().isNull();
    QDomDocument document = written.ownerDocument();
    QDomNode anchor;
    for (QDomNode child = stored.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement()) {
            const QDomElement element = child.toElement();
            QDomElement counterpart = written.firstChildElement(element.tagName());
            if (!counterpart.isNull()) {
                // Of several, readers took the last; the others never counted.
                if (element.nextSiblingElement(element.tagName()).isNull()) {
                    keepInRecord(counterpart, element);
                    anchor = counterpart;
                }
                continue;
            }
            if (!holdsElements)
                continue;
        } else if (!child.isComment()) {
            continue; // the values written stand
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
            if (element.tagName() == QLatin1String("widget") || element.tagName() == QLatin1String("widgetParent"))
                continue;
        } else if (!child.isComment()) {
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
