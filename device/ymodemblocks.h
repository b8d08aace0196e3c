#ifndef CORVANE_YMODEMBLOCKS_H
#define CORVANE_YMODEMBLOCKS_H

#include <QByteArray>
#include <QString>

// The pieces a YMODEM-1K sender puts on the wire, as plain functions.
//
// Block 0 carries the file name and decimal size; data blocks carry 1024
// bytes while more than 128 remain and 128 bytes after that, the last one
// filled up with 0x1A; the closing block is an empty block 0. Every block
// ends with the CRC-16/XMODEM of its data bytes, high byte first.
namespace YmodemBlocks {

constexpr char Soh = 0x01;
constexpr char Stx = 0x02;
constexpr char Eot = 0x04;
constexpr char Ack = 0x06;
constexpr char RequestBlock = 'C';
constexpr char Filler = 0x1A;
constexpr int ShortDataSize = 128;
constexpr int LongDataSize = 1024;

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final XOR.
quint16 crc16(const char *data, int length);

// "ymodem" and a NUL: switches the display's loader into YMODEM.
QByteArray startCommand();

// Block 0 for a file; empty when the UTF-8 name, a NUL and the decimal size
// do not fit its 128 data bytes, or the name is empty.
QByteArray headerBlock(const QString &fileName, qint64 size);

// The next data block, numbered number, from the front of remaining; taken
// receives how many bytes of remaining it holds. Empty for empty remaining.
QByteArray dataBlock(quint8 number, const QByteArray &remaining, int *taken);

// The empty block 0 that ends a batch.
QByteArray closingBlock();

} // namespace YmodemBlocks

#endif
