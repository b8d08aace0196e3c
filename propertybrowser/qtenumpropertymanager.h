#ifndef CORVANE_QTENUMPROPERTYMANAGER_H
#define CORVANE_QTENUMPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QIcon>
#include <QMap>
#include <QStringList>
#include <QScopedPointer>

class QtEnumPropertyManagerPrivate;

// A choice among names per property: the value is an index into the names,
// -1 exactly while there are none. Each index may carry an icon.
class QtEnumPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtEnumPropertyManager(QObject *parent = nullptr);
    ~QtEnumPropertyManager() override;

    // -1, no names and no icons for a property this manager does not hold.
    int value(const QtProperty *property) const;
    QStringList enumNames(const QtProperty *property) const;
    QMap<int, QIcon> enumIcons(const QtProperty *property) const;

Q_SIGNALS:
    void valueChanged(QtProperty *property, int value);
    void enumNamesChanged(QtProperty *property, const QStringList &names);
    void enumIconsChanged(QtProperty *property, const QMap<int, QIcon> &icons);

public Q_SLOTS:
    // An index outside the names is refused.
    void setValue(QtProperty *property, int value);
    // Different names reset the value to the first one (or -1) and always
    // announce it.
    void setEnumNames(QtProperty *property, const QStringList &names);
    // Always announced, even when equal to the stored icons.
    void setEnumIcons(QtProperty *property, const QMap<int, QIcon> &icons);

protected:
    QString valueText(const QtProperty *property) const override;
    QIcon valueIcon(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtEnumPropertyManager)
    Q_DISABLE_COPY(QtEnumPropertyManager)
    QScopedPointer<QtEnumPropertyManagerPrivate> d_ptr;
};

#endif
