#ifndef CORVANE_QTFONTPROPERTYMANAGER_H
#define CORVANE_QTFONTPROPERTYMANAGER_H

#include "qtabstractpropertymanager.h"

#include <QFont>
#include <QScopedPointer>

class QtBoolPropertyManager;
class QtEnumPropertyManager;
class QtIntPropertyManager;
class QtFontPropertyManagerPrivate;

// QFont values, edited through the sub-properties "Family" (a choice among the
// installed families), "Point Size", "Bold", "Italic", "Underline",
// "Strikeout" and "Kerning".
//
// A font whose family is not installed keeps its family; "Family" then shows
// the first installed one until the user picks another. When the installed
// families change, every "Family" choice list follows, and the fonts keep
// their families. Fonts that differ only in which attributes are explicitly
// set count as different.
class QtFontPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtFontPropertyManager(QObject *parent = nullptr);
    ~QtFontPropertyManager() override;

    QtIntPropertyManager *subIntPropertyManager() const;
    QtEnumPropertyManager *subEnumPropertyManager() const;
    QtBoolPropertyManager *subBoolPropertyManager() const;

    // QFont() for a property this manager does not hold.
    QFont value(const QtProperty *property) const;

public Q_SLOTS:
    void setValue(QtProperty *property, const QFont &value);

Q_SIGNALS:
    void valueChanged(QtProperty *property, const QFont &value);

protected:
    QIcon valueIcon(const QtProperty *property) const override;
    QString valueText(const QtProperty *property) const override;
    void initializeProperty(QtProperty *property) override;
    void uninitializeProperty(QtProperty *property) override;

private Q_SLOTS:
    void slotIntChanged(QtProperty *property, int value);
    void slotEnumChanged(QtProperty *property, int value);
    void slotBoolChanged(QtProperty *property, bool value);
    void slotPropertyDestroyed(QtProperty *property);
    // Any number of font-database changes within one pass of the event loop
    // lead to one refresh.
    void slotFontDatabaseChanged();
    void slotFontDatabaseDelayedChange();

private:
    QT_PROPERTY_MANAGER_SIGNAL_ACCESS
    Q_DECLARE_PRIVATE(QtFontPropertyManager)
    Q_DISABLE_COPY(QtFontPropertyManager)
    QScopedPointer<QtFontPropertyManagerPrivate> d_ptr;
};

#endif
