#ifndef CORVANE_VONUMBER_H
#define CORVANE_VONUMBER_H

#include "sensorboundelement.h"
#include "votext.h"

// The number element: a label like the static text that shows the current
// value of one sensor reading, optionally divided by 1024. It shows the
// reading of the moment it was loaded; it runs no timer.
class voNumber : public voText, public SensorBoundElement
{
    Q_OBJECT
    CORVANE_SENSORBOUND_PROPERTIES
    Q_PROPERTY(bool isDiv1204 READ isDiv1204 WRITE setIsDiv1204)

public:
    explicit voNumber(QWidget *parent);

    bool isDiv1204() const { return m_isDiv1204; }
    void setIsDiv1204(bool divide) { m_isDiv1204 = divide; }

    void initDefault(int number, QPoint position) override;
    void saveXml(QDomDocument &doc, QDomNode &parent) override;
    void loadXml(const QDomNode &node, bool fresh) override;
    void setupProperties(PropertyBrowser *browser, QWidget *self) override;

private:
    bool m_isDiv1204 = false;
};

#endif
