/*
 * Declares the editor factory for time properties. The three protected overrides are the hooks
 * used to attach a manager, build an editor for one of its properties, and detach it; the private
 * slots take signals from the manager and from the editors, and all the work is done by
 * QtTimeEditFactoryPrivate.
 */
#ifndef CORVANE_QTTIMEEDITFACTORY_H
#define CORVANE_QTTIMEEDITFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qttimepropertymanager.h"

#include <QScopedPointer>

class QtTimeEditFactoryPrivate;

// Edits time properties in a QTimeEdit, in the default locale's long time
// format.
class QtTimeEditFactory : public QtAbstractEditorFactory<QtTimePropertyManager>
{
    Q_OBJECT
public:
    explicit QtTimeEditFactory(QObject *parent = nullptr);
    ~QtTimeEditFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtTimePropertyManager *manager) override;
    // The using declaration above keeps the base class's public createEditor overload visible next
    // to this typed override.
    QWidget *createEditor(QtTimePropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtTimePropertyManager *manager) override;

private Q_SLOTS:
    void slotPropertyChanged(QtProperty *property, const QTime &value);
    // Has no property parameter, because the property is found from the QTimeEdit that sent the
    // signal.
    void slotSetValue(const QTime &value);
    void slotEditorDestroyed(QObject *object);

private:
    Q_DECLARE_PRIVATE(QtTimeEditFactory)
    Q_DISABLE_COPY(QtTimeEditFactory)
    QScopedPointer<QtTimeEditFactoryPrivate> d_ptr;
};

#endif
