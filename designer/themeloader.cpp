#include "themeloader.h"

#include "canvas.h"
#include "designerlogging.h"
#include "elementregistry.h"
#include "findwidgetbyname.h"
#include "themecipher.h"
#include "themedocument.h"

#include <QDomElement>

bool ThemeLoader::read(const QString &path, QDomDocument &document, QString *error)
{
    document.clear();
    QByteArray xml;
    if (!readCipherFile(path, xml, error))
        return false;
    return parseThemeDocument(xml, document, error);
}

void ThemeLoader::load(Canvas *canvas, const QDomDocument &document, bool preview)
{
    for (QDomElement node = document.documentElement().firstChildElement(); !node.isNull();
         node = node.nextSiblingElement()) {
        if (node.tagName() == QLatin1String("widgetParent")) {
            if (node.attribute(QStringLiteral("type")).toInt() == 1)
                canvas->loadXml(node);
        } else if (node.tagName() == QLatin1String("widget")) {
            // A parent that is another element, or no widget at all, would
            // leave the element nowhere or hidden inside another element.
            const QString parentName = node.attribute(QStringLiteral("parentName"));
            if (findWidgetByName(canvas, parentName) != canvas)
                qCDebug(lcDesigner) << "element placed on the canvas instead of" << parentName;
            createWidgetFromXml(node.attribute(QStringLiteral("type")).toInt(), canvas, node,
                                false, preview);
        }
    }
}
