#include "themedocument.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QVector>
#include <QXmlStreamReader>

namespace {

// An element being read, with the text met in it so far. A text is kept whole
// while the element has no child elements or comments; once it has one, only
// text that is more than white space is kept (as QDom keeps it), in its place.
struct OpenElement
{
    QDomNode node;
    QString pendingText;
    bool hasMarkup = false;
};

void flushText(QDomDocument &document, OpenElement &open, bool keepWhiteSpace)
{
    if (open.pendingText.isEmpty())
        return;
    if (keepWhiteSpace || !open.pendingText.trimmed().isEmpty())
        open.node.appendChild(document.createTextNode(open.pendingText));
    open.pendingText.clear();
}

// Builds document from xml; the fault and its text when it cannot.
DocumentFault build(const QByteArray &xml, QDomDocument &document, QString &message)
{
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    QVector<OpenElement> open{{QDomNode(), {}, false}};
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (open.size() > maxThemeDocumentDepth) {
                message = QCoreApplication::translate("ThemeDocument", "elements nested deeper than %1 levels")
                              .arg(maxThemeDocumentDepth);
                return DocumentFault::TooDeep;
            }
            if (open.size() == 2 && reader.name() == QLatin1String("widget")
                && ++elements > maxThemeDocumentElements) {
                message = QCoreApplication::translate("ThemeDocument", "more than %1 elements")
                              .arg(maxThemeDocumentElements);
                return DocumentFault::TooManyElements;
            }
            OpenElement &parent = open.last();
            flushText(document, parent, false);
            parent.hasMarkup = true;
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            // The document gets its own node only with its first element.
            QDomNode holder = open.size() == 1 ? QDomNode(document) : parent.node;
            holder.appendChild(element);
            open.append({element, {}, false});
            break;
        }
        case QXmlStreamReader::EndElement:
            flushText(document, open.last(), !open.last().hasMarkup);
            open.removeLast();
            break;
        case QXmlStreamReader::Comment: {
            // Kept, so that a theme saved again keeps what its author noted.
            OpenElement &parent = open.last();
            flushText(document, parent, false);
            parent.hasMarkup = true;
            const QDomComment comment = document.createComment(reader.text().toString());
            QDomNode holder = open.size() == 1 ? QDomNode(document) : parent.node;
            holder.appendChild(comment);
            break;
        }
        case QXmlStreamReader::Characters:
            if (open.size() > 1) // text outside the root is white space only
                open.last().pendingText += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        message = QCoreApplication::translate("ThemeDocument", "not well-formed XML (line %1: %2)")
                      .arg(reader.lineNumber())
                      .arg(reader.errorString());
        return DocumentFault::NotWellFormed;
    }
    return DocumentFault::None;
}

} // namespace

bool parseThemeDocument(const QByteArray &xml, QDomDocument &document, QString *error,
                        DocumentFault *fault)
{
    document = QDomDocument();
    QString message;
    const DocumentFault found = build(xml, document, message);
    if (fault)
        *fault = found;
    if (found == DocumentFault::None)
        return true;
    document = QDomDocument();
    if (error)
        *error = message;
    return false;
}
