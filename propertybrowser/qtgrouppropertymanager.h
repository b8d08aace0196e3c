/*
 * Declares the manager for value-less group headings. It overrides only hasValue and the
 * per-property initialize and uninitialize hooks, and it cannot be copied.
 */
#ifndef CORVANE_QTGROUPPROPERTYMANAGER_H
#define CORVANE_QTGROUPPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

// Properties without a value that only head a group of sub-properties.
class QtGroupPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtGroupPropertyManager(QObject *parent = nullptr);
    ~QtGroupPropertyManager() override;

protected:
    // Reports false for every property.
    bool hasValue(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    Q_DISABLE_COPY(QtGroupPropertyManager)
};

#endif
