// The image build from any theme document with small pictures beside it: a
// build either fails with a reason and gives no bytes, or gives an image
// whose header begins with its mark and the display direction.
//
// Input: the theme document (plain; it is enciphered here as the designer
// saves it), then, after FuzzInput::separator, the theme folder's config.ini
// (the startup picture). The theme folder holds the pictures of
// fuzzthemefolder.h. The display direction is the input's size modulo 4.

#include "fuzzinput.h"
#include "fuzzthemefolder.h"
#include "themebuild.h"
#include "themecipher.h"
#include "themesettings.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    // Pictures a theme names but that are missing are expected here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    new QGuiApplication(*argc, *argv);
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const FuzzThemeFolder folder;
    const QString theme = folder.filePath(QStringLiteral("theme.ui"));
    const QString config = folder.filePath(QStringLiteral("config.ini"));
    const std::vector<std::string_view> parts = FuzzInput::parts(data, size, 2);
    QByteArray document(parts[0].data(), int(parts[0].size()));
    FUZZ_CHECK(writeCipherFile(theme, document));
    if (parts.size() > 1)
        FUZZ_CHECK(FuzzInput::writeFile(QFile::encodeName(config).toStdString(), parts[1]));

    const int direction = int(size % 4);
    const ThemeImage image = buildThemeImage(theme, direction);
    FUZZ_CHECK(image.isValid() != image.bytes.isEmpty());
    if (image.isValid()) {
        FUZZ_CHECK(image.bytes.size() >= themeImageHeaderSize);
        FUZZ_CHECK(quint8(image.bytes[0]) == 0x96 && image.bytes[1] == direction);
    }

    // A read of the removed config.ini drops what QSettings kept of it (see
    // fuzz_settings.cpp), so the next input is read afresh.
    QFile::remove(config);
    QString path;
    quint16 totalMs = 0;
    quint16 delayMs = 0;
    QColor colour;
    loadStartupPicConfig(folder.path(), path, totalMs, delayMs, colour);
    return 0;
}
