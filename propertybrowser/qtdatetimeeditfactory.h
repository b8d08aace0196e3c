/*
 * Declares the factory that gives QtDateTimePropertyManager properties a QDateTimeEdit. The base
 * class calls the protected overrides, and the private slots are connected only by the private
 * class.
 */
#ifndef CORVANE_QTDATETIMEEDITFACTORY_H
#define CORVANE_QTDATETIMEEDITFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtdatetimepropertymanager.h"

#include <QScopedPointer>

class QtDateTimeEditFactoryPrivate;

// Edits date-time properties in a QDateTimeEdit, in the default locale's
// short date and long time formats.
class QtDateTimeEditFactory : public QtAbstractEditorFactory<QtDateTimePropertyManager>
{
    Q_OBJECT
public:
    explicit QtDateTimeEditFactory(QObject *parent = nullptr);
    ~QtDateTimeEditFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtDateTimePropertyManager *manager) override;
    QWidget *createEditor(QtDateTimePropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtDateTimePropertyManager *manager) override;

private Q_SLOTS:
    // There is no range slot, unlike the date factory, because the manager sends no range signal.
    void slotPropertyChanged(QtProperty *property, const QDateTime &value);
    void slotSetValue(const QDateTime &value);
    void slotEditorDestroyed(QObject *object);

private:
    Q_DECLARE_PRIVATE(QtDateTimeEditFactory)
    Q_DISABLE_COPY(QtDateTimeEditFactory)
    QScopedPointer<QtDateTimeEditFactoryPrivate> d_ptr;
};

#endif
