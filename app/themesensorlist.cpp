#include "themesensorlist.h"

#include "sensorcatalogue.h"
#include "sensorresolution.h"
#include "themecipher.h"
#include "themedocument.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>

namespace ThemeSensorList {

namespace {
constexpr int progressBarKind = 3;
constexpr int numberKind = 5;

void readBinding(const QDomElement &widget, SensorItem *item)
{
    for (QDomNode sensor = widget.firstChild(); !sensor.isNull(); sensor = sensor.nextSibling()) {
        if (sensor.nodeName() != QLatin1String("sensor"))
            continue;
        for (QDomNode field = sensor.firstChild(); !field.isNull(); field = field.nextSibling()) {
            const QString name = field.nodeName();
            const QString text = field.toElement().text();
            if (name == QLatin1String("fastSensor"))
                item->valid = text.toInt();
            else if (name == QLatin1String("sensorTypeName"))
                item->type = sensorTypeNames.indexOf(text);
            else if (name == QLatin1String("sensorName"))
                item->sensorName = text;
            else if (name == QLatin1String("readingName"))
                item->readingName = text;
        }
    }
}

// False when the key resolves to no reading.
bool resolveFastSensor(SensorItem *item)
{
    int key = item->valid;
    int sensorIndex = 0, typeIndex = 0, readingIndex = 0;
    QString unit;
    QStringList sensorNames, typeNames, readingNames, units;
    sensorListsForKey(&key, &sensorIndex, &typeIndex, &readingIndex, &unit, &sensorNames,
                      &typeNames, &readingNames, &units);
    if (unit.isEmpty())
        return false;
    item->sensorName = sensorNames.value(sensorIndex);
    item->readingName = readingNames.value(readingIndex);
    item->type = sensorTypeNames.indexOf(typeNames.value(typeIndex));
    return true;
}
}

QList<SensorItem> fromDocument(const QByteArray &xml)
{
    QList<SensorItem> list;
    QDomDocument document;
    if (!parseThemeDocument(xml, document))
        return list;
    const QDomElement root = document.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() != QLatin1String("widget"))
            continue;
        const QDomElement widget = node.toElement();
        const int kind = widget.attribute(QStringLiteral("type")).toInt();
        if (kind != progressBarKind && kind != numberKind)
            continue;
        SensorItem item;
        item.globalID = quint8(widget.attribute(QStringLiteral("globalID")).toUInt() + 1);
        readBinding(widget, &item);
        if (item.valid != 0 && !resolveFastSensor(&item))
            continue;
        list.append(item);
    }
    return list;
}

bool load(const QString &path, QList<SensorItem> *list)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QByteArray xml;
    if (!readCipherFile(path, xml))
        return false;
    *list = fromDocument(xml);
    return true;
}

}
