// The cipher reader on any file: reading gives the file's bytes deciphered,
// enciphering them again gives the file back, and the writer stores what the
// reader read as the same file.

#include "fuzzinput.h"
#include "themecipher.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("theme.ui"));
    const QByteArray file(reinterpret_cast<const char *>(data), int(size));
    FUZZ_CHECK(FuzzInput::writeFile(QFile::encodeName(path).toStdString(), {file.constData(), size}));

    QByteArray plain("left alone on failure");
    QString error;
    FUZZ_CHECK(readCipherFile(path, plain, &error));
    FUZZ_CHECK(plain.size() == file.size());
    QByteArray again = plain;
    cipherData(again);
    FUZZ_CHECK(again == file);

    FUZZ_CHECK(writeCipherFile(path, plain, &error));
    FUZZ_CHECK(plain == file);
    QFile written(path);
    FUZZ_CHECK(written.open(QIODevice::ReadOnly) && written.readAll() == file);
    return 0;
}
