#include "themedocument.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace {

// Empty when xml is well-formed and nested no deeper than the limit.
QString nestingFault(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxThemeDocumentDepth)
                return QCoreApplication::translate("ThemeDocument", "elements nested deeper than %1 levels")
                    .arg(maxThemeDocumentDepth);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return QCoreApplication::translate("ThemeDocument", "not well-formed XML (line %1: %2)")
            .arg(reader.lineNumber())
            .arg(reader.errorString());
    return QString();
}

} // namespace

bool parseThemeDocument(const QByteArray &xml, QDomDocument &document, QString *error)
{
    document.clear();
    QString fault = nestingFault(xml);
    if (fault.isEmpty()) {
        QString message;
        int line = 0;
        if (document.setContent(xml, &message, &line))
            return true;
        document.clear();
        fault = QCoreApplication::translate("ThemeDocument", "not well-formed XML (line %1: %2)")
                    .arg(line)
                    .arg(message);
    }
    if (error)
        *error = fault;
    return false;
}
