#ifndef CORVANE_QTPOINTFPROPERTYMANAGER_H
#define CORVANE_QTPOINTFPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QPointF>
#include <QScopedPointer>

class QtDoublePropertyManager;
class QtPointFPropertyManagerPrivate;

// QPointF values, edited through the double sub-properties "X" and "Y".
// Values compare fuzzily; the decimals only affect how they are shown.
class QtPointFPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtPointFPropertyManager(QObject *parent = nullptr);
    ~QtPointFPropertyManager() override;

    QtDoublePropertyManager *subDoublePropertyManager() const;

    // (0, 0) and 0 decimals for a property this manager does not hold.
    QPointF value(const QtProperty *property) const;
    int decimals(const QtProperty *property) const;

public Q_SLOTS:
    // A point with a NaN or infinite coordinate is refused.
    void setValue(QtProperty *property, const QPointF &value);
    // Bounded to 0..13.
    void setDecimals(QtProperty *property, int decimals);

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QPointF &value);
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
    Q_DECLARE_PRIVATE(QtPointFPropertyManager)
    Q_DISABLE_COPY(QtPointFPropertyManager)
    QScopedPointer<QtPointFPropertyManagerPrivate> d_ptr;
};

#endif
