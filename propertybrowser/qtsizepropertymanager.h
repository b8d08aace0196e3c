#ifndef CORVANE_QTSIZEPROPERTYMANAGER_H
#define CORVANE_QTSIZEPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QSize>
#include <QScopedPointer>

class QtIntPropertyManager;
class QtSizePropertyManagerPrivate;

// QSize values between a minimum and a maximum, width and height bounded
// separately, edited through the int sub-properties "Width" and "Height".
class QtSizePropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtSizePropertyManager(QObject *parent = nullptr);
    ~QtSizePropertyManager() override;

    QtIntPropertyManager *subIntPropertyManager() const;

    // QSize(-1, -1) for a property this manager does not hold.
    QSize value(const QtProperty *property) const;
    QSize minimum(const QtProperty *property) const;
    QSize maximum(const QtProperty *property) const;

public Q_SLOTS:
    void setValue(QtProperty *property, const QSize &value);
    void setMinimum(QtProperty *property, const QSize &minimum);
    void setMaximum(QtProperty *property, const QSize &maximum);
    // The bounds are ordered per component, so crossed pairs are accepted.
    void setRange(QtProperty *property, const QSize &minimum, const QSize &maximum);

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QSize &value);
    void rangeChanged(QtProperty *property, const QSize &minimum, const QSize &maximum);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private Q_SLOTS:
    void slotIntChanged(QtProperty *property, int value);
    void slotPropertyDestroyed(QtProperty *property);

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtSizePropertyManager)
    Q_DISABLE_COPY(QtSizePropertyManager)
    QScopedPointer<QtSizePropertyManagerPrivate> d_ptr;
};

#endif
