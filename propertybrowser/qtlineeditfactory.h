#ifndef CORVANE_QTLINEEDITFACTORY_H
#define CORVANE_QTLINEEDITFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtstringpropertymanager.h"

#include <QScopedPointer>

class QtLineEditFactoryPrivate;

// Edits string properties in a QLineEdit whose validator follows the
// manager's regular expression. Only typing counts as an edit, taken when
// it is finished (Return, or the editor losing the focus).
class QtLineEditFactory : public QtAbstractEditorFactory<QtStringPropertyManager>
{
    Q_OBJECT
public:
    explicit QtLineEditFactory(QObject *parent = nullptr);
    ~QtLineEditFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtStringPropertyManager *manager) override;
    QWidget *createEditor(QtStringPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtStringPropertyManager *manager) override;

private Q_SLOTS:
    void slotPropertyChanged(QtProperty *property, const QString &value);
    void slotRegExpChanged(QtProperty *property, const QRegExp &regExp);
    void slotEditingFinished();
    void slotEditorDestroyed(QObject *object);

private:
    Q_DECLARE_PRIVATE(QtLineEditFactory)
    Q_DISABLE_COPY(QtLineEditFactory)
    QScopedPointer<QtLineEditFactoryPrivate> d_ptr;
};

#endif
