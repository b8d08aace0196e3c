/*
 * Reads and writes the program's settings by opening ./config.ini afresh through SettingsFile on
 * each call, so no parsed copy outlives the call. Getters go through readValue() or a single
 * group() read. Setters go through writeGroup(), or through one multi-group write for the settings
 * dialog, and hand a failed write's reason back to the caller. Values read from the file are
 * bounded where the device needs it: the backlight time, the brightness byte and the held display
 * direction. The display direction is also held for the run in an atomic, apart from the file.
 */
#include "settingsstore.h"
#include "settingsfile.h"
#include "settingslogging.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVariant>

#include <atomic>

namespace {

// Relative to the working directory, so each call uses whatever folder is current at that moment;
// configFilePath() resolves it to a full path.
const QString configFile = QStringLiteral("./config.ini");
constexpr int maxDisplayDirection = 3;
constexpr int maxBacklightOffTime = 30;

// Atomic because displayDirection() and setDisplayDirection() may run on different threads.
std::atomic<int> heldDisplayDirection{0};

// Sets only the listed keys of one group in a single write; other keys of the group and other
// groups stay as they are.
bool writeGroup(const QString &group, std::initializer_list<QPair<QString, QVariant>> values,
                QString *reason = nullptr)
{
    return SettingsFile(configFile).write(group, values, reason);
}

QVariant readValue(const QString &group, const QString &key)
{
    return SettingsFile(configFile).value(group, key);
}

} // namespace

QString configFilePath()
{
    return QFileInfo(configFile).absoluteFilePath();
}

bool setConfigLanguage(const QString &language, QString *reason)
{
    return writeGroup(QStringLiteral("setting"), {{QStringLiteral("language"), language}}, reason);
}

QString configLanguage()
{
    return readValue(QStringLiteral("setting"), QStringLiteral("language")).toString();
}

// Exact, case-sensitive match against the stored names: "english", "korean" or an empty name all
// fall through to English.
ConfigLanguage configLanguageOf(const QString &name)
{
    if (name == QStringLiteral("简体中文"))
        return ConfigLanguage::SimplifiedChinese;
    if (name == QStringLiteral("繁体中文"))
        return ConfigLanguage::TraditionalChinese;
    if (name == QLatin1String("Korean"))
        return ConfigLanguage::Korean;
    if (name == QLatin1String("Japanese"))
        return ConfigLanguage::Japanese;
    return ConfigLanguage::English;
}

bool setConfigUiPath(const QString &path, QString *reason)
{
    return writeGroup(QStringLiteral("targetUi"), {{QStringLiteral("uiPath"), path}}, reason);
}

QString configUiPath()
{
    return readValue(QStringLiteral("targetUi"), QStringLiteral("uiPath")).toString();
}

bool setDefaultDeviceNames(const QString &network, const QString &gpu, const QString &disk,
                           const QString &audio, QString *reason)
{
    return writeGroup(QStringLiteral("defaultDeviceName"),
                      {{QStringLiteral("networkName"), network},
                       {QStringLiteral("gpuName"), gpu},
                       {QStringLiteral("diskName"), disk},
                       {QStringLiteral("audioName"), audio}},
                      reason);
}

void defaultDeviceNames(QString &network, QString &gpu, QString &disk, QString &audio)
{
    // One reading of the group, so the four names come from the same state of the file even if
    // another program writes between them.
    const QVariantMap names = SettingsFile(configFile).group(QStringLiteral("defaultDeviceName"));
    network = names.value(QStringLiteral("networkName")).toString();
    gpu = names.value(QStringLiteral("gpuName")).toString();
    disk = names.value(QStringLiteral("diskName")).toString();
    audio = names.value(QStringLiteral("audioName")).toString();
}

bool configIsUart()
{
    return readValue(QStringLiteral("connectType"), QStringLiteral("isUart")).toBool();
}

QString configPortName()
{
    return readValue(QStringLiteral("port"), QStringLiteral("name")).toString();
}

bool setConfigBlTurnOffTime(int time, QString *reason)
{
    return writeGroup(QStringLiteral("blTurnOffTime"), {{QStringLiteral("time"), time}}, reason);
}

int configBlTurnOffTime()
{
    // Read as text rather than as int, so a hand-edited value goes through the parsing below: "
    // +12 " gives 12, "12s" gives 0.
    return backlightOffTimeFromText(
        readValue(QStringLiteral("blTurnOffTime"), QStringLiteral("time")).toString());
}

