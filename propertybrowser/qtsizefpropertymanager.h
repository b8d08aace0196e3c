#ifndef CORVANE_QTSIZEFPROPERTYMANAGER_H
#define CORVANE_QTSIZEFPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QSizeF>
#include <QScopedPointer>

class QtDoublePropertyManager;
class QtSizeFPropertyManagerPrivate;

// QSizeF values between a minimum and a maximum, width and height bounded
// separately, edited through the double sub-properties "Width" and "Height".
// Values and bounds compare fuzzily.
class QtSizeFPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtSizeFPropertyManager(QObject *parent = nullptr);
    ~QtSizeFPropertyManager() override;

    QtDoublePropertyManager *subDoublePropertyManager() const;

    // QSizeF(-1, -1) and 0 decimals for a property this manager does not hold.
    QSizeF value(const QtProperty *property) const;
    QSizeF minimum(const QtProperty *property) const;
    QSizeF maximum(const QtProperty *property) const;
    int decimals(const QtProperty *property) const;

public Q_SLOTS:
    // Sizes, bounds included, with a NaN or infinite component are refused.
    void setValue(QtProperty *property, const QSizeF &value);
    void setMinimum(QtProperty *property, const QSizeF &minimum);
    void setMaximum(QtProperty *property, const QSizeF &maximum);
    // The bounds are ordered per component, so crossed pairs are accepted.
    void setRange(QtProperty *property, const QSizeF &minimum, const QSizeF &maximum);
    // Bounded to 0..13.
    void setDecimals(QtProperty *property, int decimals);

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QSizeF &value);
    void rangeChanged(QtProperty *property, const QSizeF &minimum, const QSizeF &maximum);
    void decimalsChanged(QtProperty *property, int decimals);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private Q_SLOTS:
    void slotDoubleChanged(QtProperty *property, double value);
    void slotPropertyDestroyed(QtProperty *property);

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtSizeFPropertyManager)
    Q_DISABLE_COPY(QtSizeFPropertyManager)
    QScopedPointer<QtSizeFPropertyManagerPrivate> d_ptr;
};

#endif
