#ifndef CORVANE_QTSIZEPOLICYPROPERTYMANAGER_H
#define CORVANE_QTSIZEPOLICYPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QSizePolicy>
#include <QScopedPointer>

class QtEnumPropertyManager;
class QtIntPropertyManager;
class QtSizePolicyPropertyManagerPrivate;

// QSizePolicy values, edited through the choice sub-properties
// "Horizontal Policy" and "Vertical Policy" and the int sub-properties
// "Horizontal Stretch" and "Vertical Stretch" (0..255).
class QtSizePolicyPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtSizePolicyPropertyManager(QObject *parent = nullptr);
    ~QtSizePolicyPropertyManager() override;

    QtIntPropertyManager *subIntPropertyManager() const;
    QtEnumPropertyManager *subEnumPropertyManager() const;

    // QSizePolicy() for a property this manager does not hold.
    QSizePolicy value(const QtProperty *property) const;

public Q_SLOTS:
    void setValue(QtProperty *property, const QSizePolicy &value);

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QSizePolicy &value);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private Q_SLOTS:
    void slotIntChanged(QtProperty *property, int value);
    void slotEnumChanged(QtProperty *property, int value);
    void slotPropertyDestroyed(QtProperty *property);

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtSizePolicyPropertyManager)
    Q_DISABLE_COPY(QtSizePolicyPropertyManager)
    QScopedPointer<QtSizePolicyPropertyManagerPrivate> d_ptr;
};

#endif
