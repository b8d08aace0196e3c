#ifndef CORVANE_QTFLAGPROPERTYMANAGER_H
#define CORVANE_QTFLAGPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QStringList>
#include <QScopedPointer>

class QtBoolPropertyManager;
class QtFlagPropertyManagerPrivate;

// An int bit mask per property. Bit i is named by flag name i and shown as a
// bool sub-property owned by subBoolPropertyManager(); toggling one sets its
// bit. A fresh property holds -1 until its first setFlagNames(), which makes
// it 0.
class QtFlagPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtFlagPropertyManager(QObject *parent = nullptr);
    ~QtFlagPropertyManager() override;

    // 0 and no names for a property this manager does not hold.
    int value(const QtProperty *property) const;
    QStringList flagNames(const QtProperty *property) const;

    QtBoolPropertyManager *subBoolPropertyManager() const;

Q_SIGNALS:
    void valueChanged(QtProperty *property, int value);
    void flagNamesChanged(QtProperty *property, const QStringList &names);

public Q_SLOTS:
    // Negative masks and masks with a bit beyond the named flags are refused.
    void setValue(QtProperty *property, int value);
    // New names replace the flag sub-properties and reset the value to 0.
    void setFlagNames(QtProperty *property, const QStringList &names);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private Q_SLOTS:
    void slotBoolChanged(QtProperty *flag, bool on);
    void slotPropertyDestroyed(QtProperty *flag);

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtFlagPropertyManager)
    Q_DISABLE_COPY(QtFlagPropertyManager)
    QScopedPointer<QtFlagPropertyManagerPrivate> d_ptr;
};

#endif
