/*
 * Checks the YMODEM block builders against bytes built independently: the CRC routine against the
 * simulator's CRC and the published check value, the header block's name, size and padding, the
 * choice between 1024- and 128-byte payloads with filler, and the closing block. Random inputs
 * come from seeded generators, so every run sees the same bytes.
 */
#include "hidsimulator.h"
#include "ymodemblocks.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// A fixed seed makes the bytes repeatable; dataBlockLayout seeds with the length, so each row
// always gets the same source.
QByteArray bytesOf(int length, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(length, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// The expected trailer puts the CRC's high byte first, then its low byte.
QByteArray crcBytes(const QByteArray &data)
{
    const quint16 crc = HidSimulator::crc16(data);
    return QByteArray() + char(crc >> 8) + char(crc & 0xFF);
}

} // namespace

class tst_YmodemBlocks : public QObject
{
    Q_OBJECT

private slots:
    // The published check value of CRC-16/XMODEM, and agreement with a
    // table-driven one.
    void crc()
    {
        QCOMPARE(YmodemBlocks::crc16("123456789", 9), quint16(0x31C3));
        // With no bytes the result is the initial value 0.
        QCOMPARE(YmodemBlocks::crc16("", 0), quint16(0));
        // Lengths of one byte, a short payload and a 1K payload, twenty seeds each.
        for (int length : {1, 128, 1024}) {
            for (quint32 seed = 1; seed <= 20; ++seed) {
                const QByteArray data = bytesOf(length, seed);
                QCOMPARE(YmodemBlocks::crc16(data.constData(), data.size()), HidSimulator::crc16(data));
            }
        }
    }

    void headerBlockLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("nameBytes"); // empty: refused, no block
        // 124 name bytes, a NUL and the three digits of 100 fill exactly 128.
        const QString full(124, QLatin1Char('n'));
        QTest::newRow("UTF-8 name") << QString::fromUtf8("主题.dat") << qint64(5)
                                    << QByteArray("\xE4\xB8\xBB\xE9\xA2\x98.dat");
        // name + NUL + size digits must fit 128 bytes
        QTest::newRow("exactly full") << full << qint64(100) << full.toLatin1();
        // 100 name bytes, a NUL and 13 digits use 114 of 128; the rest is zero padding.
        QTest::newRow("long size") << full.left(100) << qint64(1234567890123) << full.left(100).toLatin1();
        // 125 + 1 + 3 = 129 bytes exceed 128, so no block is made.
        QTest::newRow("one byte over") << full + "n" << qint64(100) << QByteArray();
        QTest::newRow("empty name") << QString() << qint64(10) << QByteArray();
    }

    void headerBlockLayout()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QByteArray, nameBytes);
        const QByteArray block = YmodemBlocks::headerBlock(name, size);
        QCOMPARE(block.isEmpty(), nameBytes.isEmpty());
        if (block.isEmpty())
            return;
        // 3 header bytes, 128 data bytes and 2 CRC bytes.
        QCOMPARE(block.size(), 133);
        QCOMPARE(block.left(3), QByteArray("\x01\x00\xFF", 3));
        // Name bytes, a NUL, the size in decimal, then zeros up to 128.
        QByteArray data = nameBytes + '\0' + QByteArray::number(size);
        data.append(QByteArray(128 - data.size(), '\0'));
        QCOMPARE(block.mid(3, 128), data);
        QCOMPARE(block.right(2), crcBytes(data));
    }

    void dataBlockLayout_data()
    {
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("taken");
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("dataSize");
        QTest::newRow("1024 bytes: one 1K block, no filler") << 1024 << 1024 << char(0x02) << 1024;
        QTest::newRow("1025 bytes: 1K block first") << 1025 << 1024 << char(0x02) << 1024;
        // Anything over 128 bytes goes into a 1024-byte payload: here 129 real bytes and 895
        // fillers.
        QTest::newRow("129 bytes: still a 1K block") << 129 << 129 << char(0x02) << 1024;
        QTest::newRow("128 bytes: short block") << 128 << 128 << char(0x01) << 128;
        QTest::newRow("1 byte and 127 fillers") << 1 << 1 << char(0x01) << 128;
        // No block means size 0, which the dataSize of -5 matches as -5 + 5.
        QTest::newRow("nothing left: no block") << 0 << 0 << char(0) << -5;
    }

    void dataBlockLayout()
    {
        QFETCH(int, remaining);
        QFETCH(int, taken);
        QFETCH(int, dataSize);
        const QByteArray source = bytesOf(remaining, quint32(remaining));
        // Starting at -1 shows that dataBlock writes the count even when it takes nothing.
        int count = -1;
        const QByteArray block = YmodemBlocks::dataBlock(7, source, &count);
        QCOMPARE(count, taken);
        QCOMPARE(block.size(), dataSize + 5);
        if (block.isEmpty())
            return;
        QTEST(block.at(0), "kind");
        QCOMPARE(quint8(block.at(1)), quint8(7));
        // The complement of the block number: 0xFF - 7 = 0xF8.
        QCOMPARE(quint8(block.at(2)), quint8(0xF8));
        const QByteArray data = source.left(taken) + QByteArray(dataSize - taken, char(0x1A));
        QCOMPARE(block.mid(3, dataSize), data);
        QCOMPARE(block.right(2), crcBytes(data));
    }

    void closingBlockIsEmptyBlockZero()
    {
        // Kind 0x01, block 0 and its complement, then 128 zero data bytes and a two-byte CRC that
        // is zero, since the CRC of all-zero data from an initial 0 stays 0.
        const QByteArray expected = QByteArray("\x01\x00\xFF", 3) + QByteArray(130, '\0');
        QCOMPARE(YmodemBlocks::closingBlock(), expected);
    }
};

QTEST_GUILESS_MAIN(tst_YmodemBlocks)
#include "tst_ymodemblocks.moc"
