/*
 * Tests the enum and flag property managers through SignalRecorder: which values a property
 * accepts given its name count, and the order of the signals that announce changes. Further tests
 * cover how replacing names resets the value, and how a flag's bool sub-properties and its mask
 * follow each other, including after one is deleted from outside.
 */
#include "compoundtestsupport.h"
#include "signalrecorder.h"

#include "qtboolpropertymanager.h"
#include "qtenumpropertymanager.h"
#include "qtflagpropertymanager.h"
#include "qtproperty.h"

#include <QPixmap>
#include <QtTest>

class tst_ChoiceManagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Which indexes and masks a property takes, by the number of names it has:
    // a taken value is announced, a refused one leaves the first value silently.
    void acceptedValues_data()
    {
        // flag chooses the flag manager over the enum manager; nameCount names f0, f1, … are set
        // before value is tried.
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("nameCount");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("taken");
        // An enum without names takes no index, not even 0, while a flag without names takes the
        // empty mask 0.
        QTest::newRow("enum without names") << false << 0 << 0 << false;
        QTest::newRow("enum one past the names") << false << 3 << 3 << false;
        QTest::newRow("enum minus one") << false << 3 << -1 << false;
        QTest::newRow("enum last") << false << 3 << 2 << true;
        QTest::newRow("flag without names, none") << true << 0 << 0 << true;
        // Three names cover bits 1, 2 and 4, so masks go up to 7 and 8 is one bit past.
        QTest::newRow("flag one bit past the names") << true << 3 << 8 << false;
        QTest::newRow("flag negative") << true << 3 << -1 << false;
        // Thirty names cover bits 0 to 29, so 1 << 29 is the top bit and 1 << 30 is refused.
        QTest::newRow("flag 30 names, top bit") << true << 30 << (1 << 29) << true;
        QTest::newRow("flag 30 names, one past") << true << 30 << (1 << 30) << false;
        QTest::newRow("flag 31 names, bit 30") << true << 31 << (1 << 30) << true;
        // Thirty-one names cover bits 0 to 30, so the largest int, with all of those bits set, is
        // taken.
        QTest::newRow("flag 31 names, largest int") << true << 31 << std::numeric_limits<int>::max() << true;
        // More names than an int has bits still accept low bits.
        QTest::newRow("flag 33 names, bit 5") << true << 33 << (1 << 5) << true;
        // -2 has the sign bit set and is refused even though 32 names reach that bit.
        QTest::newRow("flag 32 names, negative") << true << 32 << -2 << false;
    }

    void acceptedValues()
    {
        QFETCH(bool, flag);
        QFETCH(int, nameCount);
        QFETCH(int, value);
        QFETCH(bool, taken);
        QStringList names;
        for (int i = 0; i < nameCount; ++i)
            names << QStringLiteral("f%1").arg(i);
        QtEnumPropertyManager enums;
        QtFlagPropertyManager flags;
        // Both managers are built so that the lambdas can name either; the row picks which one is
        // used.
        QtAbstractPropertyManager *manager = flag ? static_cast<QtAbstractPropertyManager *>(&flags) : &enums;
        QtProperty *property = manager->addProperty();
        flag ? flags.setFlagNames(property, names) : enums.setEnumNames(property, names);
        auto current = [&] { return flag ? flags.value(property) : enums.value(property); };
        // The value right after the names are set; a refused value must leave it unchanged.
        const int first = current();

        // Made after setup, so it sees only the signals of this one setValue.
        SignalRecorder recorder(manager);
        flag ? flags.setValue(property, value) : enums.setValue(property, value);
        QCOMPARE(current(), taken ? value : first);
        QCOMPARE(recorder.names(), taken ? QStringList({"propertyChanged", "valueChanged"}) : QStringList());
    }

    void enumNamesResetValue()
    {
        QtEnumPropertyManager manager;
        QtProperty *property = manager.addProperty();
        manager.setEnumNames(property, {"P", "Q", "R"});
        manager.setValue(property, 2);

        SignalRecorder recorder(&manager);
        // Equal names emit nothing.
        manager.setEnumNames(property, {"P", "Q", "R"});
        QCOMPARE(recorder.count(), 0);

        manager.setEnumNames(property, {"P", "Q", "S"});
        QCOMPARE(recorder.names(), QStringList({"enumNamesChanged", "propertyChanged", "valueChanged"}));
        // Argument 1 of the third emission, valueChanged, carries the new value, which has been
        // reset to 0.
        QCOMPARE(recorder.argumentAt(2, 1).toInt(), 0);
        QCOMPARE(manager.value(property), 0);

        // The value was already 0: the reset is still announced.
        recorder.clear();
        manager.setEnumNames(property, {"X"});
        QCOMPARE(recorder.names(), QStringList({"enumNamesChanged", "propertyChanged", "valueChanged"}));

        recorder.clear();
        // With no names the value becomes -1, and that is announced too.
        manager.setEnumNames(property, {});
        QCOMPARE(manager.value(property), -1);
        QCOMPARE(recorder.argumentAt(2, 1).toInt(), -1);
    }

    void enumIconsAlwaysAnnounced()
    {
        QtEnumPropertyManager manager;
        QtProperty *property = manager.addProperty();
        manager.setEnumNames(property, {"P", "Q"});
        QPixmap red(8, 8);
        red.fill(Qt::red);
        const QMap<int, QIcon> icons{{1, QIcon(red)}};

        SignalRecorder recorder(&manager);
        manager.setEnumIcons(property, icons);
        // The same map set twice is announced twice, with no equality check.
        manager.setEnumIcons(property, icons);
        QCOMPARE(recorder.names(),
                 QStringList({"enumIconsChanged", "propertyChanged", "enumIconsChanged", "propertyChanged"}));
        manager.setValue(property, 1);
        // Equal cache keys show that the icon for the current index 1 is the one that was set.
        QCOMPARE(property->valueIcon().cacheKey(), icons.value(1).cacheKey());
    }

    // A flag deleted from outside leaves a gap: the later flags keep their bits.
    void flagFollowsItsSubProperties()
    {
        QtFlagPropertyManager manager;
        QtBoolPropertyManager *bools = manager.subBoolPropertyManager();
        QtProperty *property = manager.addProperty();
        manager.setFlagNames(property, {"P", "Q", "R"});
        const QList<QtProperty *> flags = property->subProperties();
        const auto states = [&] { return QList<bool>{bools->value(flags.at(0)), bools->value(flags.at(2))}; };
        // 5 sets bits 0 and 2, that is P and R, with Q clear.
        manager.setValue(property, 5);
        QVERIFY(!bools->value(flags.at(1)));
        QCOMPARE(states(), QList<bool>({true, true}));

        SignalRecorder recorder(&manager);
        // Setting Q's bool adds bit 1, giving 5 | 2 = 7, announced on the flag manager.
        bools->setValue(flags.at(1), true);
        QCOMPARE(property->valueText(), QStringLiteral("P|Q|R"));
        QCOMPARE(recorder.names(), QStringList({"propertyChanged", "valueChanged"}));
        QCOMPARE(recorder.argumentAt(1, 1).toInt(), 7);

        // The states lambda still reads the sub-properties at positions 0 and 2 from the list
        // copied before the deletion.
        delete flags.at(1);
        // 6 sets bits 1 and 2: P clears and R stays set, and the text still shows Q for bit 1
        // although its sub-property is gone.
        manager.setValue(property, 6);
        QCOMPARE(states(), QList<bool>({false, true}));
        QCOMPARE(property->valueText(), QStringLiteral("Q|R"));
        // Clearing R removes bit 2, so 6 becomes 2.
        bools->setValue(flags.at(2), false);
        QCOMPARE(manager.value(property), 2);
    }

    void flagSignBitIsNotShownAsSet()
    {
        QStringList names;
        for (int i = 0; i < 32; ++i)
            names << QStringLiteral("f%1").arg(i);
        QtFlagPropertyManager manager;
        QtProperty *property = manager.addProperty();
        manager.setFlagNames(property, names);
        manager.setValue(property, 1);
        // Bit 31, the int's sign bit.
        QtProperty *signFlag = property->subProperties().at(31);

        // The 32nd flag would make the mask negative: refused, and its
        // sub-property goes back to the state the value has.
        manager.subBoolPropertyManager()->setValue(signFlag, true);
        QCOMPARE(manager.value(property), 1);
        QVERIFY(!manager.subBoolPropertyManager()->value(signFlag));
        QCOMPARE(property->valueText(), QStringLiteral("f0"));
    }

    void flagNamesReplaceSubProperties()
    {
        QtFlagPropertyManager manager;
        QtProperty *property = manager.addProperty();
        manager.setFlagNames(property, {"P", "Q"});
        manager.setValue(property, 3);

        SignalRecorder recorder(&manager);
        SignalRecorder boolRecorder(manager.subBoolPropertyManager());
        // New names reset the value to 0 and replace the two old bool sub-properties with three
        // new ones.
        manager.setFlagNames(property, {"X", "Y", "Z"});
        QCOMPARE(CompoundTest::subPropertyNames(property), QStringList({"X", "Y", "Z"}));
        QCOMPARE(manager.value(property), 0);
        // Only the last three emissions are checked, because sub-property changes may be announced
        // before them.
        QCOMPARE(recorder.names().mid(recorder.count() - 3),
                 QStringList({"flagNamesChanged", "propertyChanged", "valueChanged"}));
        QCOMPARE(boolRecorder.names().count("propertyDestroyed"), 2);
        QCOMPARE(manager.subBoolPropertyManager()->properties().size(), 3);

        recorder.clear();
        // Equal names emit nothing here as well.
        manager.setFlagNames(property, {"X", "Y", "Z"});
        QCOMPARE(recorder.count(), 0);
    }
};

QTEST_MAIN(tst_ChoiceManagers)
#include "tst_choicemanagers.moc"
