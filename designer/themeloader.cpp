#include "themeloader.h"

#include "canvas.h"
#include "designerlogging.h"
#include "elementregistry.h"
#include "findwidgetbyname.h"
#include "elementkinds.h"
#include "themefile.h"
#include "themerecord.h"

#include <QDomElement>

bool ThemeLoader::read(const QString &path, QDomDocument &document, QString *error)
{
    ThemeFile::ReadError readError;
    if (ThemeFile::read(path, document, &readError))
        return true;
    if (error)
        *error = readError.message();
    return false;
}

void ThemeLoader::load(Canvas *canvas, const QDomDocument &document, bool preview)
{
    for (QDomElement node = document.documentElement().firstChildElement(); !node.isNull();
         node = node.nextSiblingElement()) {
        if (node.tagName() == QLatin1String("widgetParent")) {
            if (ThemeRecord::toInt(node.attribute(QStringLiteral("type"))) == CanvasKind)
                canvas->loadXml(node);
        } else if (node.tagName() == QLatin1String("widget")) {
            // A parent that is another element, or no widget at all, would
            // leave the element nowhere or hidden inside another element.
            const QString parentName = node.attribute(QStringLiteral("parentName"));
            if (findWidgetByName(canvas, parentName) != canvas)
                qCDebug(lcDesigner) << "element placed on the canvas instead of" << parentName;
            createWidgetFromXml(ThemeRecord::toInt(node.attribute(QStringLiteral("type"))), canvas,
                                node, false, preview);
        }
    }
}
