#ifndef CORVANE_SENSORBOUNDELEMENT_H
#define CORVANE_SENSORBOUNDELEMENT_H

#include "sensorbinding.h"

class QWidget;

// The sensor binding of the number and the progress-bar element, as the
// Q_PROPERTYs their pages edit. Each binding write re-selects the element,
// so the page offers the choice lists of the new binding.
class SensorBoundElement
{
public:
    int iSensorName() const { return m_binding.sensorIndex; }
    void setISensorName(int index);
    int iSensorTypeName() const { return m_binding.typeIndex; }
    void setISensorTypeName(int index);
    int iReadingName() const { return m_binding.readingIndex; }
    void setIReadingName(int index);
    QString readingUnits() const { return m_binding.readingUnits; }
    int iFastSensor() const { return m_binding.fastSensor; }
    void setIFastSensor(int key);

    const SensorBinding &binding() const { return m_binding; }

protected:
    explicit SensorBoundElement(QWidget *element) : m_element(element) {}
    virtual ~SensorBoundElement() = default;

    // Called after each choice, before the element is re-selected.
    virtual void bindingChanged() {}

    SensorBinding m_binding;

private:
    QWidget *m_element;
};

// The binding's Q_PROPERTYs, declared by each element class that derives
// from SensorBoundElement (inside its class body, after Q_OBJECT).
#define CORVANE_SENSORBOUND_PROPERTIES                                            \
    Q_PROPERTY(int iSensorName READ iSensorName WRITE setISensorName)             \
    Q_PROPERTY(int iSensorTypeName READ iSensorTypeName WRITE setISensorTypeName) \
    Q_PROPERTY(int iReadingName READ iReadingName WRITE setIReadingName)          \
    Q_PROPERTY(QString readingUnits READ readingUnits)                            \
    Q_PROPERTY(int iFastSensor READ iFastSensor WRITE setIFastSensor)

#endif
