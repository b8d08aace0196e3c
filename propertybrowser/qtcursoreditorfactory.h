#ifndef CORVANE_QTCURSOREDITORFACTORY_H
#define CORVANE_QTCURSOREDITORFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtcursorpropertymanager.h"

#include <QScopedPointer>

class QtCursorEditorFactoryPrivate;

// Edits cursor properties in a combo box of the cursor shapes. The combo boxes
// come from an internal enum factory over an internal enum property per edited
// cursor property, which lives exactly as long as that property has an open
// editor.
class QtCursorEditorFactory : public QtAbstractEditorFactory<QtCursorPropertyManager>
{
    Q_OBJECT
public:
    explicit QtCursorEditorFactory(QObject *parent = nullptr);
    ~QtCursorEditorFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtCursorPropertyManager *manager) override;
    QWidget *createEditor(QtCursorPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtCursorPropertyManager *manager) override;

private Q_SLOTS:
    void slotPropertyChanged(QtProperty *property, const QCursor &cursor);
    void slotEnumChanged(QtProperty *property, int value);
    void slotEditorDestroyed(QObject *object);

private:
    Q_DECLARE_PRIVATE(QtCursorEditorFactory)
    Q_DISABLE_COPY(QtCursorEditorFactory)
    QScopedPointer<QtCursorEditorFactoryPrivate> d_ptr;
};

#endif
