#ifndef CORVANE_QTPATHEDITFACTORY_H
#define CORVANE_QTPATHEDITFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtpathpropertymanager.h"

#include <QScopedPointer>

class QtPathEditFactoryPrivate;

// Edits path properties in a QtPathEditWidget: typing, or a file picked in
// the file dialog of its "..." button, which offers the manager's filter.
// The manager's regular expression guards both. Typing is taken when it is
// finished (Return, or the editor losing the focus), so a half-typed path
// never replaces a picture.
class QtPathEditFactory : public QtAbstractEditorFactory<QtPathPropertyManager>
{
    Q_OBJECT
public:
    explicit QtPathEditFactory(QObject *parent = nullptr);
    ~QtPathEditFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtPathPropertyManager *manager) override;
    QWidget *createEditor(QtPathPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtPathPropertyManager *manager) override;

private Q_SLOTS:
    void slotPropertyChanged(QtProperty *property, const QString &value);
    void slotRegExpChanged(QtProperty *property, const QRegExp &regExp);
    void slotFilterChanged(QtProperty *property, const QString &filter);
    void slotEditingFinished();
    void slotEditorDestroyed(QObject *object);

private:
    Q_DECLARE_PRIVATE(QtPathEditFactory)
    Q_DISABLE_COPY(QtPathEditFactory)
    QScopedPointer<QtPathEditFactoryPrivate> d_ptr;
};

#endif
