#ifndef CORVANE_QTDATETIMEPROPERTYMANAGER_H
#define CORVANE_QTDATETIMEPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QDateTime>
#include <QScopedPointer>

class QtDateTimePropertyManagerPrivate;

// A date and time per property (the moment it was created), unbounded, shown
// as the short date and long time formats of the default locale current when
// the manager was made, joined by one space.
class QtDateTimePropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtDateTimePropertyManager(QObject *parent = nullptr);
    ~QtDateTimePropertyManager() override;

    // Null for a property this manager does not hold.
    QDateTime value(const QtProperty *property) const;

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QDateTime &value);

public Q_SLOTS:
    void setValue(QtProperty *property, const QDateTime &value);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtDateTimePropertyManager)
    Q_DISABLE_COPY(QtDateTimePropertyManager)
    QScopedPointer<QtDateTimePropertyManagerPrivate> d_ptr;
};

#endif
