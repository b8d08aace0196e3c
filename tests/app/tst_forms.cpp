// The two forms of the monitor application: the settings dialog and the
// about dialog with the firmware update.

#include "connectdialog.h"
#include "dialogabout.h"
#include "filetraps.h"
#include "sensorcatalogue.h"
#include "scripteddialogs.h"
#include "settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

namespace {

// Every item gets the same reading text and other fields; only the name and class code differ
// between the items built in init.
SensorItem item(const QString &sensorName, int classCode)
{
    return SensorItem{sensorName, classCode, QStringLiteral("Reading"), 0, 1, 0, 0.0, QString()};
}

// Takes any QDialog, so the same lookup serves both ConnectDialog and DialogAbout. A missing child
// ends the run through qFatal.
template<typename T>
T *child(const QDialog &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// Returns the combo's texts in order, so whole lists can be compared at once.
QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Returns the first running child timer with this interval, or nullptr. A stopped timer is never
// returned.
QTimer *timerWithInterval(const DialogAbout &dialog, int ms)
{
    const QList<QTimer *> timers = dialog.findChildren<QTimer *>();
    for (QTimer *timer : timers)
        if (timer->interval() == ms && timer->isActive())
            return timer;
    return nullptr;
}

// Lets a timer run out at once instead of waiting for it.
void fire(QTimer *timer)
{
    QVERIFY(timer);
    // Emitting timeout by name runs the dialog's slots at once. The timer's own state is whatever
    // those slots leave it in.
    QMetaObject::invokeMethod(timer, "timeout");
}

QByteArray report(const QByteArray &text)
{
    // Zero-pads the text to 64 bytes. Text of 64 bytes or more is left unchanged, since qMax turns
    // a negative count into 0.
    return text + QByteArray(qMax(0, 64 - text.size()), '\0');
}

// Chooses the update file through the file dialog's stand-in (empty: cancelled).
void choose(DialogAbout &dialog, const QString &answer)
{
    // The lambda holds answer by reference, which works only because the old hook is put back
    // before choose returns. Nothing here checks the caption, folder or filter that the dialog
    // asked for.
    const StandardDialogs::FileNameHook previous = StandardDialogs::setOpenFileNameHook(
        [&](QWidget *, const QString &, const QString &, const QString &) { return answer; });
    child<QToolButton>(dialog, "toolButton_updatePath")->click();
    StandardDialogs::setOpenFileNameHook(previous);
}

} // namespace

class tst_Forms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The settings live in ./config.ini, as beside the program.
        QVERIFY(QDir::setCurrent(dir.path()));
        firmwarePath = dir.filePath(QStringLiteral("update.bin"));
        // The result of writeFile is checked, so a missing update file fails here rather than in
        // updateGuards.
        QVERIFY(writeFile(firmwarePath, QByteArray(4096, '\x5a')));
    }

    // A box that a test does not answer itself is answered (cancelled) and
    // fails the test, instead of waiting on it until its time limit.
    void init()
    {
        // A fresh ScriptedDialogs for each test, checked again in cleanup.
        unasked = std::make_unique<ScriptedDialogs>();
        // Each test starts with no stored settings.
        QFile::remove(dir.filePath(QStringLiteral("config.ini")));
        // allSensorItems is shared state. It is rebuilt for every test because deviceNamesInUse
        // marks one item unavailable.
        allSensorItems = {item("CPU", 11),       item("GPU Alpha", 13),       item("GPU Beta", 13),
                          item("Disk One", 15),  item("Network: eth0 ", 16),  item("Network: wlan0", 16)};
    }

    // Runs after every test, including a failed one, so an unanswered box is reported with the
    // test that raised it.
    void cleanup() { failOnUnanswered(unasked); }

    // Values above 30 clamp to 30, while any text that is not a plain number, and any negative
    // value, stores 0. Surrounding spaces and a plus sign still parse, and that number then
    // clamps.
    void backlightOffTime_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("upper end") << "30" << 30;
        QTest::newRow("huge number clamps") << "99999999999" << 30;
        QTest::newRow("beyond any integer clamps") << "99999999999999999999" << 30;
        QTest::newRow("beyond any integer, signed and spaced") << " +99999999999999999999 " << 30;
        QTest::newRow("trailing letters") << "12s" << 0;
        QTest::newRow("negative counts as off") << "-5" << 0;
        QTest::newRow("negative beyond any integer") << "-99999999999999999999" << 0;
    }

    // Typed, or written into config.ini by hand.
    void backlightOffTime()
    {
        QFETCH(QString, typed);
        ConnectDialog dialog;
        dialog.setSettings(QStringLiteral("English"), false, 50, 7, 0);
        child<QLineEdit>(dialog, "lineEdit_backlightOffTime")->setText(typed);
        child<QPushButton>(dialog, "pushButton_ok")->click();
        // QTEST compares against the row's "stored" column.
        QTEST(dialog.backlightOffTime(), "stored");
        // The same text, written as the value of time under [blTurnOffTime], must read back as the
        // same stored number.
        QVERIFY(writeFile("config.ini", "[blTurnOffTime]\ntime=" + typed.toUtf8() + "\n"));
        QTEST(configBlTurnOffTime(), "stored");
    }

    // Direction code 3 is shown as "270". The unknown code 9 falls back to the first entry, "0".
    void languageDirectionAndAutoRun_data()
    {
        QTest::addColumn<QString>("qmFile");
        QTest::addColumn<int>("storedDirection");
        QTest::addColumn<QString>("shownDirection");
        QTest::newRow("untranslated") << "" << 0 << "0";
        QTest::newRow("Korean") << "Korean.qm" << 3 << "270";
        QTest::newRow("Japanese, unknown direction") << "Japanese.qm" << 9 << "0";
    }

    // What is stored and compared elsewhere (languages, directions) stays the
    // same in every interface language.
    void languageDirectionAndAutoRun()
    {
        QFETCH(QString, qmFile);
        QFETCH(int, storedDirection);
        // the build puts the translations beside the program, as it runs them
        QTranslator translator;
        if (!qmFile.isEmpty()) {
            // A .qm file that cannot be loaded fails the row, so the row is never tested
            // untranslated by mistake.
            QVERIFY(translator.load(QCoreApplication::applicationDirPath() + QLatin1Char('/') + qmFile));
            QCoreApplication::installTranslator(&translator);
        }
        ConnectDialog dialog;
        dialog.setSettings(QStringLiteral("Korean"), true, 50, 0, quint8(storedDirection));
        // The text is fetched while the translator is installed. The translator is removed right
        // after, so later tests run untranslated.
        const QString language = QCoreApplication::translate("ConnectDialog", "Language");
        QCoreApplication::removeTranslator(&translator);
        // A translated row must really change the word, so a .qm file that loads but translates
        // nothing fails.
        QCOMPARE(language != QLatin1String("Language"), !qmFile.isEmpty());

        auto *languages = child<QComboBox>(dialog, "comboBox_Language");
        // The list holds the same five entries, in this order, in every row.
        QCOMPARE(itemsOf(languages), (QStringList{"English", "简体中文", "繁体中文", "Korean", "Japanese"}));
        QCOMPARE(languages->currentText(), QStringLiteral("Korean"));
        auto *directions = child<QComboBox>(dialog, "comboBox_displayDir");
        QTEST(directions->currentText(), "shownDirection");
        QCOMPARE(int(dialog.directionCode()), directions->currentIndex()); // an unknown code counts as 0
        QVERIFY(child<QCheckBox>(dialog, "checkBox_autoRun")->isChecked());
        // Index 2 is 繁体中文 in the list above, and language() gives it back after OK.
        languages->setCurrentIndex(2);
        child<QPushButton>(dialog, "pushButton_ok")->click();
        QCOMPARE(dialog.language(), QStringLiteral("繁体中文"));
    }

    void brightnessOnlyOnRelease()
    {
        ConnectDialog dialog;
        dialog.setSettings(QStringLiteral("English"), false, 80, 0, 0);
        auto *slider = child<QSlider>(dialog, "horizontalSlider_brightness");
        // emitBrightness carries the slider value as its first argument.
        QSignalSpy sent(&dialog, &ConnectDialog::emitBrightness);

        // keyboard steps move the slider but send nothing
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(sent.count(), 0);

        // dragging the handle sends the value where it is let go
        slider->setSliderDown(true);
        slider->setValue(60);
        slider->setValue(37);
        QCOMPARE(sent.count(), 0);
        slider->setSliderDown(false);
        QCOMPARE(sent.count(), 1);
        // Only the value at release, 37, goes out; the 60 passed on the way is never sent.
        QCOMPARE(sent.at(0).at(0).toInt(), 37);
    }

    // The dialog shows the devices in use (the first where one is gone) and gives back those chosen.
    void deviceNamesInUse()
    {
        // The names chosen before, which the dialog reads from these shared variables.
        selectedNetworkName = "eth0";
        selectedGpuName = "GPU Beta";
        // "Gone Disk" is not among the items, so the disk list falls back to its first entry.
        selectedDiskName = "Gone Disk";
        allSensorItems[2].available = false; // GPU Beta pulled since start-up
        ConnectDialog dialog;
        dialog.setSettings(QStringLiteral("English"), false, 50, 0, 0);
        auto *gpus = child<QComboBox>(dialog, "comboBox_gpu");
        auto *networks = child<QComboBox>(dialog, "comboBox_network");
        // The unavailable GPU stays in the list, with " (unavailable)" added to its text.
        QCOMPARE(itemsOf(gpus), (QStringList{"GPU Alpha", "GPU Beta (unavailable)"}));
        QCOMPARE(networks->currentText(), QStringLiteral("eth0"));
        QCOMPARE(gpus->currentText(), QStringLiteral("GPU Beta (unavailable)"));
        QCOMPARE(child<QComboBox>(dialog, "comboBox_disk")->currentText(), QStringLiteral("Disk One"));

        networks->setCurrentText(QStringLiteral("wlan0"));
        child<QPushButton>(dialog, "pushButton_ok")->click();
        // The names come back without the marker. "GPU Beta" stays chosen, and the fallback "Disk
        // One" takes the place of "Gone Disk".
        QCOMPARE((QStringList{dialog.networkName(), dialog.gpuName(), dialog.diskName()}),
                 (QStringList{"wlan0", "GPU Beta", "Disk One"}));
    }

    void modelText_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full report without zero") << QByteArray(64, 'M') << QString(64, 'M');
        QTest::newRow("stops at the first zero") << QByteArray("AB\0CD", 5) << "AB";
        QTest::newRow("utf-8") << report("型号-7") << QStringLiteral("型号-7");
    }

    void modelText()
    {
        QFETCH(QByteArray, reply);
        DialogAbout dialog;
        // Sending "OLD" first shows that a later reply replaces the earlier model text.
        dialog.slotReceiveData(report("OLD"));
        dialog.slotReceiveData(reply);
        QTEST(child<QLabel>(dialog, "label_deviceModel")->text(), "shown");
    }

    void updateGuards_data()
    {
        QTest::addColumn<QString>("fileKind");
        QTest::addColumn<bool>("modelKnown");
        QTest::addColumn<bool>("starts");
        QTest::newRow("file and model") << "file" << true << true;
        QTest::newRow("file, no model yet") << "file" << false << false;
        QTest::newRow("no file chosen") << "none" << true << false;
        QTest::newRow("a folder") << "folder" << true << false;
    }

    void updateGuards()
    {
        QFETCH(QString, fileKind);
        QFETCH(bool, modelKnown);
        QFETCH(bool, starts);
        const QString chosen = fileKind == "file" ? firmwarePath : fileKind == "folder" ? dir.path() : QString();
        DialogAbout dialog;
        choose(dialog, chosen);
        choose(dialog, QString()); // cancelled: the choice stays
        QCOMPARE(child<QLineEdit>(dialog, "lineEdit_updatePath")->text(), chosen);
        if (modelKnown)
            dialog.slotReceiveData(report("CV-480"));
        auto *model = child<QLabel>(dialog, "label_deviceModel");
        auto *state = child<QLabel>(dialog, "label_updateState");
        // A long-lived earlier message, so a refusal has to replace it with a reason of its own.
        dialog.slotSetStatusBar(QStringLiteral("earlier message"), 60000);

        QSignalSpy download(&dialog, &DialogAbout::emitDownload);
        // pushButton_2 is the update button, and its signal carries the chosen path as the first
        // argument.
        child<QPushButton>(dialog, "pushButton_2")->click();
        QCOMPARE(download.count(), starts ? 1 : 0);
        if (starts) {
            QCOMPARE(download.at(0).at(0).toString(), chosen);
            // the next update needs a fresh model request
            QVERIFY(model->text().isEmpty());
            QVERIFY(state->text().isEmpty());
        } else {
            QCOMPARE(model->text(), modelKnown ? QStringLiteral("CV-480") : QString());
            // the user is told why nothing started
            QVERIFY(!state->text().isEmpty());
            QVERIFY(state->text() != QLatin1String("earlier message"));
        }
    }

    void connectButtonRetry()
    {
        DialogAbout dialog;
        auto *connectButton = child<QPushButton>(dialog, "pushButton_connect");
        QSignalSpy request(&dialog, &DialogAbout::emitGetDeviceModel);

        // no answer: enabled again when the retry timer runs out
        connectButton->click();
        QCOMPARE(request.count(), 1);
        QVERIFY(!connectButton->isEnabled());
        fire(timerWithInterval(dialog, DialogAbout::connectRetryMs));
        QVERIFY(connectButton->isEnabled());

        // an answer keeps it disabled
        connectButton->click();
        QCOMPARE(request.count(), 2);
        // The model reply arrives before the retry timer runs out.
        dialog.slotReceiveData(report("CV-480"));
        fire(timerWithInterval(dialog, DialogAbout::connectRetryMs));
        QVERIFY(!connectButton->isEnabled());
    }

    void statusLine()
    {
        DialogAbout dialog;
        auto *state = child<QLabel>(dialog, "label_updateState");
        dialog.slotSetStatusBar(QStringLiteral("first"), 2000);
        // The countdown is found by its 2000 ms interval. The next message must reuse this same
        // timer.
        QTimer *countdown = timerWithInterval(dialog, 2000);
        QVERIFY(countdown);

        // a newer message restarts the countdown with its own time
        dialog.slotSetStatusBar(QStringLiteral("second"), 3000);
        QCOMPARE(state->text(), QStringLiteral("second"));
        QCOMPARE(countdown->interval(), 3000);
        QVERIFY(countdown->isActive());
        fire(countdown);
        QVERIFY(state->text().isEmpty());
        QVERIFY(!countdown->isActive()); // one message, one countdown

        dialog.slotSetStatusBar(QStringLiteral("until the next"), 0);
        // Runs the event loop for 10 ms; the 0 ms message must still be on the label afterwards.
        QTest::qWait(10);
        QCOMPARE(state->text(), QStringLiteral("until the next"));
    }

private:
    // The folder is removed with its contents when the test object is destroyed. From initTestCase
    // on it is also the current directory.
    QTemporaryDir dir;
    QString firmwarePath;
    // Holds the ScriptedDialogs for the running test; cleanup passes it to failOnUnanswered.
    std::unique_ptr<ScriptedDialogs> unasked;
};

QTEST_MAIN(tst_Forms)
#include "tst_forms.moc"
