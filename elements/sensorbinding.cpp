/*
 * Keeps a sensor binding as indexes into choice lists rebuilt from allSensorItems, the readings of
 * this PC. restore() turns a stored binding back into indexes through its quick-sensor key or its
 * names; when the names do not all resolve here the binding is foreign, and showStored() appends
 * the missing names so that the indexes point at them. Page choices go through the choose methods,
 * which drop the stored binding unless a foreign binding's own entry is chosen again. appendTo()
 * writes the stored fields while they last, else the names the indexes select, and addPageRows()
 * rebuilds the lists before handing them to the browser.
 */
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

// The data types of this PC's readings, in order of first appearance.
QStringList typesHere()
{
    // Types whose sensorTypeName is empty are left out, and each type appears once however many
    // readings share it.
    QStringList types;
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        const QString name = sensorTypeName(item.type);
        if (!name.isEmpty())
            appendOnce(types, name);
    }
    return types;
}

// The hardware of this PC that has readings of type (none of no type).
QStringList sensorsHere(const QString &type)
{
    QStringList sensors;
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        // An empty type matches no item, so with no type chosen the hardware list stays empty.
        if (!type.isEmpty() && sensorTypeName(item.type) == type)
            appendOnce(sensors, item.sensorName);
    }
    return sensors;
}

// The readings (and their units) of type on sensor, duplicates kept.
void readingsHere(const QString &type, const QString &sensor, QStringList &names, QStringList &units)
{
    // Both lists are cleared first and filled together, so names and units stay parallel index for
    // index.
    names.clear();
    units.clear();
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        if (!type.isEmpty() && sensorTypeName(item.type) == type && item.sensorName == sensor) {
            names.append(item.readingName);
            units.append(item.unit);
        }
    }
}

// The index of name in list, appended when the list lacks it.
int placeOf(QStringList &list, const QString &name, bool &appended)
{
    // Example: list {"CPU","GPU"} and name "NPU" give index -1, so appended is true, the list
    // grows to 3 and 2 is returned; name "GPU" returns 1 with appended false.
    const int index = list.indexOf(name);
    appended = index < 0;
    if (appended)
        list.append(name);
    return appended ? list.size() - 1 : index;
}

} // namespace

void SensorBinding::replaceStored()
{
    // With no stored fields, appendTo writes the names the indexes select from here on.
    m_stored.reset();
    m_foreign = false;
}

void SensorBinding::chooseFastSensor(int key)
{
    // "None" leaves a foreign binding on its stored names.
    if (m_foreign && key == 0) {
        // Key 0 on a foreign binding clears both keys but keeps the stored names and lists, so the
        // record still names the foreign reading.
        fastSensor = 0;
        m_stored->fastSensor = 0;
        return;
    }
    replaceStored();
    fastSensor = key;
    // Any other key resolves afresh: sensorListsForKey is handed every index and list to set from
    // the key.
    sensorListsForKey(&fastSensor, &sensorIndex, &typeIndex, &readingIndex, &readingUnits,
                      &sensorNames, &typeNames, &readingNames, &readingUnitList);
}

// Of a foreign binding only the name it is bound to is offered beside this
// PC's: choosing that one again changes nothing.
void SensorBinding::chooseType(int index)
{
    // Choosing the appended stored entry again keeps the stored binding; any other index replaces
    // it.
    if (m_foreign && index == typeIndex)
        return;
    replaceStored();
    typeIndex = index;
    // The quick sensor no longer matches a type chosen by hand, and the lower levels restart at
    // their first entries.
    fastSensor = 0;
    sensorIndex = 0;
    readingIndex = 0;
}

void SensorBinding::chooseSensor(int index)
{
    if (m_foreign && index == sensorIndex)
        return;
    replaceStored();
    sensorIndex = index;
    fastSensor = 0;
    readingIndex = 0;
}

void SensorBinding::chooseReading(int index)
{
    if (m_foreign && index == readingIndex)
        return;
    replaceStored();
    readingIndex = index;
    fastSensor = 0;
}

void SensorBinding::refreshLists()
{
    if (m_foreign) {
        // A foreign binding's lists follow its stored names, not its indexes.
        showStored();
        return;
    }
    // A negative index resets the levels below it too; e.g. typeIndex -1 sets all three indexes to
    // 0 and clears the units.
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

    // An index outside its list names no type or hardware: nothing below it.
    typeNames = typesHere();
    sensorNames = sensorsHere(typeName());
    readingNames.clear();
    readingUnitList.clear();
    // With sensorIndex past the hardware list, the reading lists stay empty and the check below
    // leaves readingUnits as it was.
    if (sensorIndex < sensorNames.size())
        readingsHere(typeName(), sensorName(), readingNames, readingUnitList);

    if (readingIndex < readingUnitList.size())
        readingUnits = readingUnitList.at(readingIndex);
}

void SensorBinding::showStored()
{
    typeNames = typesHere();
    typeIndex = placeOf(typeNames, m_stored->typeName, m_appended.type);
    // Each lower list is built under the stored names above it, not under the indexes, which may
    // point at appended entries.
    sensorNames = sensorsHere(m_stored->typeName);
    sensorIndex = placeOf(sensorNames, m_stored->sensorName, m_appended.sensor);
    readingsHere(m_stored->typeName, m_stored->sensorName, readingNames, readingUnitList);
    readingIndex = placeOf(readingNames, m_stored->readingName, m_appended.reading);
    // An appended reading has no unit here; an empty unit keeps readingUnitList parallel so the
    // at() below stays in range.
    if (m_appended.reading)
        readingUnitList.append(QString());
    readingUnits = readingUnitList.at(readingIndex);
}

