/*
 * Enciphers and deciphers theme files with RC4 under one fixed key. rc4Init builds the 256-byte
 * state and rc4Crypt XORs the keystream into a buffer. cipherData runs both afresh on each call,
 * so every buffer is ciphered from keystream byte 0. readCipherFile checks the file with
 * WholeFile, reads it whole, then deciphers it. writeCipherFile enciphers in place and writes
 * through WholeFile; on failure it enciphers again, which restores the plain text.
 */
#include "themecipher.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>
#include <utility>

const char cipherKey[] =
    "Seven amber lanterns drift past the old mill,while herons keep watch here";
// sizeof counts the terminating zero, hence the minus one; 73 fits in a quint8.
const quint8 cipherKeyLength = quint8(sizeof(cipherKey) - 1);

static_assert(sizeof(cipherKey) - 1 == 73, "the cipher key is 73 characters");

void rc4Init(quint8 *state, const quint8 *key, quint8 keyLength)
{
    // Starts from the identity permutation 0..255.
    for (int i = 0; i < 256; ++i)
        state[i] = quint8(i);
    if (keyLength == 0)
        return;
    quint8 j = 0;
    for (int i = 0; i < 256; ++i) {
        // The quint8 cast makes j wrap modulo 256.
        j = quint8(j + state[i] + key[i % keyLength]);
        std::swap(state[i], state[j]);
    }
}

void rc4Crypt(quint8 *state, quint8 *buffer, quint32 length)
{
    quint8 i = 0;
    quint8 j = 0;
    // i and j start at 0 on every call, so the keystream starts over each time.
    for (quint32 n = 0; n < length; ++n) {
        i = quint8(i + 1);
        j = quint8(j + state[i]);
        std::swap(state[i], state[j]);
        buffer[n] ^= state[quint8(state[i] + state[j])];
    }
}

void cipherData(QByteArray &data)
{
    if (data.isEmpty())
        return;
    quint8 state[256];
    rc4Init(state, reinterpret_cast<const quint8 *>(cipherKey), cipherKeyLength);
    // data() detaches, so copies sharing these bytes keep their own.
    rc4Crypt(state, reinterpret_cast<quint8 *>(data.data()), quint32(data.size()));
}

bool readCipherFile(const QString &fileName, QByteArray &data, QString *error)
{
    // A fifo would block the reader until some writer comes.
    QString reason;
    if (!WholeFile::canRead(fileName, &reason)) {
        if (error)
            *error = QCoreApplication::translate("ThemeCipher", "Cannot open %1: %2").arg(fileName, reason);
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("ThemeCipher", "Cannot open %1: %2")
                         .arg(fileName, file.errorString());
        return false;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QCoreApplication::translate("ThemeCipher", "Cannot read %1: %2")
                         .arg(fileName, file.errorString());
        return false;
    }
    // Deciphering comes only after a complete read, so data is untouched on any failure.
    cipherData(content);
    data = content;
    return true;
}

bool writeCipherFile(const QString &fileName, QByteArray &data, QString *error)
{
    // On success data keeps this ciphertext.
    cipherData(data);
    QString reason;
    if (WholeFile::write(fileName, data, &reason))
        return true;
    // Give the caller its text back: nothing reached the file.
    cipherData(data);
    if (error)
        *error = QCoreApplication::translate("ThemeCipher", "Cannot write %1: %2").arg(fileName, reason);
    return false;
}
