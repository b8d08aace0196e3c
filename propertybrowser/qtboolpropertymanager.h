#ifndef CORVANE_QTBOOLPROPERTYMANAGER_H
#define CORVANE_QTBOOLPROPERTYMANAGER_H

#include <QScopedPointer>

#include "qtabstractpropertymanager.h"

class QtBoolPropertyManagerPrivate;

// A bool per property (false at first), shown as "True" or "False" beside a
// check-box picture of the style current when the manager was made. Needs a
// QApplication with a style before the first instance.
class QtBoolPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtBoolPropertyManager(QObject *parent = nullptr);
    ~QtBoolPropertyManager() override;

    // False for a property this manager does not hold.
    bool value(const QtProperty *property) const;

Q_SIGNALS:
    void valueChanged(QtProperty *property, bool value);

public Q_SLOTS:
    void setValue(QtProperty *property, bool value);

protected:
    QString valueText(const QtProperty *property) const override;
    QIcon valueIcon(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtBoolPropertyManager)
    Q_DISABLE_COPY(QtBoolPropertyManager)
    QScopedPointer<QtBoolPropertyManagerPrivate> d_ptr;
};

#endif
