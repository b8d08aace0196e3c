#ifndef CORVANE_QTRECTPROPERTYMANAGER_H
#define CORVANE_QTRECTPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QRect>
#include <QScopedPointer>

class QtIntPropertyManager;
class QtRectPropertyManagerPrivate;

// QRect values, kept normalized and, while the constraint is not null, inside
// it; edited through the int sub-properties "X", "Y", "Width" and "Height".
// A null constraint (QRect()) leaves the value unconstrained.
class QtRectPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtRectPropertyManager(QObject *parent = nullptr);
    ~QtRectPropertyManager() override;

    QtIntPropertyManager *subIntPropertyManager() const;

    // QRect() for a property this manager does not hold.
    QRect value(const QtProperty *property) const;
    QRect constraint(const QtProperty *property) const;

public Q_SLOTS:
    // A value reaching outside the constraint is clipped to it; one that
    // leaves nothing inside it is refused.
    void setValue(QtProperty *property, const QRect &value);
    // The value is shrunk and moved inside a new constraint.
    void setConstraint(QtProperty *property, const QRect &constraint);

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QRect &value);
    void constraintChanged(QtProperty *property, const QRect &constraint);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private Q_SLOTS:
    void slotIntChanged(QtProperty *property, int value);
    void slotPropertyDestroyed(QtProperty *property);

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtRectPropertyManager)
    Q_DISABLE_COPY(QtRectPropertyManager)
    QScopedPointer<QtRectPropertyManagerPrivate> d_ptr;
};

#endif
