#ifndef CORVANE_QTVARIANTPROPERTY_H
#define CORVANE_QTVARIANTPROPERTY_H

#include "qtproperty.h"

#include <QScopedPointer>
#include <QString>
#include <QVariant>

class QtVariantPropertyManager;
class QtVariantPropertyPrivate;

// A property whose value and constraints travel as QVariants: each call goes
// to the variant manager that made it, with this property as the subject.
// Only QtVariantPropertyManager creates them.
class QtVariantProperty : public QtProperty
{
public:
    ~QtVariantProperty() override;

    QVariant value() const;
    QVariant attributeValue(const QString &attribute) const;
    int valueType() const;
    int propertyType() const;

    void setValue(const QVariant &value);
    void setAttribute(const QString &attribute, const QVariant &value);

protected:
    explicit QtVariantProperty(QtVariantPropertyManager *manager);

private:
    friend class QtVariantPropertyManager;
    Q_DISABLE_COPY(QtVariantProperty)
    QScopedPointer<QtVariantPropertyPrivate> d_ptr;
};

#endif
