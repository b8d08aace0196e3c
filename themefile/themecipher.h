#ifndef CORVANE_THEMECIPHER_H
#define CORVANE_THEMECIPHER_H

#include <QByteArray>
#include <QString>

// Theme files are stored as the RC4 keystream of one fixed key XORed with the
// UTF-8 bytes of the theme XML, from byte 0 to the end: no header, no padding,
// no integrity check. Enciphering and deciphering are the same operation.

// The fixed key and its length as handed to the key schedule.
extern const char cipherKey[];
extern const quint8 cipherKeyLength;

// Standard RC4 key schedule over a 256-byte state; keyLength must not be 0.
void rc4Init(quint8 *state, const quint8 *key, quint8 keyLength);

// Standard RC4 generator, restarted at i = j = 0, combined in place with
// length bytes of buffer.
void rc4Crypt(quint8 *state, quint8 *buffer, quint32 length);

// Enciphers or deciphers data in place with the fixed key. Copies that share
// their bytes with data keep them. Reentrant: the state lives on the stack.
void cipherData(QByteArray &data);

// Replaces data by the deciphered content of fileName. Returns false, leaves
// data as it was and sets *error (when given) if the file cannot be read.
bool readCipherFile(const QString &fileName, QByteArray &data, QString *error = nullptr);

// Writes data enciphered to fileName, atomically: the old file stays whole
// until the new one is complete. On success data holds the ciphertext; on
// failure data is left as plain text, the old file is untouched, *error (when
// given) says why and false is returned.
bool writeCipherFile(const QString &fileName, QByteArray &data, QString *error = nullptr);

#endif
