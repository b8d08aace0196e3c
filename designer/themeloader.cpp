#include "themeloader.h"

#include "canvas.h"
#include "designerlogging.h"
#include "elementregistry.h"
#include "findwidgetbyname.h"
#include "elementkinds.h"
#include "themefile.h"
#include "themerecord.h"
#include "widgetbase.h"

#include <QDomElement>
#include <QSet>

bool ThemeLoader::read(const QString &path, QDomDocument &document, QString *error,
                       QByteArray *fingerprint)
{
    ThemeFile::ReadError readError;
    if (ThemeFile::read(path, document, &readError, fingerprint))
        return true;
    if (error)
        *error = readError.message();
    return false;
}

void ThemeLoader::load(Canvas *canvas, const QDomDocument &document, bool preview)
{
    QList<QWidget *> elements;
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
            if (QWidget *element = createWidgetFromXml(ThemeRecord::toInt(node.attribute(QStringLiteral("type"))),
                                                       canvas, node, false, preview))
                elements.append(element);
        }
    }
    if (!preview)
        makeEditable(canvas, elements, ThemeFile::storedScreen(document));
}

void ThemeLoader::makeEditable(Canvas *canvas, const QList<QWidget *> &elements, const QSize &screen)
{
    QSet<int> ids;
    for (QWidget *element : elements) {
        const QRect reachable = ThemeRecord::reachableGeometry(element->geometry(), screen);
        if (!screen.isEmpty() && reachable != element->geometry())
            element->setGeometry(reachable);
        // Numbers are drawn once every stored one is taken, so that no
        // element keeping its own number loses it to a duplicate.
        auto *base = dynamic_cast<widgetBase *>(element);
        if (!base || base->globalID < 0 || base->globalID > ThemeRecord::maxElementNumber)
            continue;
        if (ids.contains(base->globalID))
            base->globalID = canvas->nextFreeNumber(globalIdKey);
        ids.insert(base->globalID);
    }
}
