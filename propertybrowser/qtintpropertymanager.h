#ifndef CORVANE_QTINTPROPERTYMANAGER_H
#define CORVANE_QTINTPROPERTYMANAGER_H

#include <QScopedPointer>

#include "qtabstractpropertymanager.h"

class QtIntPropertyManagerPrivate;

// An int per property, kept within [minimum, maximum], with a single step.
// A fresh property holds 0 in -2147483647..2147483647 with step 1.
class QtIntPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtIntPropertyManager(QObject *parent = nullptr);
    ~QtIntPropertyManager() override;

    // All 0 for a property this manager does not hold.
    int value(const QtProperty *property) const;
    int minimum(const QtProperty *property) const;
    int maximum(const QtProperty *property) const;
    int singleStep(const QtProperty *property) const;

Q_SIGNALS:
    void valueChanged(QtProperty *property, int value);
    void rangeChanged(QtProperty *property, int minimum, int maximum);
    void singleStepChanged(QtProperty *property, int step);

public Q_SLOTS:
    void setValue(QtProperty *property, int value);
    void setMinimum(QtProperty *property, int minimum);
    void setMaximum(QtProperty *property, int maximum);
    // Bounds given in the wrong order are swapped.
    void setRange(QtProperty *property, int minimum, int maximum);
    // A negative step becomes 0.
    void setSingleStep(QtProperty *property, int step);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtIntPropertyManager)
    Q_DISABLE_COPY(QtIntPropertyManager)
    QScopedPointer<QtIntPropertyManagerPrivate> d_ptr;
};

#endif
