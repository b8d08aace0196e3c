#ifndef MANAGERCONTRACTSUPPORT_H
#define MANAGERCONTRACTSUPPORT_H

#include "signalrecorder.h"

#include "qtabstractpropertymanager.h"
#include "qtproperty.h"

#include <QMap>
#include <QObject>
#include <QtTest>

#include <functional>

// Scaffolding shared by the sweeps that hold every manager to the same
// contract: one table row per manager kind, and the checks every kind passes.
namespace ManagerContract {

using Manager = QtAbstractPropertyManager;

// What every sweep needs to know of one manager: how to make it, how to give
// a property a valid value other than its current one (`change`), how to set
// the current value again (`repeat`), and whether its getters answer the
// defaults for a property it does not hold.
struct ManagerCase
{
    std::function<Manager *()> create;
    std::function<void(Manager *, QtProperty *)> change;
    std::function<void(Manager *, QtProperty *)> repeat;
    std::function<bool(Manager *, QtProperty *)> answersDefaults;
};

template <class M>
M *as(Manager *manager)
{
    return static_cast<M *>(manager);
}

// Fills the common members for a manager class M whose value type takes
// `changed`.
template <class M, class V>
void fillCase(ManagerCase &c, V changed, std::function<bool(M *, QtProperty *)> defaults)
{
    c.create = [] { return new M; };
    c.change = [changed](Manager *m, QtProperty *p) { as<M>(m)->setValue(p, changed); };
    c.repeat = [](Manager *m, QtProperty *p) { as<M>(m)->setValue(p, as<M>(m)->value(p)); };
    c.answersDefaults = [defaults](Manager *m, QtProperty *p) { return defaults(as<M>(m), p); };
}

// One data row per kind in the table, in the column "kind".
template <class Case>
void addKindRows(const QMap<QString, Case> &cases)
{
    QTest::addColumn<QString>("kind");
    const QStringList kinds = cases.keys();
    for (const QString &kind : kinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

// `change` must give `property` another value: it is announced by
// propertyChanged, then valueChanged, both for `property`, and stored before
// it is announced.
inline void verifyChangeIsAnnounced(Manager *manager, QtProperty *property, const std::function<void()> &change)
{
    const QString textBefore = property->valueText();
    SignalRecorder recorder(manager);
    QString textWhenAnnounced;
    QObject context;
    QObject::connect(manager, &Manager::propertyChanged, &context,
                     [&](QtProperty *changed) { textWhenAnnounced = changed->valueText(); });
    change();
    QCOMPARE(recorder.names(), QStringList({"propertyChanged", "valueChanged"}));
    QCOMPARE(recorder.pointerAt(0, 0), property);
    QCOMPARE(recorder.pointerAt(1, 0), property);
    QCOMPARE(textWhenAnnounced, property->valueText());
    QVERIFY(property->valueText() != textBefore);
}

} // namespace ManagerContract

#endif // MANAGERCONTRACTSUPPORT_H
