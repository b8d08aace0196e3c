#ifndef CORVANE_VONUMBER_H
#define CORVANE_VONUMBER_H

#include "sensorboundelement.h"
#include "votext.h"

// The number element: a label like the static text that shows the current
// value of one sensor reading, optionally divided by 1024. It shows the
// reading of the moment it was loaded or bound to another sensor; it runs no
// timer.
class voNumber : public voText, public SensorBoundElement
{
    Q_OBJECT
    CORVANE_SENSORBOUND_PROPERTIES
    Q_PROPERTY(bool isDiv1204 READ isDiv1204 WRITE setIsDiv1204)

public:
    explicit voNumber(QWidget *parent);

    bool isDiv1204() const { return m_isDiv1204; }
    void setIsDiv1204(bool divide);

    void initDefault(int number, QPoint position) override;
    void saveXml(QDomDocument &doc, QDomNode &parent) override;
    void loadXml(const QDomNode &node, bool fresh) override;
    void setupProperties(PropertyBrowser *browser, QWidget *self) override;

protected:
    void bindingChanged() override;

private:
    // Shows the bound reading as a loaded copy of the element would; a
    // binding this PC has no reading for keeps the text.
    void showReading();

    bool m_isDiv1204 = false;
};

#endif
