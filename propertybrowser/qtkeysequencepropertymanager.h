#ifndef CORVANE_QTKEYSEQUENCEPROPERTYMANAGER_H
#define CORVANE_QTKEYSEQUENCEPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QKeySequence>
#include <QScopedPointer>

class QtKeySequencePropertyManagerPrivate;

// A key sequence per property (empty at first), shown in the platform's own
// translated key names.
class QtKeySequencePropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtKeySequencePropertyManager(QObject *parent = nullptr);
    ~QtKeySequencePropertyManager() override;

    // The empty sequence for a property this manager does not hold.
    QKeySequence value(const QtProperty *property) const;

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QKeySequence &value);

public Q_SLOTS:
    void setValue(QtProperty *property, const QKeySequence &value);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtKeySequencePropertyManager)
    Q_DISABLE_COPY(QtKeySequencePropertyManager)
    QScopedPointer<QtKeySequencePropertyManagerPrivate> d_ptr;
};

#endif
