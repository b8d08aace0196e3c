#ifndef CORVANE_QTENUMEDITORFACTORY_H
#define CORVANE_QTENUMEDITORFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtenumpropertymanager.h"

#include <QScopedPointer>

class QtEnumEditorFactoryPrivate;

// Edits enum properties in a QComboBox of the manager's names and icons. Open
// combo boxes are refilled when the names change, not when only the icons do.
class QtEnumEditorFactory : public QtAbstractEditorFactory<QtEnumPropertyManager>
{
    Q_OBJECT
public:
    explicit QtEnumEditorFactory(QObject *parent = nullptr);
    ~QtEnumEditorFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtEnumPropertyManager *manager) override;
    QWidget *createEditor(QtEnumPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtEnumPropertyManager *manager) override;

private Q_SLOTS:
    void slotPropertyChanged(QtProperty *property, int value);
    void slotEnumNamesChanged(QtProperty *property, const QStringList &names);
    void slotSetValue(int value);
    void slotEditorDestroyed(QObject *object);

private:
    Q_DECLARE_PRIVATE(QtEnumEditorFactory)
    Q_DISABLE_COPY(QtEnumEditorFactory)
    QScopedPointer<QtEnumEditorFactoryPrivate> d_ptr;
};

#endif
