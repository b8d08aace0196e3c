/*
 * Tests the variant property manager, which wraps the properties of its typed managers in
 * QtVariantProperty objects chosen by an int type id. Each test builds its own manager. A
 * SignalRecorder is attached only after setup, so only the operation under test is counted. Values
 * and attributes are read through the wrapper and compared with the internal property that
 * qtInternalProperty returns. The data-driven tests pair a type with inputs and the expected
 * read-backs. The other tests cover signal order, wrapping of sub-properties, deletion, rewrapping
 * of new flag names, and refusal of unsupported types and of another manager's properties.
 */
#include "signalrecorder.h"

#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"
#include "qtvariantpropertymanager_p.h"

#include <QtTest>

#include <limits>

namespace {

// These three ids are asked of the manager instead of being written as numbers, and they are read
// once during static initialisation, before any test runs.
const int enumType = QtVariantPropertyManager::enumTypeId();
const int flagType = QtVariantPropertyManager::flagTypeId();
const int groupType = QtVariantPropertyManager::groupTypeId();

// The value and attribute signals carry a QVariant argument, so the recorded argument is unwrapped
// one level and can then be compared directly with an expected QVariant.
QVariant emittedValue(const SignalRecorder &recorder, int emission, int argument)
{
    return recorder.argumentAt(emission, argument).value<QVariant>();
}

// A sub-property that is not a QtVariantProperty is listed as -1, so a missing wrapper shows up as
// a mismatch in the list instead of a null dereference.
QList<int> subPropertyTypes(const QtProperty *property)
{
    QList<int> types;
    const QList<QtProperty *> subs = property->subProperties();
    for (QtProperty *sub : subs) {
        auto *variant = dynamic_cast<QtVariantProperty *>(sub);
        types << (variant ? variant->propertyType() : -1);
    }
    return types;
}

} // namespace

