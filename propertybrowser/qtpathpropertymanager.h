#ifndef CORVANE_QTPATHPROPERTYMANAGER_H
#define CORVANE_QTPATHPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QRegExp>
#include <QScopedPointer>

class QtPathPropertyManagerPrivate;

// A file path per property, guarded by a regular expression (wildcard "*" at
// first). Behaves as the string manager but is a class of its own, so that
// editors and the variant layer can tell a path from a plain text.
class QtPathPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtPathPropertyManager(QObject *parent = nullptr);
    ~QtPathPropertyManager() override;

    // Empty text and a default QRegExp for a property this manager does not hold.
    QString value(const QtProperty *property) const;
    QRegExp regExp(const QtProperty *property) const;
    // The file types its editor's dialog offers, as a file-dialog filter
    // ("Pictures (*.bmp *.jpg)"); empty, the default, offers every file.
    QString filter(const QtProperty *property) const;

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QString &value);
    void regExpChanged(QtProperty *property, const QRegExp &regExp);
    void filterChanged(QtProperty *property, const QString &filter);

public Q_SLOTS:
    // A text that a valid rule does not match as a whole is refused.
    void setValue(QtProperty *property, const QString &value);
    // Leaves the stored text as it is, even when the new rule refuses it.
    void setRegExp(QtProperty *property, const QRegExp &regExp);
    void setFilter(QtProperty *property, const QString &filter);

protected:
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtPathPropertyManager)
    Q_DISABLE_COPY(QtPathPropertyManager)
    QScopedPointer<QtPathPropertyManagerPrivate> d_ptr;
};

#endif
