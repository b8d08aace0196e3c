#ifndef CORVANE_QTCURSORPROPERTYMANAGER_H
#define CORVANE_QTCURSORPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QCursor>
#include <QScopedPointer>

class QtCursorPropertyManagerPrivate;

// QCursor values, compared by shape and named after the cursor table. Bitmap
// cursors cannot be compared by shape, so setting one always counts as a change.
class QtCursorPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtCursorPropertyManager(QObject *parent = nullptr);
    ~QtCursorPropertyManager() override;

    // The arrow cursor for a property this manager does not hold.
    QCursor value(const QtProperty *property) const;

public Q_SLOTS:
    void setValue(QtProperty *property, const QCursor &value);

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QCursor &value);

protected:
    QIcon valueIcon(const QtProperty *property) const override;
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtCursorPropertyManager)
    Q_DISABLE_COPY(QtCursorPropertyManager)
    QScopedPointer<QtCursorPropertyManagerPrivate> d_ptr;
};

#endif
