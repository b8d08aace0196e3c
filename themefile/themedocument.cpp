#include "themedocument.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QRegularExpression>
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
    int children = 0; // child elements counted against maxThemeRecordChildren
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
    QVector<OpenElement> open{{QDomNode(), {}, false, 0}};
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (open.size() > maxThemeDocumentDepth) {
                message = QCoreApplication::translate("ThemeDocument", "elements nested deeper than %1 levels")
                              .arg(maxThemeDocumentDepth);
                return DocumentFault::TooDeep;
            }
            OpenElement &parent = open.last();
            // The records are bounded by themselves; whatever else stands
            // beside them, and the children of every other element, alike.
            const bool isRecord = open.size() == 2 && reader.name() == QLatin1String("widget");
            if (isRecord && ++elements > maxThemeDocumentElements) {
                message = QCoreApplication::translate("ThemeDocument", "more than %1 elements")
                              .arg(maxThemeDocumentElements);
                return DocumentFault::TooManyElements;
            }
            if (open.size() > 1 && !isRecord && ++parent.children > maxThemeRecordChildren) {
                message = QCoreApplication::translate("ThemeDocument",
                                                      "more than %1 elements inside one \"%2\" (line %3)")
                              .arg(maxThemeRecordChildren)
                              .arg(parent.node.nodeName())
                              .arg(reader.lineNumber());
                return DocumentFault::TooManyChildren;
            }
            flushText(document, parent, false);
            parent.hasMarkup = true;
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            // The document gets its own node only with its first element.
            QDomNode holder = open.size() == 1 ? QDomNode(document) : parent.node;
            holder.appendChild(element);
            open.append({element, {}, false, 0});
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
        case QXmlStreamReader::DTD: {
            // Named as the document's type, or by an entity of its own.
            static const QRegularExpression outsideFile(QStringLiteral("\\b(SYSTEM|PUBLIC)\\b"));
            const QString named = reader.dtdSystemId().isEmpty() ? reader.dtdPublicId().toString()
                                                                 : reader.dtdSystemId().toString();
            if (named.isEmpty() && !outsideFile.match(reader.text()).hasMatch())
                break;
            message = named.isEmpty()
                          ? QCoreApplication::translate("ThemeDocument", "its document type definition names files "
                                                                         "outside it, which are not read")
                          : QCoreApplication::translate("ThemeDocument", "it names the document type definition %1 "
                                                                         "outside the file, which is not read")
                                .arg(named);
            return DocumentFault::ExternalDefinitions;
        }
        case QXmlStreamReader::EntityReference:
            message = QCoreApplication::translate("ThemeDocument", "the entity &%1; (line %2) is declared outside the file")
                          .arg(reader.name().toString())
                          .arg(reader.lineNumber());
            return DocumentFault::ExternalDefinitions;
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
