/*
 * Private data of the base manager: the back pointer and the set of owned properties that
 * addProperty(), clear() and forgetDestroyedProperty() change.
 */
#ifndef CORVANE_QTABSTRACTPROPERTYMANAGER_P_H
#define CORVANE_QTABSTRACTPROPERTYMANAGER_P_H

#include <QSet>

class QtAbstractPropertyManager;
class QtProperty;

class QtAbstractPropertyManagerPrivate
{
public:
    explicit QtAbstractPropertyManagerPrivate(QtAbstractPropertyManager *manager) : q_ptr(manager) {}

    QtAbstractPropertyManager *q_ptr;
    // The properties this manager owns.
    QSet<QtProperty *> properties;
};

#endif
