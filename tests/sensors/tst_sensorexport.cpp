#include "sensorcatalogue.h"
#include "sensorexport.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

SensorItem item(int type, int classCode, const QString &sensorName, int readingCode,
                const QString &readingName, double value, const QString &unit)
{
    SensorItem result;
    result.type = type;
    result.classCode = classCode;
    result.sensorName = sensorName;
    result.readingCode = readingCode;
    result.readingName = readingName;
    result.value = value;
    result.unit = unit;
    return result;
}

} // namespace

class TestSensorExport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void text_data();
    void text();
    void itemsFollowEachOther();
    void proposedFileName();
    void saveWritesTheText();
    void saveReplacesAnExistingFile();
    void cancelWritesNothing();
    void unwritableFileIsReported();
};

void TestSensorExport::cleanup()
{
    SensorExport::setSaveFileNameHook(nullptr);
    allSensorItems.clear();
}

void TestSensorExport::text_data()
{
    QTest::addColumn<SensorItem>("item");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("sound volume")
        << item(8, 0, "System", 0, "Sound Volume", 35, "%")
        << QByteArray("type: 008\nid:   000  System\nid:   000  Sound Volume\nvalue:     35%\n\n\n");
    QTest::newRow("exponent form")
        << item(8, 10, "System", 0, "Big", 1234567.0, "MB")
        << QByteArray("type: 008\nid:   010  System\nid:   000  Big\nvalue:     1.23457e+06MB\n\n\n");
    QTest::newRow("fraction and wide codes")
        << item(6, 1013, "GPU", 101, "GPU Clock", 37.9, "MHz")
        << QByteArray("type: 006\nid:   1013  GPU\nid:   101  GPU Clock\nvalue:     37.9MHz\n\n\n");
    QTest::newRow("small value")
        << item(7, 11, "CPU", 100, "Total CPU Usage", 0.00001, "%")
        << QByteArray("type: 007\nid:   011  CPU\nid:   100  Total CPU Usage\nvalue:     1e-05%\n\n\n");
    QTest::newRow("negative value, no unit")
        << item(1, 11, "CPU", 10, "CPU Package", -5.5, "")
        << QByteArray("type: 001\nid:   011  CPU\nid:   010  CPU Package\nvalue:     -5.5\n\n\n");
}

void TestSensorExport::text()
{
    QFETCH(SensorItem, item);
    QFETCH(QByteArray, expected);
    QCOMPARE(SensorExport::text({item}).toUtf8(), expected);
}

void TestSensorExport::itemsFollowEachOther()
{
    const SensorItem a = item(8, 0, "System", 0, "Disk Total", 512, "GB");
    const SensorItem b = item(8, 0, "System", 0, "Disk Load", 40, "%");
    QCOMPARE(SensorExport::text({a, b}), SensorExport::text({a}) + SensorExport::text({b}));
    QCOMPARE(SensorExport::text({}), QString());
}

void TestSensorExport::proposedFileName()
{
    QCOMPARE(SensorExport::proposedFileName(QDateTime(QDate(2025, 3, 5), QTime(14, 7, 59))),
             QStringLiteral("./viVuzaDave 2025-03-05 14-07"));
}

void TestSensorExport::saveWritesTheText()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("info.txt"));
    allSensorItems = {item(8, 0, "System", 0, "Sound Volume", 35, "%")};
    QString caption, proposed, filter;
    SensorExport::setSaveFileNameHook(
        [&](QWidget *, const QString &c, const QString &d, const QString &f) {
            caption = c;
            proposed = d;
            filter = f;
            return path;
        });
    QCOMPARE(SensorExport::save(nullptr), SensorExport::Result::Saved);
    QCOMPARE(caption, QStringLiteral("save info"));
    QCOMPARE(filter, QStringLiteral("info(*.txt)"));
    QVERIFY(proposed.startsWith(QStringLiteral("./viVuzaDave ")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray("type: 008\nid:   000  System\nid:   000  Sound Volume\nvalue:     35%\n\n\n"));
}

void TestSensorExport::saveReplacesAnExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("info.txt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(4096, 'x'));
    old.close();
    SensorExport::setSaveFileNameHook([&](QWidget *, const QString &, const QString &,
                                          const QString &) { return path; });
    QCOMPARE(SensorExport::save(nullptr), SensorExport::Result::Saved);
    QCOMPARE(QFileInfo(path).size(), qint64(0));
}

void TestSensorExport::cancelWritesNothing()
{
    QTemporaryDir dir;
    allSensorItems = {item(8, 0, "System", 0, "Sound Volume", 35, "%")};
    SensorExport::setSaveFileNameHook([](QWidget *, const QString &, const QString &,
                                         const QString &) { return QString(); });
    QCOMPARE(SensorExport::save(nullptr), SensorExport::Result::Cancelled);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestSensorExport::unwritableFileIsReported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/folder/info.txt"));
    SensorExport::setSaveFileNameHook([&](QWidget *, const QString &, const QString &,
                                          const QString &) { return path; });
    QString error;
    QCOMPARE(SensorExport::save(nullptr, &error), SensorExport::Result::WriteFailed);
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestSensorExport)
#include "tst_sensorexport.moc"
