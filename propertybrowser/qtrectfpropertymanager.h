#ifndef CORVANE_QTRECTFPROPERTYMANAGER_H
#define CORVANE_QTRECTFPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QRectF>
#include <QScopedPointer>

class QtDoublePropertyManager;
class QtRectFPropertyManagerPrivate;

// QRectF values, kept normalized and, while the constraint is not null, inside
// it; edited through the double sub-properties "X", "Y", "Width" and "Height".
// A null constraint (width and height 0) leaves the value unconstrained.
// Values and constraints compare fuzzily.
class QtRectFPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtRectFPropertyManager(QObject *parent = nullptr);
    ~QtRectFPropertyManager() override;

    QtDoublePropertyManager *subDoublePropertyManager() const;

    // QRectF() and 0 decimals for a property this manager does not hold.
    QRectF value(const QtProperty *property) const;
    QRectF constraint(const QtProperty *property) const;
    int decimals(const QtProperty *property) const;

public Q_SLOTS:
    // A value reaching outside the constraint is clipped to it; one that
    // leaves nothing inside it is refused, as is one with a NaN or infinite
    // component.
    void setValue(QtProperty *property, const QRectF &value);
    // The value is shrunk and moved inside a new constraint.
    void setConstraint(QtProperty *property, const QRectF &constraint);
    // Bounded to 0..13.
    void setDecimals(QtProperty *property, int decimals);

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QRectF &value);
    void constraintChanged(QtProperty *property, const QRectF &constraint);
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
    Q_DECLARE_PRIVATE(QtRectFPropertyManager)
    Q_DISABLE_COPY(QtRectFPropertyManager)
    QScopedPointer<QtRectFPropertyManagerPrivate> d_ptr;
};

#endif
