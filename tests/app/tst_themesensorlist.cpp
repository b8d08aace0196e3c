#include "themesensorlist.h"

#include "sensorcatalogue.h"
#include "themecipher.h"

#include <QtTest>

namespace {
SensorItem reading(const QString &sensor, const QString &name, int type, const QString &unit)
{
    SensorItem item;
    item.sensorName = sensor;
    item.readingName = name;
    item.type = type;
    item.unit = unit;
    return item;
}

QByteArray numberWidget(int kind, int globalID, const QString &binding)
{
    return QStringLiteral("<widget type=\"%1\" globalID=\"%2\" parentName=\"background\">"
                          "<geometry><x>1</x></geometry>%3</widget>")
        .arg(kind)
        .arg(globalID)
        .arg(binding)
        .toUtf8();
}

QString binding(int fast, const QString &type, const QString &sensor, const QString &reading)
{
    return QStringLiteral("<sensor><fastSensor>%1</fastSensor><sensorTypeName>%2</sensorTypeName>"
                          "<sensorName>%3</sensorName><readingName>%4</readingName></sensor>")
        .arg(fast)
        .arg(type, sensor, reading);
}

QByteArray theme(const QByteArray &widgets)
{
    return "<ui><widgetParent type=\"1\"><geometry><width>240</width><height>240</height>"
           "</geometry></widgetParent>"
           + widgets + "</ui>";
}
}

class tst_ThemeSensorList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void numbersAndBarsInDocumentOrder();
    void globalIdWrapsToEightBits();
    void fastSensorTakesResolvedNames();
    void unresolvedFastSensorIsLeftOut();
    void unknownTypeNameGivesMinusOne();
    void onlyDirectChildrenCount();
    void readsEncipheredFile();
    void missingFileKeepsList();
    void undecipherableFileEmptiesList();
};

void tst_ThemeSensorList::init()
{
    allSensorItems = {reading("CPU", "Core Clock", 6, "MHz"),
                      reading("CPU", "Total CPU Usage", 7, "%")};
    allSensorItems[1].classCode = 11;
}

void tst_ThemeSensorList::cleanup()
{
    allSensorItems.clear();
}

void tst_ThemeSensorList::numbersAndBarsInDocumentOrder()
{
    const QByteArray xml = theme(numberWidget(2, 0, QString())  // static text
                                 + numberWidget(5, 3, binding(0, "Usage", "CPU", "Total CPU Usage"))
                                 + numberWidget(4, 4, QString())  // image
                                 + numberWidget(3, 7, binding(0, "Temperature", "GPU", "Hot Spot")));
    const QList<SensorItem> list = ThemeSensorList::fromDocument(xml);
    QCOMPARE(list.size(), 2);
    QCOMPARE(int(list.at(0).globalID), 4);
    QCOMPARE(list.at(0).sensorName, QString("CPU"));
    QCOMPARE(list.at(0).readingName, QString("Total CPU Usage"));
    QCOMPARE(list.at(0).type, 7);
    QCOMPARE(list.at(0).valid, 0);
    QCOMPARE(int(list.at(1).globalID), 8);
    QCOMPARE(list.at(1).type, 1);
    QCOMPARE(list.at(1).readingName, QString("Hot Spot"));
}

void tst_ThemeSensorList::globalIdWrapsToEightBits()
{
    const QList<SensorItem> list = ThemeSensorList::fromDocument(
        theme(numberWidget(5, 255, binding(0, "Usage", "CPU", "x"))));
    QCOMPARE(list.size(), 1);
    QCOMPARE(int(list.at(0).globalID), 0);
}

void tst_ThemeSensorList::fastSensorTakesResolvedNames()
{
    // Key 2 is "cpu clock"; whatever names the binding stores, the resolved
    // reading's names are used.
    const QList<SensorItem> list = ThemeSensorList::fromDocument(
        theme(numberWidget(5, 1, binding(2, "Usage", "Old CPU", "Old Clock"))));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).valid, 2);
    QCOMPARE(list.at(0).sensorName, QString("CPU"));
    QCOMPARE(list.at(0).readingName, QString("Core Clock"));
    QCOMPARE(list.at(0).type, 6);
}

void tst_ThemeSensorList::unresolvedFastSensorIsLeftOut()
{
    // Key 1 ("cpu temperature") has no reading here; key 21 has no English key.
    const QList<SensorItem> list = ThemeSensorList::fromDocument(
        theme(numberWidget(5, 1, binding(1, "Temperature", "CPU", "Package"))
              + numberWidget(5, 2, binding(21, "Other", "", ""))
              + numberWidget(5, 3, binding(0, "Usage", "CPU", "Total CPU Usage"))));
    QCOMPARE(list.size(), 1);
    QCOMPARE(int(list.at(0).globalID), 4);
}

void tst_ThemeSensorList::unknownTypeNameGivesMinusOne()
{
    const QList<SensorItem> list = ThemeSensorList::fromDocument(
        theme(numberWidget(5, 1, binding(0, "温度", "CPU", "Package"))));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).type, -1);
}

void tst_ThemeSensorList::onlyDirectChildrenCount()
{
    const QByteArray nested = "<ui><group>" + numberWidget(5, 1, binding(0, "Usage", "CPU", "x"))
                              + "</group></ui>";
    QVERIFY(ThemeSensorList::fromDocument(nested).isEmpty());
}

void tst_ThemeSensorList::readsEncipheredFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("theme_a/a.ui");
    QVERIFY(QDir(dir.path()).mkdir("theme_a"));
    QByteArray data = theme(numberWidget(5, 9, binding(0, "Usage", "CPU", "Total CPU Usage")));
    QVERIFY(writeCipherFile(path, data));

    QList<SensorItem> list;
    QVERIFY(ThemeSensorList::load(path, &list));
    QCOMPARE(list.size(), 1);
    QCOMPARE(int(list.at(0).globalID), 10);
}

void tst_ThemeSensorList::missingFileKeepsList()
{
    QList<SensorItem> list{reading("kept", "kept", 1, "")};
    QVERIFY(!ThemeSensorList::load(QString(), &list));
    QVERIFY(!ThemeSensorList::load("/nonexistent/theme_x/x.ui", &list));
    QTemporaryDir dir;
    QVERIFY(!ThemeSensorList::load(dir.path(), &list));  // a folder
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).sensorName, QString("kept"));
}

void tst_ThemeSensorList::undecipherableFileEmptiesList()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plain.ui");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(theme(numberWidget(5, 1, binding(0, "Usage", "CPU", "x"))));  // not enciphered
    file.close();

    QList<SensorItem> list{reading("old", "old", 1, "")};
    QVERIFY(ThemeSensorList::load(path, &list));
    QVERIFY(list.isEmpty());
}

QTEST_APPLESS_MAIN(tst_ThemeSensorList)
#include "tst_themesensorlist.moc"
