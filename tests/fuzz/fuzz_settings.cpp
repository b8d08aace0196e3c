// The settings store and the theme-bound sensor list on any config.ini and
// theme file: every reader of the program's config.ini and of a theme
// folder's, writes that succeed and keep what they wrote and what was there,
// and the sensors a theme shows, resolved on a small machine through the
// devices config.ini names.
//
// Input: the program's config.ini, the theme folder's config.ini and the
// theme document (plain; it is enciphered here as the designer saves it),
// separated by FuzzInput::separator.

#include "fuzzinput.h"
#include "sensorcatalogue.h"
#include "settingsstore.h"
#include "themecipher.h"
#include "themefile.h"
#include "themesensorlist.h"
#include "themesettings.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void writePart(const std::vector<std::string_view> &parts, std::size_t index, const QString &path)
{
    if (index < parts.size())
        FUZZ_CHECK(FuzzInput::writeFile(QFile::encodeName(path).toStdString(), parts[index]));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // device, class, reading, reading code, type, aux code, value, unit
    allSensorItems = {{"CPU", 11, "Total CPU Usage", 100, 7, 0, 0, "%"},
                      {"CPU", 11, "Core Clock", 0, 6, 0, 0, "MHz"},
                      {"CPU", 11, "CPU Package", 10, 1, 0, 0, "C"},
                      {"System", 10, "Physical Memory Used", 0, 8, 0, 0, "MB"},
                      {"Network: eth0", 16, "Current UP rate", 0, 8, 0, 0, "KB/s"},
                      {"GPU", 13, "GPU Core Load", 101, 7, 0, 0, "%"},
                      {"Disk", 15, "Drive Temperature", 0, 1, 0, 0, "C"}};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir folder;
    static const QString themeFolder = folder.filePath(QStringLiteral("theme"));
    static const QString configFile = folder.filePath(QStringLiteral("config.ini"));
    static const QString themeConfigFile = themeFolder + QStringLiteral("/config.ini");
    const std::vector<std::string_view> parts = FuzzInput::parts(data, size, 3);
    FUZZ_CHECK(QDir().mkpath(themeFolder));
    writePart(parts, 0, configFile);
    writePart(parts, 1, themeConfigFile);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());

    const QString language = configLanguage();
    configUiPath();
    configIsUart();
    configPortName();
    configBlTurnOffTime();
    FUZZ_CHECK(brightnessByte(configBrightness()) >= 1);
    FUZZ_CHECK(setDisplayDirection(configDisplay()) == displayDirection());
    FUZZ_CHECK(displayDirection() >= 0 && displayDirection() <= 3);
    defaultDeviceNames(selectedNetworkName, selectedGpuName, selectedDiskName, selectedAudioName);
    FUZZ_CHECK(setConfigBrightness(300));
    FUZZ_CHECK(configBrightness() == 255);
    FUZZ_CHECK(configLanguage() == language);

    QString picture;
    quint16 totalMs = 0;
    quint16 delayMs = 0;
    QColor colour;
    loadStartupPicConfig(themeFolder, picture, totalMs, delayMs, colour);
    FUZZ_CHECK(colour.alpha() == 255);
    FUZZ_CHECK(saveStartupPicConfig(themeFolder, picture, totalMs, delayMs, colour));
    QString picture2;
    quint16 totalMs2 = 0;
    quint16 delayMs2 = 0;
    QColor colour2;
    loadStartupPicConfig(themeFolder, picture2, totalMs2, delayMs2, colour2);
    FUZZ_CHECK(picture2 == picture && totalMs2 == totalMs && delayMs2 == delayMs && colour2 == colour);

    if (parts.size() > 2) {
        const QString theme = themeFolder + QStringLiteral("/theme.ui");
        QByteArray document(parts[2].data(), int(parts[2].size()));
        QDomDocument parsed;
        const bool usable = ThemeFile::parse(document, parsed);
        const QList<SensorItem> expected = ThemeSensorList::fromDocument(parsed);
        FUZZ_CHECK(writeCipherFile(theme, document));
        QList<SensorItem> list;
        FUZZ_CHECK(ThemeSensorList::load(theme, &list) == usable);
        FUZZ_CHECK(list.size() == expected.size());
    }

    // QSettings keeps what it read of a file, and trusts it while the file's
    // size and time stamp stay the same, which two inputs can share. It
    // keeps nothing of a missing file: reading both once more after removing
    // them makes the next input read afresh, and frees what this one read.
    QFile::remove(configFile);
    QFile::remove(themeConfigFile);
    configLanguage();
    loadStartupPicConfig(themeFolder, picture, totalMs, delayMs, colour);
    QDir::setCurrent(previous);
    return 0;
}
