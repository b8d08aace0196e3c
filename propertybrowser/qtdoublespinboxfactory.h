#ifndef CORVANE_QTDOUBLESPINBOXFACTORY_H
#define CORVANE_QTDOUBLESPINBOXFACTORY_H

#include "qtabstracteditorfactory.h"
#include "qtdoublepropertymanager.h"

#include <QScopedPointer>

class QtDoubleSpinBoxFactoryPrivate;

// Edits double properties in a QDoubleSpinBox that follows the manager's
// range, single step and decimals. A typed number is reported when editing
// finishes (Return or focus out); arrow steps at once.
class QtDoubleSpinBoxFactory : public QtAbstractEditorFactory<QtDoublePropertyManager>
{
    Q_OBJECT
public:
    explicit QtDoubleSpinBoxFactory(QObject *parent = nullptr);
    ~QtDoubleSpinBoxFactory() override;

    using QtAbstractEditorFactoryBase::createEditor;

protected:
    void connectPropertyManager(QtDoublePropertyManager *manager) override;
    QWidget *createEditor(QtDoublePropertyManager *manager, QtProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(QtDoublePropertyManager *manager) override;

private Q_SLOTS:
    void slotPropertyChanged(QtProperty *property, double value);
    void slotRangeChanged(QtProperty *property, double minimum, double maximum);
    void slotSingleStepChanged(QtProperty *property, double step);
    void slotDecimalsChanged(QtProperty *property, int decimals);
    void slotSetValue(double value);
    void slotEditorDestroyed(QObject *object);

private:
    Q_DECLARE_PRIVATE(QtDoubleSpinBoxFactory)
    Q_DISABLE_COPY(QtDoubleSpinBoxFactory)
    QScopedPointer<QtDoubleSpinBoxFactoryPrivate> d_ptr;
};

#endif
