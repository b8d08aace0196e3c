#ifndef CORVANE_QTSPINBOXFACTORY_H
#define CORVANE_QTSPINBOXFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtintpropertymanager.h"

#include <QScopedPointer>

class QtSpinBoxFactoryPrivate;

// Edits int properties in a QSpinBox that follows the manager's range and
// single step. A typed number is reported when editing finishes (Return or
// focus out); arrow steps at once.
class QtSpinBoxFactory : public QtAbstractEditorFactory<QtIntPropertyManager>
{
    Q_OBJECT
public:
    explicit QtSpinBoxFactory(QObject *parent = nullptr);
    ~QtSpinBoxFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtIntPropertyManager *manager) override;
    QWidget *createEditor(QtIntPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtIntPropertyManager *manager) override;

private Q_SLOTS:
    void slotPropertyChanged(QtProperty *property, int value);
    void slotRangeChanged(QtProperty *property, int minimum, int maximum);
    void slotSingleStepChanged(QtProperty *property, int step);
    void slotSetValue(int value);
    void slotEditorDestroyed(QObject *object);

private:
    Q_DECLARE_PRIVATE(QtSpinBoxFactory)
    Q_DISABLE_COPY(QtSpinBoxFactory)
    QScopedPointer<QtSpinBoxFactoryPrivate> d_ptr;
};

#endif
