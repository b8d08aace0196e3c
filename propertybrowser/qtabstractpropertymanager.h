#ifndef QTABSTRACTPROPERTYMANAGER_H
#define QTABSTRACTPROPERTYMANAGER_H

#include <QIcon>
#include <QObject>
#include <QSet>
#include <QString>

class QtProperty;
class QtAbstractPropertyManagerPrivate;

// Base of every typed manager: creates and owns properties, answers their value
// questions and announces every change of the tree and of the data.
//
// A typed manager keeps its per-property data from initializeProperty() to
// uninitializeProperty() and must call clear() first in its own destructor,
// while that data still exists.
class QtAbstractPropertyManager : public QObject
{
    Q_OBJECT
public:
    explicit QtAbstractPropertyManager(QObject *parent = nullptr);
    ~QtAbstractPropertyManager() override;

    // Every property this manager registered and that still exists.
    QSet<QtProperty *> properties() const;
    void clear();

    QtProperty *addProperty(const QString &name = QString());

Q_SIGNALS:
    void propertyInserted(QtProperty *property, QtProperty *parent, QtProperty *after);
    void propertyChanged(QtProperty *property);
    void propertyRemoved(QtProperty *property, QtProperty *parent);
    void propertyDestroyed(QtProperty *property);

protected:
    virtual bool hasValue(const QtProperty *property) const;
    virtual QIcon valueIcon(const QtProperty *property) const;
    virtual QString valueText(const QtProperty *property) const;
    virtual void initializeProperty(QtProperty *property) = 0;
    virtual void uninitializeProperty(QtProperty *property);
    virtual QtProperty *createProperty();

private:
    friend class QtProperty;
    Q_DECLARE_PRIVATE(QtAbstractPropertyManager)
    Q_DISABLE_COPY(QtAbstractPropertyManager)
    QtAbstractPropertyManagerPrivate *d_ptr;
};

#endif // QTABSTRACTPROPERTYMANAGER_H
