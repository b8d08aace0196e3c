/*
 * Parses theme XML into a DOM in two passes. A streaming pass first rejects malformed XML or
 * nesting deeper than maxThemeDocumentDepth. Only then does QDomDocument build its tree, so an
 * overly deep document never reaches the tree builder. A failure from either pass becomes one
 * translated message.
 */
#include "themedocument.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace {

QString notWellFormed(qint64 line, const QString &message)
{
    return QCoreApplication::translate("ThemeDocument", "not well-formed XML (line %1: %2)").arg(line).arg(message);
}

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
    // An early depth fault returns before this point; here only a stream error remains to report.
    return reader.hasError() ? notWellFormed(reader.lineNumber(), reader.errorString()) : QString();
}

} // namespace

bool parseThemeDocument(const QByteArray &xml, QDomDocument &document, QString *error)
{
    // Clearing first means a failure never leaves content from an earlier parse in document.
    document.clear();
    QString fault = nestingFault(xml);
    if (fault.isEmpty()) {
        QString message;
        int line = 0;
        if (document.setContent(xml, &message, &line))
            return true;
        // Drops whatever part of the tree setContent had built before it failed.
        document.clear();
        fault = notWellFormed(line, message);
    }
    if (error)
        *error = fault;
    return false;
}
