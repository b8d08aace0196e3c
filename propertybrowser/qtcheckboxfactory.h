/*
 * Declares the bool factory for QtBoolPropertyManager. Its overrides connect and disconnect
 * managers and create QtBoolEdit editors, and its private slots carry values between managers and
 * editors in both directions.
 */
#ifndef CORVANE_QTCHECKBOXFACTORY_H
#define CORVANE_QTCHECKBOXFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtboolpropertymanager.h"

#include <QScopedPointer>

class QtCheckBoxFactoryPrivate;

// Edits bool properties in a QtBoolEdit check box.
class QtCheckBoxFactory : public QtAbstractEditorFactory<QtBoolPropertyManager>
{
    Q_OBJECT
public:
    explicit QtCheckBoxFactory(QObject *parent = nullptr);
    ~QtCheckBoxFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtBoolPropertyManager *manager) override;
    QWidget *createEditor(QtBoolPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtBoolPropertyManager *manager) override;

private Q_SLOTS:
    // Manager to editors: shows a new value of the property in its editors.
    void slotPropertyChanged(QtProperty *property, bool value);
    // Editor to manager: finds the toggled editor through sender().
    void slotSetValue(bool value);
    // Lets the factory forget an editor that is being destroyed.
    void slotEditorDestroyed(QObject *object);

private:
    Q_DECLARE_PRIVATE(QtCheckBoxFactory)
    Q_DISABLE_COPY(QtCheckBoxFactory)
    QScopedPointer<QtCheckBoxFactoryPrivate> d_ptr;
};

#endif
