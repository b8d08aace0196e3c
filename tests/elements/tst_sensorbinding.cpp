/*
 * Tests how an element's sensor binding (quick sensor key, data type, hardware and data name) is
 * resolved against the fixed readings, kept when stale or foreign, written back to its record, and
 * shown on the property page. The helpers build an element from a small XML record. The tests then
 * set its properties, show it in a PropertyBrowser, or read back the record it writes.
 * initTestCase must run first, because every expected name and index depends on allSensorItems
 * being replaced by fixedReadings.
 */
#include "elementfixture.h"
#include "elementregistry.h"
#include "propertybrowser.h"
#include "sensorbinding.h"
#include "sensorcatalogue.h"
#include "qtvariantproperty.h"
#include "testcanvas.h"
#include "vonumber.h"
#include "voprogressbar.h"

#include <QtTest>

using namespace elementfixture;

namespace {

// Data type, hardware and data name, as indexes into this PC's lists.
using Indexes = QList<int>;

// The order is data type, hardware, data name, the same order as the Indexes columns that QTEST
// compares against.
Indexes indexesOf(const QWidget *element)
{
    return {element->property("iSensorTypeName").toInt(), element->property("iSensorName").toInt(),
            element->property("iReadingName").toInt()};
}

// The quick sensor key is the position of "cpu usage" in the English item names, so it follows
// that list and not this PC's readings. It would be -1 if the name were absent.
int cpuUsageKey()
{
    return sensorItemNamesEn.indexOf(QStringLiteral("cpu usage"));
}

// An element of kind (3 or 5) loaded from a record bound by these names.
QWidget *loadBound(TestCanvas &canvas, int kind, const QString &fast, const QString &type,
                   const QString &sensor, const QString &reading)
{
    // The kind goes both into the type attribute and into createWidgetFromXml. The multi-argument
    // arg fills %2 to %5 in one pass, so a name that itself contains a % marker is not substituted
    // again.
    const QByteArray record =
        QStringLiteral("<widget type=\"%1\"><sensor><fastSensor>%2</fastSensor><sensorTypeName>%3"
                       "</sensorTypeName><sensorName>%4</sensorName><readingName>%5</readingName>"
                       "</sensor></widget>")
            .arg(kind).arg(fast, type, sensor, reading).toUtf8();
    // Loaded with both flags false, unlike the pasted copy in choices, which passes true for the
    // first flag.
    return createWidgetFromXml(kind, &canvas, parseRecord(record), false, false);
}

} // namespace

