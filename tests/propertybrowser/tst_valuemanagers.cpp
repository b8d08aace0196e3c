#include "signalrecorder.h"

#include "qtpathpropertymanager.h"
#include "qtproperty.h"
#include "qtstringpropertymanager.h"

#include <QtTest>

// The string and path managers have one contract: checked against both.
template <class M>
static void checkTextRules()
{
    M manager;
    QtProperty *property = manager.addProperty();
    // The fresh rule takes every text, the empty one included.
    manager.setValue(property, QStringLiteral("any text at all"));
    manager.setValue(property, QString());
    QCOMPARE(manager.value(property), QString());

    manager.setValue(property, QStringLiteral("abc"));
    SignalRecorder recorder(&manager);
    const QRegExp digits(QStringLiteral("[0-9]+"), Qt::CaseSensitive, QRegExp::RegExp);
    manager.setRegExp(property, digits);
    QCOMPARE(recorder.names(), QStringList({"regExpChanged"}));
    QCOMPARE(manager.value(property), QStringLiteral("abc")); // not tested against the new rule
    manager.setRegExp(property, digits);
    QCOMPARE(recorder.count(), 1);

    manager.setValue(property, QStringLiteral("12a"));
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(manager.value(property), QStringLiteral("abc"));
    manager.setValue(property, QStringLiteral("12"));
    QCOMPARE(manager.value(property), QStringLiteral("12"));

    manager.setRegExp(property, QRegExp(QStringLiteral("(unbalanced"), Qt::CaseSensitive, QRegExp::RegExp));
    manager.setValue(property, QStringLiteral("anything goes"));
    QCOMPARE(manager.value(property), QStringLiteral("anything goes"));
}

class tst_ValueManagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textRules()
    {
        checkTextRules<QtStringPropertyManager>();
        checkTextRules<QtPathPropertyManager>();
    }
};

QTEST_MAIN(tst_ValueManagers)
#include "tst_valuemanagers.moc"
