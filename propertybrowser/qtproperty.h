#ifndef CORVANE_QTPROPERTY_H
#define CORVANE_QTPROPERTY_H

#include <QIcon>
#include <QList>
#include <QString>
#include <QScopedPointer>

class QtAbstractPropertyManager;
class QtPropertyPrivate;

// One node of a property tree: a name, presentation texts, two flags and an
// ordered list of sub-properties. The value lives in the manager that made the
// property; the property only forwards the value questions to it.
//
// Only managers construct properties. Deleting a property never deletes its
// sub-properties: they stay alive, detached from it.
class QtProperty
{
public:
    virtual ~QtProperty();

    QtAbstractPropertyManager *propertyManager() const;

    QString valueToolTip() const;
    QString descriptionToolTip() const;
    QString statusTip() const;
    QString whatsThis() const;
    QString propertyName() const;
    bool isEnabled() const;
    bool isModified() const;

    QList<QtProperty *> subProperties() const;

    bool hasValue() const;
    QIcon valueIcon() const;
    QString valueText() const;

    // Each setter stores a changed text and has the manager announce it;
    // an equal text (null and empty count as equal) changes nothing.
    void setValueToolTip(const QString &text);
    void setStatusTip(const QString &text);
    void setWhatsThis(const QString &text);
    void setPropertyName(const QString &text);
    // A disabled property shows its value but opens no editor, nor do its
    // sub-properties.
    void setEnabled(bool enable);

    // Refuses null, this property itself, a property already listed here and
    // one whose sub-tree holds this property. An `after` that is not a
    // sub-property puts the new one at the front.
    void insertSubProperty(QtProperty *property, QtProperty *after);
    void addSubProperty(QtProperty *property);

protected:
    explicit QtProperty(QtAbstractPropertyManager *manager);

private:
    friend class QtAbstractPropertyManager;
    Q_DISABLE_COPY(QtProperty)
    QScopedPointer<QtPropertyPrivate> d_ptr;
};

#endif