class tst_QtVariantPropertyManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Outlives main(), and so the process-wide wrapper table: a manager
        // destroyed at exit must leave the destroyed table alone.
        static QtVariantPropertyManager lateManager;
        // Adding a property gives this manager a wrapper to drop when it is destroyed at exit, so
        // the exit path is really exercised.
        lateManager.addProperty(QVariant::Rect, QStringLiteral("outlives main"));
    }

    // What the variant layer adds to the typed managers' own values: enums and
    // flags read as ints, a path as text, a group holds no value.
    void typeTable_data()
    {
        QTest::addColumn<int>("type");
        // valueType is what the property reports; readBackType is the type a fresh property's
        // value() actually holds. The two differ only in the path row.
        QTest::addColumn<int>("valueType");
        QTest::addColumn<int>("readBackType");
        QTest::addColumn<QStringList>("attributes");
        QTest::newRow("enum") << enumType << 2 << 2 << QStringList{"enumIcons", "enumNames"};
        QTest::newRow("flag") << flagType << 2 << 2 << QStringList{"flagNames"};
        QTest::newRow("group") << groupType << 0 << 0 << QStringList();
        // The path reports its own type id, but its value reads back with the same type id that
        // the string row uses in setValue_data.
        QTest::newRow("path reads back as text") << 1024 << 1024 << 10 << QStringList{"filter", "regExp"};
    }

    void typeTable()
    {
        QFETCH(int, type);
        QFETCH(QStringList, attributes);

        QtVariantPropertyManager manager;
        // The attribute names are compared in order, not as a set.
        QCOMPARE(manager.attributes(type), attributes);
        QtVariantProperty *property = manager.addProperty(type, QStringLiteral("p"));
        QCOMPARE(property->propertyType(), type);
        QTEST(property->valueType(), "valueType");
        QTEST(property->value().userType(), "readBackType");
        // Only a group has no value; every other type in the table has one.
        QCOMPARE(property->hasValue(), type != groupType);
        // The wrapper shows exactly the internal property's text, so the variant layer adds no
        // formatting of its own.
        QCOMPARE(property->valueText(), qtInternalProperty(property)->valueText());
        for (const QString &attribute : qAsConst(attributes))
            QCOMPARE(property->attributeValue(attribute).userType(), manager.attributeType(type, attribute));
        // An unknown attribute name yields type 0 and an invalid value instead of an error.
        QCOMPARE(manager.attributeType(type, QStringLiteral("noSuchAttribute")), 0);
        QVERIFY(!property->attributeValue(QStringLiteral("noSuchAttribute")).isValid());
    }

    void setValue_data()
    {
        QTest::addColumn<int>("type");
        // Empty: the value.
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QVariant>("input");
        // Invalid: nothing changes and nothing is emitted.
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("int from text") << 2 << "" << QVariant("7") << QVariant(7);
        // The text converts only when it parses as a number; "abc" does not, so nothing changes.
        QTest::newRow("int refuses text that is no number") << 2 << "" << QVariant("abc") << QVariant();
        QTest::newRow("int ignores an invalid variant") << 2 << "" << QVariant() << QVariant();
        QTest::newRow("rect") << 19 << "" << QVariant(QRect(1, 2, 3, 4)) << QVariant(QRect(1, 2, 3, 4));
        // A number is taken in its text form, so 5 reads back as "5".
        QTest::newRow("path from number") << 1024 << "" << QVariant(5) << QVariant("5");
        QTest::newRow("path refuses what is no text") << 1024 << "" << QVariant(QPoint(1, 2)) << QVariant();
        QTest::newRow("group takes nothing") << groupType << "" << QVariant(5) << QVariant();

        QTest::newRow("int minimum from text") << 2 << "minimum" << QVariant("7") << QVariant(7);
        QTest::newRow("int minimum refuses other text") << 2 << "minimum" << QVariant("abc") << QVariant();
        // This type does not list decimals, so setting it is refused silently.
        QTest::newRow("int has no decimals") << 2 << "decimals" << QVariant(3) << QVariant();
        // A single string is widened to a one-element list.
        QTest::newRow("enum names from one text") << enumType << "enumNames" << QVariant("one")
                                                  << QVariant(QStringList{"one"});
        // every attribute announces its change
        QTest::newRow("double decimals") << 6 << "decimals" << QVariant(4) << QVariant(4);
        QTest::newRow("int single step") << 2 << "singleStep" << QVariant(5) << QVariant(5);
        QTest::newRow("double single step") << 6 << "singleStep" << QVariant(0.5) << QVariant(0.5);
        QTest::newRow("string regExp") << 10 << "regExp" << QVariant(QRegExp("[a-z]*"))
                                       << QVariant(QRegExp("[a-z]*"));
        QTest::newRow("rect constraint") << 19 << "constraint" << QVariant(QRect(0, 0, 50, 60))
                                         << QVariant(QRect(0, 0, 50, 60));
        QTest::newRow("enum names") << enumType << "enumNames" << QVariant(QStringList{"a", "b"})
                                    << QVariant(QStringList{"a", "b"});
        QTest::newRow("flag names") << flagType << "flagNames" << QVariant(QStringList{"a", "b"})
                                    << QVariant(QStringList{"a", "b"});
    }

    void setValue()
    {
        QFETCH(int, type);
        QFETCH(QString, attribute);
        QFETCH(QVariant, input);
        QFETCH(QVariant, expected);

        QtVariantPropertyManager manager;
        QtVariantProperty *property = manager.addProperty(type);
        // One reader serves both the value rows and the attribute rows, so the refusal check and
        // the success check below work the same way for both.
        const auto read = [&] { return attribute.isEmpty() ? property->value() : property->attributeValue(attribute); };
        const QVariant before = read();
        // The recorder starts only after addProperty, so the signals from creating the property
        // are not counted.
        SignalRecorder recorder(&manager);
        attribute.isEmpty() ? property->setValue(input) : property->setAttribute(attribute, input);

        if (!expected.isValid()) {
            QCOMPARE(read(), before);
            // A refused input must not emit anything at all, not even propertyChanged.
            QCOMPARE(recorder.count(), 0);
            return;
        }
        QCOMPARE(read(), expected);
        // A compound value announces its sub-properties too; the property's own
        // announcement carries the new value.
        const QByteArray announcement = attribute.isEmpty() ? "valueChanged" : "attributeChanged";
        // valueChanged carries (property, value) and attributeChanged carries (property, name,
        // value), which is why the value sits at index 1 or 2.
        const int valueArgument = attribute.isEmpty() ? 1 : 2;
        bool announced = false;
        for (int i = 0; i < recorder.count(); ++i) {
            // Emissions for sub-properties, such as those of a rect, are skipped; any one matching
            // emission for the property itself is enough.
            if (recorder.emissions().at(i).name == announcement && recorder.pointerAt(i, 0) == property)
                announced = announced || emittedValue(recorder, i, valueArgument) == expected;
        }
        QVERIFY(announced);
    }

    // A minimum above the value announces both bounds, then the value.
    void attributeSignalOrder()
    {
        const int minimum = 10;
        QtVariantPropertyManager manager;
        QtVariantProperty *property = manager.addProperty(QVariant::Int);
        property->setValue(5);
        SignalRecorder recorder(&manager);
        // Setting the minimum to 10 while the value is 5 moves the value up to 10.
        property->setAttribute(QStringLiteral("minimum"), minimum);

        // In this layer valueChanged comes before propertyChanged, the reverse of the typed
        // managers' order checked in tst_valuemanagers.
        QCOMPARE(recorder.names(), (QStringList{"attributeChanged", "attributeChanged", "valueChanged", "propertyChanged"}));
        QCOMPARE(recorder.argumentAt(0, 1).toString(), QStringLiteral("minimum"));
        QCOMPARE(emittedValue(recorder, 0, 2), QVariant(minimum));
        QCOMPARE(recorder.argumentAt(1, 1).toString(), QStringLiteral("maximum"));
        // The maximum is announced even though it stays at its default of INT_MAX.
        QCOMPARE(emittedValue(recorder, 1, 2), QVariant(std::numeric_limits<int>::max()));
        QCOMPARE(emittedValue(recorder, 2, 1), QVariant(minimum));
    }

    // Each sub-property of the typed manager gets a wrapper of its own type.
    void subPropertiesAreWrapped()
    {
        QtVariantPropertyManager manager;
        QtVariantProperty *property = manager.addProperty(QVariant::Font);
        // The order of this list is the same as the order of the internal sub-properties, which
        // the loop below checks index by index.
        QCOMPARE(subPropertyTypes(property), (QList<int>{enumType, 2, 1, 1, 1, 1, 1}));
        const QList<QtProperty *> internalSubs = qtInternalProperty(property)->subProperties();
        const QList<QtProperty *> subs = property->subProperties();
        for (int i = 0; i < subs.size(); ++i) {
            // variantProperty maps a wrapper to itself, and each sub-wrapper points at the
            // internal sub-property at the same index.
            QCOMPARE(manager.variantProperty(subs.at(i)), subs.at(i));
            QCOMPARE(qtInternalProperty(subs.at(i)), internalSubs.at(i));
            QCOMPARE(subs.at(i)->propertyName(), internalSubs.at(i)->propertyName());
            QCOMPARE(subs.at(i)->valueText(), internalSubs.at(i)->valueText());
        }
    }

    // An edit of a sub-property is announced for both wrappers; deleting the
    // rect deletes each of its wrappers once and leaves the other property whole.
    void rectWrappersFollowTheRect()
    {
        QtVariantPropertyManager manager;
        // The point is created first, so the test can check that deleting a later property leaves
        // it intact.
        QtVariantProperty *kept = manager.addProperty(QVariant::Point);
        QtVariantProperty *rect = manager.addProperty(QVariant::Rect);
        rect->setValue(QRect(1, 2, 30, 40));
        // Sub-property 0 follows the rect's x, so it reads 1 from QRect(1, 2, 30, 40).
        auto *x = manager.variantProperty(rect->subProperties().at(0));
        QCOMPARE(x->value(), QVariant(1));
        SignalRecorder recorder(&manager);
        x->setValue(7);
        // Editing x to 7 rewrites the parent: QRect(7, 2, 30, 40).
        QCOMPARE(rect->value(), QVariant(QRect(7, 2, 30, 40)));
        QCOMPARE(recorder.names(), (QStringList{"valueChanged", "propertyChanged", "valueChanged", "propertyChanged"}));
        // Each wrapper gets one valueChanged and propertyChanged pair. The order of the two pairs
        // is not fixed, so the announced properties are compared as a set.
        QCOMPARE((QSet<void *>{recorder.pointerAt(0, 0), recorder.pointerAt(2, 0)}), (QSet<void *>{rect, x}));

        QSet<void *> wrappers{rect};
        const auto rectSubs = rect->subProperties();
        for (QtProperty *sub : rectSubs)
            wrappers << sub;
        recorder.clear();
        delete rect;
        QList<void *> destroyed;
        for (int i = 0; i < recorder.count(); ++i) {
            if (recorder.emissions().at(i).name == "propertyDestroyed")
                destroyed << recorder.pointerAt(i, 0);
        }
        // Five are destroyed: the rect and its four sub-wrappers, each exactly once.
        QCOMPARE(destroyed.size(), 5);
        QCOMPARE(QSet<void *>(destroyed.cbegin(), destroyed.cend()), wrappers);
        // Three remain: the kept point and its two sub-wrappers. properties() lists sub-wrappers
        // too.
        QCOMPARE(manager.properties().size(), 3);
        QVERIFY(manager.properties().contains(kept));
        // Every typed manager holds only what the kept point needs.
        int internalCount = 0;
        // The typed managers are children of the variant manager. Together they should hold only
        // the internal point and its two sub-properties, for a total of 3.
        const auto typedManagers = manager.findChildren<QtAbstractPropertyManager *>();
        for (QtAbstractPropertyManager *typed : typedManagers)
            internalCount += typed->properties().size();
        QCOMPARE(internalCount, 3);
        kept->setValue(QPoint(3, 4));
        QCOMPARE(kept->subProperties().size(), 2);
    }

    void newFlagNamesAreRewrapped()
    {
        QtVariantPropertyManager manager;
        QtVariantProperty *flag = manager.addProperty(flagType);
        flag->setAttribute(QStringLiteral("flagNames"), QStringList{"A", "B"});
        const QList<QtProperty *> oldSubs = flag->subProperties();
        QCOMPARE(oldSubs.size(), 2);

        int destroyedCount = 0;
        // The lambda captures locals, so the connection is scoped to context and is cut when
        // context goes out of scope at the end of this test.
        QObject context;
        connect(&manager, &QtAbstractPropertyManager::propertyDestroyed, &context,
                [&](QtProperty *property) { destroyedCount += oldSubs.contains(property); });
        // Three new names destroy both old sub-wrappers and wrap three new ones.
        flag->setAttribute(QStringLiteral("flagNames"), QStringList{"X", "Y", "Z"});
        QCOMPARE(destroyedCount, 2);
        QCOMPARE(subPropertyTypes(flag), (QList<int>{1, 1, 1}));
        QStringList names;
        const auto flagSubs = flag->subProperties();
        for (QtProperty *sub : flagSubs)
            names << sub->propertyName();
        QCOMPARE(names, (QStringList{"X", "Y", "Z"}));

        manager.variantProperty(flag->subProperties().at(1))->setValue(true);
        // Turning on the second name, Y, sets bit 1, so the flag value becomes 1 << 1 = 2.
        QCOMPARE(flag->value(), QVariant(2));
    }

    // Unsupported types, untyped additions and another manager's properties.
    void strangersAreRefused()
    {
        QtVariantPropertyManager manager;
        // The list covers zero, a negative id and two real metatype ids that the manager does not
        // handle.
        for (int unsupported : {0, int(QMetaType::UInt), int(QMetaType::QPixmap), -1}) {
            QVERIFY(!manager.isPropertyTypeSupported(unsupported));
            QVERIFY(!manager.addProperty(unsupported));
            QCOMPARE(manager.valueType(unsupported), 0);
            QVERIFY(manager.attributes(unsupported).isEmpty());
        }
        QtAbstractPropertyManager *base = &manager;
        // Adding through the base class gives no type, so the call is refused and nothing is
        // added.
        QVERIFY(!base->addProperty(QStringLiteral("untyped")));
        QVERIFY(manager.properties().isEmpty());

        QtVariantPropertyManager other;
        QtVariantProperty *foreign = other.addProperty(QVariant::Int);
        // The recorder on the owning manager shows that calls made through the wrong manager never
        // reach it.
        SignalRecorder otherRecorder(&other);
        QCOMPARE(manager.propertyType(foreign), 0);
        QVERIFY(!manager.variantProperty(foreign));
        QVERIFY(!manager.value(foreign).isValid());
        QVERIFY(!manager.attributeValue(foreign, QStringLiteral("minimum")).isValid());
        manager.setValue(foreign, 5);
        manager.setAttribute(foreign, QStringLiteral("minimum"), 5);
        QCOMPARE(otherRecorder.count(), 0);
    }
};

// The .moc include below is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(tst_QtVariantPropertyManager)
#include "tst_qtvariantpropertymanager.moc"
