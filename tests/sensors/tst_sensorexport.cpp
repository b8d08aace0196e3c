/*
 * Checks the sensor export. Each item becomes one text block with a fixed layout, and a list
 * becomes its blocks in order. Writing puts that text at a chosen path: it replaces an existing
 * longer file in full, fails with an error message when the folder does not exist, and leaves no
 * other file in the folder.
 */
#include "filetraps.h"
#include "sensorexport.h"

#include <QtTest>

namespace {

SensorItem item(int type, int classCode, const QString &sensorName, int readingCode,
                const QString &readingName, double value, const QString &unit)
{
    // Reorders the arguments into SensorItem's member order; the sixth member is always 0 here.
    return SensorItem{sensorName, classCode, readingName, readingCode, type, 0, value, unit};
}

} // namespace

class tst_SensorExport : public QObject
{
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<SensorItem>("item");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("sound volume")
            << item(8, 0, "System", 0, "Sound Volume", 35, "%")
            << QByteArray("type: 008\nid:   000  System\nid:   000  Sound Volume\nvalue:     35%\n\n\n");
        // Large values take exponent form with six significant digits, so 1234567 prints as
        // 1.23457e+06.
        QTest::newRow("exponent form")
            << item(8, 10, "System", 0, "Big", 1234567.0, "MB")
            << QByteArray("type: 008\nid:   010  System\nid:   000  Big\nvalue:     1.23457e+06MB\n\n\n");
        QTest::newRow("fraction and wide codes")
            << item(6, 1013, "GPU", 101, "GPU Clock", 37.9, "MHz")
            << QByteArray("type: 006\nid:   1013  GPU\nid:   101  GPU Clock\nvalue:     37.9MHz\n\n\n");
        QTest::newRow("negative value, no unit")
            << item(1, 11, "CPU", 10, "CPU Package", -5.5, "")
            << QByteArray("type: 001\nid:   011  CPU\nid:   010  CPU Package\nvalue:     -5.5\n\n\n");
        SensorItem asleep = item(1, 13, "GPU", 10, "GPU Temperature", 0, "\xc2\xb0" "C");
        // An item without a value prints "unavailable" in place of both the value and the unit.
        asleep.available = false;
        QTest::newRow("no value") << asleep
                                  << QByteArray("type: 001\nid:   013  GPU\nid:   010  GPU Temperature\nvalue:     unavailable\n\n\n");
    }

    void text()
    {
        QFETCH(SensorItem, item);
        QFETCH(QByteArray, expected);
        // Two equal items check that the blocks are joined with nothing between them.
        QCOMPARE(SensorExport::text({item, item}).toUtf8(), expected + expected);
    }

    void write_data()
    {
        QTest::addColumn<QString>("chosen"); // relative to a fresh folder
        QTest::addColumn<QByteArray>("content"); // of the chosen file afterwards
        QTest::newRow("replaces a longer file") << "old.txt" << QByteArray(volume);
        QTest::newRow("unwritable") << "missing/info.txt" << QByteArray("<missing>");
    }

    void write()
    {
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        // The 4096-byte file is longer than the new text, so any old bytes left at its end would
        // show in the content.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("old.txt")), QByteArray(4096, 'x')));
        QString error;
        const bool unwritable = chosen.startsWith(QLatin1String("missing/"));
        QCOMPARE(SensorExport::write(dir.filePath(chosen), QString::fromUtf8(volume), &error), !unwritable);
        QCOMPARE(error.isEmpty(), !unwritable);
        QTEST(readFile(dir.filePath(chosen)), "content");
        // In both rows only old.txt should remain, so a leftover temporary file would raise the
        // count to two.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no file left behind
        // The seconds are dropped from the proposed name: 14:07:59 becomes 14-07.
        QCOMPARE(SensorExport::proposedFileName(QDateTime(QDate(2025, 3, 5), QTime(14, 7, 59))),
                 QStringLiteral("./viVuzaDave 2025-03-05 14-07"));
    }

private:
    static constexpr char volume[] = "type: 008\nid:   000  System\nid:   000  Sound Volume\nvalue:     35%\n\n\n";
};

QTEST_GUILESS_MAIN(tst_SensorExport)
#include "tst_sensorexport.moc"
