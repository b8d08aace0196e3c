#ifndef CORVANE_QTTIMEPROPERTYMANAGER_H
#define CORVANE_QTTIMEPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QTime>
#include <QScopedPointer>

class QtTimePropertyManagerPrivate;

// A time of day per property (the time it was created), unbounded, shown in
// the long time format of the default locale current when the manager was made.
class QtTimePropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtTimePropertyManager(QObject *parent = nullptr);
    ~QtTimePropertyManager() override;

    // Null for a property this manager does not hold.
    QTime value(const QtProperty *property) const;

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QTime &value);

public Q_SLOTS:
    void setValue(QtProperty *property, const QTime &value);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtTimePropertyManager)
    Q_DISABLE_COPY(QtTimePropertyManager)
    QScopedPointer<QtTimePropertyManagerPrivate> d_ptr;
};

#endif
