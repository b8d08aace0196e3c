#ifndef CORVANE_QTLOCALEPROPERTYMANAGER_H
#define CORVANE_QTLOCALEPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QLocale>
#include <QScopedPointer>

class QtEnumPropertyManager;
class QtLocalePropertyManagerPrivate;

// QLocale values, edited through the choice sub-properties "Language" and
// "Country"; the countries offered are those of the chosen language.
class QtLocalePropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtLocalePropertyManager(QObject *parent = nullptr);
    ~QtLocalePropertyManager() override;

    QtEnumPropertyManager *subEnumPropertyManager() const;

    // QLocale() for a property this manager does not hold.
    QLocale value(const QtProperty *property) const;

public Q_SLOTS:
    void setValue(QtProperty *property, const QLocale &value);

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QLocale &value);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private Q_SLOTS:
    void slotEnumChanged(QtProperty *property, int value);
    void slotPropertyDestroyed(QtProperty *property);

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtLocalePropertyManager)
    Q_DISABLE_COPY(QtLocalePropertyManager)
    QScopedPointer<QtLocalePropertyManagerPrivate> d_ptr;
};

#endif
