/*
 * Pins down SensorReading as a raw byte image, along with the bounded text helpers that fill its
 * fixed character fields. One test zeroes a record, sets every field and compares all 464 bytes,
 * padding included, against offsets written out by hand. The other feeds texts around the 32-byte
 * field size through SensorReadingText::assign and reads them back with length.
 */
#include "sensorreading.h"

#include <QtTest>

#include <cstring>

class tst_SensorReading : public QObject
{
    Q_OBJECT

private slots:
    void recordLayoutByteForByte()
    {
        SensorReading record;
        // Zeroing first makes the padding bytes deterministic, so the byte comparison below can
        // cover them too.
        std::memset(&record, 0, sizeof record);
        record.valid = 1;
        record.value = 2.5;
        SensorReadingText::assign(record.unit, "MHz");
        record.classCode = -2;
        SensorReadingText::assign(record.sensorName, "S");
        record.readingCode = 0x01020304;
        SensorReadingText::assign(record.readingName, "R");
        record.type = 6;
        record.auxCode = 0xA1B2C3D4;

        // The expected image assumes little-endian order: classCode -2 is stored as fe ff ff ff,
        // and readingCode 0x01020304 as 04 03 02 01.
        QByteArray expected(464, '\0');
        expected[0] = 1;
        const char two_and_a_half[8] = {0, 0, 0, 0, 0, 0, 4, 0x40}; // 2.5 little-endian
        expected.replace(8, 8, QByteArray(two_and_a_half, 8));
        expected.replace(16, 3, "MHz");
        expected.replace(48, 4, QByteArray("\xfe\xff\xff\xff", 4));
        expected[60] = 'S';
        expected.replace(316, 4, QByteArray("\x04\x03\x02\x01", 4));
        expected[328] = 'R';
        expected[456] = 6;
        expected.replace(460, 4, QByteArray("\xd4\xc3\xb2\xa1", 4));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&record), sizeof record).toHex(),
                 expected.toHex());
    }

    void textFieldsAreBounded_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("exactly 31") << QByteArray(31, 'a') << QByteArray(31, 'a');
        QTest::newRow("32 is cut to 31") << QByteArray(32, 'a') << QByteArray(31, 'a');
        // 30 ASCII bytes then a two-byte character: it would end at 32, so it goes.
        QTest::newRow("no half characters") << QByteArray(30, 'a') + "\xc2\xb0" << QByteArray(30, 'a');
        QTest::newRow("whole character fits") << QByteArray(29, 'a') + "\xc2\xb0" << QByteArray(29, 'a') + "\xc2\xb0";
    }

    void textFieldsAreBounded()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, stored);
        SensorReading record;
        // Filling with 'x' first shows whether assign writes the terminator itself rather than
        // relying on a zeroed buffer.
        std::memset(record.unit, 'x', sizeof record.unit);
        SensorReadingText::assign(record.unit, text.constData(), std::size_t(text.size()));
        QCOMPARE(SensorReadingText::length(record.unit), std::size_t(stored.size()));
        QCOMPARE(QByteArray(record.unit, stored.size()), stored);
        QCOMPARE(record.unit[31], '\0');

        // With no terminator anywhere, length stops at the field's 32 bytes instead of reading
        // past it.
        std::memset(record.unit, 'x', sizeof record.unit);
        QCOMPARE(SensorReadingText::length(record.unit), std::size_t(32));
    }
};

QTEST_GUILESS_MAIN(tst_SensorReading)
#include "tst_sensorreading.moc"
