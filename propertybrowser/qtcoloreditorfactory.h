/*
 * Declares the editor factory for QtColorPropertyManager; its three protected overrides and three
 * private slots are all forwarded to a private core kept in d_ptr.
 */
#ifndef CORVANE_QTCOLOREDITORFACTORY_H
#define CORVANE_QTCOLOREDITORFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtcolorpropertymanager.h"

#include <QScopedPointer>

class QtColorEditorFactoryPrivate;

// Edits colour properties in a QtColorEditWidget: a preview, the colour's
// text and a button that opens the colour dialog.
class QtColorEditorFactory : public QtAbstractEditorFactory<QtColorPropertyManager>
{
    Q_OBJECT
public:
    explicit QtColorEditorFactory(QObject *parent = nullptr);
    ~QtColorEditorFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    // Called when a manager is added to the factory, so that the manager's value changes reach the
    // open editors.
    void connectPropertyManager(QtColorPropertyManager *manager) override;
    QWidget *createEditor(QtColorPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtColorPropertyManager *manager) override;

private Q_SLOTS:
    // Receives the manager's valueChanged and shows the new colour in each open editor of that
    // property.
    void slotPropertyChanged(QtProperty *property, const QColor &value);
    void slotEditorDestroyed(QObject *object);
    // Receives an editor's valueChanged; the editor is found through sender().
    void slotSetValue(const QColor &value);

private:
    Q_DECLARE_PRIVATE(QtColorEditorFactory)
    Q_DISABLE_COPY(QtColorEditorFactory)
    QScopedPointer<QtColorEditorFactoryPrivate> d_ptr;
};

#endif
