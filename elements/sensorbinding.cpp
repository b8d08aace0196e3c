#include "sensorbinding.h"

#include "themerecord.h"
#include "propertybrowser.h"
#include "sensorcatalogue.h"
#include "sensorresolution.h"
#include "settingsstore.h"

namespace {

void appendOnce(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list.append(text);
}

} // namespace

void SensorBinding::chooseFastSensor(int key)
{
    fastSensor = key;
    sensorListsForKey(&fastSensor, &sensorIndex, &typeIndex, &readingIndex, &readingUnits,
                      &sensorNames, &typeNames, &readingNames, &readingUnitList);
}

void SensorBinding::chooseType(int index)
{
    typeIndex = index;
    fastSensor = 0;
    sensorIndex = 0;
    readingIndex = 0;
}

void SensorBinding::chooseSensor(int index)
{
    sensorIndex = index;
    fastSensor = 0;
    readingIndex = 0;
}

void SensorBinding::chooseReading(int index)
{
    readingIndex = index;
    fastSensor = 0;
}

void SensorBinding::refreshLists()
{
    if (typeIndex < 0) {
        typeIndex = 0;
        sensorIndex = 0;
        readingIndex = 0;
        readingUnits.clear();
    }
    if (sensorIndex < 0) {
        sensorIndex = 0;
        readingIndex = 0;
        readingUnits.clear();
    }
    if (readingIndex < 0) {
        readingIndex = 0;
        readingUnits.clear();
    }

    typeNames.clear();
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        const QString name = sensorTypeName(item.type);
        if (!name.isEmpty())
            appendOnce(typeNames, name);
    }

    sensorNames.clear();
    const bool typeChosen = typeIndex < typeNames.size();
    const QString type = typeName();
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        if (typeChosen && sensorTypeName(item.type) == type)
            appendOnce(sensorNames, item.sensorName);
    }

    readingNames.clear();
    readingUnitList.clear();
    const bool sensorChosen = typeChosen && sensorIndex < sensorNames.size();
    const QString sensor = sensorName();
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        if (sensorChosen && sensorTypeName(item.type) == type && item.sensorName == sensor) {
            readingNames.append(item.readingName);
            readingUnitList.append(item.unit);
        }
    }

    if (readingIndex < readingUnitList.size())
        readingUnits = readingUnitList.at(readingIndex);
}

QString SensorBinding::typeName() const
{
    return typeNames.value(typeIndex);
}

QString SensorBinding::sensorName() const
{
    return sensorNames.value(sensorIndex);
}

QString SensorBinding::readingName() const
{
    return readingNames.value(readingIndex);
}

void SensorBinding::appendTo(QDomDocument &doc, QDomElement &sensor) const
{
    ThemeRecord::appendNumber(doc, sensor, QStringLiteral("fastSensor"), fastSensor);
    ThemeRecord::appendText(doc, sensor, QStringLiteral("sensorTypeName"), typeName());
    ThemeRecord::appendText(doc, sensor, QStringLiteral("sensorName"), sensorName());
    ThemeRecord::appendText(doc, sensor, QStringLiteral("readingName"), readingName());
}

void SensorBinding::restore(const ThemeRecord::SensorFields &stored)
{
    fastSensor = stored.fastSensor;
    if (fastSensor != 0) {
        chooseFastSensor(fastSensor);
        if (!readingUnits.isEmpty())
            return;
    }
    buildSensorLists(stored.typeName, stored.sensorName, stored.readingName, &sensorIndex,
                     &typeIndex, &readingIndex, &readingUnits, &sensorNames, &typeNames,
                     &readingNames, &readingUnitList);
}

std::optional<double> SensorBinding::currentValue(const QString &sensorName,
                                                  const QString &readingName, Match match)
{
    std::optional<double> value;
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        if (item.sensorName == sensorName && item.readingName == readingName) {
            value = item.value;
            if (match == Match::First)
                break;
        }
    }
    return value;
}

void SensorBinding::addPageRows(PropertyBrowser *browser, QtProperty *group, QObject *element)
{
    const QString language = configLanguage();
    browser->addEnumProperty(group, element, QStringLiteral("iFastSensor"), tr("Quick Sensor"),
                             quickSensorNames(language));
    refreshLists();
    browser->addEnumProperty(group, element, QStringLiteral("iSensorTypeName"), tr("Data Type"),
                             typeNamesIn(language, typeNames));
    browser->addEnumProperty(group, element, QStringLiteral("iSensorName"), tr("Hardware"),
                             sensorNames);
    browser->addEnumProperty(group, element, QStringLiteral("iReadingName"), tr("Data Name"),
                             readingNames);
    browser->addWidgetProperty(group, element, QStringLiteral("readingUnits"), tr("Units"), true);
}

QStringList SensorBinding::quickSensorNames(const QString &language)
{
    switch (configLanguageOf(language)) {
    case ConfigLanguage::English: return sensorItemNamesEn;
    case ConfigLanguage::Korean: return sensorItemNamesKo;
    case ConfigLanguage::TraditionalChinese: return sensorItemNamesZhTw;
    case ConfigLanguage::Japanese: return sensorItemNamesJa;
    case ConfigLanguage::SimplifiedChinese: break;
    }
    return sensorItemNamesZhCn;
}

QStringList SensorBinding::typeNamesIn(const QString &language, const QStringList &typeNames)
{
    const QStringList *byCode = nullptr;
    switch (configLanguageOf(language)) {
    case ConfigLanguage::English: return typeNames;
    case ConfigLanguage::Korean: byCode = &sensorTypeNamesKo; break;
    case ConfigLanguage::TraditionalChinese: byCode = &sensorTypeNamesZhTw; break;
    case ConfigLanguage::Japanese: byCode = &sensorTypeNamesJa; break;
    case ConfigLanguage::SimplifiedChinese: break;
    }
    QStringList names;
    for (const QString &name : typeNames) {
        names.append(byCode ? byCode->value(sensorTypeNamesEn.indexOf(name))
                            : sensorTypeNameMap.value(name));
    }
    return names;
}
