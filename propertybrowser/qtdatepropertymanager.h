#ifndef CORVANE_QTDATEPROPERTYMANAGER_H
#define CORVANE_QTDATEPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QDate>
#include <QScopedPointer>

class QtDatePropertyManagerPrivate;

// A date per property (the day it was created), kept within [minimum,
// maximum] (1752-09-14 .. 9999-12-31 at first), shown in the short date
// format of the default locale current when the manager was made.
class QtDatePropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtDatePropertyManager(QObject *parent = nullptr);
    ~QtDatePropertyManager() override;

    // Null dates for a property this manager does not hold.
    QDate value(const QtProperty *property) const;
    QDate minimum(const QtProperty *property) const;
    QDate maximum(const QtProperty *property) const;

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QDate &value);
    void rangeChanged(QtProperty *property, const QDate &minimum, const QDate &maximum);

public Q_SLOTS:
    // A null date orders before every valid date, so it lands on the minimum.
    void setValue(QtProperty *property, const QDate &value);
    void setMinimum(QtProperty *property, const QDate &minimum);
    void setMaximum(QtProperty *property, const QDate &maximum);
    // Bounds given in the wrong order are swapped.
    void setRange(QtProperty *property, const QDate &minimum, const QDate &maximum);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtDatePropertyManager)
    Q_DISABLE_COPY(QtDatePropertyManager)
    QScopedPointer<QtDatePropertyManagerPrivate> d_ptr;
};

#endif
