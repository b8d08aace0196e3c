/*
 * Each binding setter hands the page's choice to the binding, lets the element react through
 * bindingChanged, then re-selects the element so the pane rebuilds its page with the new lists.
 */
#include "sensorboundelement.h"

#include "elementsupport.h"

void SensorBoundElement::setISensorName(int index)
{
    m_binding.chooseSensor(index);
    bindingChanged();
    selectWidgetOnCanvas(m_element);
}

void SensorBoundElement::setISensorTypeName(int index)
{
    m_binding.chooseType(index);
    bindingChanged();
    selectWidgetOnCanvas(m_element);
}

void SensorBoundElement::setIReadingName(int index)
{
    m_binding.chooseReading(index);
    bindingChanged();
    selectWidgetOnCanvas(m_element);
}

void SensorBoundElement::setIFastSensor(int key)
{
    m_binding.chooseFastSensor(key);
    bindingChanged();
    selectWidgetOnCanvas(m_element);
}