int backlightOffTimeFromText(const QString &text)
{
    const QString number = text.trimmed();
    bool ok = false;
    // toLongLong fails on trailing letters and on numbers too long for 64 bits: "12s" reaches the
    // branch below and gives 0, while twenty-five nines give 30.
    const qlonglong value = number.toLongLong(&ok, 10);
    if (!ok) {
        // Too many digits for any integer is still a long time, not "never off".
        static const QRegularExpression manyDigits(QStringLiteral("^\\+?[0-9]+$"));
        // The pattern allows only an optional plus sign and digits, so a minus sign or any letter
        // gives 0.
        return manyDigits.match(number).hasMatch() ? maxBacklightOffTime : 0;
    }
    // The device takes the time as one unsigned byte: a negative number
    // would wrap round to a long time, so it counts as "never off" (0).
    return int(qBound<qlonglong>(0, value, maxBacklightOffTime));
}

quint8 brightnessByte(int brightness)
{
    // Clamped before the cast, so 0 becomes 1 and 300 becomes 255, rather than wrapping to 44.
    return static_cast<quint8>(qBound(1, brightness, 255));
}

bool setConfigBrightness(int brightness, QString *reason)
{
    // Stored as an int within 1..255, the same value the device would get.
    return writeGroup(QStringLiteral("setting"),
                      {{QStringLiteral("brightness"), int(brightnessByte(brightness))}}, reason);
}

int configBrightness()
{
    return readValue(QStringLiteral("setting"), QStringLiteral("brightness")).toInt();
}

bool setConfigDisplay(int direction, QString *reason)
{
    return writeGroup(QStringLiteral("display"), {{QStringLiteral("dir"), direction}}, reason);
}

bool setConfigChoices(const ConfigChoices &choices, QString *reason)
{
    const QString names = QStringLiteral("defaultDeviceName");
    // One write for seven keys across four groups, so a failure leaves every one of them
    // unchanged.
    return SettingsFile(configFile)
        .write({{QStringLiteral("setting"), QStringLiteral("language"), choices.language},
                {QStringLiteral("blTurnOffTime"), QStringLiteral("time"), choices.backlightOffTime},
                {QStringLiteral("display"), QStringLiteral("dir"), choices.direction},
                {names, QStringLiteral("networkName"), choices.network},
                {names, QStringLiteral("gpuName"), choices.gpu},
                {names, QStringLiteral("diskName"), choices.disk},
                {names, QStringLiteral("audioName"), choices.audio}},
               reason);
}

int configDisplay()
{
    return readValue(QStringLiteral("display"), QStringLiteral("dir")).toInt();
}

bool addLostThemeChanges(const QString &themeFile)
{
    // Keys sort by the time of the loss; a told entry is emptied, not removed.
    const QString key = QString::number(QDateTime::currentMSecsSinceEpoch()).rightJustified(16, QLatin1Char('0'));
    // The milliseconds are padded to 16 digits so that text order matches time order: 123456789
    // becomes "0000000123456789" and sorts before any later, longer count.
    return writeGroup(QStringLiteral("lostThemeChanges"), {{key, themeFile}});
}

QStringList takeLostThemeChanges()
{
    const QString group = QStringLiteral("lostThemeChanges");
    // QVariantMap iterates in key order, which the padded keys make oldest first.
    const QVariantMap lost = SettingsFile(configFile).group(group);
    QStringList themes;
    for (auto it = lost.cbegin(); it != lost.cend(); ++it) {
        // Entries emptied by an earlier take are skipped, since SettingsFile only sets keys and
        // offers no way to drop them.
        if (it.value().toString().isEmpty())
            continue;
        // Each entry is emptied on its own; when that write fails the theme is still returned, and
        // the warning notes that the next start may report it again.
        if (!writeGroup(group, {{it.key(), QString()}}))
            qCWarning(lcSettings) << "lost changes of" << it.value().toString() << "may be told again";
        themes << it.value().toString();
    }
    return themes;
}

int displayDirection()
{
    return heldDisplayDirection;
}

int setDisplayDirection(int direction)
{
    // Input outside 0..3, such as 4 or -1, is held as 0, and the caller gets back the value it
    // must apply.
    const int held = direction < 0 || direction > maxDisplayDirection ? 0 : direction;
    heldDisplayDirection = held;
    return held;
}
