#include "ide.h"

#include "canvas.h"
#include "designer.h"
#include "elementfixture.h"
#include "elementsupport.h"
#include "scalepicturedialog.h"
#include "scripteddialogs.h"
#include "settingsstore.h"
#include "startupimagedialog.h"
#include "themebuild.h"
#include "themefixture.h"
#include "themefolder.h"
#include "themesettings.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace fixture;
using elementfixture::readFile;
using elementfixture::writeFile;

class tst_Ide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(loadTestFont()); }

    void init()
    {
        QVERIFY(dir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QFile::remove("config.ini");
    }

    void cleanup()
    {
        QDir::setCurrent(previousDir);
        const QStringList entries = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &entry : entries)
            QDir(dir.filePath(entry)).removeRecursively();
        QFile::remove(themeImageFile());
    }

    void configuredThemeGone()
    {
        setConfigUiPath(dir.filePath("theme_gone/gone.ui"));
        Ide ide;
        QVERIFY(ide.designer()->isHidden());
        QVERIFY(!child(ide, "pushButton_selectTheme")->isChecked());
        QCOMPARE(child<QComboBox>(ide, "comboBox_lcdInfo")->currentText(), QString("480 320"));
        QCOMPARE(currentThemeFolder, QString("./"));
        QVERIFY(child<QLabel>(ide, "label_projectName")->text().isEmpty());
    }

    void newTheme_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("openChanged"); // the old theme is open with changes
        QTest::newRow("dots in the name") << "x/my.clock.ui" << "x/theme_my/my.clock.ui" << false;
        QTest::newRow("open theme saved under its own path") << "fresh.ui" << "theme_fresh/fresh.ui" << true;
        QTest::newRow("theme exists") << "old.ui" << "" << false;
    }

    void newTheme()
    {
        QFETCH(QString, answer);
        QFETCH(QString, file);
        QFETCH(bool, openChanged);
        const QString existing = demo("old", {textXml(0, 10, 10, "A")});
        if (openChanged)
            setConfigUiPath(existing);
        ScriptedDialogs dialogs;
        dialogs.fileAnswers << dir.filePath(answer);
        dialogs.buttonAnswers << QMessageBox::Yes;
        Ide ide;
        if (openChanged)
            ide.designer()->resizeCanvas(QSize(240, 240));
        click(ide, "pushButton_new");
        QVERIFY(readTheme(existing).contains("StaticText 0"));
        QCOMPARE(readTheme(existing).contains("<width>240</width>"), openChanged);
        // the question to save, or why no theme was made
        QCOMPARE(dialogs.messages.size(), openChanged || file.isEmpty() ? 1 : 0);
        if (file.isEmpty()) {
            QVERIFY(ide.designer()->isHidden());
            return;
        }
        const QString path = dir.filePath(file);
        QCOMPARE(readTheme(path), ThemeFolder::templateDocument());
        QCOMPARE(ide.designer()->currentFilePath(), path);
        QCOMPARE(currentThemeFolder, QFileInfo(path).path() + "/");
        Canvas *canvas = ide.designer()->designCanvas();
        QCOMPARE(canvas->size(), QSize(480, 320));
        QCOMPARE(canvas->backgroundColor(), QColor(241, 241, 241));
        QCOMPARE(child<QComboBox>(ide, "comboBox_lcdInfo")->currentText(), QString("480 320"));
        QVERIFY(!child(ide, "pushButton_selectTheme")->isChecked());
    }

    // Starts on the configured theme; the load button opens another.
    void open()
    {
        const QString configured = demo("a");
        const QString other = demo("b");
        setConfigUiPath(configured);
        ScriptedDialogs dialogs;
        Ide ide;
        QVERIFY(!ide.designer()->isHidden());
        QVERIFY(child(ide, "pushButton_selectTheme")->isChecked());
        QCOMPARE(child<QComboBox>(ide, "comboBox_lcdInfo")->currentText(), QString("320 240"));
        QCOMPARE(child<QLabel>(ide, "label_projectName")->text(), QString("a.ui"));

        click(ide, "pushButton_load"); // cancelled
        QCOMPARE(ide.designer()->currentFilePath(), configured);
        QCOMPARE(dialogs.fileCalls.size(), 1);

        dialogs.fileAnswers << other << configured;
        click(ide, "pushButton_load");
        QCOMPARE(ide.designer()->currentFilePath(), other);
        QCOMPARE(currentThemeFolder, dir.filePath("theme_b") + "/");
        QVERIFY(!child(ide, "pushButton_selectTheme")->isChecked());
        click(ide, "pushButton_load");
        QVERIFY(child(ide, "pushButton_selectTheme")->isChecked());
    }

    void saveAs_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("themeOpen");
        QTest::addColumn<int>("messages");
        QTest::newRow("copy with changes, suffix dropped") << "y/night.clock" << true << 0;
        QTest::newRow("no theme open") << "y/night.clock" << false << 0;
        QTest::newRow("folder exists") << "src" << true << 1;
    }

    void saveAs()
    {
        QFETCH(QString, answer);
        QFETCH(bool, themeOpen);
        QFETCH(int, messages);
        const QString source = demo("src");
        QVERIFY(writePicture(dir.filePath("theme_src/images/sub/b.png"), QSize(4, 4), Qt::red));
        QVERIFY(saveStartupPicConfig(dir.filePath("theme_src"), "", 1000, 10, Qt::red));
        if (themeOpen)
            setConfigUiPath(source);
        const QByteArray sourceBytes = readTheme(source);

        ScriptedDialogs dialogs;
        dialogs.fileAnswers << dir.filePath(answer);
        Ide ide;
        QSignalSpy savedAs(&ide, &Ide::emitSaveAs);
        if (themeOpen)
            ide.designer()->resizeCanvas(QSize(240, 240));
        click(ide, "pushButton_selectTheme");

        QCOMPARE(dialogs.fileCalls.size(), themeOpen ? 1 : 0);
        QCOMPARE(dialogs.messages.size(), messages);
        QCOMPARE(readTheme(source), sourceBytes);
        const QString copy = dir.filePath("y/theme_night/night.ui");
        const bool copied = answer == "y/night.clock" && themeOpen;
        QCOMPARE(savedAs.count(), copied ? 1 : 0);
        if (!copied) {
            QVERIFY(!QFileInfo::exists(copy));
            return;
        }
        QCOMPARE(savedAs.first().at(0).toString(), copy);
        QVERIFY(readTheme(copy).contains("<width>240</width>"));
        QVERIFY(QFileInfo(dir.filePath("y/theme_night/images/sub/b.png")).isFile());
        QVERIFY(QFileInfo(dir.filePath("y/theme_night/config.ini")).isFile());
        // The editor stays on the source, with nothing left to save.
        QCOMPARE(ide.designer()->currentFilePath(), source);
        QVERIFY(!ide.designer()->isModified());
    }

    void startupPicture_data()
    {
        QTest::addColumn<bool>("themeOpen");
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true << true;
        QTest::newRow("cancelled") << true << false;
        QTest::newRow("no theme: the program's own settings") << false << true;
    }

    void startupPicture()
    {
        QFETCH(bool, themeOpen);
        QFETCH(bool, accept);
        const QString theme = demo("t");
        const QString folder = themeOpen ? dir.filePath("theme_t") : QString(".");
        QVERIFY(writePicture(folder + "/images/boot.jpg", QSize(4, 4), Qt::red));
        QVERIFY(saveStartupPicConfig(folder, "./images/boot.jpg", 3000, 500, QColor(1, 2, 3)));
        if (themeOpen)
            setConfigUiPath(theme);

        Ide ide;
        whenModal<StartupImageDialog>([accept](StartupImageDialog *dialog) {
            // Delay and total time each in its place.
            QCOMPARE(dialog->totalTime(), quint16(3000));
            QCOMPARE(dialog->delayTime(), quint16(500));
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->findChild<QPushButton *>("pushButton_cleanStartup")->click();
            dialog->findChild<QPushButton *>("pushButton_ok")->click();
        });
        click(ide, "pushButton_startupImage");

        QString path;
        quint16 total = 0;
        quint16 delay = 0;
        QColor colour;
        loadStartupPicConfig(folder, path, total, delay, colour);
        QCOMPARE(path, QString(accept ? "" : "./images/boot.jpg"));
        QCOMPARE(int(total), accept ? 0 : 3000);
        QCOMPARE(colour, QColor(1, 2, 3));
        // A theme keeps its startup picture in its own folder only.
        if (themeOpen)
            QVERIFY(!QSettings("config.ini", QSettings::IniFormat).childGroups().contains("StartupPic"));
    }

    void cutSavesAModifiedTheme()
    {
        const QString theme = demo("t");
        QVERIFY(writeTheme(theme, {canvasXml(320, 240, 1, "ff000000", "./images/bg.jpg")}));
        setConfigUiPath(theme);
        Ide ide;
        ide.designer()->resizeCanvas(QSize(240, 240));
        whenModal<ScalePictureDialog>([this](ScalePictureDialog *dialog) {
            QCOMPARE(dialog->sourcePath(), dir.filePath("theme_t/./images/bg.jpg"));
            dialog->reject();
        });
        click(ide, "pushButton_cutPic");
        QVERIFY(!ide.designer()->isModified());
        QVERIFY(readTheme(theme).contains("<width>240</width>"));
    }

    void screenSize()
    {
        Ide unopened;
        QTest::keyClick(child<QComboBox>(unopened, "comboBox_lcdInfo"), Qt::Key_Down);
        QCOMPARE(unopened.designer()->designCanvas()->size(), QSize(300, 300));

        setConfigUiPath(demo("t"));
        Ide ide;
        QComboBox *sizes = child<QComboBox>(ide, "comboBox_lcdInfo");
        sizes->setCurrentIndex(2);
        QTest::keyClick(sizes, Qt::Key_Down); // "320 240": the size it has already
        QCOMPARE(child<QLabel>(ide, "label_projectName")->text(), QString("t.ui"));
        sizes->setCurrentIndex(0);
        QTest::keyClick(sizes, Qt::Key_Down); // "320 480": width first
        QCOMPARE(ide.designer()->designCanvas()->size(), QSize(320, 480));
        QCOMPARE(child<QLabel>(ide, "label_projectName")->text(), QString("t.ui*"));
        QCOMPARE(child(ide, "pushButton_save")->text(), QString("Save *"));

        click(ide, "pushButton_save");
        QCOMPARE(child(ide, "pushButton_save")->text(), QString("Save"));
        QVERIFY(readTheme(configUiPath()).contains("<width>320</width>\n            <height>480</height>"));
    }

    // The image area holds 4190208 bytes; one byte more is refused.
    void oversizeMessage()
    {
        QCOMPARE(Ide::oversizeMessage(4190208), QString());
        QCOMPARE(Ide::oversizeMessage(4190209), QString("Size: 3.99609MB\nFile size is greater than 4MB."));
    }

    void download_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("saved theme") << "saved";
        QTest::newRow("unsaved changes") << "modified";
        QTest::newRow("no theme open") << "none";
        QTest::newRow("build fails") << "unbuildable";
    }

    void download()
    {
        QFETCH(QString, state);
        QStringList elements;
        for (int i = 0; state == "unbuildable" && i < 70; ++i)
            elements << textXml(i, 10, 10, "T");
        const QString theme = demo("t", elements);
        if (state != "none")
            setConfigUiPath(theme);
        // A stale image from an earlier build is never sent instead.
        QFile stale(themeImageFile());
        QVERIFY(stale.open(QIODevice::WriteOnly) && stale.write("stale") == 5);
        stale.close();

        Ide ide;
        setConfigUiPath(QString());
        if (state == "modified")
            ide.designer()->resizeCanvas(QSize(240, 240));
        QSignalSpy downloads(&ide, &Ide::emitDownload);
        click(ide, "pushButton_download");

        const bool sent = state == "saved";
        QCOMPARE(downloads.count(), sent ? 1 : 0);
        QCOMPARE(child(ide, "pushButton_download")->isEnabled(), !sent);
        if (state == "unbuildable") {
            QVERIFY(!QFileInfo::exists(themeImageFile()));
            QVERIFY(!child<QLabel>(ide, "label_percent")->text().isEmpty());
        }
        if (!sent)
            return;
        QCOMPARE(configUiPath(), theme);
        QFile image(themeImageFile());
        QVERIFY(image.open(QIODevice::ReadOnly));
        QCOMPARE(image.readAll(), buildThemeImage(theme, configDisplay()).bytes);
        ide.slotDownloadEnd();
        QVERIFY(child(ide, "pushButton_download")->isEnabled());
    }

    void closing()
    {
        setConfigUiPath(demo("t"));
        ScriptedDialogs dialogs;
        Ide ide;
        ide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ide));

        // Not during a download.
        click(ide, "pushButton_download");
        QVERIFY(!child(ide, "pushButton_download")->isEnabled());
        click(ide, "pushButton_exit");
        QVERIFY(ide.isVisible());
        ide.slotDownloadEnd();

        // Unsaved changes are offered for saving first.
        ide.designer()->resizeCanvas(QSize(240, 240));
        dialogs.buttonAnswers << QMessageBox::Yes;
        QTest::keyClick(&ide, Qt::Key_Escape);
        QVERIFY(!ide.isVisible());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(readTheme(configUiPath()).contains("<width>240</width>"));
    }

    // A plain file where the theme folder should be.
    void createThemeRefusesAFileAsFolder()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(writeFile(dir.filePath("b/theme_x"), "file"));
        QVERIFY(!ThemeFolder::createTheme(ThemeFolder::newThemeLocation(dir.filePath("b/x.ui")), &error));
        QVERIFY(error.contains("theme_x"));
    }

    void copyFolder_data()
    {
        QTest::addColumn<QString>("to"); // relative to the temporary folder
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("expected"); // path=content in to afterwards
        QTest::newRow("a file already there is kept")
            << "kept/" << true << QStringList{"a.png=old", "sub/b.png=B", "sub/deeper/c.png=C"};
        QTest::newRow("into its own subfolder") << "source/sub/copy/" << false << QStringList{};
        QTest::newRow("missing source") << "missing" << false << QStringList{};
    }

    void copyFolder()
    {
        QFETCH(QString, to);
        QFETCH(bool, result);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString root = dir.path() + "/";
        QVERIFY(writeFile(root + "source/a.png", "A"));
        QVERIFY(writeFile(root + "source/sub/b.png", "B"));
        QVERIFY(writeFile(root + "source/sub/deeper/c.png", "C"));
        QVERIFY(writeFile(root + "kept/a.png", "old"));
        const QString from = to == "missing" ? root + "nothing/" : root + "source/";

        QCOMPARE(ThemeFolder::copyFolder(from, root + to), result);
        for (const QString &entry : expected) {
            const QStringList parts = entry.split('=');
            QCOMPARE(readFile(root + to + parts.at(0)), parts.at(1).toUtf8());
        }
        if (to.startsWith("source/sub/"))
            QVERIFY(!QFileInfo::exists(root + to));
    }

private:
    QString demo(const QString &name, const QStringList &elements = {})
    {
        return writeThemeFolder(dir.path(), name, elements);
    }

    QTemporaryDir dir;
    QString previousDir;
};

QTEST_MAIN(tst_Ide)
#include "tst_ide.moc"
