#ifndef CORVANE_QTABSTRACTPROPERTYMANAGER_H
#define CORVANE_QTABSTRACTPROPERTYMANAGER_H

#include <QIcon>
#include <QObject>
#include <QSet>
#include <QString>
#include <QScopedPointer>

class QtProperty;
class QtAbstractPropertyManagerPrivate;

namespace QtPropertyManagerHelpers {
struct SignalAccess;
}

// Put in the private section of a typed manager whose setters use the shared
// bodies in qtpropertymanagerhelpers_p.h: the one member through which those
// bodies have the manager emit its own signals (and those it inherits).
#define QT_PROPERTY_MANAGER_SIGNAL_ACCESS                 \
    friend struct QtPropertyManagerHelpers::SignalAccess; \
    template <class Signal, class... Args>                \
    void emitSignal(Signal signal, const Args &...args)   \
    {                                                     \
        emit (this->*signal)(args...);                    \
    }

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
    // A property tells its manager about changes to itself and its tree
    // through these, so the manager's signals are emitted by the manager alone.
    friend class QtProperty;
    friend class QtPropertyPrivate;
    void notifyPropertyInserted(QtProperty *property, QtProperty *parent, QtProperty *after);
    void notifyPropertyChanged(QtProperty *property);
    void notifyPropertyRemoved(QtProperty *property, QtProperty *parent);
    // A property of this manager being deleted: announced, its data dropped
    // and the property forgotten. Nothing for a property it no longer holds.
    void forgetDestroyedProperty(QtProperty *property);

    Q_DECLARE_PRIVATE(QtAbstractPropertyManager)
    Q_DISABLE_COPY(QtAbstractPropertyManager)
    QScopedPointer<QtAbstractPropertyManagerPrivate> d_ptr;
};

#endif
