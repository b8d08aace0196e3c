/*
 * Qt Test cases that drive the Ide window the way a user would, through its buttons, its
 * screen-size combo box and its keys, while ScriptedDialogs answers the file, message and colour
 * boxes from queued answers. Each case works inside one temporary folder that init makes current:
 * demo writes theme folders named theme_<name> there, and setConfigUiPath picks the theme that a
 * newly built Ide opens. The checks read the results back from disk and from the editor's state:
 * the theme XML, config.ini, the built theme image, the designer's current path, the global
 * currentThemeFolder, and the emitSaveAs and emitDownload signals. cleanup clears every subfolder
 * and the theme image between cases, and fails the case if a box was left unanswered.
 */
#include "ide.h"

#include "canvas.h"
#include "designer.h"
#include "elementfixture.h"
#include "elementsupport.h"
#include "filetraps.h"
#include "propertybrowser.h"
#include "scalepicturedialog.h"
#include "scripteddialogs.h"
#include "settingsstore.h"
#include "startupimagedialog.h"
#include "themebuild.h"
#include "themefixture.h"
#include "themefolder.h"
#include "themesettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDomDocument>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace fixture;

// The member dir lives as long as the test object, so one temporary folder holds every case;
// relative paths such as config.ini and ./newTheme.ui resolve inside it because init makes it the
// current folder.
class tst_Ide : public QObject
{
    Q_OBJECT

private slots:
    // A failed check in initTestCase stops every case from running, so no case runs without the
    // test font.
    void initTestCase() { QVERIFY(loadTestFont()); }

    // A box that a test does not answer itself is answered (cancelled) and
    // fails the test, instead of waiting on it until its time limit.
    void init()
    {
        unasked = std::make_unique<ScriptedDialogs>();
        // With the temporary folder current and config.ini removed, each case starts with no
        // configured theme and no stored program settings.
        QVERIFY(QDir::setCurrent(dir.path()));
        QFile::remove("config.ini");
    }

