// The theme editor opened from the main window: a theme edited there shows
// in the main window's preview once the editor closes, and the main window's
// theme list follows the themes the editor makes and downloads.

#include "mainwindow.h"

#include "canvas.h"
#include "designer.h"
#include "downloadcontrol.h"
#include "elementfixture.h"
#include "filetraps.h"
#include "hidsimulator.h"
#include "ide.h"
#include "mainloop.h"
#include "scripteddialogs.h"
#include "settingsstore.h"
#include "standarddialogs.h"
#include "steadyclock.h"
#include "themebuild.h"
#include "themefixture.h"
#include "unixsignalwatcher.h"
#include "whenmodal.h"

#include <QApplication>
#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace fixture;

namespace {

QStringList &capturedWarnings()
{
    static QStringList warnings;
    return warnings;
}

void captureWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        capturedWarnings() << text;
}

} // namespace

class tst_ThemeEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(loadTestFont());
        // The program's own backup folder in the user's data folder.
        QVERIFY(userData.isValid());
        qputenv("XDG_DATA_HOME", userData.path().toUtf8());
    }

    // A box that a test does not answer itself is answered here (cancelled)
    // and fails the test, which would otherwise wait on it until its time
    // limit.
    void init()
    {
        unasked = std::make_unique<ScriptedDialogs>();
        QVERIFY(QDir::setCurrent(workDir.path()));
        QFile::remove("config.ini");
        QDir(programFolder() + "/theme_demo").removeRecursively();
        QFile::remove(themeImageFile());
        theme = writeThemeFolder(programFolder(), "demo", {textXml(0, 10, 10, "A")});
        QVERIFY(!theme.isEmpty());
        QVERIFY(setConfigUiPath(theme));
    }

    void cleanup()
    {
        failOnUnanswered(unasked);
        QDir(userData.filePath("corvane")).removeRecursively();
        QDir(programFolder() + "/theme_demo").removeRecursively();
        QDir(programFolder() + "/theme_other").removeRecursively();
        QDir(programFolder() + "/theme_alpha").removeRecursively();
        QDir(programFolder() + "/theme_beta").removeRecursively();
        QDir(programFolder() + "/theme_fresh").removeRecursively();
        QDir(programFolder() + "/theme_Other").removeRecursively();
        QDir(programFolder() + "/theme_").removeRecursively();
        QDir(programFolder() + "/theme_third").removeRecursively();
        QFile::remove(themeImageFile());
    }

    void savedChangeShowsInThePreview()
    {
        MainWindow window;
        QLabel *preview = window.findChild<QLabel *>("label_preview");
        // The 320 x 240 theme fitted into the 480 x 480 picture.
        QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(480, 360));

        bool ran = false;
        whenModal<Ide>([&ran](Ide *editor) {
            ran = true;
            editor->designer()->resizeCanvas(QSize(240, 240));
            editor->findChild<QPushButton *>("pushButton_save")->click();
            QVERIFY(!editor->designer()->isModified());
            editor->findChild<QPushButton *>("pushButton_exit")->click();
        });
        window.findChild<QPushButton *>("pushButton_setStyle")->click();
        QVERIFY(ran);

        QVERIFY(readTheme(theme).contains("<width>240</width>"));
        QCOMPARE(configUiPath(), theme);
        QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(480, 480));
    }

    // The entry chosen in the theme list is the theme shown, configured,
    // opened in the editor and downloaded, not the one configured before.
    void themeListOpensTheChosenTheme()
    {
        const QString other = writeThemeFolder(programFolder(), "other");
        const QString third = writeThemeFolder(programFolder(), "third");
        QVERIFY(writeTheme(other, {canvasXml(240, 240, 0, "ff102030")}));
        HidSimulator::instance().reset();
        HidSimulator::instance().setOpenFails(true);
        MainWindow window;
        window.findChild<QComboBox *>("comboBox_defaultThemes")->setCurrentText("other");
        QCOMPARE(window.findChild<QLabel *>("label_preview")->pixmap(Qt::ReturnByValue).size(), QSize(480, 480));

        QString opened;
        whenModal<Ide>([&opened](Ide *editor) {
            opened = editor->designer()->currentFilePath();
            editor->reject();
        });
        window.findChild<QPushButton *>("pushButton_setStyle")->click();
        QCOMPARE(opened, other);
        QVERIFY(setConfigUiPath(theme)); // by another program, since
        window.findChild<QPushButton *>("pushButton_download")->click();
        QCOMPARE(readFile(themeImageFile()), buildThemeImage(other, displayDirection()).bytes);
        window.findChild<QComboBox *>("comboBox_defaultThemes")->setCurrentText("demo");

        // Chosen after its folder went, a theme is said gone and left out.
        auto *themes = window.findChild<QComboBox *>("comboBox_defaultThemes");
        QVERIFY(QDir(QFileInfo(other).path()).removeRecursively());
        themes->setCurrentText("other");
        QCOMPARE(themes->findText("other"), -1);
        QCOMPARE(themes->currentText(), QString("demo"));
        QCOMPARE(window.findChild<QLabel *>("label_msg")->text(),
                 "The theme " + other + " is gone: its folder was removed or renamed.");

        // The theme shown goes as well: choosing another gone theme then
        // leaves none shown.
        QVERIFY(QDir(QFileInfo(theme).path()).removeRecursively()
                && QDir(QFileInfo(third).path()).removeRecursively());
        themes->setCurrentText("third");
        QCOMPARE(themes->findText("third"), -1);
        QCOMPARE(window.findChild<QLabel *>("label_uiName")->text(), QString("no theme chosen"));
        QVERIFY(window.findChild<QLabel *>("label_preview")->pixmap(Qt::ReturnByValue).isNull());
    }

    // While the editor is open, a theme made with New is listed at once and a
    // theme it downloads becomes the chosen one.
    void editorThemesShowInTheList()
    {
        HidSimulator::instance().reset();
        HidSimulator::instance().setOpenFails(true);
        MainWindow window;
        auto *themes = window.findChild<QComboBox *>("comboBox_defaultThemes");
        QCOMPARE(themes->currentText(), QString("demo"));
        ScriptedDialogs dialogs;
        dialogs.fileAnswers << programFolder() + "/fresh.ui";
        bool ran = false;
        whenModal<Ide>([&ran, themes](Ide *editor) {
            ran = true;
            editor->findChild<QPushButton *>("pushButton_new")->click();
            QCOMPARE(themes->count(), 3);
            QCOMPARE(themes->itemText(2), QString("fresh"));
            editor->findChild<QPushButton *>("pushButton_download")->click();
            QCOMPARE(themes->currentText(), QString("fresh"));
            editor->slotDownloadEnd();
            editor->findChild<QPushButton *>("pushButton_exit")->click();
        });
        window.findChild<QPushButton *>("pushButton_setStyle")->click();
        QVERIFY(ran);
        QCOMPARE(configUiPath(), programFolder() + "/theme_fresh/fresh.ui");
    }

    // Folders whose names would read blank or as "Other": each entry is a
    // theme of its own, which the arrows reach from "Other", and leave. A
    // download refused for want of a theme is not said any more once one is
    // chosen.
    void themesToldApartByPosition()
    {
        const QStringList themeFiles{theme, writeThemeFolder(programFolder(), "Other"),
                                     writeThemeFolder(programFolder(), "")};
        QVERIFY(setConfigUiPath(QString()));
        HidSimulator::instance().reset();
        HidSimulator::instance().setOpenFails(true);
        MainWindow window;
        auto *themes = window.findChild<QComboBox *>("comboBox_defaultThemes");
        QStringList labels;
        for (int index = 0; index < themes->count(); ++index)
            labels << themes->itemText(index);
        QCOMPARE(labels.first(), QString("Other"));
        labels.sort();
        QCOMPARE(labels, (QStringList{"Other", "demo", "theme_", "theme_Other"}));
        window.findChild<QPushButton *>("pushButton_download")->click();
        auto *line = window.findChild<QLabel *>("label_msg");
        QCOMPARE(line->text(), QString("no theme chosen"));

        QStringList shown;
        for (int step = 0; step < 3; ++step) {
            window.findChild<QPushButton *>("pushButton_right")->click();
            QCOMPARE(themes->currentIndex(), step + 1);
            shown << configUiPath();
            QCOMPARE(window.findChild<QLabel *>("label_uiName")->text(), QFileInfo(configUiPath()).fileName());
        }
        QVERIFY(line->text().isEmpty());
        window.findChild<QPushButton *>("pushButton_left")->click();
        QCOMPARE(themes->currentIndex(), 2);
        QCOMPARE(configUiPath(), shown.at(1));
        shown.sort();
        QStringList expected = themeFiles;
        expected.sort();
        QCOMPARE(shown, expected);
    }

    // A theme chosen while config.ini cannot take it (its lock held) is said
    // so once, with file and reason; Download sends it, and after the transfer
    // and a replug the window shows it and the frames carry its sensors.
    // config.ini's theme changed by hand is shown at the next reconnect, and
    // Download builds and keeps that one.
    void unsavedChoiceStaysThroughReconnects()
    {
        const QString alpha = writeThemeFolder(programFolder(), "alpha", {numberXml(3, 10, 10, testFamily, 12, false, 0)});
        const QString beta = writeThemeFolder(programFolder(), "beta", {numberXml(7, 10, 10, testFamily, 12, false, 0)});
        QVERIFY(setConfigUiPath(beta));
        HidSimulator &device = HidSimulator::instance();
        device.reset();
        device.setWriteObserver([&device](const QByteArray &report) {
            if (report.startsWith(QByteArray("\x00\x01reset", 7)))
                device.enableYmodem(true); // the loader takes over
        });
        MainWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(window.mainLoop()->isConnected(), 20000);
        QCOMPARE(window.boundSensors().value(0).globalID, quint8(8));
        int holder = ::open("config.ini.lock", O_RDWR | O_CREAT, 0644);
        QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX) == 0);
        const auto release = qScopeGuard([&holder] { ::close(holder); });
        auto *themes = window.findChild<QComboBox *>("comboBox_defaultThemes");
        auto *name = window.findChild<QLabel *>("label_uiName");
        auto *line = window.findChild<QLabel *>("label_msg");
        auto *download = window.findChild<QPushButton *>("pushButton_download");
        themes->setCurrentText("alpha");
        QCOMPARE(name->text(), QString("alpha.ui"));
        QCOMPARE(line->text(), "The settings cannot be saved in " + workDir.filePath("config.ini")
                                   + ": Another program is saving it at this moment");
        SteadyClock::setSpeed(20.0);
        download->click();
        SteadyClock::setSpeed(1.0);
        QVERIFY(!line->text().startsWith("The settings cannot be saved"));
        for (int replug = 0; replug < 2; ++replug) {
            if (replug)
                window.slotReconnect();
            QTRY_VERIFY_WITH_TIMEOUT(!window.downloadControl()->isBusy() && window.mainLoop()->isConnected(), 20000);
            QCOMPARE(themes->currentText(), QString("alpha"));
            QCOMPARE(name->text(), QString("alpha.ui"));
            QCOMPARE(window.boundSensors().value(0).globalID, quint8(4));
        }
        QCOMPARE(device.ymodemFiles().size(), 1);
        QCOMPARE(readFile(themeImageFile()), buildThemeImage(alpha, 0).bytes);
        QCOMPARE(configUiPath(), beta);
        // The editor opens the theme shown, not the one config.ini holds (and
        // says what opening it changed).
        const auto previous = StandardDialogs::setMessageHook([](const StandardDialogs::Message &) {
            return QMessageBox::Ok;
        });
        QString edited;
        whenModal<Ide>([&edited](Ide *editor) {
            edited = editor->designer()->currentFilePath();
            editor->findChild<QPushButton *>("pushButton_exit")->click();
        });
        window.findChild<QPushButton *>("pushButton_setStyle")->click();
        StandardDialogs::setMessageHook(previous);
        QCOMPARE(edited, alpha);
        ::close(holder);
        holder = -1;
        QVERIFY(setConfigUiPath(theme));
        window.slotReconnect();
        QTRY_COMPARE_WITH_TIMEOUT(themes->currentText(), QString("demo"), 20000);
        QCOMPARE(name->text(), QString("demo.ui"));
        SteadyClock::setSpeed(20.0);
        download->click();
        SteadyClock::setSpeed(1.0);
        QCOMPARE(readFile(themeImageFile()), buildThemeImage(theme, 0).bytes);
        QCOMPARE(configUiPath(), theme);
    }

    // No theme chosen: starting and opening the editor open no file.
    void noThemeChosenOpensNoFile()
    {
        QVERIFY(setConfigUiPath(QString()));
        capturedWarnings().clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
        {
            MainWindow window;
            whenModal<Ide>([](Ide *editor) { editor->findChild<QPushButton *>("pushButton_exit")->click(); });
            window.findChild<QPushButton *>("pushButton_setStyle")->click();
        }
        qInstallMessageHandler(previous);
        for (const QString &warning : qAsConst(capturedWarnings()))
            QVERIFY2(!warning.contains("file name", Qt::CaseInsensitive), qPrintable(warning));
    }

    // At log-out the session manager's request to save backs up the editor's
    // work, the value being typed included; the theme itself stays as saved.
    void logOutBacksUpTheEditor()
    {
        MainWindow window;
        ScriptedDialogs dialogs;
        dialogs.buttonAnswers << QMessageBox::No; // to saving the change
        whenModal<Ide>([&window](Ide *editor) {
            typeText(editor, "typed");
            window.backUpOpenEditor();
            editor->reject();
        });
        window.findChild<QPushButton *>("pushButton_setStyle")->click();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(backupTexts(QFileInfo(theme).path() + "/backup"), QStringList{"typed"});
        QVERIFY(!readTheme(theme).contains("typed"));
    }

    // Ended from outside (SIGTERM) after the theme's folder has gone, the
    // editor's work, typed value included, goes to the program's own backup
    // folder, and the next start names it, once, after the changes an earlier
    // end could back up nowhere. Last here: the end of the
    // program ends every event loop of the test as well.
    void signalLeavesABackup()
    {
        MainWindow window;
        UnixSignalWatcher watcher;
        connect(&watcher, &UnixSignalWatcher::received, &window, &MainWindow::slotExit);
        whenModal<Ide>([this](Ide *editor) {
            typeText(editor, "typed");
            // The timed backup beside the theme goes with its folder.
            editor->designer()->slotBackupSave();
            QVERIFY(QDir(QFileInfo(theme).path()).removeRecursively());
            ::raise(SIGTERM);
        });
        window.findChild<QPushButton *>("pushButton_setStyle")->click();
        const QDir own(userData.filePath("corvane/backup"));
        QCOMPARE(backupTexts(own.path()), QStringList{"typed"});

        QVERIFY(addLostThemeChanges("/gone/lost.ui"));
        ScriptedDialogs dialogs;
        for (int start = 0; start < 2; ++start) {
            MainWindow next;
            QCoreApplication::processEvents();
        }
        QStringList told;
        for (const StandardDialogs::Message &message : qAsConst(dialogs.messages))
            told << message.informativeText;
        const QString moved = theme + ":\n    " + own.filePath(own.entryList({"demo.ui_*"}).value(0));
        QCOMPARE(told, (QStringList{"/gone/lost.ui", moved}));
    }

private:
    QString programFolder() const { return QCoreApplication::applicationDirPath(); }

    // Types into the editor's pane, for the text element of the theme.
    static void typeText(Ide *editor, const QString &text)
    {
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        Canvas *canvas = editor->designer()->designCanvas();
        canvas->announceSelectedWidget(canvas->findChild<QWidget *>("StaticText 0"));
        QVERIFY(elementfixture::typeInto(*editor->designer()->propertyPane(), "Show Text", text));
    }

    // The text typed into each backup of the theme in folder.
    static QStringList backupTexts(const QString &folder)
    {
        QStringList texts;
        const QFileInfoList files = QDir(folder).entryInfoList({"demo.ui_*.ui"}, QDir::Files);
        for (const QFileInfo &file : files) {
            QDomDocument document;
            document.setContent(readTheme(file.filePath()));
            texts << document.elementsByTagName("text").at(0).toElement().text();
        }
        return texts;
    }

    QTemporaryDir workDir;
    QTemporaryDir userData;
    QString theme;
    std::unique_ptr<ScriptedDialogs> unasked;
};

QTEST_MAIN(tst_ThemeEditor)
#include "tst_themeeditor.moc"