QString SensorBinding::typeName() const
{
    // QStringList::value returns an empty string for an index outside the list, so out-of-range
    // indexes save as empty names.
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
    // While stored fields exist they are written unchanged, foreign or not.
    ThemeRecord::appendNumber(doc, sensor, QStringLiteral("fastSensor"), m_stored ? m_stored->fastSensor : fastSensor);
    ThemeRecord::appendText(doc, sensor, QStringLiteral("sensorTypeName"), m_stored ? m_stored->typeName : typeName());
    ThemeRecord::appendText(doc, sensor, QStringLiteral("sensorName"), m_stored ? m_stored->sensorName : sensorName());
    ThemeRecord::appendText(doc, sensor, QStringLiteral("readingName"),
                            m_stored ? m_stored->readingName : readingName());
}

void SensorBinding::restore(const ThemeRecord::SensorFields &stored)
{
    // Starts clean: any earlier stored binding and foreign mark are dropped.
    replaceStored();
    fastSensor = stored.fastSensor;
    if (fastSensor != 0) {
        chooseFastSensor(fastSensor);
        // An empty readingUnits after resolving the key is taken as not found here, and the names
        // decide instead.
        if (!readingUnits.isEmpty()) {
            m_stored = stored;
            return;
        }
    }
    buildSensorLists(stored.typeName, stored.sensorName, stored.readingName, &sensorIndex,
                     &typeIndex, &readingIndex, &readingUnits, &sensorNames, &typeNames,
                     &readingNames, &readingUnitList);
    m_stored = stored;
    // Foreign when any of the three names the lists resolved to differs from the stored one.
    m_foreign = typeName() != stored.typeName || sensorName() != stored.sensorName
                || readingName() != stored.readingName;
    if (m_foreign)
        showStored();
}

QString SensorBinding::foreignNotice(const QString &elementName) const
{
    // The quick sensor first: where one is set, it is what the values sent
    // are looked up by, and a binding may name nothing else.
    const QString quick =
        m_stored->fastSensor > 0 ? quickSensorNames(configLanguage()).value(m_stored->fastSensor) : QString();
    QStringList names{quick, m_stored->typeName, m_stored->sensorName, m_stored->readingName};
    // Empty parts are dropped before joining; e.g. no quick sensor and names {"Temp","CPU",""}
    // read as "Temp / CPU".
    names.removeAll(QString());
    return tr("\"%1\" is bound to %2, which this PC does not have; it keeps that binding until another is "
              "chosen.")
        .arg(elementName, names.isEmpty() ? tr("no reading") : names.join(QStringLiteral(" / ")));
}

std::optional<double> SensorBinding::currentValue(const QString &sensorName,
                                                  const QString &readingName, Match match)
{
    std::optional<double> value;
    for (const SensorItem &item : qAsConst(allSensorItems)) {
        if (item.sensorName == sensorName && item.readingName == readingName) {
            // Without a break, later matches overwrite the value, so Match::Last yields the last
            // one.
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
    // The lists and indexes are made current before they are copied for display.
    refreshLists();
    QStringList types = typeNamesIn(language, typeNames);
    QStringList sensors = sensorNames;
    QStringList readings = readingNames;
    // The names of a foreign binding that this PC lacks, as such.
    const auto markMissing = [](QStringList &shown, int index, const QString &stored) {
        // A translated type can be empty when no translation exists; the untranslated name is then
        // shown, and an empty name reads as none.
        const QString name = shown.value(index).isEmpty() ? stored : shown.at(index);
        shown[index] = tr("%1 (not on this PC)").arg(name.isEmpty() ? tr("none") : name);
    };
    if (m_foreign && m_appended.type)
        markMissing(types, typeIndex, typeName());
    if (m_foreign && m_appended.sensor)
        markMissing(sensors, sensorIndex, sensorName());
    if (m_foreign && m_appended.reading)
        markMissing(readings, readingIndex, readingName());
    browser->addEnumProperty(group, element, QStringLiteral("iSensorTypeName"), tr("Data Type"), types);
    browser->addEnumProperty(group, element, QStringLiteral("iSensorName"), tr("Hardware"), sensors);
    browser->addEnumProperty(group, element, QStringLiteral("iReadingName"), tr("Data Name"), readings);
    // Unbound: the units row is shown read-only, and readingUnits has no writer.
    browser->addWidgetProperty(group, element, QStringLiteral("readingUnits"), tr("Units"), true);
}

QStringList SensorBinding::quickSensorNames(const QString &language)
{
    // Simplified Chinese falls through to the zh-CN list, as does any value no case returns on.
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
        // Other languages map by position in sensorTypeNamesEn; an unknown name gives index -1,
        // for which value() returns an empty string. Simplified Chinese looks up sensorTypeNameMap
        // by English name instead.
        names.append(byCode ? byCode->value(sensorTypeNamesEn.indexOf(name))
                            : sensorTypeNameMap.value(name));
    }
    return names;
}
