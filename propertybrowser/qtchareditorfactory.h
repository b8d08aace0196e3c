/*
 * Declares the character factory for QtCharPropertyManager. Its overrides connect and disconnect
 * managers and create QtCharEdit editors, and its private slots carry values between managers and
 * editors in both directions.
 */
#ifndef CORVANE_QTCHAREDITORFACTORY_H
#define CORVANE_QTCHAREDITORFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtcharpropertymanager.h"

#include <QScopedPointer>

class QtCharEditorFactoryPrivate;

// Edits character properties in a QtCharEdit: the next printable key typed
// becomes the value.
class QtCharEditorFactory : public QtAbstractEditorFactory<QtCharPropertyManager>
{
    Q_OBJECT
public:
    explicit QtCharEditorFactory(QObject *parent = nullptr);
    ~QtCharEditorFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtCharPropertyManager *manager) override;
    QWidget *createEditor(QtCharPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtCharPropertyManager *manager) override;

private Q_SLOTS:
    // Manager to editors: shows a new value of the property in its editors.
    void slotPropertyChanged(QtProperty *property, const QChar &value);
    // Editor to manager: finds the editing editor through sender().
    void slotSetValue(const QChar &value);
    // Lets the factory forget an editor that is being destroyed.
    void slotEditorDestroyed(QObject *object);

private:
    Q_DECLARE_PRIVATE(QtCharEditorFactory)
    Q_DISABLE_COPY(QtCharEditorFactory)
    QScopedPointer<QtCharEditorFactoryPrivate> d_ptr;
};

#endif
