#ifndef CORVANE_QTVARIANTEDITORFACTORY_H
#define CORVANE_QTVARIANTEDITORFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtvariantpropertymanager.h"

#include <QScopedPointer>

class QtVariantEditorFactoryPrivate;

// Gives every property of a QtVariantPropertyManager its editor. One inner
// factory per editable type serves the typed managers inside each served
// variant manager, sub-managers included, and edits the internal property
// that a variant property stands for; the change comes back through the
// variant manager's valueChanged().
//
// Groups, flags, points, sizes, rects, locales and size policies have no
// editor of their own: their sub-properties do.
class QtVariantEditorFactory : public QtAbstractEditorFactory<QtVariantPropertyManager>
{
    Q_OBJECT
public:
    explicit QtVariantEditorFactory(QObject *parent = nullptr);
    ~QtVariantEditorFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtVariantPropertyManager *manager) override;
    QWidget *createEditor(QtVariantPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtVariantPropertyManager *manager) override;

private:
    Q_DECLARE_PRIVATE(QtVariantEditorFactory)
    Q_DISABLE_COPY(QtVariantEditorFactory)
    QScopedPointer<QtVariantEditorFactoryPrivate> d_ptr;
};

#endif