class tst_SensorBinding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The fixed look and readings make the expected names (CPU, GPU, Usage, Other) the same on
        // every machine.
        QVERIFY(useFixedLook());
        allSensorItems = fixedReadings();
    }

    void refreshLists_data()
    {
        QTest::addColumn<Indexes>("in");
        QTest::addColumn<Indexes>("out");
        QTest::addColumn<QStringList>("sensors");
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<QString>("units");
        const QStringList none;
        // A type of -1 resets all three indexes to 0, which gives the Usage hardware list CPU,
        // GPU, the CPU's one reading and its unit "%".
        QTest::newRow("negative type resets all") << Indexes{-1, 1, 0} << Indexes{0, 0, 0}
                                                  << QStringList{"CPU", "GPU"}
                                                  << QStringList{"Total CPU Usage"} << "%";
        // Type 9 is past the four data types: the indexes stay as given, the lists are empty and
        // the preset units survive.
        QTest::newRow("stale type matches nothing") << Indexes{9, 0, 0} << Indexes{9, 0, 0} << none
                                                    << none << "kept";
        // Frequency's only hardware, CPU, has one reading, so reading index 3 is stale; it is
        // kept, together with the units.
        QTest::newRow("stale reading keeps the units") << Indexes{1, 0, 3} << Indexes{1, 0, 3}
                                                       << QStringList{"CPU"}
                                                       << QStringList{"Core Clock"} << "kept";
    }

    void refreshLists()
    {
        // Only the columns used more than once are fetched; the rest are read by name through
        // QTEST.
        QFETCH(Indexes, in);
        QFETCH(QStringList, readings);
        SensorBinding binding;
        binding.typeIndex = in.at(0);
        binding.sensorIndex = in.at(1);
        binding.readingIndex = in.at(2);
        // Preset so that a row can show whether refreshLists overwrote the units or left them
        // alone.
        binding.readingUnits = QStringLiteral("kept");
        binding.refreshLists();
        // the unknown type code 42 is no data type
        QCOMPARE(binding.typeNames, QStringList({"Usage", "Frequency", "Temperature", "Other"}));
        QTEST((Indexes{binding.typeIndex, binding.sensorIndex, binding.readingIndex}), "out");
        QTEST(binding.sensorNames, "sensors");
        QCOMPARE(binding.readingNames, readings);
        // readingUnitList runs parallel to readingNames, one unit per name.
        QCOMPARE(binding.readingUnitList.size(), readings.size());
        QTEST(binding.readingUnits, "units");
    }

    void choices_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("fast");
        QTest::addColumn<Indexes>("out");
        QTest::addColumn<QString>("units");
        const int key = cpuUsageKey();
        // Setting a number's quick sensor to the CPU usage key resolves to Usage, CPU, Total CPU
        // Usage with "%".
        QTest::newRow("quick sensor resolves") << 5 << "iFastSensor" << key << key << Indexes{0, 0, 0}
                                               << "%";
        // Key 0 clears the quick sensor and leaves the binding restored from names (Other, System,
        // Physical Memory Used), with its "MB".
        QTest::newRow("none keeps the rest") << 3 << "iFastSensor" << 0 << 0 << Indexes{3, 0, 0}
                                             << "MB";
        // A key far past the item list is stored as typed, but the indexes reset to 0 and the
        // units are cleared.
        QTest::newRow("key far outside") << 3 << "iFastSensor" << 100000 << 100000 << Indexes{0, 0, 0} << "";
        // Choosing data type 2 (Temperature) drops the quick sensor and resets hardware and data
        // name to 0, giving units "C".
        QTest::newRow("data type resets below") << 5 << "iSensorTypeName" << 2 << 0
                                                << Indexes{2, 0, 0} << "C";
        QTest::newRow("hardware resets data name") << 3 << "iSensorName" << 1 << 0
                                                   << Indexes{3, 1, 0} << "MB";
        QTest::newRow("data name") << 5 << "iReadingName" << 1 << 0 << Indexes{3, 0, 1} << "MB";
    }

    // From a binding stored with a quick sensor this PC lacks ("cpu fan") and
    // the names of its memory reading (restored through the names), each
    // choice of the page.
    void choices()
    {
        QFETCH(int, kind);
        QFETCH(QString, property);
        QFETCH(int, value);
        TestCanvas canvas;
        QWidget *element = loadBound(canvas, kind, QString::number(sensorItemNamesEn.indexOf("cpu fan")),
                                     "Other", "System", "Physical Memory Used");
        QCOMPARE(element->property("readingUnits").toString(), QString("MB"));
        // setProperty returns true only for a declared property, so a misspelt property column
        // fails here instead of passing silently.
        QVERIFY(element->setProperty(qPrintable(property), value));
        QTEST(element->property("iFastSensor").toInt(), "fast");
        QTEST(indexesOf(element), "out");
        QTEST(element->property("readingUnits").toString(), "units");
        // Exactly one announcement is made per choice, because the canvas rebuilds the page once
        // for the new binding.
        QCOMPARE(canvas.announcements, 1); // the page is rebuilt for the new binding
        // A number shows the reading of its new binding, as its pasted copy does.
        auto *number = qobject_cast<voNumber *>(element);
        // A progress bar is no voNumber, so for a bar the loop stops at once. For a number, the
        // text is checked with and without division by 1024.
        for (bool divide : {false, true}) {
            if (!number)
                break;
            number->setIsDiv1204(divide);
            // The copy is rebuilt from the number's own record with the first flag true, as a
            // paste does; equal texts show that the record carries the new binding.
            auto *copy = qobject_cast<voNumber *>(
                createWidgetFromXml(5, &canvas, parseRecord(recordOf(number)), true, false));
            QCOMPARE(number->text(), copy->text());
        }
    }

    void restoreStoredBinding_data()
    {
        // stored: quick sensor key, data type, hardware, data name
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<Indexes>("out");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("shown"); // on the page: data type, hardware, data name
        const QString key = QString::number(cpuUsageKey());
        // The suffix that the page appends to each stored name this PC has no reading for.
        const QString missing = " (not on this PC)";
        // Power is no data type here, so the type index is 4, one past the four types. Hardware
        // and data name fall to 0 and no unit is found.
        QTest::newRow("from another PC") << QStringList{"0", "Power", "PSU", "Output"} << Indexes{4, 0, 0} << ""
                                         << QStringList{"Power" + missing, "PSU" + missing, "Output" + missing};
        QTest::newRow("from another PC, by a quick sensor this PC lacks")
            << QStringList{"5", "Power", "PSU", "Output"} << Indexes{4, 0, 0} << ""
            << QStringList{"Power" + missing, "PSU" + missing, "Output" + missing};
        // Frequency exists, but PSU does not, so hardware becomes 1, one past the CPU entry; the
        // data name under it is then shown as missing too.
        QTest::newRow("unknown hardware") << QStringList{"0", "Frequency", "PSU", "Core Clock"} << Indexes{1, 1, 0}
                                          << "" << QStringList{"Frequency", "PSU" + missing, "Core Clock" + missing};
        // A quick sensor this PC has overrides the stored names, which are replaced by those of
        // its reading.
        QTest::newRow("quick sensor wins") << QStringList{key, "Other", "System", "Physical Memory Used"}
                                           << Indexes{0, 0, 0} << "%"
                                           << QStringList{"Usage", "CPU", "Total CPU Usage"};
    }

    // A stored binding turns back into indexes against this PC's readings and
    // is saved again as stored; one naming a reading this PC lacks shows its
    // stored names on the page. A choice on the page replaces it.
    void restoreStoredBinding()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        // Reads back the four sensor fields of the record the element writes now, in the same
        // order as the stored column.
        const auto saved = [](QWidget *element) {
            const QByteArray written = recordOf(element);
            QStringList names;
            for (const char *field : {"fastSensor", "sensorTypeName", "sensorName", "readingName"})
                names << fieldOf(written, QString("sensor/") + field);
            return names;
        };
        // Kind 3 is the progress bar and kind 5 the number; both must restore a binding the same
        // way.
        for (int kind : {3, 5}) {
            TestCanvas canvas;
            PropertyBrowser browser;
            QWidget *element = loadBound(canvas, kind, stored.at(0), stored.at(1), stored.at(2), stored.at(3));
            QTEST(indexesOf(element), "out");
            QTEST(element->property("readingUnits").toString(), "units");
            // A binding is written back exactly as stored, even one this PC cannot resolve.
            QCOMPARE(saved(element), stored);
            const bool foreign = shown.join(' ').contains("not on this PC");
            QCOMPARE(dynamic_cast<SensorBoundElement *>(element)->binding().isForeign(), foreign);
            browser.slotShowProperty(element);
            QStringList page;
            for (const char *row : {"Data Type", "Hardware", "Data Name"})
                page << rowOf(browser, row)->valueText();
            QCOMPARE(page, shown);
            // Setting the quick sensor to none on a foreign binding clears only the key; the
            // stored names stay.
            if (foreign && stored.at(0) != "0") { // "none" drops the quick sensor alone
                rowOf(browser, "Quick Sensor")->setValue(0);
                browser.slotShowProperty(element);
                QCOMPARE(saved(element), QStringList{"0"} + stored.mid(1));
            }
            // A data type chosen on the page replaces the foreign names with resolved ones and
            // writes key 0.
            rowOf(browser, "Data Type")->setValue(2);
            browser.slotShowProperty(element); // as the canvas has it re-selected
            QCOMPARE(saved(element), (QStringList{"0", "Temperature", "CPU", "Package"}));
        }
    }

    void liveValueOnLoading_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("divide");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number: truncated") << 5 << "CPU" << "Package" << "0" << "63";
        QTest::newRow("number: last of two") << 5 << "GPU" << "Load" << "0" << "70";
        // With isDiv1204 set to 1, the reading is divided by 1024 before it is shown.
        QTest::newRow("number: divided by 1024") << 5 << "System" << "Physical Memory Used" << "1" << "4";
        // With no matching reading, the number keeps the text saved in its record.
        QTest::newRow("number: missing keeps the text") << 5 << "CPU" << "Fan" << "0" << "saved";
        // A value above the int range is shown as the largest int; a bar given the same reading
        // keeps 50.
        QTest::newRow("number: above an int") << 5 << "Big" << "Huge" << "0" << "2147483647";
        QTest::newRow("number: no number") << 5 << "Big" << "Undefined" << "0" << "0";
        QTest::newRow("bar: first of two") << 3 << "GPU" << "Load" << "" << "30";
        QTest::newRow("bar: clock leaves 50") << 3 << "CPU" << "Core Clock" << "" << "50";
        QTest::newRow("bar: above an int leaves 50") << 3 << "Big" << "Huge" << "" << "50";
    }

    // A number shows the last matching reading as its text, a progress bar the
    // first as its value; both only as loaded, with no timer.
    void liveValueOnLoading()
    {
        QFETCH(int, type);
        QFETCH(QString, sensor);
        QFETCH(QString, reading);
        QFETCH(QString, divide);
        QFETCH(QString, shown);
        TestCanvas canvas;
        // The saved font text makes the missing-reading case visible. No fast sensor is stored, so
        // the names alone pick the reading.
        const QByteArray record =
            QStringLiteral("<widget type=\"%1\"><font><text>saved</text></font><sensor><sensorName>"
                           "%2</sensorName><readingName>%3</readingName><isDiv1204>%4</isDiv1204>"
                           "</sensor></widget>")
                .arg(type).arg(sensor, reading, divide).toUtf8();
        QWidget *element = createWidgetFromXml(type, &canvas, parseRecord(record), false, false);
        // The kind decides which value is compared: a bar's integer value, or a number's text.
        if (auto *bar = qobject_cast<voProgressBar *>(element))
            QCOMPARE(QString::number(bar->value()), shown);
        else
            QCOMPARE(qobject_cast<voNumber *>(element)->text(), shown);
    }
};

QTEST_MAIN(tst_SensorBinding)
#include "tst_sensorbinding.moc"
