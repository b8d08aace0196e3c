/*
 * Declares the key-sequence editor factory. All its state lives in
 * QtKeySequenceEditorFactoryPrivate behind d_ptr, and each protected override and private slot
 * forwards to it.
 */
#ifndef CORVANE_QTKEYSEQUENCEEDITORFACTORY_H
#define CORVANE_QTKEYSEQUENCEEDITORFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtkeysequencepropertymanager.h"

#include <QScopedPointer>

class QtKeySequenceEditorFactoryPrivate;

// Edits key-sequence properties in a QKeySequenceEdit, which records the
// keys pressed.
class QtKeySequenceEditorFactory : public QtAbstractEditorFactory<QtKeySequencePropertyManager>
{
    Q_OBJECT
public:
    explicit QtKeySequenceEditorFactory(QObject *parent = nullptr);
    ~QtKeySequenceEditorFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtKeySequencePropertyManager *manager) override;
    // The using-declaration above keeps the base class's public createEditor overloads callable,
    // because this declaration would otherwise hide them.
    QWidget *createEditor(QtKeySequencePropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtKeySequencePropertyManager *manager) override;

private Q_SLOTS:
    void slotPropertyChanged(QtProperty *property, const QKeySequence &value);
    // Connected to each editor's keySequenceChanged.
    void slotSetValue(const QKeySequence &value);
    void slotEditorDestroyed(QObject *object);

private:
    Q_DECLARE_PRIVATE(QtKeySequenceEditorFactory)
    Q_DISABLE_COPY(QtKeySequenceEditorFactory)
    QScopedPointer<QtKeySequenceEditorFactoryPrivate> d_ptr;
};

#endif
