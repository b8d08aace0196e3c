/*
 * Tests the settings dialog inside a temporary working folder that holds config.ini, using the
 * settings store to seed names and read them back. init() deletes the file and refills the sensor
 * list before each test, so no test sees another's settings. Each test reaches the dialog's
 * widgets by object name, clicks its buttons and compares what the dialog returns, emits or
 * stores.
 */
#include "connectdialog.h"
#include "sensorcatalogue.h"
#include "settingsstore.h"
#include "widgettitlebar.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Builds a sensor entry with a fixed reading name and type; only the name and class code vary
// between entries.
SensorItem item(const QString &sensorName, int classCode)
{
    SensorItem s;
    s.sensorName = sensorName;
    s.classCode = classCode;
    s.readingName = QStringLiteral("Reading");
    s.type = 1;
    return s;
}

template<typename T>
T *child(const ConnectDialog &dialog, const char *name)
{
    // Looked up by object name; qFatal stops the run at once when a name is missing, rather than
    // letting a later line dereference null.
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

void sendMouse(QWidget *target, QEvent::Type type, QPoint screenPos, Qt::MouseButtons buttons)
{
    // Moves carry no changed button but keep the held buttons; the local position is fixed, so
    // only the screen position moves the dialog.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(4, 4), QPointF(4, 4), QPointF(screenPos), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestConnectDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void backlightOffTime_data();
    void backlightOffTime();
    void directionCode_data();
    void directionCode();
    void unknownDirectionShowsZero();
    void languageAndAutoRun();
    void brightnessOnlyOnRelease();
    void deviceListsAndStoredNames();
    void deviceNamesStoredOnlyOnOk_data();
    void deviceNamesStoredOnlyOnOk();
    void titleBarDragsTheDialog();
    void translatedFormKeepsStoredTexts_data();
    void translatedFormKeepsStoredTexts();

private:
    // Lives for the whole run: its removal would delete the working folder the tests write
    // config.ini into.
    QTemporaryDir dir;
};

void TestConnectDialog::initTestCase()
{
    QVERIFY(dir.isValid());
    // The settings live in ./config.ini, as beside the program.
    QVERIFY(QDir::setCurrent(dir.path()));
}

void TestConnectDialog::init()
{
    // Deleted before each test, so every test starts with no stored settings.
    QFile::remove(dir.filePath(QStringLiteral("config.ini")));
    // The dialog's device lists come from this list; the network names carry a prefix and, for
    // eth0, a trailing blank, which the lists are expected to drop.
    allSensorItems = {
        item(QStringLiteral("CPU"), 11),
        item(QStringLiteral("GPU Alpha"), 13),
        item(QStringLiteral("GPU Beta"), 13),
        item(QStringLiteral("Disk One"), 15),
        item(QStringLiteral("Network: eth0 "), 16),
        item(QStringLiteral("Network: wlan0"), 16),
    };
}

void TestConnectDialog::backlightOffTime_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");

    // Expected values follow the header's rule for the backlight time: numbers above 30 clamp to
    // 30, and a minus sign or any non-digit gives 0.
    QTest::newRow("within range") << "12" << 12;
    QTest::newRow("upper end") << "30" << 30;
    QTest::newRow("31 clamps") << "31" << 30;
    QTest::newRow("45 clamps") << "45" << 30;
    // Fits in 64 bits, so it parses and then clamps rather than going through the too-many-digits
    // branch.
    QTest::newRow("huge number clamps") << "99999999999" << 30;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("trailing letters") << "12s" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative counts as off") << "-5" << 0;
}

void TestConnectDialog::backlightOffTime()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);

    ConnectDialog dialog;
    // The fourth argument seeds the text field, shown as "7" before the typed text replaces it.
    dialog.setSettings(QStringLiteral("English"), false, 50, 7, 0);
    QCOMPARE(child<QLineEdit>(dialog, "lineEdit_backlightOffTime")->text(), QStringLiteral("7"));

    child<QLineEdit>(dialog, "lineEdit_backlightOffTime")->setText(typed);
    child<QPushButton>(dialog, "pushButton_ok")->click();

    // Even nonsense input is accepted; it becomes 0 rather than being refused.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.backlightOffTime(), stored);
}

void TestConnectDialog::directionCode_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    QTest::newRow("0 degrees") << 0 << "0" << 0;
    QTest::newRow("90 degrees") << 1 << "90" << 1;
    QTest::newRow("180 degrees") << 2 << "180" << 2;
    QTest::newRow("270 degrees") << 3 << "270" << 3;
}

