/*
 * Turns a QDom tree into UTF-8 text with a fixed layout. writeThemeDocument and writeThemeElement
 * both hand elements to writeElement, which writes the tag and its attributes in a stable order,
 * then recurses through writeMarkup for child elements and comments. Indentation and line breaks
 * depend on the written neighbours: a node next to a text node gets no indent before it and no
 * newline after it, so the text stays on its element's line. Text and attribute values pass
 * through escaped, and comments pass through commentText.
 */
#include "themexmlwriter.h"

#include "themerecord.h"

#include <QDomNamedNodeMap>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

constexpr int indentStep = 4;

// The header attributes in the order they are written. A name's rank is its index here, and any
// other name ranks recordAttributeCount, which places it after all of them.
const char *const recordAttributeOrder[] = {"objectName", "parentName", "type", "globalID", "sameTypeID"};
constexpr int recordAttributeCount = int(std::size(recordAttributeOrder));

// Characters XML does not allow are left out: written, they would make the
// file unreadable.
QString escaped(const QString &written, bool attribute)
{
    const QString text = ThemeRecord::withoutForbiddenCharacters(written);
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A '>' is escaped only after "]]", so "a]]>b" becomes "a]]&gt;b" while "a>b" stays as it
        // is. Tabs and line feeds become references only in attributes, where a reader would
        // otherwise normalise them to spaces.
        if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('>') && i >= 2 && text.at(i - 1) == QLatin1Char(']')
                 && text.at(i - 2) == QLatin1Char(']'))
            out += QLatin1String("&gt;"); // "]]>" may not stand in character data
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("&#xd;");
        else if (attribute && c == QLatin1Char('"'))
            out += QLatin1String("&quot;");
        else if (attribute && c == QLatin1Char('\n'))
            out += QLatin1String("&#xa;");
        else if (attribute && c == QLatin1Char('\t'))
            out += QLatin1String("&#x9;");
        else
            out += c;
    }
    return out;
}

QStringList orderedAttributeNames(const QDomElement &element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList names;
    for (int i = 0; i < attributes.count(); ++i)
        names.append(attributes.item(i).nodeName());
    // Attributes of the record header first, in their order; any other after them.
    const auto rank = [](const QString &name) {
        int index = 0;
        while (index < recordAttributeCount && name != QLatin1String(recordAttributeOrder[index]))
            ++index;
        return index;
    };
    // Names outside the header all share one rank, so they fall back to name order: "zeta",
    // "type", "alpha", "objectName" come out as objectName, type, alpha, zeta.
    std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        const int ra = rank(a);
        const int rb = rank(b);
        return ra != rb ? ra < rb : a < b;
    });
    return names;
}

bool isWritten(const QDomNode &node)
{
    return node.isElement() || node.isText() || node.isComment();
}

// Steps over processing instructions and other unwritten nodes, so that layout decisions see the
// neighbour that actually appears in the output. Returns a null node when none is left.
QDomNode writtenSibling(QDomNode node, bool forward)
{
    do {
        node = forward ? node.nextSibling() : node.previousSibling();
    } while (!node.isNull() && !isWritten(node));
    return node;
}

// A comment's text as it may stand between "<!--" and "-->": no "--" inside
// and no "-" at its end.
QString commentText(const QDomNode &comment)
{
    QString text = ThemeRecord::withoutForbiddenCharacters(comment.nodeValue());
    // One pass leaves runs behind: "---" first becomes "- --", and a second pass gives "- - -".
    // The trailing '-' then gets a space, giving "- - - ".
    while (text.contains(QLatin1String("--")))
        text.replace(QLatin1String("--"), QLatin1String("- -"));
    if (text.endsWith(QLatin1Char('-')))
        text += QLatin1Char(' ');
    return text;
}

void writeElement(QString &out, const QDomElement &element, int depth);

// An element or a comment on a line of its own, unless it stands beside text.
void writeMarkup(QString &out, const QDomNode &node, int depth)
{
    if (node.isElement()) {
        writeElement(out, node.toElement(), depth);
        return;
    }
    if (!writtenSibling(node, false).isText())
        out += QString(depth * indentStep, QLatin1Char(' '));
    out += QLatin1String("<!--") + commentText(node) + QLatin1String("-->");
    if (!writtenSibling(node, true).isText())
        out += QLatin1Char('\n');
}

void writeElement(QString &out, const QDomElement &element, int depth)
{
    const QString indentation(depth * indentStep, QLatin1Char(' '));
    if (!writtenSibling(element, false).isText())
        out += indentation;
    out += QLatin1Char('<') + element.tagName();
    const QStringList names = orderedAttributeNames(element);
    for (const QString &name : names) {
        out += QLatin1Char(' ') + name + QLatin1String("=\"")
            + escaped(element.attribute(name), true) + QLatin1Char('"');
    }

    QDomNode first = element.firstChild();
    // An element whose children are all unwritten nodes has no first written child, so it is
    // written as an empty "<tag/>".
    if (!first.isNull() && !isWritten(first))
        first = writtenSibling(first, true);
    if (first.isNull()) {
        out += QLatin1String("/>");
    } else {
        out += QLatin1Char('>');
        // The line breaks after '>' only when the content starts with markup, so
        // <fontName>Arial</fontName> stays on one line.
        if (!first.isText())
            out += QLatin1Char('\n');
        QDomNode last;
        for (QDomNode child = first; !child.isNull(); child = writtenSibling(child, true)) {
            if (child.isText())
                out += escaped(child.nodeValue(), false);
            else
                writeMarkup(out, child, depth + 1);
            last = child;
        }
        // The closing tag is indented only when it follows markup; after text it continues that
        // text's line.
        if (!last.isText())
            out += indentation;
        out += QLatin1String("</") + element.tagName() + QLatin1Char('>');
    }
    if (!writtenSibling(element, true).isText())
        out += QLatin1Char('\n');
}

} // namespace

QByteArray writeThemeDocument(const QDomDocument &document)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // Only elements and comments are written at the top level. A stored XML declaration is a
    // processing instruction, so it is not written twice.
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() || node.isComment())
            writeMarkup(out, node, 0);
    }
    return out.toUtf8();
}

QByteArray writeThemeElement(const QDomElement &element, int depth)
{
    QString out;
    // A negative depth is written as depth 0, and a null element gives an empty array.
    if (!element.isNull())
        writeElement(out, element, qMax(0, depth));
    return out.toUtf8();
}
