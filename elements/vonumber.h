#ifndef CORVANE_VONUMBER_H
#define CORVANE_VONUMBER_H

#include "sensorbinding.h"
#include "votext.h"

// The number element: a label like the static text that shows the current
// value of one sensor reading, optionally divided by 1024. It shows the
// reading of the moment it was loaded; it runs no timer.
class voNumber : public voText
{
    Q_OBJECT
    Q_PROPERTY(int iSensorName READ iSensorName WRITE setISensorName)
    Q_PROPERTY(int iSensorTypeName READ iSensorTypeName WRITE setISensorTypeName)
    Q_PROPERTY(int iReadingName READ iReadingName WRITE setIReadingName)
    Q_PROPERTY(QString readingUnits READ readingUnits)
    Q_PROPERTY(int iFastSensor READ iFastSensor WRITE setIFastSensor)
    Q_PROPERTY(bool isDiv1204 READ isDiv1204 WRITE setIsDiv1204)

public:
    explicit voNumber(QWidget *parent);

    // Each binding write re-selects the element, so the page offers the
    // choice lists of the new binding.
    int iSensorName() const { return m_binding.sensorIndex; }
    void setISensorName(int index);
    int iSensorTypeName() const { return m_binding.typeIndex; }
    void setISensorTypeName(int index);
    int iReadingName() const { return m_binding.readingIndex; }
    void setIReadingName(int index);
    QString readingUnits() const { return m_binding.readingUnits; }
    int iFastSensor() const { return m_binding.fastSensor; }
    void setIFastSensor(int key);
    bool isDiv1204() const { return m_isDiv1204; }
    void setIsDiv1204(bool divide) { m_isDiv1204 = divide; }

    const SensorBinding &binding() const { return m_binding; }
    void refreshSensorLists() { m_binding.refreshLists(); }

    void initDefault(int number, QPoint position) override;
    void saveXml(QDomDocument &doc, QDomNode &parent) override;
    void loadXml(const QDomNode &node, bool fresh) override;
    void setupProperties(PropertyBrowser *browser, QWidget *self) override;

private:
    SensorBinding m_binding;
    bool m_isDiv1204 = false;
};

#endif