void TestConnectDialog::directionCode()
{
    QFETCH(int, item);
    QFETCH(QString, text);
    QFETCH(int, code);

    ConnectDialog dialog;
    // start from a different direction so the choice is a real change
    dialog.setSettings(QStringLiteral("English"), false, 50, 0, quint8((code + 1) % 4));
    auto *combo = child<QComboBox>(dialog, "comboBox_displayDir");
    // Index and text are checked together, so the item order 0, 90, 180, 270 is pinned.
    combo->setCurrentIndex(item);
    QCOMPARE(combo->currentText(), text);
    child<QPushButton>(dialog, "pushButton_ok")->click();
    QCOMPARE(int(dialog.directionCode()), code);

    // what was stored comes back selected in the next dialog
    ConnectDialog reopened;
    // The code from the first dialog seeds the second, showing that stored codes and combo indices
    // agree.
    reopened.setSettings(QStringLiteral("English"), false, 50, 0, dialog.directionCode());
    QCOMPARE(child<QComboBox>(reopened, "comboBox_displayDir")->currentIndex(), item);
    QCOMPARE(int(reopened.directionCode()), code);
}

void TestConnectDialog::unknownDirectionShowsZero()
{
    ConnectDialog dialog;
    // Set to 2 first, so the later 9 has to reset the selection rather than leave the default in
    // place.
    dialog.setSettings(QStringLiteral("English"), false, 50, 0, 2);
    dialog.setSettings(QStringLiteral("English"), false, 50, 0, 9);
    QCOMPARE(child<QComboBox>(dialog, "comboBox_displayDir")->currentText(), QStringLiteral("0"));
    QCOMPARE(int(dialog.directionCode()), 0);
}

void TestConnectDialog::languageAndAutoRun()
{
    ConnectDialog dialog;
    dialog.setSettings(QStringLiteral("Korean"), true, 50, 0, 0);
    auto *languages = child<QComboBox>(dialog, "comboBox_Language");
    auto *autoRun = child<QCheckBox>(dialog, "checkBox_autoRun");
    QCOMPARE(languages->currentText(), QStringLiteral("Korean"));
    QVERIFY(autoRun->isChecked());
    QCOMPARE(dialog.language(), QStringLiteral("Korean"));

    // the stored texts are the item texts as they stand, in every language
    const QStringList expected = {QStringLiteral("English"), QStringLiteral("简体中文"),
                                  QStringLiteral("繁体中文"), QStringLiteral("Korean"),
                                  QStringLiteral("Japanese")};
    QStringList items;
    for (int i = 0; i < languages->count(); ++i)
        items << languages->itemText(i);
    QCOMPARE(items, expected);

    // Index 2 is the third item, whose item text becomes the language.
    languages->setCurrentIndex(2);
    autoRun->setChecked(false);
    child<QPushButton>(dialog, "pushButton_ok")->click();
    QCOMPARE(dialog.language(), QStringLiteral("繁体中文"));
    QVERIFY(!dialog.autoRun());
}

void TestConnectDialog::brightnessOnlyOnRelease()
{
    ConnectDialog dialog;
    dialog.setSettings(QStringLiteral("English"), false, 80, 0, 0);
    auto *slider = child<QSlider>(dialog, "horizontalSlider_brightness");
    QCOMPARE(slider->value(), 80);
    // Counts emitBrightness signals; each recorded argument list holds the value sent.
    QSignalSpy sent(&dialog, &ConnectDialog::emitBrightness);

    // keyboard steps move the slider but send nothing
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(slider->value(), 79);
    QCOMPARE(sent.count(), 0);

    // dragging the handle sends the value where it is let go
    slider->setSliderDown(true);
    // While the handle is held down, value changes send nothing.
    slider->setValue(60);
    slider->setValue(37);
    QCOMPARE(sent.count(), 0);
    slider->setSliderDown(false);
    // Release sends once, with the last value, 37, not the 60 passed on the way.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), 37);

    // cancelling afterwards takes nothing back
    child<QPushButton>(dialog, "pushButton_cancel")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(sent.count(), 1);
}

void TestConnectDialog::deviceListsAndStoredNames()
{
    // "Gone Disk" matches no sensor item, so the disk list must fall back to its first entry.
    QVERIFY(setDefaultDeviceNames(QStringLiteral("wlan0"), QStringLiteral("GPU Beta"),
                                  QStringLiteral("Gone Disk"), QString()));
    ConnectDialog dialog;
    auto *gpus = child<QComboBox>(dialog, "comboBox_gpu");
    auto *disks = child<QComboBox>(dialog, "comboBox_disk");
    auto *networks = child<QComboBox>(dialog, "comboBox_network");

    // Two GPU and two network items come from init().
    QCOMPARE(gpus->count(), 2);
    QCOMPARE(gpus->itemText(0), QStringLiteral("GPU Alpha"));
    QCOMPARE(networks->count(), 2);
    // Shown as "eth0": the prefix and the trailing blank of "Network: eth0 " are gone.
    QCOMPARE(networks->itemText(0), QStringLiteral("eth0"));

    QCOMPARE(gpus->currentText(), QStringLiteral("GPU Beta"));
    QCOMPARE(networks->currentText(), QStringLiteral("wlan0"));
    // a stored name that is no longer present leaves the first entry
    QCOMPARE(disks->currentText(), QStringLiteral("Disk One"));
}

