/*
 * Declares the editor factory for QtFontPropertyManager properties, with its state kept behind
 * d_ptr. connectPropertyManager and disconnectPropertyManager attach and detach a manager,
 * createEditor returns an editor widget for one property, and the three private slots carry value
 * changes and editor destruction between manager and editors.
 */
#ifndef CORVANE_QTFONTEDITORFACTORY_H
#define CORVANE_QTFONTEDITORFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtfontpropertymanager.h"

#include <QScopedPointer>

class QtFontEditorFactoryPrivate;

// Edits font properties in a QtFontEditWidget: a preview, the font's text
// and a button that opens the font dialog.
class QtFontEditorFactory : public QtAbstractEditorFactory<QtFontPropertyManager>
{
    Q_OBJECT
public:
    explicit QtFontEditorFactory(QObject *parent = nullptr);
    ~QtFontEditorFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtFontPropertyManager *manager) override;
    // The using-declaration above keeps the base class's public createEditor overloads callable,
    // because this declaration would otherwise hide them.
    QWidget *createEditor(QtFontPropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtFontPropertyManager *manager) override;

private Q_SLOTS:
    void slotPropertyChanged(QtProperty *property, const QFont &value);
    void slotEditorDestroyed(QObject *object);
    void slotSetValue(const QFont &value);

private:
    Q_DECLARE_PRIVATE(QtFontEditorFactory)
    Q_DISABLE_COPY(QtFontEditorFactory)
    QScopedPointer<QtFontEditorFactoryPrivate> d_ptr;
};

#endif
