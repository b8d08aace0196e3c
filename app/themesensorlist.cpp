#include "themesensorlist.h"

#include "elementkinds.h"
#include "sensorcatalogue.h"
#include "sensorreading.h"
#include "sensorresolution.h"
#include "themerecord.h"

#include <QDomDocument>
#include <QDomElement>

namespace ThemeSensorList {

namespace {

void readBinding(const QDomElement &widget, SensorItem *item)
{
    const ThemeRecord::SensorFields sensor =
        ThemeRecord::readSensor(widget.lastChildElement(QStringLiteral("sensor")));
    item->valid = sensor.fastSensor;
    item->type = sensorTypeNames.indexOf(sensor.typeName);
    item->sensorName = sensor.sensorName;
    item->readingName = sensor.readingName;
}

// False when the key has no reading on this machine. A reading whose device
// is away now keeps its place in the list: it is sent as 00 00 and carries
// its value again once it is back.
bool resolveFastSensor(SensorItem *item)
{
    const SensorItem reading = findListedSensor(sensorItemNamesEn.value(item->valid));
    if (reading.type == codeOf(SensorType::None))
        return false;
    item->sensorName = reading.sensorName;
    item->readingName = reading.readingName;
    item->type = reading.type;
    return true;
}
}

QList<SensorItem> fromDocument(const QDomDocument &document)
{
    QList<SensorItem> list;
    for (QDomElement widget = document.documentElement().firstChildElement(QStringLiteral("widget"));
         !widget.isNull(); widget = widget.nextSiblingElement(QStringLiteral("widget"))) {
        const int kind = ThemeRecord::toInt(widget.attribute(QStringLiteral("type")));
        // A hidden element is not built into img.dat: its reading would
        // only take one of the frame's places.
        if ((kind != ProgressBarKind && kind != NumberKind) || ThemeRecord::isHidden(widget))
            continue;
        SensorItem item;
        // As the build numbers the element on the device.
        item.globalID = quint8((ThemeRecord::toInt(widget.attribute(QStringLiteral("globalID"))) & 255) + 1);
        readBinding(widget, &item);
        if (item.valid != 0 && !resolveFastSensor(&item))
            continue;
        list.append(item);
    }
    return list;
}

bool load(const QString &path, QList<SensorItem> *list, ThemeFile::ReadError *error)
{
    QDomDocument document;
    if (!ThemeFile::read(path, document, error))
        return false;
    *list = fromDocument(document);
    return true;
}

}
