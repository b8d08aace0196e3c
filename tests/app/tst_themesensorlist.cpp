/*
 * Checks how ThemeSensorList turns a parsed theme document into the sensor items the display
 * shows, and how FrameBuilder packs their values into a frame. Each test fills the global
 * allSensorItems catalogue in init or in the test itself, builds small theme XML with the helpers
 * below, and compares one text line per resulting item. Fast-sensor keys are resolved against that
 * catalogue, so cleanup empties it to keep each row independent.
 */
#include "themesensorlist.h"

#include "framebuilder.h"
#include "sensorcatalogue.h"

#include <QtTest>

namespace {
SensorItem reading(const QString &sensor, const QString &name, int type, const QString &unit)
{
    // A catalogue reading with the given sensor, reading name, type and unit; the remaining
    // initialisers are zero.
    return SensorItem{sensor, 0, name, 0, type, 0, 0.0, unit};
}

QByteArray numberWidget(int kind, int globalID, const QString &binding)
{
    return QStringLiteral("<widget type=\"%1\" globalID=\"%2\" parentName=\"background\">"
                          "<geometry><x>1</x></geometry>%3</widget>")
        .arg(kind).arg(globalID).arg(binding).toUtf8();
}

QString binding(int fast, const QString &type, const QString &sensor, const QString &reading)
{
    // The fast key goes first; a non-zero key makes the stored names give way to the catalogue
    // reading it resolves to, as the second data row shows.
    return QStringLiteral("<sensor><fastSensor>%1</fastSensor><sensorTypeName>%2</sensorTypeName>"
                          "<sensorName>%3</sensorName><readingName>%4</readingName></sensor>")
        .arg(fast).arg(type, sensor, reading);
}

QByteArray theme(const QByteArray &widgets)
{
    return "<ui><widgetParent type=\"1\"><geometry><width>240</width><height>240</height>"
           "</geometry></widgetParent>"
           + widgets + "</ui>";
}

// The items of a deciphered document; none for one that is no theme.
QList<SensorItem> itemsOf(const QByteArray &xml)
{
    QDomDocument document;
    ThemeFile::parse(xml, document);
    return ThemeSensorList::fromDocument(document);
}

// One line per item: globalID, type, sensor/reading, fast-sensor key.
QStringList describe(const QList<SensorItem> &list)
{
    QStringList lines;
    for (const SensorItem &item : list)
        lines << QStringLiteral("%1 %2 %3/%4 %5").arg(int(item.globalID)).arg(item.type)
                     .arg(item.sensorName, item.readingName).arg(item.valid);
    return lines;
}
}

