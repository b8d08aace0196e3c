/*
 * Checks FrameBuilder's frames against hand-written bytes. It covers value encoding, the value
 * frame of bound items, the fast sensor frame and the date-and-time frame. It also checks which
 * frame kind a send time gets, and the copying of fresh readings into bound items. Frames are
 * compared as spaced hex text, so a failure shows the differing byte.
 */
#include "framebuilder.h"

#include <QtTest>

#include <limits>

namespace {
// Only the value and globalID are set; every other part is empty or zero.
SensorItem boundItem(quint8 globalID, double value)
{
    return SensorItem{QString(), 0, QString(), 0, 0, 0, value, QString(), globalID};
}

// Each int is narrowed to one byte, so 0xFF becomes the byte FF.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}
}

class tst_FrameBuilder : public QObject
{
    Q_OBJECT

private slots:
    // Values truncate toward zero to a 32-bit int whose low 16 bits are kept: 70000 is 0x11170,
    // giving 0x1170. Values beyond an int, NaN and infinities give 0.
    void encodeValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("encoded");
        QTest::newRow("37.9 truncates") << 37.9 << 0x0025;
        QTest::newRow("-5.5 toward zero") << -5.5 << 0xFFFB;
        QTest::newRow("70000 keeps low 16 bits") << 70000.0 << 0x1170;
        QTest::newRow("int max") << 2147483647.0 << 0xFFFF;
        QTest::newRow("int min") << -2147483648.0 << 0x0000;
        QTest::newRow("just below int min truncates into range") << -2147483648.5 << 0x0000;
        QTest::newRow("2^31 is out of range") << 2147483648.0 << 0x0000;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0x0000;
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << 0x0000;
    }

    void encodeValue()
    {
        QFETCH(double, value);
        QTEST(int(FrameBuilder::encodeValue(value)), "encoded");
    }

    void sensorValueFrame_data()
    {
        QTest::addColumn<QList<SensorItem>>("items");
        QTest::addColumn<QByteArray>("frame");
        // Kind byte 0, the count, then per item its globalID and the value high byte first: 37.9
        // gives 01 00 25.
        QTest::newRow("empty list") << QList<SensorItem>() << bytes({0x00, 0x00});
        QTest::newRow("three items")
            << QList<SensorItem>{boundItem(1, 37.9), boundItem(4, -5.5), boundItem(0, 70000)}
            << bytes({0x00, 0x03, 0x01, 0x00, 0x25, 0x04, 0xFF, 0xFB, 0x00, 0x11, 0x70});

        // Past 20 items the count stays whole (its low eight bits) and only the
        // first 20 entries follow.
        for (const int count : {25, 300}) {
            QList<SensorItem> items;
            // For 300 the count byte is 300 & 0xFF = 0x2C.
            QByteArray frame = bytes({0x00, count & 0xFF});
            for (int k = 0; k < count; ++k) {
                // 257 * k has both bytes equal to k, so entry k reads k+1, k, k.
                items.append(boundItem(quint8(k + 1), 256.0 * k + k));
                if (k < 20)
                    frame.append(bytes({k + 1, k, k}));
            }
            QTest::addRow("%d items", count) << items << frame;
        }
    }

    void sensorValueFrame()
    {
        QFETCH(QList<SensorItem>, items);
        QFETCH(QByteArray, frame);
        QCOMPARE(FrameBuilder::sensorValueFrame(items).toHex(' '), frame.toHex(' '));
    }

    void fastSensorFrame()
    {
        // "none" at index 0 is never resolved; entries carry their place in keys.
        const QStringList keys{"none", "a", "b", "c"};
        QStringList asked;
        auto resolve = [&asked](const QString &key) {
            asked.append(key);
            // type and value; "b" has no match (type 0), so its value is not sent
            const int type = key == "a" ? 1 : key == "c" ? 8 : 0;
            SensorItem item;
            item.type = type;
            item.value = key == "a" ? 45.6 : key == "c" ? 513 : 99;
            return item;
        };

        const QByteArray frame = FrameBuilder::fastSensorFrame(keys, resolve);
        // Kind 2, count 3, then index and value: 45.6 sends 00 2D, "b" sends 00 00 and 513 sends
        // 02 01.
        QCOMPARE(frame.toHex(' '),
                 bytes({0x02, 0x03, 0x01, 0x00, 0x2D, 0x02, 0x00, 0x00, 0x03, 0x02, 0x01}).toHex(' '));
        QCOMPARE(asked, (QStringList{"a", "b", "c"}));
    }

    void dateTimeFrame_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("backlight");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<QByteArray>("frame");
        // After 03 01 15 come year minus 2000, month, day, hour, minute and second. Then backlight
        // << 3 | day of week (Monday 1), then brightness: Friday with 5 gives 0x2D.
        QTest::newRow("friday afternoon")
            << QDateTime(QDate(2026, 12, 4), QTime(14, 5, 9)) << 5 << 80
            << bytes({0x03, 0x01, 0x15, 0x1A, 0x0C, 0x04, 0x0E, 0x05, 0x09, 0x2D, 0x50});
        // Sunday is 7: 30 << 3 | 7 = 0xF7.
        QTest::newRow("sunday midnight, backlight 30")
            << QDateTime(QDate(2000, 1, 2), QTime(0, 0, 0)) << 30 << 255
            << bytes({0x03, 0x01, 0x15, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0xF7, 0xFF});
        // 31 << 3 | 1 (Monday) = 0xF9.
        QTest::newRow("backlight beyond five bits is held at 31")
            << QDateTime(QDate(2025, 3, 3), QTime(23, 59, 59)) << 200 << 1
            << bytes({0x03, 0x01, 0x15, 0x19, 0x03, 0x03, 0x17, 0x3B, 0x3B, 0xF9, 0x01});
    }

    void dateTimeFrame()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, backlight);
        QFETCH(int, brightness);
        QFETCH(QByteArray, frame);
        QCOMPARE(FrameBuilder::dateTimeFrame(now, quint8(backlight), quint8(brightness)).toHex(' '),
                 frame.toHex(' '));
    }

    // The device gets what a builder making a frame every 200 ms, taken by a
    // sender every 250 ms, gave it: the kinds in turn, now and then one left
    // out.
    void framesAsBuiltEvery200msAndSentEvery250ms()
    {
        FrameBuilder builder;
        builder.setClock([] { return QDateTime(QDate(2026, 12, 4), QTime(14, 5, 9)); });
        builder.setKeys({"none", "x"});
        builder.setResolver([](const QString &) { return SensorItem(); });
        const QList<SensorItem> bound{boundItem(7, 2)};

        QByteArray kinds;
        // Builds come every 200 ms, cycling kinds 0, 2, 3 from 200 ms. A send at 1000 ms takes
        // that build, kind 2, so the kind-0 build of 800 ms is never sent.
        for (qint64 sentAt = 0; sentAt <= 3000; sentAt += 250) {
            const QByteArray frame = builder.frameAt(sentAt, bound, 5, 80);
            kinds.append(frame.isEmpty() ? '-' : char('0' + frame.at(0)));
            // '-', '0', '2' and '3' map to phases -1, 0, 1 and 2.
            QCOMPARE(FrameBuilder::phaseAt(sentAt), int(QByteArray("-023").indexOf(kinds.back())) - 1);
        }
        QCOMPARE(kinds, QByteArray("-023230202303"));
        QCOMPARE(FrameBuilder::phaseAt(199), -1);
        QCOMPARE(builder.frameAt(200, bound, 5, 80).toHex(' '), QByteArray("00 01 07 00 02"));
        // Key x has index 1 and the resolver's default value 0; 799 ms still falls in the date
        // frame built at 600 ms.
        QCOMPARE(builder.frameAt(400, bound, 5, 80).toHex(' '), QByteArray("02 01 01 00 00"));
        QCOMPARE(builder.frameAt(799, bound, 5, 80).toHex(' '),
                 QByteArray("03 01 15 1a 0c 04 0e 05 09 2d 50"));
    }

    // The first reading of the same sensor, reading name and type gives the value.
    void refreshBoundValues()
    {
        SensorItem bound;
        bound.sensorName = "CPU";
        bound.readingName = "Load";
        bound.type = 7;
        bound.value = 1;
        const auto like = [&bound](int type, double value) {
            SensorItem item = bound;
            item.type = type;
            item.value = value;
            return item;
        };
        QList<SensorItem> list{bound, like(1, 42)};
        // The later type-7 reading, 66.6, is not taken; the type-1 item has no match and keeps 42.
        FrameBuilder::refreshBoundValues(list, {like(6, 10), like(7, 55.5), like(7, 66.6)});
        QCOMPARE(list.at(0).value, 55.5);
        QCOMPARE(list.at(1).value, 42.0);
    }
};

QTEST_APPLESS_MAIN(tst_FrameBuilder)
#include "tst_framebuilder.moc"
