#ifndef CORVANE_SETTINGSSTORE_H
#define CORVANE_SETTINGSSTORE_H

// The program's settings in "./config.ini" (relative to the working
// directory, which main() sets to the program's folder). Every call reads
// the file as it now stands (parsed again only when it changed on disk), so
// a write, this program's or another's, is seen by the next read anywhere. Missing keys read as "", 0 or false. Setters return false when
// the file could not be written, with the reason in *reason (translated,
// without the file's name: configFilePath() names it).

#include <QString>
#include <QStringList>

// The settings file's full path, for messages.
QString configFilePath();

// "setting"/"language": the interface language name, "" for English.
bool setConfigLanguage(const QString &language, QString *reason = nullptr);
QString configLanguage();

// The interface languages, by the names "setting"/"language" holds:
// "English", "简体中文", "繁体中文", "Korean", "Japanese".
enum class ConfigLanguage { English, SimplifiedChinese, TraditionalChinese, Korean, Japanese };
// The language a name stands for. "" and a name that is none of the five
// (a hand-edited file) stand for English, the language the program speaks
// without a catalogue: the interface and the sensor names follow this one
// answer, so they never speak two languages.
ConfigLanguage configLanguageOf(const QString &name);

// "targetUi"/"uiPath": full path of the current theme file.
bool setConfigUiPath(const QString &path, QString *reason = nullptr);
QString configUiPath();

// "defaultDeviceName": the chosen network, GPU, disk and audio device names.
bool setDefaultDeviceNames(const QString &network, const QString &gpu, const QString &disk,
                           const QString &audio, QString *reason = nullptr);
void defaultDeviceNames(QString &network, QString &gpu, QString &disk, QString &audio);

// "connectType"/"isUart" and "port"/"name": set by editing the file only.
bool configIsUart();
QString configPortName();

// "blTurnOffTime"/"time": the device's backlight-off time, read as
// backlightOffTimeFromText() reads it (the file may be edited by hand).
bool setConfigBlTurnOffTime(int time, QString *reason = nullptr);
int configBlTurnOffTime();
// The backlight-off time a text stands for, in 0..30 seconds: decimal, with
// blanks and a "+" allowed; anything that is not a number gives 0 ("never
// off"), a negative number too, and a number of any length beyond 30 gives 30.
int backlightOffTimeFromText(const QString &text);

// "setting"/"brightness": kept within 1..255 when written.
bool setConfigBrightness(int brightness, QString *reason = nullptr);
int configBrightness();
// A requested brightness as the byte the device gets: below 1 gives 1,
// above 255 gives 255.
quint8 brightnessByte(int brightness);

// "lostThemeChanges": theme files whose unsaved changes could be backed up
// nowhere as the program ended, for the next start to tell. Taking them
// gives each once, oldest first.
bool addLostThemeChanges(const QString &themeFile);
QStringList takeLostThemeChanges();

// "display"/"dir": 0, 1, 2 or 3 for 0, 90, 180 and 270 degrees.
bool setConfigDisplay(int direction, QString *reason = nullptr);
int configDisplay();

// What the settings dialog sets, saved together or not at all: the
// language, the backlight-off time, the display direction and the four
// device names (network, GPU, disk, audio).
struct ConfigChoices
{
    QString language;
    int backlightOffTime = 0;
    int direction = 0;
    QString network;
    QString gpu;
    QString disk;
    QString audio;
};
bool setConfigChoices(const ConfigChoices &choices, QString *reason = nullptr);

// The display direction the program checked and holds for its run: start-up
// sets it from configDisplay(), applying the settings dialog sets it again,
// and the theme build reads it rather than a file that may have been edited
// since. 0 until set; thread-safe.
int displayDirection();
// Holds direction when it is 0..3, else 0; returns the value held.
int setDisplayDirection(int direction);

#endif