    void cleanup()
    {
        // Unanswered boxes are checked before any folder is removed.
        failOnUnanswered(unasked);
        // Only folders are removed here (theme_*, y, out and the like); config.ini is a file and
        // is removed by the next init instead.
        const QStringList entries = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &entry : entries)
            QDir(dir.filePath(entry)).removeRecursively();
        // Removing the built theme image keeps one case's image from being taken for another
        // case's build.
        QFile::remove(themeImageFile());
    }

    // A configured path whose file does not exist leaves the editor hidden, with the default "480
    // 320" size, the theme folder "./" and no project name.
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

    // answer is the name given to the file dialog; file is where the theme is expected, relative
    // to dir, and is empty when no theme is made. Worked case: "x/my.clock.ui" loses only its .ui
    // suffix, so the folder is x/theme_my.clock. "old.ui" clashes with theme_old, ".ui" leaves no
    // name, and "blocked" clashes with the plain file theme_blocked that newTheme writes.
    void newTheme_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("openChanged"); // the old theme is open with changes
        QTest::newRow("dots in the name") << "x/my.clock.ui" << "x/theme_my.clock/my.clock.ui" << false;
        QTest::newRow("a dotted name beside its stem's theme") << "old.v2" << "theme_old.v2/old.v2.ui" << false;
        QTest::newRow("open theme saved under its own path") << "fresh.ui" << "theme_fresh/fresh.ui" << true;
        QTest::newRow("theme exists") << "old.ui" << "" << false;
        QTest::newRow("no name before the suffix") << ".ui" << "" << false;
        QTest::newRow("a file where the folder goes") << "blocked" << "" << false;
    }

    void newTheme()
    {
        QFETCH(QString, answer);
        QFETCH(QString, file);
        QFETCH(bool, openChanged);
        // Every row has the theme "old" with one text element and a file named theme_blocked, so
        // refusals can be checked against them.
        const QString existing = demo("old", {textXml(0, 10, 10, "A")});
        QVERIFY(writeFile(dir.filePath("theme_blocked"), "a file"));
        if (openChanged)
            setConfigUiPath(existing);
        ScriptedDialogs dialogs;
        dialogs.fileAnswers << dir.filePath(answer);
        // This Yes only matters when the old theme is open with changes: it answers the question
        // to save them.
        dialogs.buttonAnswers << QMessageBox::Yes;
        Ide ide;
        // Resizing marks the open theme modified, so New has to ask before it goes on.
        if (openChanged)
            ide.designer()->resizeCanvas(QSize(240, 240));
        click(ide, "pushButton_new");
        // Whatever New does, the old theme keeps its element, is saved only when it was open and
        // changed, and gets no new files beside old.ui.
        QVERIFY(readTheme(existing).contains("StaticText 0"));
        QCOMPARE(readTheme(existing).contains("<width>240</width>"), openChanged);
        QCOMPARE(QDir(dir.filePath("theme_old")).entryList(QDir::Files), QStringList{"old.ui"});
        // the question to save, or why no theme was made
        QCOMPARE(dialogs.messages.size(), openChanged || file.isEmpty() ? 1 : 0);
        if (file.isEmpty()) {
            // A refused name opens nothing, and the single message says why in its informative
            // text.
            QVERIFY(ide.designer()->isHidden());
            QVERIFY(!dialogs.messages.first().informativeText.isEmpty());
            return;
        }
        const QString path = dir.filePath(file);
        // The new theme is the template document, shown at 480 by 320 with a (241, 241, 241)
        // background and the combo box kept in step.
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
        // The combo box follows the size stored in the opened theme, here 320 by 240.
        QCOMPARE(child<QComboBox>(ide, "comboBox_lcdInfo")->currentText(), QString("320 240"));
        QCOMPARE(child<QLabel>(ide, "label_projectName")->text(), QString("a.ui"));

        // No answer is queued, so the file dialog returns nothing; it is still shown once, as
        // fileCalls counts.
        click(ide, "pushButton_load"); // cancelled
        QCOMPARE(ide.designer()->currentFilePath(), configured);
        QCOMPARE(dialogs.fileCalls.size(), 1);

        // Two answers for the next two clicks, used in the order they were queued.
        dialogs.fileAnswers << other << configured;
        click(ide, "pushButton_load");
        QCOMPARE(ide.designer()->currentFilePath(), other);
        QCOMPARE(currentThemeFolder, dir.filePath("theme_b") + "/");
        // The select-theme button is unchecked while another theme is open and checked again once
        // the configured one is loaded back.
        QVERIFY(!child(ide, "pushButton_selectTheme")->isChecked());
        click(ide, "pushButton_load");
        QVERIFY(child(ide, "pushButton_selectTheme")->isChecked());
    }

    // state is "changed" for a configured theme resized to 240 by 240, "none" for no configured
    // theme, and "removed" for a changed theme whose folder is deleted before the copy. Worked
    // case: "y/night.ui" drops its suffix and becomes y/theme_night/night.ui, while "src" collides
    // with the existing theme_src and gets one message.
    void saveAs_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("state"); // of the open theme
        QTest::addColumn<QMessageBox::StandardButton>("reply"); // to a question
        QTest::addColumn<QString>("copy"); // empty: no copy made
        QTest::addColumn<int>("messages");
        const auto none = QMessageBox::NoButton;
        QTest::newRow("copy with changes, dotted name kept whole")
            << "y/night.clock" << "changed" << none << "y/theme_night.clock/night.clock.ui" << 0;
        QTest::newRow("the suffix .ui is no part of the name")
            << "y/night.ui" << "changed" << none << "y/theme_night/night.ui" << 0;
        QTest::newRow("no theme open") << "y/night" << "none" << none << "" << 0;
        QTest::newRow("folder exists") << "src" << "changed" << none << "" << 1;
        QTest::newRow("no name before the suffix") << "y/.ui" << "changed" << none << "" << 1;
        QTest::newRow("source folder removed: told which pictures, copied")
            << "y/night" << "removed" << QMessageBox::Yes << "y/theme_night/night.ui" << 1;
        QTest::newRow("source folder removed: told, not copied")
            << "y/night" << "removed" << QMessageBox::No << "" << 1;
    }

    // The canvas as it stands goes into the copy, which the editor then
    // works on; the source is left as it was.
    void saveAs()
    {
        QFETCH(QString, answer);
        QFETCH(QString, state);
        QFETCH(QMessageBox::StandardButton, reply);
        QFETCH(QString, copy);
        QFETCH(int, messages);
        // The source holds a picture in a subfolder and a startup configuration, so a copy can be
        // checked for both.
        const QString source = demo("src", {imageXml(0, 10, 10, 4, 4, "./images/sub/b.png")});
        QVERIFY(writePicture(dir.filePath("theme_src/images/sub/b.png"), QSize(4, 4), Qt::red));
        QVERIFY(saveStartupPicConfig(dir.filePath("theme_src"), "", 1000, 10, Qt::red));
        if (state != "none")
            setConfigUiPath(source);
        // Read before the Ide exists, so the later check shows that Save as never writes the
        // source.
        const QByteArray sourceBytes = readTheme(source);

        ScriptedDialogs dialogs;
        dialogs.fileAnswers << dir.filePath(answer);
        dialogs.buttonAnswers << reply;
        Ide ide;
        // The spy's first argument is the path of the copy, checked against the expected file
        // further down.
        QSignalSpy savedAs(&ide, &Ide::emitSaveAs);
        if (state != "none")
            ide.designer()->resizeCanvas(QSize(240, 240));
        if (state == "removed")
            QVERIFY(QDir(dir.filePath("theme_src")).removeRecursively());
        // pushButton_selectTheme is the Save as button here.
        click(ide, "pushButton_selectTheme");

        QCOMPARE(dialogs.fileCalls.size(), state == "none" ? 0 : 1);
        QCOMPARE(dialogs.messages.size(), messages);
        if (state == "removed")
            QCOMPARE(dialogs.messages.first().informativeText, QString("./images/sub/b.png"));
        else
            QCOMPARE(readTheme(source), sourceBytes);
        QCOMPARE(savedAs.count(), copy.isEmpty() ? 0 : 1);
        if (copy.isEmpty()) {
            QVERIFY(!QFileInfo::exists(dir.filePath("y")));
            // With no theme open, the designer is still on its default ./newTheme.ui.
            QCOMPARE(ide.designer()->currentFilePath(), state == "none" ? QString("./newTheme.ui") : source);
            return;
        }
        copy = dir.filePath(copy);
        const QString folder = QFileInfo(copy).path();
        QCOMPARE(savedAs.first().at(0).toString(), copy);
        QVERIFY(readTheme(copy).contains("<width>240</width>"));
        // The copy brings the subfolder picture and config.ini along only when the source folder
        // still exists.
        QCOMPARE(QFileInfo(folder + "/images/sub/b.png").isFile(), state != "removed");
        QCOMPARE(QFileInfo(folder + "/config.ini").isFile(), state != "removed");
        QCOMPARE(ide.designer()->currentFilePath(), copy);
        QCOMPARE(currentThemeFolder, folder + "/");
        QCOMPARE(child<QLabel>(ide, "label_projectName")->text(), QFileInfo(copy).fileName());
        // After the copy, the editor works on the copy with nothing unsaved.
        QVERIFY(!ide.designer()->isModified());
    }

    void startupPicture_data()
    {
        // themeOpen false means no theme is configured, so the startup settings go to the
        // program's own config.ini in the current folder.
        QTest::addColumn<bool>("themeOpen");
        QTest::addColumn<QString>("action");
        QTest::newRow("new times accepted") << true << "times";
        QTest::newRow("cleaned") << true << "clean";
        QTest::newRow("cancelled") << true << "cancel";
        QTest::newRow("no theme: the program's own settings") << false << "clean";
    }

    void startupPicture()
    {
        QFETCH(bool, themeOpen);
        QFETCH(QString, action);
        const QString theme = demo("t");
        // "." is the current temporary folder, where the program's own config.ini lives.
        const QString folder = themeOpen ? dir.filePath("theme_t") : QString(".");
        QVERIFY(writePicture(folder + "/images/boot.jpg", QSize(4, 4), Qt::red));
        QVERIFY(saveStartupPicConfig(folder, "./images/boot.jpg", 3000, 500, QColor(1, 2, 3)));
        if (themeOpen)
            setConfigUiPath(theme);

        Ide ide;
        // The handler runs once the StartupImageDialog is shown modally by the click below, and
        // closes it one way or another so the click returns.
        whenModal<StartupImageDialog>([action](StartupImageDialog *dialog) {
            // Delay and total time each in its place.
            QCOMPARE(dialog->totalTime(), quint16(3000));
            QCOMPARE(dialog->delayTime(), quint16(500));
            if (action == "cancel") {
                dialog->reject();
                return;
            }
            if (action == "clean")
                dialog->findChild<QPushButton *>("pushButton_cleanStartup")->click();
            dialog->findChild<QSpinBox *>("spinBox_startupTotalTime")->setValue(7000);
            dialog->findChild<QSpinBox *>("spinBox_startupDelayTime")->setValue(20);
            dialog->findChild<QPushButton *>("pushButton_ok")->click();
        });
        click(ide, "pushButton_startupImage");

        QString path;
        quint16 total = 0;
        quint16 delay = 0;
        QColor colour;
        // Read back from the same folder the settings were seeded in, so each row checks what the
        // dialog wrote there.
        loadStartupPicConfig(folder, path, total, delay, colour);
        // After clean, the later spin box values and Ok do not reach the settings: the path is
        // empty and both times are 0; the colour (1, 2, 3) is kept in every row.
        QCOMPARE(path, QString(action == "clean" ? "" : "./images/boot.jpg"));
        QCOMPARE(int(total), action == "clean" ? 0 : action == "times" ? 7000 : 3000);
        QCOMPARE(int(delay), action == "clean" ? 0 : action == "times" ? 20 : 500);
        QCOMPARE(colour, QColor(1, 2, 3));
        // A theme keeps its startup picture in its own folder only.
        if (themeOpen)
            QVERIFY(!QSettings("config.ini", QSettings::IniFormat).childGroups().contains("StartupPic"));
    }

    void cut_data()
    {
        // OUT is replaced with the absolute out folder inside dir, so "elsewhere" is an absolute
        // path outside the theme.
        QTest::addColumn<QString>("picture"); // OUT: a folder outside the theme
        QTest::addColumn<bool>("opens");
        QTest::newRow("in the theme") << "./images/bg.jpg" << true;
        QTest::newRow("climbing out of it") << "./../out/bg.jpg" << false;
        QTest::newRow("elsewhere") << "OUT/bg.jpg" << false;
    }

    // Cut frames the theme's own background picture for the canvas, width
    // first, saves a modified theme afterwards and shows the scaled picture
    // at once; a picture elsewhere is not offered for overwriting.
    void cut()
    {
        QFETCH(QString, picture);
        QFETCH(bool, opens);
        picture.replace("OUT", dir.filePath("out"));
        const QString theme = demo("t");
        QVERIFY(writePicture(dir.filePath("out/bg.jpg"), QSize(4, 4), Qt::red));
        QVERIFY(writePicture(dir.filePath("theme_t/images/bg.jpg"), QSize(100, 100), Qt::red));
        // The background picture is stored in the canvas record, as either a path relative to the
        // theme or an absolute path.
        QVERIFY(writeTheme(theme, {canvasXml(320, 240, 1, "ff000000", picture)}));
        setConfigUiPath(theme);
        ScriptedDialogs dialogs;
        if (opens)
            dialogs.buttonAnswers << QMessageBox::Yes; // overwrite the picture
        Ide ide;
        // Resizing to 240 by 320 marks the theme modified, so the cut can be shown to save it.
        ide.designer()->resizeCanvas(QSize(240, 320));
        Canvas *canvas = ide.designer()->designCanvas();
        QString shown;
        QTimer answer;
        answer.setSingleShot(true);
        // A zero-length single-shot timer fires inside the modal loop that the click starts; it
        // records the dialog's source path and height, then fills and accepts.
        connect(&answer, &QTimer::timeout, &answer, [&shown] {
            if (auto *dialog = qobject_cast<ScalePictureDialog *>(QApplication::activeModalWidget())) {
                shown = dialog->sourcePath() + QString(" %1").arg(dialog->height());
                const int width = dialog->width();
                dialog->findChild<QPushButton *>("pushButton_fill")->click();
                dialog->findChild<QPushButton *>("pushButton_ok")->click();
                QVERIFY(width >= 310); // once the dialog is closed, so a failure does not wait on it
            }
        });
        answer.start(0);
        click(ide, "pushButton_cutPic");
        // The source path joins the theme folder with the stored relative path unnormalised, hence
        // theme_t/./images/bg.jpg; the dialog height is 420 for this canvas.
        QCOMPARE(shown, opens ? dir.filePath("theme_t/./images/bg.jpg") + " 420" : QString());
        QCOMPARE(dialogs.messages.size(), 1); // the question to overwrite, or why not
        if (!opens) {
            QVERIFY(dialogs.messages.first().informativeText.endsWith("out/bg.jpg"));
            // When the picture is refused, the resize stays unsaved.
            QVERIFY(ide.designer()->isModified());
            return;
        }
        QVERIFY(!ide.designer()->isModified());
        QVERIFY(readTheme(theme).contains("<width>240</width>"));
        // Black beyond a picture's reach, as on the display: the new one reaches the corner.
        QVERIFY(qRed(canvas->grab().toImage().pixel(235, 315)) > 128);
    }

    void screenSize()
    {
        // With no theme open, one step down from the default "480 320" gives a 300 by 300 canvas.
        Ide unopened;
        QTest::keyClick(child<QComboBox>(unopened, "comboBox_lcdInfo"), Qt::Key_Down);
        QCOMPARE(unopened.designer()->designCanvas()->size(), QSize(300, 300));

        setConfigUiPath(demo("t"));
        Ide ide;
        QComboBox *sizes = child<QComboBox>(ide, "comboBox_lcdInfo");
        sizes->setCurrentIndex(2);
        // Choosing the size the theme already has changes nothing, so the project name gets no
        // "*".
        QTest::keyClick(sizes, Qt::Key_Down); // "320 240": the size it has already
        QCOMPARE(child<QLabel>(ide, "label_projectName")->text(), QString("t.ui"));
        sizes->setCurrentIndex(0);
        QTest::keyClick(sizes, Qt::Key_Down); // "320 480": width first
        QCOMPARE(ide.designer()->designCanvas()->size(), QSize(320, 480));
        // A real size change marks the project name with "*" and the save button with "Save *";
        // saving clears both.
        QCOMPARE(child<QLabel>(ide, "label_projectName")->text(), QString("t.ui*"));
        QCOMPARE(child(ide, "pushButton_save")->text(), QString("Save *"));

        click(ide, "pushButton_save");
        QCOMPARE(child(ide, "pushButton_save")->text(), QString("Save"));
        // The match includes the indentation with which the theme XML is written.
        QVERIFY(readTheme(configUiPath()).contains("<width>320</width>\n            <height>480</height>"));
    }

    void saveShortcutWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("a button of the editor") << "checkBox_freeDrag";
        QTest::newRow("the size list") << "comboBox_lcdInfo"; // in the pane: typedValueCountsFirst
    }

    void saveShortcutWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        setConfigUiPath(demo("t"));
        Ide ide;
        ide.show();
        // Ctrl+S is sent to the focused widget, which only has focus once the window is active.
        QApplication::setActiveWindow(&ide);
        QVERIFY(QTest::qWaitForWindowActive(&ide));
        ide.designer()->resizeCanvas(QSize(240, 240));
        ide.findChild<QWidget *>(focus)->setFocus();
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!ide.designer()->isModified());
        QVERIFY(readTheme(configUiPath()).contains("<width>240</width>"));
    }

    void typedValueCountsFirst_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("command");
        // The text element starts at 10 10 80 30, so each row's geometry differs from it only
        // where the typed row touches it; Show Text changes the text, never the geometry.
        QTest::addColumn<QString>("geometry"); // x y width height of the text element written
        QTest::newRow("X, Ctrl+S: moved, same size") << "X" << "70" << "ctrl+s" << "70 10 80 30";
        QTest::newRow("Y, Ctrl+S: moved, same size") << "Y" << "90" << "ctrl+s" << "10 90 80 30";
        QTest::newRow("Height, Ctrl+S: taller, same place") << "Height" << "50" << "ctrl+s" << "10 10 80 50";
        QTest::newRow("Show Text, Ctrl+S") << "Show Text" << "Hello" << "ctrl+s" << "10 10 80 30";
        QTest::newRow("Show Text, Download") << "Show Text" << "Hello" << "pushButton_download" << "10 10 80 30";
        QTest::newRow("X, Open") << "X" << "70" << "pushButton_load" << "70 10 80 30";
        QTest::newRow("Show Text, New") << "Show Text" << "Hello" << "pushButton_new" << "10 10 80 30";
        QTest::newRow("X, Save as") << "X" << "70" << "pushButton_selectTheme" << "70 10 80 30";
        QTest::newRow("Show Text, timed backup") << "Show Text" << "Hello" << "backup" << "10 10 80 30";
    }

    // A value still being typed in the pane, with the focus in its editor,
    // is part of what each command saves, asks about or backs up.
    void typedValueCountsFirst()
    {
        QFETCH(QString, row);
        QFETCH(QString, typed);
        QFETCH(QString, command);
        QFETCH(QString, geometry);
        const QString theme = demo("t", {textXml(0, 10, 10, "A")});
        setConfigUiPath(theme);
        ScriptedDialogs dialogs;
        // Yes answers the save question asked by Open and New; Ctrl+S, Save as and backup consume
        // no answer.
        dialogs.buttonAnswers << QMessageBox::Yes; // save the changes
        // Open is given another theme; Save as and New are given "copy", which Save as turns into
        // theme_copy/copy.ui.
        dialogs.fileAnswers << (command == "pushButton_load" ? demo("other") : dir.filePath("copy"));
        Ide ide;
        ide.show();
        QApplication::setActiveWindow(&ide);
        QVERIFY(QTest::qWaitForWindowActive(&ide));
        Canvas *canvas = ide.designer()->designCanvas();
        canvas->announceSelectedWidget(canvas->findChild<QWidget *>("StaticText 0"));
        // typeInto leaves the value typed but uncommitted in a focused editor, so the theme is not
        // yet modified.
        QWidget *editor = elementfixture::typeInto(*ide.designer()->propertyPane(), row, typed);
        QVERIFY(editor && !ide.designer()->isModified());

        // Every command except Save as writes the configured theme itself; for Open and New that
        // is the save before leaving it.
        QString written = command == "pushButton_selectTheme" ? dir.filePath("theme_copy/copy.ui") : theme;
        if (command == "ctrl+s") {
            QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        } else if (command == "backup") {
            // Calling the timer's timeout slot runs the timed backup at once, without waiting for
            // the interval.
            QMetaObject::invokeMethod(ide.designer()->backupClock(), "timeout");
            const QStringList backups = QDir(dir.filePath("theme_t/backup")).entryList(QDir::Files);
            QCOMPARE(backups.size(), 1);
            written = dir.filePath("theme_t/backup/" + backups.first());
            QCOMPARE(QApplication::focusWidget(), editor); // typing goes on
        } else {
            child(ide, command.toLatin1())->click(); // leaves the focus where it is
        }
        QDomDocument document;
        QVERIFY(document.setContent(readTheme(written)));
        // The first widget record is the text element; its geometry and font text show whether the
        // typed value arrived.
        const QDomElement record = document.documentElement().firstChildElement("widget");
        QStringList box;
        for (const char *field : {"x", "y", "width", "height"})
            box << record.firstChildElement("geometry").firstChildElement(field).text();
        QCOMPARE(box.join(' '), geometry);
        QCOMPARE(record.firstChildElement("font").firstChildElement("text").text(),
                 row == "Show Text" ? typed : QString("A"));
    }

    // The image area holds 4190208 bytes; one byte more is refused.
    void oversizeMessage()
    {
        QCOMPARE(Ide::oversizeMessage(4190208), QString());
        // The size is given in MB of 1048576 bytes: 4190209 / 1048576 ≈ 3.99609.
        QCOMPARE(Ide::oversizeMessage(4190209), QString("Size: 3.99609MB\nFile size is greater than 4MB."));
    }

    void download_data()
    {
        // state picks how the theme stands when Download is clicked: saved, modified, changed on
        // disk by another writer, not open, file gone, unbuildable because of a picture, missing a
        // picture, or with config.ini unwritable.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QMessageBox::StandardButton>("answer"); // to the save question
        QTest::addColumn<bool>("sent");
        QTest::newRow("saved theme") << "saved" << QMessageBox::NoButton << true;
        QTest::newRow("unsaved changes, Yes: saved and sent") << "modified" << QMessageBox::Yes << true;
        QTest::newRow("unsaved changes, No: the saved file sent") << "modified" << QMessageBox::No << true;
        QTest::newRow("unsaved changes, Cancel") << "modified" << QMessageBox::Cancel << false;
        QTest::newRow("another editor saved since: offered, No sends the file") << "changed" << QMessageBox::No << true;
        QTest::newRow("no theme open") << "none" << QMessageBox::NoButton << false;
        QTest::newRow("theme file gone: said why") << "gone" << QMessageBox::NoButton << false;
        QTest::newRow("build fails") << "unbuildable" << QMessageBox::NoButton << false;
        QTest::newRow("a picture missing: sent, and named") << "missing" << QMessageBox::NoButton << true;
        QTest::newRow("settings cannot be written: sent, and said") << "unwritable" << QMessageBox::NoButton << true;
    }

    void download()
    {
        QFETCH(QString, state);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, sent);
        QStringList elements;
        if (state == "unbuildable") // a picture the build refuses
            elements << imageXml(0, 10, 10, 40, 30, "./images/junk.png");
        if (state == "missing")
            elements << imageXml(0, 10, 10, 40, 30, "./images/gone.png");
        const QString theme = demo("t", elements);
        // junk.png is written in every row but only referenced in the unbuildable row.
        QVERIFY(writeFile(dir.filePath("theme_t/images/junk.png"), "no picture"));
        if (state != "none")
            setConfigUiPath(theme);
        // A stale image from an earlier build is never sent instead.
        QVERIFY(writeFile(themeImageFile(), "stale"));

        ScriptedDialogs dialogs;
        dialogs.buttonAnswers << answer;
        Ide ide;
        // The configured path is cleared once the Ide has opened the theme, so the later check
        // shows that a send writes the open theme's path back into the configuration.
        setConfigUiPath(QString());
        if (state == "modified")
            ide.designer()->resizeCanvas(QSize(240, 240));
        if (state == "unwritable")
            QVERIFY(QFile::remove("config.ini") && QDir().mkdir("config.ini"));
        if (state == "gone")
            QVERIFY(QFile::remove(theme));
        if (state == "changed")
            QVERIFY(writeTheme(theme, {canvasXml(320, 240, 0, "ff000000")}));
        QSignalSpy downloads(&ide, &Ide::emitDownload);
        click(ide, "pushButton_download");

        QCOMPARE(downloads.count(), sent ? 1 : 0);
        // The download button stays disabled while a send is in progress, until slotDownloadEnd
        // re-enables it.
        QCOMPARE(child(ide, "pushButton_download")->isEnabled(), !sent);
        const QStringList told{"modified", "changed", "gone", "unbuildable", "missing", "unwritable"};
        QCOMPARE(dialogs.messages.size(), told.contains(state) ? 1 : 0);
        if (state == "gone")
            QVERIFY(dialogs.messages.first().informativeText.startsWith(theme + ": "));
        if (state == "unwritable") {
            QCOMPARE(dialogs.messages.first().text, QString("The settings cannot be saved."));
            // The folder has to go here, because the next init only removes a file named
            // config.ini.
            QVERIFY(QDir().rmdir("config.ini"));
            return;
        }
        if (state == "missing")
            QCOMPARE(dialogs.messages.first().informativeText, QString("./images/gone.png"));
        QCOMPARE(ide.designer()->isModified(), answer == QMessageBox::No || answer == QMessageBox::Cancel);
        if (state == "unbuildable") {
            QVERIFY(!QFileInfo::exists(themeImageFile()));
            // The whole reason, in a box that stays.
            QVERIFY(dialogs.messages.first().informativeText.contains("junk.png cannot be stored"));
        }
        if (!sent)
            return;
        QCOMPARE(configUiPath(), theme);
        QCOMPARE(readTheme(theme).contains("<width>240</width>"), answer == QMessageBox::Yes);
        // The sent file equals a fresh build of the theme for the configured display, so the stale
        // bytes were replaced.
        QCOMPARE(readFile(themeImageFile()), buildThemeImage(theme, configDisplay()).bytes);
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
        // The download is left running, so the exit click that follows must be refused.
        QVERIFY(!child(ide, "pushButton_download")->isEnabled());
        click(ide, "pushButton_exit");
        QVERIFY(ide.isVisible());
        ide.slotDownloadEnd();

        // Unsaved changes are offered for saving first; Cancel goes back to
        // the editor with nothing changed.
        ide.designer()->resizeCanvas(QSize(240, 240));
        // One answer for each of the two Escape presses: first Cancel, then Yes.
        dialogs.buttonAnswers << QMessageBox::Cancel << QMessageBox::Yes;
        QTest::keyClick(&ide, Qt::Key_Escape);
        QVERIFY(ide.isVisible());
        QVERIFY(ide.designer()->isModified());
        QVERIFY(!readTheme(configUiPath()).contains("<width>240</width>"));
        QTest::keyClick(&ide, Qt::Key_Escape);
        QVERIFY(!ide.isVisible());
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(readTheme(configUiPath()).contains("<width>240</width>"));
    }

    // Return after an edit, in the pane or on the canvas, never reaches a
    // button of the editor: no question comes up and nothing is lost.
    void returnNeverCloses()
    {
        setConfigUiPath(demo("t"));
        ScriptedDialogs dialogs;
        Ide ide;
        ide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ide));
        Canvas *canvas = ide.designer()->designCanvas();
        // Selecting the canvas itself puts the canvas properties in the pane while the Return
        // presses are sent.
        canvas->announceSelectedWidget(canvas);
        ide.designer()->resizeCanvas(QSize(240, 240));
        // Return and Enter go to the pane, the canvas and the window in turn.
        for (QWidget *target : {static_cast<QWidget *>(ide.designer()->propertyPane()),
                                static_cast<QWidget *>(canvas), static_cast<QWidget *>(&ide)}) {
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
        }
        QVERIFY(ide.isVisible());
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(ide.designer()->isModified());
        // No push button is default or autoDefault, so Return has no button to press.
        const QList<QPushButton *> buttons = ide.findChildren<QPushButton *>();
        for (QPushButton *button : buttons)
            QVERIFY(!button->isDefault() && !button->autoDefault());
    }

    void copyFolder_data()
    {
        // to is relative to a temporary folder of this case; expected holds path=content pairs
        // that must be found under to afterwards. Worked case: in "kept/", a.png keeps "old" while
        // sub/b.png and sub/deeper/c.png are copied.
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
        QFETCH(QStringList, expected);
        // This local folder hides the member dir, so the case never touches the shared folder.
        QTemporaryDir dir;
        const QString root = dir.path() + "/";
        QVERIFY(writeFile(root + "source/a.png", "A"));
        QVERIFY(writeFile(root + "source/sub/b.png", "B"));
        QVERIFY(writeFile(root + "source/sub/deeper/c.png", "C"));
        QVERIFY(writeFile(root + "kept/a.png", "old"));
        // "missing" copies from nothing/, which was never written.
        const QString from = to == "missing" ? root + "nothing/" : root + "source/";

        // QTEST compares the return value with the row's "result" column.
        QTEST(ThemeFolder::copyFolder(from, root + to), "result");
        for (const QString &entry : expected) {
            const QStringList parts = entry.split('=');
            QCOMPARE(readFile(root + to + parts.at(0)), parts.at(1).toUtf8());
        }
        // A copy into the source's own subfolder is refused without creating the target.
        if (to.startsWith("source/sub/"))
            QVERIFY(!QFileInfo::exists(root + to));
    }

private:
    // Writes the theme folder under dir and returns the .ui path; the folder is theme_<name>, as
    // the checks against dir.filePath("theme_...") show.
    QString demo(const QString &name, const QStringList &elements = {})
    {
        return writeThemeFolder(dir.path(), name, elements);
    }

    QTemporaryDir dir;
    // Made anew in each init and checked in cleanup.
    std::unique_ptr<ScriptedDialogs> unasked;
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(tst_Ide)
#include "tst_ide.moc"
