/*
 * Checks the cipher layer that theme files are stored in: raw RC4 output for given keys, the
 * fixed-key cipherData keystream and its undoing of itself, the enciphered file write and read
 * round trip, and how write and read failures are reported. Each test builds its own data and
 * temporary folder, so none depends on another having run.
 */
#include "themecipher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_ThemeCipher : public QObject
{
    Q_OBJECT

private slots:
    void rc4MatchesPublishedVectors_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("Key/Plaintext") << QByteArray("Key") << QByteArray("Plaintext")
                                       << QByteArray::fromHex("bbf316e8d940af0ad3");
        QTest::newRow("Secret/Attack at dawn") << QByteArray("Secret") << QByteArray("Attack at dawn")
                                               << QByteArray::fromHex("45a01f645fc35b383552544b9bf5");
    }

    void rc4MatchesPublishedVectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        quint8 state[256];
        // The key length is cut to quint8, so a key longer than 255 bytes cannot be passed;
        // rc4Init fills the 256-byte state, which rc4Crypt then advances as it enciphers the
        // buffer in place.
        rc4Init(state, reinterpret_cast<const quint8 *>(key.constData()), quint8(key.size()));
        QByteArray buffer = plain;
        rc4Crypt(state, reinterpret_cast<quint8 *>(buffer.data()), quint32(buffer.size()));
        QCOMPARE(buffer.toHex(), cipher.toHex());
    }

    // The fixed key's keystream; ciphering twice gives the plain bytes back, and
    // a shared copy keeps its bytes.
    void fixedKeyKeystream()
    {
        const QByteArray zeros(16, '\0');
        QByteArray data = zeros;
        cipherData(data);
        QCOMPARE(data.toHex(), QByteArray("9fae0f982cde54f39be32bb70c4ac63d"));
        // QByteArray copies share their bytes until one is written, so the last check only holds
        // if cipherData detaches before ciphering.
        QByteArray copy = data;
        cipherData(copy);
        QCOMPARE(copy, zeros);
        QCOMPARE(data.toHex(), QByteArray("9fae0f982cde54f39be32bb70c4ac63d"));
    }

    void roundTripThroughFile_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QByteArray all;
        // char(i * 7) wraps modulo 256, and 7 is odd, so each run of 256 indices yields every byte
        // value once; for example, i = 37 gives 259, which is stored as 3.
        for (int i = 0; i < 1000; ++i)
            all.append(char(i * 7));
        QTest::newRow("every byte value") << all;
    }

    // Written over a longer file, which it replaces entirely.
    void roundTripThroughFile()
    {
        QFETCH(QByteArray, plain);
        QTemporaryDir dir;
        const QString path = dir.filePath("theme.ui");
        // Bytes of this 2000-byte file left behind by the second write would make the file longer
        // than data and fail the comparison below.
        QByteArray longer(2000, 'x');
        QVERIFY(writeCipherFile(path, longer));
        QByteArray data = plain;
        QString error;
        QVERIFY(writeCipherFile(path, data, &error));
        QVERIFY(error.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), data); // the caller's array holds the ciphertext
        QByteArray read;
        QVERIFY(readCipherFile(path, read));
        QCOMPARE(read, plain);
    }

    // Failures say why and leave the caller's bytes and the disk alone.
    void failuresAreReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing-folder/theme.ui");
        QByteArray data("<ui/>");
        QString error;
        QVERIFY(!writeCipherFile(path, data, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(data, QByteArray("<ui/>"));
        QVERIFY(!QFile::exists(path));
        error.clear();
        QVERIFY(!readCipherFile(dir.filePath("absent.ui"), data, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(data, QByteArray("<ui/>"));
    }
};

QTEST_GUILESS_MAIN(tst_ThemeCipher)
#include "tst_themecipher.moc"
