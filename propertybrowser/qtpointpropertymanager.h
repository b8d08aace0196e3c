#ifndef CORVANE_QTPOINTPROPERTYMANAGER_H
#define CORVANE_QTPOINTPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QPoint>
#include <QScopedPointer>

class QtIntPropertyManager;
class QtPointPropertyManagerPrivate;

// QPoint values, edited through the int sub-properties "X" and "Y".
class QtPointPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtPointPropertyManager(QObject *parent = nullptr);
    ~QtPointPropertyManager() override;

    // Holds the "X" and "Y" sub-properties; editors attach to it.
    QtIntPropertyManager *subIntPropertyManager() const;

    // (0, 0) for a property this manager does not hold.
    QPoint value(const QtProperty *property) const;

public Q_SLOTS:
    void setValue(QtProperty *property, const QPoint &value);

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QPoint &value);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private Q_SLOTS:
    void slotIntChanged(QtProperty *property, int value);
    void slotPropertyDestroyed(QtProperty *property);

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtPointPropertyManager)
    Q_DISABLE_COPY(QtPointPropertyManager)
    QScopedPointer<QtPointPropertyManagerPrivate> d_ptr;
};

#endif
