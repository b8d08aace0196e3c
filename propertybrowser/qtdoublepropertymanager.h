#ifndef CORVANE_QTDOUBLEPROPERTYMANAGER_H
#define CORVANE_QTDOUBLEPROPERTYMANAGER_H

#include <QScopedPointer>

#include "qtabstractpropertymanager.h"

class QtDoublePropertyManagerPrivate;

// A double per property, kept within [minimum, maximum], with a single step
// and the number of decimals it is shown with (0..13). A fresh property holds
// 0.0 over the whole finite range, step 1.0, 2 decimals. Comparisons are
// exact; NaN bounds and steps are refused.
class QtDoublePropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtDoublePropertyManager(QObject *parent = nullptr);
    ~QtDoublePropertyManager() override;

    // All 0 for a property this manager does not hold.
    double value(const QtProperty *property) const;
    double minimum(const QtProperty *property) const;
    double maximum(const QtProperty *property) const;
    double singleStep(const QtProperty *property) const;
    int decimals(const QtProperty *property) const;

Q_SIGNALS:
    void valueChanged(QtProperty *property, double value);
    void rangeChanged(QtProperty *property, double minimum, double maximum);
    void singleStepChanged(QtProperty *property, double step);
    void decimalsChanged(QtProperty *property, int decimals);

public Q_SLOTS:
    void setValue(QtProperty *property, double value);
    void setMinimum(QtProperty *property, double minimum);
    void setMaximum(QtProperty *property, double maximum);
    // Bounds given in the wrong order are swapped.
    void setRange(QtProperty *property, double minimum, double maximum);
    // A negative step becomes 0.
    void setSingleStep(QtProperty *property, double step);
    // Clamped to 0..13.
    void setDecimals(QtProperty *property, int decimals);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtDoublePropertyManager)
    Q_DISABLE_COPY(QtDoublePropertyManager)
    QScopedPointer<QtDoublePropertyManagerPrivate> d_ptr;
};

#endif