void TestConnectDialog::deviceNamesStoredOnlyOnOk_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("stored");

    // The stored GPU is gone, so the dialog offers the first; "Ok" stores
    // that and an empty audio name.
    QTest::newRow("ok") << "pushButton_ok" << QStringList{"wlan0", "GPU Alpha", "Disk One", ""};
    QTest::newRow("close button")
        << "pushButton_exit" << QStringList{"eth0", "Gone GPU", "Disk One", "Speakers"};
}

void TestConnectDialog::deviceNamesStoredOnlyOnOk()
{
    QFETCH(QString, button);
    QFETCH(QStringList, stored);
    // Stored first, so the close-button row can show the file left exactly as it is here.
    QVERIFY(setDefaultDeviceNames(QStringLiteral("eth0"), QStringLiteral("Gone GPU"),
                                  QStringLiteral("Disk One"), QStringLiteral("Speakers")));
    ConnectDialog dialog;
    dialog.setSettings(QStringLiteral("English"), false, 50, 0, 0);
    // Only the network is changed by hand; the other lists keep what the dialog picked from the
    // stored names.
    child<QComboBox>(dialog, "comboBox_network")->setCurrentText(QStringLiteral("wlan0"));
    child<QPushButton>(dialog, qPrintable(button))->click();

    QString network, gpu, disk, audio;
    defaultDeviceNames(network, gpu, disk, audio);
    // After "Ok" the dialog's current choices are stored even where they differ from the file, as
    // the GPU does.
    QCOMPARE((QStringList{network, gpu, disk, audio}), stored);
}

void TestConnectDialog::titleBarDragsTheDialog()
{
    ConnectDialog dialog;
    // Frameless, so the title bar widget is what moves the dialog.
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    dialog.move(200, 150);
    auto *bar = child<widgetTitleBar>(dialog, "widget_title");

    // The net move from the press to the last move is (30, -10); from (200, 150) that lands at
    // (230, 140).
    sendMouse(bar, QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, {410, 305}, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, {430, 290}, Qt::LeftButton);
    QCOMPARE(dialog.pos(), QPoint(230, 140));
}

void TestConnectDialog::translatedFormKeepsStoredTexts_data()
{
    QTest::addColumn<QString>("qmFile");
    QTest::newRow("Simplified Chinese") << "zh_CN.qm";
    QTest::newRow("Traditional Chinese") << "zh_CN_Traditional.qm";
    QTest::newRow("Korean") << "Korean.qm";
    QTest::newRow("Japanese") << "Japanese.qm";
}

void TestConnectDialog::translatedFormKeepsStoredTexts()
{
    QFETCH(QString, qmFile);

    // the build puts the translations beside the program, as it runs them
    QTranslator translator;
    // Loaded by full path from the program's folder; a missing file fails the test instead of
    // letting it pass in English.
    QVERIFY(translator.load(QCoreApplication::applicationDirPath() + QLatin1Char('/') + qmFile));
    // Installed only while the dialog is built and one string is translated, then removed, so the
    // other tests run untranslated.
    QCoreApplication::installTranslator(&translator);
    ConnectDialog dialog;
    dialog.setSettings(QStringLiteral("Japanese"), false, 50, 0, 3);
    const QString language = QCoreApplication::translate("ConnectDialog", "Language");
    QCoreApplication::removeTranslator(&translator);

    // Shows that the translation took effect, so the checks below run against a translated form.
    QVERIFY(language != QLatin1String("Language"));
    QCOMPARE(child<QLabel>(dialog, "label")->text(), language);

    // what is stored and compared elsewhere stays the same in every language
    auto *languages = child<QComboBox>(dialog, "comboBox_Language");
    // The language and direction item texts stay as stored even under translation, since the
    // dialog returns them as the values to store.
    QCOMPARE(languages->itemText(0), QStringLiteral("English"));
    QCOMPARE(languages->currentText(), QStringLiteral("Japanese"));
    QCOMPARE(child<QComboBox>(dialog, "comboBox_displayDir")->currentText(),
             QStringLiteral("270"));
    child<QPushButton>(dialog, "pushButton_ok")->click();
    QCOMPARE(dialog.language(), QStringLiteral("Japanese"));
    QCOMPARE(int(dialog.directionCode()), 3);
}

QTEST_MAIN(TestConnectDialog)
#include "tst_connectdialog.moc"
