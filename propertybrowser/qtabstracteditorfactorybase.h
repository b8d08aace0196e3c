#ifndef CORVANE_QTABSTRACTEDITORFACTORYBASE_H
#define CORVANE_QTABSTRACTEDITORFACTORYBASE_H

#include <QObject>

class QtAbstractPropertyManager;
class QtProperty;
class QWidget;

// The untyped face of an editor factory, as a browser's factory registry
// holds and calls it.
class QtAbstractEditorFactoryBase : public QObject
{
    Q_OBJECT
public:
    // A factory that goes away takes itself out of every browser's registry.
    ~QtAbstractEditorFactoryBase() override;

    // The editing widget for a property of a served manager, or null.
    virtual QWidget *createEditor(QtProperty *property, QWidget *parent) = 0;

    // No browser uses this (manager, factory) pair any more: stop serving it.
    virtual void breakConnection(QtAbstractPropertyManager *manager) = 0;

public Q_SLOTS:
    // Connected to each served manager's destroyed().
    virtual void managerDestroyed(QObject *manager) = 0;

protected:
    explicit QtAbstractEditorFactoryBase(QObject *parent = nullptr);

private:
    Q_DISABLE_COPY(QtAbstractEditorFactoryBase)
};

#endif
