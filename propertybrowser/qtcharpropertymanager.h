#ifndef CORVANE_QTCHARPROPERTYMANAGER_H
#define CORVANE_QTCHARPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QChar>
#include <QScopedPointer>

class QtCharPropertyManagerPrivate;

// A single character per property (the null character at first, shown as
// an empty text).
class QtCharPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtCharPropertyManager(QObject *parent = nullptr);
    ~QtCharPropertyManager() override;

    // The null character for a property this manager does not hold.
    QChar value(const QtProperty *property) const;

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QChar &value);

public Q_SLOTS:
    void setValue(QtProperty *property, const QChar &value);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtCharPropertyManager)
    Q_DISABLE_COPY(QtCharPropertyManager)
    QScopedPointer<QtCharPropertyManagerPrivate> d_ptr;
};

#endif
