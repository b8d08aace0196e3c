/*
 * Declares the factory that gives QtDatePropertyManager properties a QDateEdit. The abstract
 * factory base calls the protected overrides, and the private slots are reached only through
 * connections made by the private class.
 */
#ifndef CORVANE_QTDATEEDITFACTORY_H
#define CORVANE_QTDATEEDITFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtdatepropertymanager.h"

#include <QScopedPointer>

class QtDateEditFactoryPrivate;

// Edits date properties in a QDateEdit with a calendar pop-up, in the default
// locale's short date format, within the manager's range.
class QtDateEditFactory : public QtAbstractEditorFactory<QtDatePropertyManager>
{
    Q_OBJECT
public:
    explicit QtDateEditFactory(QObject *parent = nullptr);
    ~QtDateEditFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtDatePropertyManager *manager) override;
    QWidget *createEditor(QtDatePropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtDatePropertyManager *manager) override;

private Q_SLOTS:
    // The slots take the manager's signal arguments, except slotSetValue, which takes the editor's
    // date and finds the property through sender().
    void slotPropertyChanged(QtProperty *property, const QDate &value);
    void slotRangeChanged(QtProperty *property, const QDate &minimum, const QDate &maximum);
    void slotSetValue(const QDate &value);
    void slotEditorDestroyed(QObject *object);

private:
    Q_DECLARE_PRIVATE(QtDateEditFactory)
    Q_DISABLE_COPY(QtDateEditFactory)
    QScopedPointer<QtDateEditFactoryPrivate> d_ptr;
};

#endif
