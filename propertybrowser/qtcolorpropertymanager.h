#ifndef CORVANE_QTCOLORPROPERTYMANAGER_H
#define CORVANE_QTCOLORPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QColor>
#include <QScopedPointer>

class QtIntPropertyManager;
class QtColorPropertyManagerPrivate;

// QColor values, edited through the int sub-properties "Red", "Green", "Blue"
// and "Alpha" (0..255). A fresh property holds the invalid QColor(); the first
// component edit turns it into a valid RGB colour.
class QtColorPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtColorPropertyManager(QObject *parent = nullptr);
    ~QtColorPropertyManager() override;

    QtIntPropertyManager *subIntPropertyManager() const;

    // QColor() for a property this manager does not hold.
    QColor value(const QtProperty *property) const;

public Q_SLOTS:
    void setValue(QtProperty *property, const QColor &value);

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QColor &value);

protected:
    QIcon valueIcon(const QtProperty *property) const override;
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private Q_SLOTS:
    void slotIntChanged(QtProperty *property, int value);
    void slotPropertyDestroyed(QtProperty *property);

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtColorPropertyManager)
    Q_DISABLE_COPY(QtColorPropertyManager)
    QScopedPointer<QtColorPropertyManagerPrivate> d_ptr;
};

#endif
