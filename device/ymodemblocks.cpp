/*
 * Builds YMODEM blocks. Each block is a kind byte (SOH for 128 data bytes, STX for 1024), the
 * block number and its complement, the data, and the CRC of the data alone. headerBlock and
 * closingBlock make block 0. dataBlock cuts the next block from the front of the remaining bytes
 * and reports how many it used, so the caller can step through the file.
 */
#include "ymodemblocks.h"

namespace {

QByteArray frameBlock(char kind, quint8 number, const QByteArray &data)
{
    QByteArray block;
    block.reserve(data.size() + 5);
    block.append(kind);
    block.append(char(number));
    // For example, block 1 gives 0x01 then 0xFE; the two bytes always add up to 0xFF.
    block.append(char(0xFF - number));
    block.append(data);
    const quint16 crc = YmodemBlocks::crc16(data.constData(), data.size());
    block.append(char(crc >> 8));
    block.append(char(crc & 0xFF));
    return block;
}

} // namespace

quint16 YmodemBlocks::crc16(const char *data, int length)
{
    quint16 crc = 0;
    for (int i = 0; i < length; ++i) {
        // Each byte enters the top of the register; every bit that falls off the top during the
        // eight shifts feeds back polynomial 0x1021.
        crc ^= quint16(quint8(data[i]) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QByteArray YmodemBlocks::startCommand()
{
    return QByteArray("ymodem", 7);
}

QByteArray YmodemBlocks::headerBlock(const QString &fileName, qint64 size)
{
    const QByteArray name = fileName.toUtf8();
    const QByteArray sizeText = QByteArray::number(size);
    // For example, "a.bin" of 2048 bytes needs 5 + 1 + 4 = 10 data bytes, and NULs pad the rest up
    // to 128.
    if (name.isEmpty() || size < 0 || name.size() + 1 + sizeText.size() > ShortDataSize)
        return QByteArray();
    QByteArray data = name + '\0' + sizeText;
    data.append(QByteArray(ShortDataSize - data.size(), '\0'));
    return frameBlock(Soh, 0, data);
}

QByteArray YmodemBlocks::dataBlock(quint8 number, const QByteArray &remaining, int *taken)
{
    // Exactly 128 remaining bytes still make a short block; 129 make a long block of 1024 holding
    // 895 filler bytes.
    const bool isLong = remaining.size() > ShortDataSize;
    const int capacity = isLong ? LongDataSize : ShortDataSize;
    const int count = qMin(capacity, int(remaining.size()));
    if (taken)
        *taken = count;
    if (count == 0)
        return QByteArray();
    QByteArray data = remaining.left(count);
    data.append(QByteArray(capacity - count, Filler));
    return frameBlock(isLong ? Stx : Soh, number, data);
}

QByteArray YmodemBlocks::closingBlock()
{
    return frameBlock(Soh, 0, QByteArray(ShortDataSize, '\0'));
}
