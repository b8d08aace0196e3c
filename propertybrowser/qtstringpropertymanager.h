#ifndef CORVANE_QTSTRINGPROPERTYMANAGER_H
#define CORVANE_QTSTRINGPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QRegExp>
#include <QScopedPointer>

class QtStringPropertyManagerPrivate;

// A text per property, guarded by a regular expression (wildcard "*" at
// first, which takes every text).
class QtStringPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtStringPropertyManager(QObject *parent = nullptr);
    ~QtStringPropertyManager() override;

    // Empty text and a default QRegExp for a property this manager does not hold.
    QString value(const QtProperty *property) const;
    QRegExp regExp(const QtProperty *property) const;

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QString &value);
    void regExpChanged(QtProperty *property, const QRegExp &regExp);

public Q_SLOTS:
    // A text that a valid rule does not match as a whole is refused.
    void setValue(QtProperty *property, const QString &value);
    // Leaves the stored text as it is, even when the new rule refuses it.
    void setRegExp(QtProperty *property, const QRegExp &regExp);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtStringPropertyManager)
    Q_DISABLE_COPY(QtStringPropertyManager)
    QScopedPointer<QtStringPropertyManagerPrivate> d_ptr;
};

#endif