class tst_ThemeSensorList : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        allSensorItems = {reading("CPU", "Core Clock", 6, "MHz"), reading("CPU", "Total CPU Usage", 7, "%")};
        allSensorItems[1].classCode = 11;
    }

    void cleanup() { allSensorItems.clear(); }

    void fromDocument_data()
    {
        // Row one: kinds 2 and 4 give no item while 3 and 5 do; globalIDs 3, 7 and 255 come out as
        // 4, 8 and 0, one more than stored; Usage maps to type 7 and Temperature to 1, and GPU/Hot
        // Spot is listed although the catalogue holds no such reading.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("items");
        // The globalID wraps to eight bits; an unknown type name gives -1.
        QTest::newRow("numbers and bars, in document order")
            << theme(numberWidget(2, 0, QString())  // static text
                     + numberWidget(5, 3, binding(0, "Usage", "CPU", "Total CPU Usage"))
                     + numberWidget(4, 4, QString())  // image
                     + numberWidget(3, 7, binding(0, "Temperature", "GPU", "Hot Spot"))
                     + numberWidget(5, 255, binding(0, "温度", "CPU", "x")))
            << QStringList{"4 7 CPU/Total CPU Usage 0", "8 1 GPU/Hot Spot 0", "0 -1 CPU/x 0"};
        // Key 2 is "cpu clock": the resolved reading's names count, not the stored ones.
        QTest::newRow("fast sensor takes the resolved names")
            << theme(numberWidget(5, 1, binding(2, "Usage", "Old CPU", "Old Clock")))
            << QStringList{"2 6 CPU/Core Clock 2"};
        // Key 1 ("cpu temperature") has no reading here; key 21 has no English key.
        QTest::newRow("unresolved fast sensors are left out")
            << theme(numberWidget(5, 1, binding(1, "Temperature", "CPU", "Package"))
                     + numberWidget(5, 2, binding(21, "Other", "", ""))
                     + numberWidget(5, 3, binding(0, "Usage", "CPU", "Total CPU Usage")))
            << QStringList{"4 7 CPU/Total CPU Usage 0"};
        // An isHide of 1 drops the widget whatever it binds; an isHide of 0 keeps it, whether
        // placed before or after the binding.
        QTest::newRow("hidden ones are not on the display")
            << theme(numberWidget(5, 1, binding(0, "Usage", "CPU", "x") + "<isHide>1</isHide>")
                     + numberWidget(3, 2, "<isHide>0</isHide>" + binding(0, "Usage", "CPU", "y")))
            << QStringList{"3 7 CPU/y 0"};
        // A widget inside a group is not a direct child of ui, so even a bound number gives an
        // empty list.
        QTest::newRow("only direct children count")
            << ("<ui><group>" + numberWidget(5, 1, binding(0, "Usage", "CPU", "x")) + "</group></ui>")
            << QStringList();
    }

    void fromDocument()
    {
        QFETCH(QByteArray, document);
        QTEST(describe(itemsOf(document)), "items");
    }

    // A number bound to a GPU reading while the GPU is away keeps its place in
    // the sensor-value frame (00 00) and carries the value once it is back.
    void readingAwayKeepsItsPlace()
    {
        SensorItem temperature = reading("GPU", "GPU Temperature", 1, "C");
        temperature.classCode = 13;
        temperature.readingCode = 10;
        SensorItem load = reading("GPU", "GPU Core Load", 7, "%");
        load.classCode = 13;
        load.readingCode = 101;
        temperature.available = load.available = false;
        allSensorItems << temperature << load;
        selectedGpuName = "GPU";

        // With selectedGpuName set to GPU, fast keys 5 and 7 resolve to the two GPU readings
        // although both are unavailable, so all three widgets stay in the list.
        QList<SensorItem> bound =
            itemsOf(theme(numberWidget(5, 10, binding(5, "Temperature", "", ""))
                          + numberWidget(5, 11, binding(7, "Usage", "", ""))
                          + numberWidget(5, 3, binding(0, "Usage", "CPU", "Total CPU Usage"))));
        QCOMPARE(describe(bound), (QStringList{"11 1 GPU/GPU Temperature 5", "12 7 GPU/GPU Core Load 7",
                                              "4 7 CPU/Total CPU Usage 0"}));
        allSensorItems[1].value = 30;
        FrameBuilder::refreshBoundValues(bound, allSensorItems);
        // Each item is its globalID then two value bytes: 0b and 0c carry 00 00 while their
        // readings are away, and the CPU usage of 30 becomes 00 1e after 04.
        QCOMPARE(FrameBuilder::sensorValueFrame(bound).toHex(' '), QByteArray("00 03 0b 00 00 0c 00 00 04 00 1e"));

        allSensorItems[2].available = allSensorItems[3].available = true;
        allSensorItems[2].value = 61;
        allSensorItems[3].value = 97;
        // Once available, 61 and 97 fill the same slots as 00 3d and 00 61, so the order and
        // length of the frame stay as before.
        FrameBuilder::refreshBoundValues(bound, allSensorItems);
        QCOMPARE(FrameBuilder::sensorValueFrame(bound).toHex(' '), QByteArray("00 03 0b 00 3d 0c 00 61 04 00 1e"));
        // selectedGpuName is global as well, so it is cleared for the tests that follow.
        selectedGpuName.clear();
    }
};

QTEST_APPLESS_MAIN(tst_ThemeSensorList)
#include "tst_themesensorlist.moc"
