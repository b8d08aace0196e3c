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
#include <QHash>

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
    // The canvas is the first canvas record, as for every reader of the
    // document; others a hand-made theme holds are kept as they stand.
    const QDomElement canvasRecord = ThemeFile::canvasRecord(document);
    for (QDomElement node = document.documentElement().firstChildElement(); !node.isNull();
         node = node.nextSiblingElement()) {
        if (node == canvasRecord) {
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
    QHash<int, int> ids; // display number -> the id that keeps it
    QList<widgetBase *> renumbered;
    for (QWidget *element : elements) {
        const QRect opened = ThemeRecord::openedGeometry(element->geometry(), screen);
        if (!screen.isEmpty() && opened != element->geometry())
            element->setGeometry(opened);
        auto *base = dynamic_cast<widgetBase *>(element);
        if (!base)
            continue;
        const auto holder = ids.constFind(ThemeRecord::displayNumber(base->globalID));
        if (holder == ids.cend()) {
            ids.insert(ThemeRecord::displayNumber(base->globalID), base->globalID);
            continue;
        }
        // An id no element keeps is free again.
        if (*holder != base->globalID)
            canvas->slotAutoNumberDel(globalIdKey, base->globalID);
        renumbered << base;
    }
    // Numbers are drawn once every kept one is taken, so that no element
    // keeping its own number loses it to one renumbered.
    for (widgetBase *base : qAsConst(renumbered))
        base->globalID = canvas->nextFreeNumber(globalIdKey);
}
