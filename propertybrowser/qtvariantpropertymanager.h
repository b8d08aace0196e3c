#ifndef CORVANE_QTVARIANTPROPERTYMANAGER_H
#define CORVANE_QTVARIANTPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QIcon>
#include <QMap>
#include <QScopedPointer>
#include <QStringList>
#include <QVariant>

class QtVariantProperty;
class QtVariantPropertyManagerPrivate;

// The value of the "enumIcons" attribute: an icon per enum index.
using QtIconMap = QMap<int, QIcon>;

// The one manager through which the program creates and edits properties of
// every supported type: a property type id picks the typed manager that holds
// the value, values travel as QVariants and constraints as named attributes
// ("minimum", "maximum", "singleStep", "decimals", "regExp", "constraint",
// "enumNames", "enumIcons", "flagNames").
//
// Each property it hands out stands for an internal property of a typed
// manager it owns; the sub-properties of compound values (a rect's X, a
// font's family, a flag's bits) are handed out as variant properties too, so
// a browser sees variant properties only. Changes come back as valueChanged()
// (followed by propertyChanged()) and attributeChanged().
//
// Type ids are QVariant type ids; enum, flag and group properties and the icon
// map have ids registered at run time, and a file path is the fixed id 1024
// whose value reads back as a QString.
class QtVariantPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtVariantPropertyManager(QObject *parent = nullptr);
    ~QtVariantPropertyManager() override;

    // Each registers its type on the first call; the ids never change after.
    static int enumTypeId();
    static int flagTypeId();
    static int groupTypeId();
    static int iconMapTypeId();

    // A property of that type with the typed manager's defaults; null for an
    // unsupported type.
    virtual QtVariantProperty *addProperty(int propertyType, const QString &name = QString());

    // Null, 0 or invalid for a property this manager did not create.
    QtVariantProperty *variantProperty(const QtProperty *property) const;
    int propertyType(const QtProperty *property) const;
    int valueType(const QtProperty *property) const;

    virtual bool isPropertyTypeSupported(int propertyType) const;
    // 0 for an unsupported type and for a group.
    virtual int valueType(int propertyType) const;
    // In ascending text order.
    virtual QStringList attributes(int propertyType) const;
    // 0 when the type does not have the attribute.
    virtual int attributeType(int propertyType, const QString &attribute) const;

    // Invalid for a group, a foreign property and an attribute the type lacks.
    virtual QVariant value(const QtProperty *property) const;
    virtual QVariant attributeValue(const QtProperty *property, const QString &attribute) const;

public Q_SLOTS:
    // A value that does not convert to the property's value type (a path:
    // to text) is ignored, as is an invalid one; the typed manager may still
    // clamp or refuse it. Nothing is emitted here: the typed manager's change
    // comes back as valueChanged().
    virtual void setValue(QtProperty *property, const QVariant &value);
    // Likewise for an attribute, converted to the attribute's type.
    virtual void setAttribute(QtProperty *property, const QString &attribute, const QVariant &value);

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QVariant &value);
    void attributeChanged(QtProperty *property, const QString &attribute, const QVariant &value);

protected:
    bool hasValue(const QtProperty *property) const override;
    QIcon valueIcon(const QtProperty *property) const override;
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;
    // Null unless addProperty(int, QString) is running: the base class's
    // addProperty(QString) makes nothing here.
    QtProperty *createProperty() override;

private:
    friend class QtVariantPropertyManagerPrivate;
    Q_DECLARE_PRIVATE(QtVariantPropertyManager)
    Q_DISABLE_COPY(QtVariantPropertyManager)
    QScopedPointer<QtVariantPropertyManagerPrivate> d_ptr;
};

#endif
