/*
 * Extends the static-text label with a sensor binding: the text becomes the bound reading's
 * current value, optionally divided by 1024 and passed through truncatedToInt. The value is read
 * only when the element loads, when its binding changes or when the division flag flips. The
 * record is the text record plus a "sensor" child that holds the binding and the flag.
 */
#include "vonumber.h"

#include "elementkinds.h"
#include "elementrecord.h"
#include "elementlook.h"
#include "elementsupport.h"
#include "propertybrowser.h"
#include "qtvariantproperty.h"

using namespace ElementRecord;
using namespace ThemeRecord;

voNumber::voNumber(QWidget *parent)
    : voText(parent)
    , SensorBoundElement(this)
{
    widgetType = NumberKind;
    widgetTypeName = QString::fromLatin1(metaObject()->className());
    // The default centre alignment is stored only in m_style.
    m_style.hAlign = 1;
}

void voNumber::setIsDiv1204(bool divide)
{
    m_isDiv1204 = divide;
    showReading();
}

void voNumber::bindingChanged()
{
    // A new data type or hardware changes the names the indexes stand for.
    m_binding.refreshLists();
    showReading();
}

void voNumber::showReading()
{
    // Match::Last picks which reading is used when several match. Example: with the flag set, a
    // reading of 3000 becomes 2.9296875 before truncatedToInt. With no value the text stays as it
    // is.
    const std::optional<double> value = SensorBinding::currentValue(
        m_binding.sensorName(), m_binding.readingName(), SensorBinding::Match::Last);
    if (value)
        setShowText(QString::number(truncatedToInt(m_isDiv1204 ? *value / 1024.0 : *value)));
}

void voNumber::initDefault(int number, QPoint position)
{
    // The record of a new element names the first reading of this PC even
    // before its page has been shown.
    m_binding.refreshLists();
    initLabelDefault(number, position, QStringLiteral("42.0"));
}

void voNumber::saveXml(QDomDocument &doc, QDomNode &parent)
{
    // The sensor child goes after the fields of the text record.
    QDomElement record = appendTextRecord(doc, parent);
    QDomElement sensor = doc.createElement(QStringLiteral("sensor"));
    m_binding.appendTo(doc, sensor);
    appendFlag(doc, sensor, QStringLiteral("isDiv1204"), m_isDiv1204);
    record.appendChild(sensor);
}

void voNumber::loadXml(const QDomNode &node, bool fresh)
{
    const QDomElement record = node.toElement();
    const LoadedText loaded = readTextRecord(record, fresh);

    // Only the last "sensor" child counts. The value is read from the stored fields because the
    // binding is restored only after finishLoading, and the flag is set directly rather than
    // through setIsDiv1204.
    const QDomElement sensor = record.lastChildElement(QStringLiteral("sensor"));
    const SensorFields stored = readSensor(sensor);
    const bool divide = stored.divide1024;

    QString text = loaded.read.text;
    const std::optional<double> value = SensorBinding::currentValue(
        stored.sensorName, stored.readingName, SensorBinding::Match::Last);
    if (value)
        text = QString::number(truncatedToInt(divide ? *value / 1024.0 : *value));

    finishLoading(loaded, text);
    m_binding.restore(stored);
    m_isDiv1204 = divide;
}

void voNumber::setupProperties(PropertyBrowser *browser, QWidget *self)
{
    browser->addWidgetProperty(nullptr, self, QStringLiteral("geometry"), tr("Geometry"));
    QtVariantProperty *text = browser->addGroupProperty(tr("Text"));
    QtBrowserItem *textItem =
        browser->addWidgetProperty(text, self, QStringLiteral("font"), tr("Font"));
    browser->addWidgetProperty(text, self, QStringLiteral("fontColor"), tr("Text Color"));
    browser->collapseProperty(textItem);
    browser->addEnumProperty(nullptr, self, QStringLiteral("hAlign"), tr("Horizontal Align"),
                             ElementLook::horizontalAlignmentNames());
    QtVariantProperty *data = browser->addGroupProperty(tr("Data"));
    m_binding.addPageRows(browser, data, self);
    browser->addWidgetProperty(data, self, QStringLiteral("isDiv1204"), tr("1024x Reduction"));
}
