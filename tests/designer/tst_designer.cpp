#include "designer.h"

#include "canvas.h"
#include "desktoprun.h"
#include "displayelement.h"
#include "elementfixture.h"
#include "elementsupport.h"
#include "filetraps.h"
#include "fontmaker.h"
#include "handledrag.h"
#include "hiddenmark.h"
#include "propertybrowser.h"
#include "qtvariantproperty.h"
#include "scalepicturedialog.h"
#include "scripteddialogs.h"
#include "selection.h"
#include "settingsstore.h"
#include "sensorcatalogue.h"
#include "themebackup.h"
#include "themebuild.h"
#include "themepreview.h"
#include "themefixture.h"
#include "themexmlwriter.h"
#include "voimage.h"
#include "widgetbox.h"
#include "widgetselection.h"

#include <QApplication>
#include <QDomDocument>
#include <QDrag>
#include <QElapsedTimer>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace fixture;

namespace {

// The box of the pixels of colour (give or take a little).
QRect boxOf(const QImage &image, const QColor &colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green())
                    + qAbs(pixel.blue() - colour.blue()) < 24)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Where the records of img.dat put each stored picture, told apart by the
// colours the tests give them: the background green, image elements red,
// progress bar backgrounds blue.
QList<QPair<QColor, QRect>> placedPictures(const QByteArray &image)
{
    QList<QPair<QColor, QRect>> placed;
    for (int at = 64; at < 4096; at += 64) {
        const auto field = [&](int offset) { return int(uchar(image.at(at + offset))) << 8 | uchar(image.at(at + offset + 1)); };
        const auto stored = [&](int offset) { return field(offset) != 0 || field(offset + 2) != 0; };
        const uchar code = uchar(image.at(at));
        if (code == 0x81 && image.at(at + 11) == 0 && stored(14))
            placed.append({Qt::green, QRect(0, 0, field(7), field(9))});
        else if (code == 0x84 && stored(11))
            placed.append({Qt::red, QRect(field(3), field(5), field(7), field(9))});
        else if (code == 0x8B && stored(22))
            placed.append({Qt::blue, QRect(field(3), field(5), field(18), field(20))});
    }
    return placed;
}

// Where an image shows a dark text over a light ground: the box of the
// pixels darker than mid grey, in the image's own (device independent) pixels.
QRectF inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    const qreal ratio = image.devicePixelRatio();
    return QRectF(ink.x() / ratio, ink.y() / ratio, ink.width() / ratio, ink.height() / ratio);
}

} // namespace

class tst_Designer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(loadTestFont());
        // The program's own backup folder in the user's data folder.
        QVERIFY(userData.isValid());
        qputenv("XDG_DATA_HOME", userData.path().toUtf8());
        // The program's settings, where a loss of changes is recorded.
        QVERIFY(QDir::setCurrent(dir.path()));
    }

    // A box that a test does not answer itself is answered here (cancelled)
    // and fails the test, which would otherwise wait on it until its time
    // limit.
    void init()
    {
        unasked = std::make_unique<ScriptedDialogs>();
        QVERIFY(dir.isValid());
        QDir(dir.filePath("theme_t")).removeRecursively();
        theme = writeThemeFolder(dir.path(), "t", {textXml(0, 10, 10, "A"), textXml(1, 10, 60, "B")});
        QVERIFY(!theme.isEmpty());
    }

    void cleanup() { failOnUnanswered(unasked); }

    void modifiedMarkAndCtrlS()
    {
        Designer designer;
        QSignalSpy shown(&designer, &Designer::emitShowFileName);
        QVERIFY(designer.slotOpenFile(theme));
        QVERIFY(!designer.isHidden());
        QCOMPARE(currentThemeFolder, dir.filePath("theme_t") + "/");
        QCOMPARE(shown.takeLast().at(0).toString(), QString("t.ui"));

        // One mark however many changes.
        designer.slotNeedSave();
        designer.slotNeedSave();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.takeFirst().at(0).toString(), QString("t.ui*"));

        // From the canvas, where the keyboard is while designing.
        QTest::keyClick(designer.designCanvas(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!designer.isModified());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.takeFirst().at(0).toString(), QString("t.ui"));
        QDomDocument saved;
        QVERIFY(saved.setContent(readTheme(theme)));
        QCOMPARE(saved.documentElement().elementsByTagName("widget").count(), 2);

        // Without a change nothing is written again.
        QByteArray marker("<ui/>");
        QVERIFY(writeCipherFile(theme, marker));
        QTest::keyClick(&designer, Qt::Key_S, Qt::ControlModifier);
        designer.slotSaveFile();
        QCOMPARE(readTheme(theme), QByteArray("<ui/>"));
        QCOMPARE(shown.count(), 0);
    }

    void backups_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("backups");
        QTest::newRow("change, tick, tick") << QStringList{"change", "tick", "tick"} << 1;
        QTest::newRow("change, save, tick") << QStringList{"change", "save", "tick"} << 0;
    }

    void backups()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, backups);
        Designer designer;
        QTimer *clock = designer.backupClock();
        QVERIFY(designer.slotOpenFile(theme));
        const QByteArray original = readTheme(theme);
        clock->start(1000);
        for (const QString &step : steps) {
            if (step == "change")
                designer.slotNeedSave();
            else if (step == "tick")
                QMetaObject::invokeMethod(clock, "timeout");
            else
                designer.slotSaveFile();
        }
        // A save starts the backup period afresh.
        QCOMPARE(clock->remainingTime() > 2000, steps.contains("save"));
        const QStringList files = backupFiles();
        QCOMPARE(files.size(), backups);
        if (backups == 0)
            return;
        // The backup holds the theme as it stands; the theme file is untouched
        // and stays marked.
        QDomDocument backup;
        QVERIFY(backup.setContent(readTheme(dir.filePath("theme_t/backup/" + files.first()))));
        QCOMPARE(backup.documentElement().elementsByTagName("widget").count(), 2);
        QCOMPARE(readTheme(theme), original);
        QVERIFY(designer.isModified());
    }

    void backupNames_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("kept"); // of the file name in the backup's name; cut: before "~" and the hash
        QTest::addColumn<bool>("cut");
        QTest::newRow("plain") << "t" << "t.ui" << false;
        QTest::newRow("wildcard characters, read literally") << "clock[1]*?" << "clock[1]*?.ui" << false;
        QTest::newRow("228 bytes: fits") << QString(225, 'a') << QString(225, 'a') + ".ui" << false;
        const QString cjk = QString(78, QChar(0x949F)); // three bytes each
        QTest::newRow("78 CJK characters: 73") << cjk << cjk.left(73) << true;
        const QString emoji = QString::fromUtf8("\xF0\x9F\x95\x92"); // four bytes, two UTF-16 units
        QTest::newRow("not inside a character") << QString(217, 'a') + emoji + QString(9, 'b') << QString(217, 'a') << true;
        const QString accented = QString(218, 'a') + "e" + QChar(0x0301);
        QTest::newRow("not between a letter and its accent") << accented + QString(9, 'b') << QString(218, 'a') << true;
    }

    // A backup's name keeps within 255 bytes, and the newer backup of a theme
    // is found by its name taken literally.
    void backupNames()
    {
        QFETCH(QString, base);
        QFETCH(QString, kept);
        QFETCH(bool, cut);
        const QDateTime when(QDate(2026, 2, 3), QTime(9, 5, 7));
        const QString name = ThemeBackup::fileName(dir.filePath("theme_x/" + base + ".ui"), when);
        const QRegularExpression form("^" + QRegularExpression::escape(kept) + (cut ? "~[0-9a-f]{8}" : "")
                                      + "_2026\\.02\\.03_09\\.05\\.07\\.ui$");
        QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
        QVERIFY(name.toUtf8().size() <= 255 - 4); // room for "-999"

        const QString theme = writeThemeFolder(dir.path(), base);
        QVERIFY(age(theme, 60));
        const QString written = ThemeBackup::writeBeside(theme, "<ui/>", when);
        QCOMPARE(QFileInfo(written).fileName(), name);
        QCOMPARE(ThemeBackup::newerThanTheme(theme), written);
        QVERIFY(QDir(QFileInfo(theme).path()).removeRecursively());
    }

    // Themes whose names share the part before a dot, or the part that a
    // backup's name keeps of them, share no backup; no backup replaces
    // another, not even one taken in the same second; an empty file is none.
    void backupsBelongToTheirFile()
    {
        const QDateTime when(QDate(2026, 2, 3), QTime(9, 5, 7));
        const QString folder = dir.filePath("theme_t/");
        const QString longName = QString(240, 'a');
        const QStringList themes{"clock.v2.ui", "clock.v2-2.ui", longName + ".ui", longName + "b.ui"};
        for (const QString &name : themes)
            QVERIFY(writeTheme(folder + name, {canvasXml(320, 240, 0, "ff102030")}) && age(folder + name, 60));
        for (const QString &name : {themes.at(1), themes.at(3)}) {
            const QString first = ThemeBackup::writeBeside(folder + name, "<ui><a/></ui>", when);
            const QString second = ThemeBackup::writeBeside(folder + name, "<ui><b/></ui>", when);
            QCOMPARE(second, first.chopped(3) + "-2.ui");
            QCOMPARE(readTheme(first) + readTheme(second), QByteArray("<ui><a/></ui><ui><b/></ui>"));
            QCOMPARE(ThemeBackup::newerThanTheme(folder + name), second);
            // Left by a program that ended before it wrote into the file.
            QVERIFY(writeFile(first.chopped(3) + "-3.ui", "") && age(first.chopped(3) + "-3.ui", -30));
            QCOMPARE(ThemeBackup::newerThanTheme(folder + name), second);
        }
        QCOMPARE(ThemeBackup::newerThanTheme(folder + themes.at(0)), QString());
        QCOMPARE(ThemeBackup::newerThanTheme(folder + themes.at(2)), QString());
    }

    void newestBackupOffered_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("loaded") << QMessageBox::Yes;
        QTest::newRow("declined") << QMessageBox::No;
    }

    // Of several backups the newest is named; taken, it is on the canvas as
    // the theme's unsaved changes, its pictures the theme's own.
    void newestBackupOffered()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QVERIFY(writePicture(dir.filePath("theme_t/images/logo.png"), QSize(40, 30), Qt::red));
        const QString backups = dir.filePath("theme_t/backup/");
        QVERIFY(QDir().mkpath(backups));
        const QStringList names{"t.ui_2026.01.01_10.00.00.ui", "t.ui_2026.01.01_09.00.00.ui",
                                "t.ui_big_2026.01.01_11.00.00.ui"};
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY(writeTheme(backups + names.at(i), {canvasXml(200 + 10 * i, 240, 0, "ff102030"),
                                                      imageXml(0, 10, 10, 40, 30, "./images/logo.png")}));
            QVERIFY(age(backups + names.at(i), 2 - i)); // the last the newest
        }
        QVERIFY(age(theme, 60));

        ScriptedDialogs dialogs;
        dialogs.buttonAnswers << answer;
        Designer designer;
        QSignalSpy shown(&designer, &Designer::emitShowFileName);
        QVERIFY(designer.slotOpenFile(theme));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().informativeText.section('\n', 0, 0), backups + names.at(1));
        const bool loaded = answer == QMessageBox::Yes;
        QCOMPARE(designer.designCanvas()->width(), loaded ? 210 : 320);
        QCOMPARE(designer.currentFilePath(), theme);
        QCOMPARE(shown.last().at(0).toString(), QString(loaded ? "t.ui*" : "t.ui"));
        const QList<QWidget *> elements = elementsOf(designer.designCanvas());
        QCOMPARE(elements.size(), loaded ? 1 : 2);
        if (loaded)
            QCOMPARE(qobject_cast<voImage *>(elements.first())->image().size(), QSize(40, 30));
    }

    void exitBackupNeverSkipped_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("where"); // theme, data (the user's data folder), program
        QTest::newRow("beside the theme") << "" << "theme";
        QTest::newRow("folder removed while open") << "removed" << "data";
        QTest::newRow("backup folder unusable") << "blocked" << "data";
        QTest::newRow("user's data folder unusable too") << "removed, data blocked" << "program";
        QTest::newRow("disk full everywhere") << "full" << "";
        QTest::newRow("nowhere to go: the loss is told") << "removed, data blocked, program blocked" << "";
        QTest::newRow("config.ini held at the first ask: told all the same")
            << "removed, data blocked, program blocked, config held" << "";
    }

    // The backup written as the program ends goes beside the theme, or to the
    // program's own folder, which the next start names once and opening the
    // theme offers; a theme folder gone is not made again.
    void exitBackupNeverSkipped()
    {
        QFETCH(QString, fault);
        QFETCH(QString, where);
        QDir data(userData.path());
        QVERIFY(data.removeRecursively() && data.mkpath("."));
        const QString programBackups = QCoreApplication::applicationDirPath() + "/backup";
        QDir(programBackups).removeRecursively();
        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        designer.slotNeedSave();
        if (fault.contains("removed"))
            QVERIFY(QDir(dir.filePath("theme_t")).removeRecursively());
        if (fault == "blocked")
            QVERIFY(writeFile(dir.filePath("theme_t/backup"), "a file"));
        if (fault.contains("data blocked"))
            QVERIFY(writeFile(data.filePath("corvane"), "a file"));
        if (fault.contains("program blocked"))
            QVERIFY(writeFile(programBackups, "a file"));
        bool written = false;
        {
            std::unique_ptr<FileSizeLimit> disk(fault == "full" ? new FileSizeLimit(64) : nullptr);
            const int holder = fault.contains("config held") ? ::open(qPrintable(configFilePath() + ".lock"), O_RDWR | O_CREAT, 0644) : -1;
            QVERIFY(holder < 0 || ::flock(holder, LOCK_EX) == 0);
            written = designer.backUpBeforeExit();
            if (holder >= 0)
                ::close(holder); // another instance's save ends
            // The tray's exit and the editor's return both ask.
            QCOMPARE(designer.backUpBeforeExit(), written);
        }
        QCOMPARE(written, !where.isEmpty());
        QCOMPARE(QFileInfo::exists(dir.filePath("theme_t")), !fault.contains("removed"));
        const QString folder = where == "theme" ? dir.filePath("theme_t/backup")
                             : where == "data"  ? data.filePath("corvane/backup")
                                                : programBackups;
        const QStringList files = QDir(folder).entryList({"t.ui_*.ui"}, QDir::Files);
        QCOMPARE(files.size(), where.isEmpty() ? 0 : 1);
        const QList<ThemeBackup::Moved> told = ThemeBackup::takeUnannounced();
        QCOMPARE(told.size(), where == "data" || where == "program" ? 1 : 0);
        if (!told.isEmpty()) {
            QCOMPARE(told.first().themeFile, theme);
            QCOMPARE(told.first().backupFile, QDir(folder).filePath(files.first()));
            QVERIFY(ThemeBackup::takeUnannounced().isEmpty()); // once
            if (fault == "blocked") // the theme still there offers it
                QCOMPARE(ThemeBackup::newerThanTheme(theme), told.first().backupFile);
        }
        QCOMPARE(takeLostThemeChanges(), fault.contains("program blocked") ? QStringList{theme} : QStringList());
        QVERIFY(takeLostThemeChanges().isEmpty()); // once
        QFile::remove(programBackups);
        QDir(programBackups).removeRecursively();
    }

    void failureKeepsTheOpenTheme_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("save: theme file gone") << "removed" << "The theme cannot be saved.";
        QTest::newRow("save: target cannot be written") << "unwritable" << "The theme cannot be saved.";
        QTest::newRow("save: disk full") << "full" << "The theme cannot be saved.";
        QTest::newRow("open: nested too deep") << "deep" << "The theme cannot be opened.";
        QTest::newRow("open: no such file") << "missing" << "";
    }

    // A failed save or open is reported and keeps the open theme with its
    // changes and its mark.
    void failureKeepsTheOpenTheme()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        ScriptedDialogs dialogs;
        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        designer.slotNeedSave();
        QSignalSpy shown(&designer, &Designer::emitShowFileName);
        if (fault == "removed") {
            QVERIFY(QFile::remove(theme));
            QVERIFY(!designer.saveFile(theme, false));
            QVERIFY(!QFileInfo::exists(theme));
        } else if (fault == "unwritable") {
            QVERIFY(!designer.saveFile("/proc/self/status", false)); // no one may replace it
        } else if (fault == "full") {
            const QByteArray before = readFile(theme);
            {
                FileSizeLimit disk(64);
                QTest::keyClick(&designer, Qt::Key_S, Qt::ControlModifier);
            }
            QCOMPARE(readFile(theme), before);
        } else {
            const QString broken = dir.filePath("theme_t/broken.ui");
            QByteArray content = "<ui>" + QByteArray("<a>").repeated(100) + QByteArray("</a>").repeated(100)
                + "</ui>";
            QVERIFY(fault == "missing" || writeCipherFile(broken, content));
            QVERIFY(!designer.slotOpenFile(broken));
            QCOMPARE(designer.currentFilePath(), theme);
            QCOMPARE(elementsOf(designer.designCanvas()).size(), 2);
        }
        QVERIFY(designer.isModified());
        QCOMPARE(shown.count(), 0);
        QCOMPARE(dialogs.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(dialogs.messages.first().text, message);
    }

    void askSave_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("unchanged: not asked") << false << QMessageBox::Yes << int(Designer::SaveAnswer::Unchanged);
        QTest::newRow("Yes saves") << true << QMessageBox::Yes << int(Designer::SaveAnswer::Saved);
        QTest::newRow("No drops the mark") << true << QMessageBox::No << int(Designer::SaveAnswer::NotSaved);
        QTest::newRow("Cancel changes nothing") << true << QMessageBox::Cancel << int(Designer::SaveAnswer::Cancelled);
    }

    void askSave()
    {
        QFETCH(bool, changed);
        QFETCH(QMessageBox::StandardButton, answer);
        ScriptedDialogs dialogs;
        dialogs.buttonAnswers << answer;
        Designer designer;
        const QByteArray marker("<ui><widgetParent type=\"1\"/></ui>");
        QByteArray written = marker; // enciphered in place
        QVERIFY(writeCipherFile(theme, written));
        QVERIFY(designer.slotOpenFile(theme));
        if (changed)
            designer.slotNeedSave();
        QSignalSpy shown(&designer, &Designer::emitShowFileName);

        QTEST(int(designer.askSave()), "result");
        QCOMPARE(dialogs.messages.size(), changed ? 1 : 0);
        if (changed) {
            QCOMPARE(dialogs.messages.first().informativeText,
                     QString("t.ui\nThe file has not been saved, do you want to save it?"));
            QCOMPARE(dialogs.messages.first().buttons,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        }
        QCOMPARE(readTheme(theme) == marker, answer != QMessageBox::Yes || !changed);
        QCOMPARE(designer.isModified(), answer == QMessageBox::Cancel);
        QCOMPARE(shown.count(), changed && answer != QMessageBox::Cancel ? 1 : 0);
    }

    // Opening another theme asks about the open one's changes; Cancel keeps
    // it, otherwise every element of it goes, a nameless one too.
    void openingAnotherTheme_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Yes") << QMessageBox::Yes;
        QTest::newRow("No") << QMessageBox::No;
        QTest::newRow("Cancel") << QMessageBox::Cancel;
    }

    void openingAnotherTheme()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        const QString other = writeThemeFolder(dir.path(), "b", {textXml(0, 50, 50, "C")});
        ScriptedDialogs dialogs;
        dialogs.buttonAnswers << answer;
        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        elementsOf(designer.designCanvas()).constFirst()->setObjectName(QString());
        designer.slotNeedSave();

        QCOMPARE(designer.slotOpenFile(other), answer != QMessageBox::Cancel);
        QCOMPARE(dialogs.messages.size(), 1);
        const bool stays = answer == QMessageBox::Cancel;
        QCOMPARE(designer.currentFilePath(), stays ? theme : other);
        QCOMPARE(designer.isModified(), stays);
        QCOMPARE(elementsOf(designer.designCanvas()).size(), stays ? 2 : 1);
        QCOMPARE(readTheme(theme).contains("objectName=\"\""), answer == QMessageBox::Yes);
    }

    void pasteFromAnotherTheme_data()
    {
        QTest::addColumn<bool>("sourceGone");
        QTest::newRow("takes its picture along, under a free name") << false;
        QTest::newRow("its theme folder gone: no picture, and told") << true;
    }

    // An element copied in another theme brings its picture along: under a
    // free name where this theme has another picture of that name. This
    // theme's picture never stands in for one that is gone.
    void pasteFromAnotherTheme()
    {
        QFETCH(bool, sourceGone);
        const QString other = writeThemeFolder(dir.path(), "a", {imageXml(0, 10, 10, 40, 30, "./images/logo.png")});
        QVERIFY(writePicture(dir.filePath("theme_a/images/logo.png"), QSize(40, 30), Qt::red));
        QVERIFY(writePicture(dir.filePath("theme_t/images/logo.png"), QSize(8, 8), Qt::blue));
        const QByteArray copied = readFile(dir.filePath("theme_a/images/logo.png"));
        const QByteArray own = readFile(dir.filePath("theme_t/images/logo.png"));
        ScriptedDialogs dialogs;
        Designer designer;
        QVERIFY(designer.slotOpenFile(other));
        Canvas *canvas = designer.designCanvas();
        canvas->appendRecord(canvas->findChild<QWidget *>("Image 0"), true);
        QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier);

        QVERIFY(designer.slotOpenFile(theme));
        if (sourceGone)
            QVERIFY(QDir(dir.filePath("theme_a")).removeRecursively());
        QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
        auto *pasted = canvas->findChild<QWidget *>("Image 0");
        QVERIFY(pasted);
        QCOMPARE(readFile(dir.filePath("theme_t/images/logo.png")), own);
        QCOMPARE(dialogs.messages.size(), sourceGone ? 1 : 0);
        if (sourceGone) {
            QCOMPARE(pasted->property("imagePath").toString(), QString());
            QCOMPARE(dialogs.messages.first().informativeText,
                     dir.filePath("theme_a/images/logo.png") + ": it is no longer there");
            return;
        }
        QCOMPARE(pasted->property("imagePath").toString(), QString("./images/logo-2.png"));
        QCOMPARE(pasted->size(), QSize(40, 30));
        QCOMPARE(readFile(dir.filePath("theme_t/images/logo-2.png")), copied);
    }

    // Fifos where a theme names its pictures: the preview, the designer and
    // the cut of the background take them as unreadable, never wait on them;
    // the preview says why it cannot be drawn.
    void fifoPicturesNeverBlock()
    {
        const QString theme = dir.filePath("theme_f/f.ui");
        QVERIFY(QDir().mkpath(dir.filePath("theme_f/images")));
        QVERIFY(writeTheme(theme, {canvasXml(320, 240, 1, "ff102030", "./images/bg.jpg"),
                                   imageXml(0, 10, 10, 40, 30, "./images/logo.png"),
                                   progressBarXml(1, 100, 10, 100, 20, 1, "./images/bar.png", "./images/bar.png")}));
        for (const char *name : {"bg.jpg", "logo.png", "bar.png"})
            QVERIFY(makeFifo(dir.filePath("theme_f/images/") + name));
        Watchdog watchdog;
        QString why;
        QVERIFY(!ThemePreview::render(theme, &why).isNull());
        QVERIFY2(why.contains("bg.jpg cannot be shown: it is not a regular file"), qPrintable(why));
        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        QCOMPARE(designer.designCanvas()->grab().size(), QSize(320, 240));
        ScalePictureDialog cut;
        cut.setPicture("./images/bg.jpg", 320, 240);
        QCOMPARE(cut.pictureGeometry().size(), QSize(0, 0));
    }

    void opensRecords_data()
    {
        QTest::addColumn<QString>("canvasRecord");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QSize>("canvasSize");
        const QString canvas = canvasXml(320, 240, 0, "ff102030");
        QTest::newRow("on the canvas") << canvas << "background" << QSize(320, 240);
        // Still the canvas: its elements keep their numbers reserved.
        QTest::newRow("canvas record named otherwise") << QString(canvas).replace("\"background\"", "\"frame\"")
                                                      << "frame" << QSize(320, 240);
        QTest::newRow("parent is another element") << canvas << "StaticText 0" << QSize(320, 240);
    }

    void opensRecords()
    {
        QFETCH(QString, canvasRecord);
        QFETCH(QString, parentName);
        QString second = textXml(1, 10, 60, "B");
        second.replace("parentName=\"background\"", "parentName=\"" + parentName + "\"");
        QVERIFY(writeTheme(theme, {canvasRecord, textXml(0, 10, 10, "A"), second}));

        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        Canvas *canvas = designer.designCanvas();
        QTEST(canvas->size(), "canvasSize");
        const QList<QWidget *> elements = elementsOf(canvas);
        QCOMPARE(elements.size(), 2);
        for (QWidget *element : elements) {
            QCOMPARE(element->parentWidget(), canvas);
            QVERIFY(element->isVisibleTo(canvas));
        }
        QVERIFY(!designer.isModified());
        // The stored numbers are taken.
        QCOMPARE(canvas->nextFreeNumber("GLOBAL_ID"), 2);
    }

    // A record of an unknown kind and a font size over the limit are told on
    // opening; a record without a name gets its kind's default name; texts
    // of white space alone read back as written.
    void openingSaysWhatChanges()
    {
        QString unnamed = textXml(2, 10, 90, "C");
        unnamed.replace("objectName=\"StaticText 2\"", "objectName=\"\"");
        QString unknown = textXml(3, 10, 120, "D");
        unknown.replace("type=\"2\"", "type=\"9\"");
        QVERIFY(writeTheme(theme, {canvasXml(320, 240, 0, "ff102030"), textXml(0, 10, 10, "  ", testFamily, 5000),
                                   dateTimeXml(1, 10, 50, " "), unnamed, unknown}));
        ScriptedDialogs dialogs;
        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().informativeText,
                 QString("The font size \"5000\" of \"StaticText 0\" is changed to 1000 points, the largest a theme "
                         "holds.\n"
                         "This theme holds 1 elements that this version cannot show; saving will not keep them."));
        const QList<QWidget *> elements = elementsOf(designer.designCanvas());
        QCOMPARE(elements.size(), 3);
        QCOMPARE(elements.at(0)->property("showText").toString(), QString("  "));
        QCOMPARE(elements.at(0)->font().pointSize(), 1000);
        QCOMPARE(elements.at(1)->property("dateTimeFormat").toString(), QString(" "));
        QCOMPARE(elements.at(2)->objectName(), QString("StaticText 1"));
    }

    // Opening and saving a hand-edited theme keeps what the designer does not
    // know (of a part given twice, what the one read holds); elements out of
    // reach come onto the screen, a held id is given up, names held twice are
    // told, and the pane shows the new theme while the notice is up.
    void handEditedThemeKeepsWhatItDoesNotKnow()
    {
        QString first = textXml(0, 10, 10, "A");
        first.replace("parentName=\"background\"", "parentName=\"group\" mood=\"calm\"")
            .replace("<isHide>", "<!-- shade --><shadow><blur>3</blur></shadow>by hand<shadow>last</shadow><isHide>")
            .replace("<fontSize>", "<underline>1</underline><fontSize>")
            .replace("<geometry>", "<geometry><depth>1</depth></geometry><geometry><depth>2</depth>");
        QString second = textXml(0, -500, -400, "B");
        second.replace("StaticText 0", "StaticText 9").replace("<width>80</width>", "<width>0</width>");
        // One part on the screen, an id the display takes for the first's, a
        // binding to readings this PC lacks and a second canvas record.
        const QString third = textXml(256, -75, 60, "C").replace("StaticText 256", "StaticText 9");
        QByteArray document = themeDocument({canvasXml(320, 240, 0, "ff102030"), first,
                                             "<meta><author>me</author></meta>", second, third, numberXml(257, 10, 100),
                                             "<widgetParent objectName=\"spare\" type=\"1\"><imageDelay>7</imageDelay>"
                                             "</widgetParent>"});
        document.replace("<ui>", "<!-- by hand -->\n<ui version=\"7\">").append("<!-- signed -->");
        QVERIFY(writeCipherFile(theme, document));

        Designer designer;
        QVERIFY(designer.slotOpenFile(writeThemeFolder(dir.path(), "other", {textXml(0, 10, 10, "X")})));
        designer.designCanvas()->announceSelectedWidget(designer.designCanvas());
        ScriptedDialogs dialogs;
        QList<QWidget *> shownDuringNotice;
        const auto scripted = StandardDialogs::setMessageHook({});
        StandardDialogs::setMessageHook([&](const StandardDialogs::Message &message) {
            shownDuringNotice << designer.propertyPane()->shownWidget();
            return scripted(message);
        });
        QVERIFY(designer.slotOpenFile(theme));
        QCOMPARE(shownDuringNotice, QList<QWidget *>{nullptr});
        const QString told("2 elements are named \"StaticText 9\".\n\"Number 257\" is bound to cpu temperature / Usage / "
                           "CPU / Total, which this PC does not have; it keeps that binding until another is chosen.");
        QCOMPARE(dialogs.messages.first().informativeText,
                 QString("\"StaticText 9\" has the id 0 of \"StaticText 0\", by which the display tells elements "
                         "apart; it gets a free one.\n"
                         "\"StaticText 9\" lies off the screen or has no width or height, where it cannot be "
                         "selected; it is brought onto the screen.\n"
                         "The x \"-500\" of \"StaticText 9\" is changed to 0.\n"
                         "The y \"-400\" of \"StaticText 9\" is changed to -20.\n"
                         "The width \"0\" of \"StaticText 9\" is changed to 1.\n"
                         "\"StaticText 9\" has the id 256, which the display cannot tell from the id 0 of \"StaticText "
                         "0\"; it gets a free one.\n" + told));
        QVERIFY(designer.isModified());
        const QList<QWidget *> elements = elementsOf(designer.designCanvas());
        QCOMPARE(elements.at(1)->geometry(), QRect(0, -20, 1, 30));
        QCOMPARE(elements.at(2)->pos(), QPoint(-75, 60));
        QCOMPARE(designer.designCanvas()->imageDelay(), 0);
        // Free numbers the display tells apart from 257's.
        QCOMPARE(elements.at(1)->property("globalID").toInt(), 2);
        QCOMPARE(elements.at(2)->property("globalID").toInt(), 3);

        QVERIFY(designer.saveFile(theme, false));
        const QByteArray saved = readTheme(theme);
        for (const char *kept : {"<!-- by hand -->\n<ui version=\"7\">", "parentName=\"group\"", "mood=\"calm\"",
                                 "<!-- shade -->", "<shadow>\n            <blur>3</blur>\n        </shadow>by hand"
                                 "<shadow>last</shadow>", "<underline>1</underline>",
                                 "</widget>\n    <meta>\n        <author>me</author>\n    </meta>\n    <widget",
                                 "<fastSensor>1</fastSensor>\n            <sensorTypeName>Usage</sensorTypeName>\n"
                                 "            <sensorName>CPU</sensorName>\n            <readingName>Total</readingName>",
                                 "<widgetParent objectName=\"spare\" type=\"1\">\n        <imageDelay>7</imageDelay>",
                                 "<depth>2</depth>", "</ui>\n<!-- signed -->"})
            QVERIFY2(saved.contains(kept), kept);
        // Saved as it stands, it opens as it stands.
        QVERIFY(designer.slotOpenFile(theme));
        QCOMPARE(dialogs.messages.size(), 2);
        QCOMPARE(dialogs.messages.last().informativeText, told);
        QVERIFY(!designer.isModified());
    }

    // A theme that stores no screen size has its elements opened where they
    // are stored, as opening tells nothing of them.
    void noStoredScreenMovesNothing()
    {
        QVERIFY(writeTheme(theme, {"<widgetParent objectName=\"background\" type=\"1\"/>", textXml(0, -500, 10, "A")}));
        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        QCOMPARE(elementsOf(designer.designCanvas()).constFirst()->pos(), QPoint(-500, 10));
    }

    // A picture replaced by one of another size goes to the display with the
    // size of its pixels; opening the theme says so and marks it changed.
    void replacedPictureGoesWithItsSize()
    {
        QVERIFY(writeTheme(theme, {canvasXml(320, 240, 0, "ff102030"), imageXml(0, 10, 10, 4, 2, "./images/logo.png")}));
        QVERIFY(writePicture(dir.filePath("theme_t/images/logo.png"), QSize(8, 4), Qt::red));
        const ThemeImage image = buildThemeImage(theme, 0);
        QVERIFY2(image.isValid(), qPrintable(image.error));
        QCOMPARE(image.bytes.size(), 4096 + 8 * 4 * 3); // alpha plane and RGB565
        QCOMPARE(image.bytes.mid(128, 64).toHex(' '),
                 recordBytes("84 01 00 000a 000a 0008 0004 00001000 01 01 0000").toHex(' '));

        ScriptedDialogs dialogs;
        Designer designer;
        QSignalSpy shown(&designer, &Designer::emitShowFileName);
        QVERIFY(designer.slotOpenFile(theme));
        QCOMPARE(dialogs.messages.first().informativeText,
                 QString("\"Image 0\" takes the size of its picture, 8 x 4.\n"
                         "The width \"4\" of \"Image 0\" is changed to 8.\n"
                         "The height \"2\" of \"Image 0\" is changed to 4."));
        QCOMPARE(shown.last().at(0).toString(), QString("t.ui*"));
    }

    void twoDesignersOnOneFile_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("overwrite") << QMessageBox::Save;
        QTest::newRow("save as a copy") << QMessageBox::SaveAll;
        QTest::newRow("cancel") << QMessageBox::Cancel;
    }

    // B saving over A's save asks first; a backup never asks.
    void twoDesignersOnOneFile()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        ScriptedDialogs dialogs;
        dialogs.buttonAnswers << answer;
        Designer a;
        Designer b;
        QVERIFY(a.slotOpenFile(theme));
        QVERIFY(b.slotOpenFile(theme));
        const auto moveAndSave = [this](Designer &designer, int x, bool backup) {
            elementsOf(designer.designCanvas()).constFirst()->move(x, 10);
            designer.slotNeedSave();
            return designer.saveFile(designer.currentFilePath(), backup);
        };
        QVERIFY(moveAndSave(a, 100, false));
        QVERIFY(moveAndSave(b, 200, true));
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(moveAndSave(b, 200, false), answer != QMessageBox::Cancel);
        // Where the copy went is said until read: the editor may be closing.
        const bool copied = answer == QMessageBox::SaveAll;
        QCOMPARE(dialogs.messages.size(), copied ? 2 : 1);
        if (copied)
            QCOMPARE(dialogs.messages.last().informativeText, dir.filePath("theme_t/t-2.ui"));
        QCOMPARE(dialogs.messages.first().buttons, QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Cancel);
        const QString copy = dir.filePath("theme_t/t-2.ui");
        QVERIFY(readTheme(theme).contains(answer == QMessageBox::Save ? "<x>200</x>" : "<x>100</x>"));
        QCOMPARE(readTheme(copy).contains("<x>200</x>"), answer == QMessageBox::SaveAll);
        QCOMPARE(b.currentFilePath(), answer == QMessageBox::SaveAll ? copy : theme);
        QCOMPARE(b.isModified(), answer == QMessageBox::Cancel);
        // The file as B last wrote it: saved again without a question.
        if (answer != QMessageBox::Cancel) {
            QVERIFY(moveAndSave(b, 300, false));
            QCOMPARE(dialogs.messages.size(), copied ? 2 : 1);
        }
    }

    // A static text too large to build is told as it is typed.
    void textTooLargeIsToldWhenSet()
    {
        QVERIFY(writeTheme(theme, {canvasXml(320, 240, 0, "ff102030"), textXml(0, 10, 10, "W", testFamily, 1000)}));
        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        QWidget *text = elementsOf(designer.designCanvas()).constFirst();
        designer.designCanvas()->announceSelectedWidget(text);
        QSignalSpy told(&designer, &Designer::emitSetStatusBar);
        elementfixture::rowOf(*designer.propertyPane(), "Show Text")->setValue(QString(40, 'W'));
        QCOMPARE(told.count(), 1);
        QVERIFY(told.first().first().toString().contains("too large for the display"));
        elementfixture::rowOf(*designer.propertyPane(), "Show Text")->setValue(QString("WW"));
        QCOMPARE(told.count(), 1);
    }

    // Edits in the property pane and in the stacking each mark the theme;
    // elements are saved in stacking order.
    void editsAreMarkedAndSaved()
    {
        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        Canvas *canvas = designer.designCanvas();
        canvas->announceSelectedWidget(canvas);
        QCOMPARE(designer.propertyPane()->shownWidget(), canvas);
        elementfixture::rowOf(*designer.propertyPane(), "Background Type")->setValue(1);
        QCOMPARE(canvas->backgroundType(), 1);
        QVERIFY(designer.isModified());
        QVERIFY(designer.saveFile(theme, false));
        QVERIFY(!designer.isModified());

        QWidget *first = elementsOf(canvas).constFirst();
        canvas->setCurrentWidget(first);
        canvas->slotRaise();
        QVERIFY(designer.isModified());
        QVERIFY(designer.saveFile(theme, false));
        QDomDocument saved;
        QVERIFY(saved.setContent(readTheme(theme)));
        const QDomNodeList records = saved.documentElement().elementsByTagName("widget");
        QCOMPARE(records.count(), 2);
        QCOMPARE(records.at(1).toElement().attribute("objectName"), first->objectName());
        const QDomElement canvasRecord = saved.documentElement().firstChildElement();
        QCOMPARE(canvasRecord.tagName(), QString("widgetParent"));
        QCOMPARE(canvasRecord.firstChildElement("backgroundType").text(), QString("1"));
    }

    // A click opens or closes only the category, and only an entry starts a
    // drag, of its kind.
    void widgetBox()
    {
        // A QDataStream of one QString: byte count, then UTF-16 big-endian.
        QCOMPARE(Designer::kindDragPayload("Image").toHex(' '),
                 QByteArray("00 00 00 0a 00 49 00 6d 00 61 00 67 00 65"));
        WidgetBox box;
        box.resize(200, 400);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTreeWidgetItem *category = box.topLevelItem(0);
        for (QTreeWidgetItem *item : {category->child(2), category})
            QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualItemRect(item).center());
        QVERIFY(!category->isExpanded());

        Designer designer;
        category = designer.widgetPalette()->topLevelItem(0);
        designer.slotWidgetBoxDrag(category, 0);
        QVERIFY(designer.findChildren<QDrag *>().isEmpty());
        designer.slotWidgetBoxDrag(category->child(2), 0);
        const QList<QDrag *> drags = designer.findChildren<QDrag *>();
        QCOMPARE(drags.size(), 1);
        QCOMPARE(drags.first()->mimeData()->data("application/x-dnditemdata"), Designer::kindDragPayload("Image"));
        QCOMPARE(drags.first()->hotSpot(), QPoint(5, 5));
    }

    // The preview of a theme file, drawn without the designer.
    void previewEveryKindOverItsBackground_data()
    {
        QTest::addColumn<QString>("canvas");
        QTest::addColumn<QColor>("background");
        QTest::newRow("colour") << canvasXml(320, 240, 0, "ff102030") << QColor(0x10, 0x20, 0x30);
        QTest::newRow("picture") << canvasXml(320, 240, 1, "ff000000", "./images/bg.jpg")
                                 << QColor(Qt::green);
    }

    void previewEveryKindOverItsBackground()
    {
        QFETCH(QString, canvas);
        QFETCH(QColor, background);
        QVERIFY(writePicture(dir.filePath("theme_p/images/logo.png"), QSize(40, 30), Qt::red));
        QVERIFY(writePicture(dir.filePath("theme_p/images/bg.jpg"), QSize(320, 240), Qt::green));
        const QString theme = dir.filePath("theme_p/p.ui");
        QVERIFY(writeTheme(theme, {canvas, textXml(0, 10, 10, "CPU"), numberXml(1, 10, 50),
                                   imageXml(2, 200, 100, 40, 30, "./images/logo.png"),
                                   dateTimeXml(3, 10, 200, "HH:mm"),
                                   progressBarXml(4, 100, 10, 100, 20, 0)}));
        currentThemeFolder = "/the/open/theme/";
        const int windows = QApplication::topLevelWidgets().size();

        const QImage picture = ThemePreview::render(theme).toImage();
        QCOMPARE(picture.size(), QSize(320, 240));
        const auto near = [](QColor a, QColor b) {
            return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8
                && qAbs(a.blue() - b.blue()) < 8;
        };
        QVERIFY(near(picture.pixelColor(300, 230), background));
        QVERIFY(near(picture.pixelColor(220, 115), Qt::red)); // the image element
        QVERIFY(!near(picture.pixelColor(150, 20), background)); // the progress bar
        QVERIFY(near(picture.pixelColor(85, 35), background)); // in a transparent text's box

        // The borrowed folder is given back and the preview canvas is gone.
        QCOMPARE(currentThemeFolder, QString("/the/open/theme/"));
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }

    void viewsShowWhatTheDisplayGets_data()
    {
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<QPoint>("black"); // no picture reaches there: black in both views, as on the display
        const QString white = canvasXml(320, 240, 0, "ffffffff");
        const QString image = imageXml(0, 20, 30, 118, 84, "./images/red.png"); // stored larger than its picture
        QTest::newRow("image sized otherwise") << QStringList{white, image} << QPoint();
        QTest::newRow("bar larger than its pictures")
            << QStringList{white, progressBarXml(0, 40, 50, 200, 50, 1, "./images/blue.png", "./images/blue.png")}
            << QPoint();
        QTest::newRow("background smaller than the screen")
            << QStringList{canvasXml(320, 240, 1, "ffffffff", "./images/green.bmp"), image} << QPoint(205, 205);
        QTest::newRow("background missing") << QStringList{canvasXml(320, 240, 1, "ffffffff", "./images/gone.bmp"), image}
                                            << QPoint(205, 205);
        QTest::newRow("hidden element") << QStringList{white, QString(image).replace("<isHide>0", "<isHide>1")}
                                        << QPoint();
    }

    // img.dat, the canvas and the preview put each picture in one place at
    // one size; the designer refuses a resize the display would not get, and
    // shows a hidden element that neither the display nor the preview shows.
    void viewsShowWhatTheDisplayGets()
    {
        QFETCH(QStringList, nodes);
        QFETCH(QPoint, black);
        const QString theme = dir.filePath("theme_v/v.ui");
        QVERIFY(writePicture(dir.filePath("theme_v/images/red.png"), QSize(64, 32), Qt::red));
        QVERIFY(writePicture(dir.filePath("theme_v/images/green.bmp"), QSize(120, 80), Qt::green));
        QVERIFY(writePicture(dir.filePath("theme_v/images/blue.png"), QSize(120, 20), Qt::blue));
        QVERIFY(writeTheme(theme, nodes));
        const ThemeImage built = buildThemeImage(theme, 0);
        QVERIFY2(built.isValid(), qPrintable(built.error));
        ScriptedDialogs dialogs; // what opening says
        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        Canvas *canvas = designer.designCanvas();
        const QImage shown = canvas->grab().toImage();
        const QImage preview = ThemePreview::render(theme).toImage();
        const auto placed = placedPictures(built.bytes);
        for (const auto &picture : placed) {
            QCOMPARE(boxOf(shown, picture.first), picture.second);
            QCOMPARE(boxOf(preview, picture.first), picture.second);
        }
        if (!black.isNull())
            QVERIFY(shown.pixelColor(black) == Qt::black && preview.pixelColor(black) == Qt::black);
        QWidget *element = elementsOf(canvas).constFirst();
        if (element->property("isHide").toBool()) {
            QVERIFY(placed.isEmpty() && boxOf(preview, Qt::red).isNull());
            QCOMPARE(boxOf(shown, Qt::red), QRect(20, 30, 64, 32)); // hatched, to be chosen and changed
            canvas->announceSelectedWidget(element);
            elementfixture::rowOf(*designer.propertyPane(), "Hidden on the display")->setValue(false);
            QVERIFY(!element->property("isHide").toBool() && !element->findChild<HiddenMark *>());
            QVERIFY(designer.isModified());
            return;
        }
        QSignalSpy told(canvas, &Canvas::emitSetStatusBar);
        const QRect before = element->geometry();
        dragHandle(canvas->selection()->addWidget(element)->handle(4), canvas, before.bottomRight() + QPoint(30, 30));
        QCOMPARE(element->geometry(), before);
        QVERIFY(!told.isEmpty() && told.last().at(0).toString().contains("keeps the size of its picture"));
    }

    void replacedPictureShownEverywhere_data()
    {
        QTest::addColumn<QString>("missing"); // when the theme is opened
        QTest::newRow("replaced") << "";
        QTest::newRow("put in place after opening") << "images/logo.png";
        QTest::newRow("put in place with its folder") << "images";
    }

    // Elements naming one picture (a bar's pictures too) show the file as it
    // now is when it is replaced on disk (or comes at last), and take its new
    // size.
    void replacedPictureShownEverywhere()
    {
        QFETCH(QString, missing);
        QVERIFY(writePicture(dir.filePath("theme_t/images/logo.png"), QSize(40, 30), Qt::red));
        QVERIFY(missing.isEmpty() || QFile::remove(dir.filePath("theme_t/images/logo.png")));
        QVERIFY(missing != "images" || QDir(dir.filePath("theme_t/images")).removeRecursively());
        QVERIFY(writeTheme(theme, {canvasXml(320, 240, 0, "ffffffff"), imageXml(0, 10, 10, 40, 30, "./images/logo.png"),
                                   imageXml(1, 100, 10, 40, 30, "./images/logo.png"),
                                   progressBarXml(2, 200, 10, 40, 30, 1, "./images/logo.png", "./images/logo.png")}));
        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        QVERIFY(writePicture(dir.filePath("theme_t/images/logo.png"), QSize(20, 10), Qt::blue));
        QTRY_COMPARE(boxOf(designer.designCanvas()->grab().toImage(), Qt::blue), QRect(10, 10, 210, 10));
        QCOMPARE(designer.designCanvas()->findChild<QWidget *>("ProgressBar 2")->size(), QSize(20, 10));
        QVERIFY(designer.isModified());
    }

    void textsShownAtTheirBuiltSize_data()
    {
        QTest::addColumn<QStringList>("desktop"); // none: here, at 96 dpi and scale 1
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("alignment"); // kept in the record, which the display does not get
        const QString topLeft("<hAlign>0</hAlign><vAlign>0</vAlign>");
        QTest::newRow("96 dpi") << QStringList() << "Wy 42" << topLeft;
        QTest::newRow("font dpi 144") << QStringList{"QT_FONT_DPI=144"} << "Wy 42" << topLeft;
        QTest::newRow("scale 2") << QStringList{"QT_SCALE_FACTOR=2"} << "Wy 42" << topLeft;
        QTest::newRow("a tab, to its tab stop") << QStringList() << "W\ty" << topLeft;
        QTest::newRow("centred and low in its box") << QStringList() << "Wy 42" << "<hAlign>1</hAlign><vAlign>2</vAlign>";
    }

    // The canvas and the preview show a text where and as large as the build
    // draws it (from the element's top left), on each desktop (a child of
    // this test).
    void textsShownAtTheirBuiltSize()
    {
        QFETCH(QStringList, desktop);
        QByteArray output;
        if (!desktop.isEmpty() && !desktoprun::inChild())
            QVERIFY2(desktoprun::passesOn(desktop, QString(), &output), output.constData());
        if (!desktop.isEmpty() && !desktoprun::inChild())
            return;
        QFETCH(QString, text);
        QFETCH(QString, alignment);
        QVERIFY(writeTheme(theme, {canvasXml(320, 240, 0, "ffffffff"), textXml(0, 10, 10, text, testFamily, 14, "ff000000")
                                                                             .replace(geometryXml(10, 10, 80, 30), geometryXml(10, 10, 200, 40))
                                                                             .replace("<hAlign>0</hAlign><vAlign>0</vAlign>", alignment)}));
        const TextBitmap bitmap = renderTextGray(testFont(14), text);
        QImage built(bitmap.width, bitmap.height, QImage::Format_Grayscale8);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                built.scanLine(y)[x] = uchar(255 - uchar(bitmap.bytes.at(y * bitmap.width + x)));
        const QRectF expected = inkOf(built).translated(10, 10);
        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        for (const QPixmap &shown : {designer.designCanvas()->grab(), ThemePreview::render(theme)}) {
            const QRectF ink = inkOf(shown.toImage());
            const QPointF off = ink.bottomRight() - expected.bottomRight();
            QVERIFY2(QLineF(ink.topLeft(), expected.topLeft()).length() <= 1 && off.manhattanLength() <= 1.5,
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        }
    }

    // Texts at the limits of what a theme holds (2000 characters at 1000
    // points in boxes of 4096 x 4096) cost the preview little more than the
    // same texts at 12 points: what cannot show is neither laid out nor
    // drawn, and what shows is drawn at the size it is shown.
    void heavyPreviewCostsLittleMore()
    {
        // Milliseconds to draw the preview of 100 such texts; -1 when none came.
        const auto previewMs = [this](int pointSize) {
            QStringList nodes{canvasXml(4096, 4096, 0, "ff102030")};
            for (int i = 0; i < 100; ++i)
                nodes << textXml(i, 0, 0, QString(2000, QLatin1Char('W')), testFamily, pointSize)
                             .replace(geometryXml(0, 0, 80, 30), geometryXml(0, 0, 4096, 4096));
            QElapsedTimer timer;
            if (!writeTheme(theme, nodes) || (timer.start(), ThemePreview::render(theme, QSize(160, 160)).isNull()))
                return -1.0;
            return double(timer.nsecsElapsed()) / 1e6;
        };
        previewMs(12); // the first preview loads what every one needs
        const double small = previewMs(12);
        const double large = previewMs(1000);
        QVERIFY(small > 0 && large > 0);
        QVERIFY2(large < 3 * small, qPrintable(QStringLiteral("%1 ms against %2 ms").arg(large).arg(small)));
    }

    // A theme holding a picture canvas and a stored record of every kind opens
    // and saves back byte for byte; the image built from the saved file is the
    // one built from the original. Last here: it sets the fixed look.
    void openThenSaveKeepsBytesAndImage()
    {
        QVERIFY(elementfixture::useFixedLook());
        allSensorItems = elementfixture::fixedReadings();
        const QString folder = dir.filePath("theme_all/");
        QVERIFY(writePicture(folder + "images/bg.jpg", QSize(320, 240), Qt::darkBlue));
        QVERIFY(writePicture(folder + "images/logo.png", QSize(64, 32), Qt::red));
        QVERIFY(writePicture(folder + "images/bar.png", QSize(64, 32), Qt::green));
        QDomDocument document;
        QDomElement ui = document.createElement("ui");
        document.appendChild(ui);
        QList<QByteArray> records{
            "<widgetParent objectName=\"background\" type=\"1\">" RECORD_GEOMETRY("10", "10", "320", "240")
            "<backgroundType>1</backgroundType><backgroundColor>ff102030</backgroundColor><backgroundImagePath>"
            "./images/bg.jpg</backgroundImagePath><imageDelay>40</imageDelay></widgetParent>"};
        const auto stored = elementfixture::storedRecords();
        for (const auto &record : stored)
            records << record.second;
        for (const QByteArray &record : qAsConst(records))
            ui.appendChild(document.importNode(elementfixture::parseRecord(record), true));
        const QByteArray original = writeThemeDocument(document);
        const QString theme = folder + "all.ui";
        QByteArray enciphered = original; // enciphered in place
        QVERIFY(writeCipherFile(theme, enciphered));
        const ThemeImage before = buildThemeImage(theme, 1);
        QVERIFY2(before.error.isEmpty(), qPrintable(before.error));

        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        designer.slotNeedSave(); // an unchanged theme is not written again
        QVERIFY(designer.saveFile(theme, false));

        QCOMPARE(elementfixture::linesOf(readTheme(theme)), elementfixture::linesOf(original));
        QVERIFY(buildThemeImage(theme, 1).bytes == before.bytes);
        allSensorItems.clear();
    }

private:
    // Makes the file seconds older than now.
    static bool age(const QString &path, int seconds)
    {
        QFile file(path);
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
    }

    QStringList backupFiles() const { return QDir(dir.filePath("theme_t/backup")).entryList(QDir::Files); }
    QList<QWidget *> elementsOf(Canvas *canvas) const
    {
        QList<QWidget *> found;
        for (QObject *child : canvas->children()) {
            if (qobject_cast<DisplayElement *>(child))
                found << qobject_cast<QWidget *>(child);
        }
        return found;
    }

    QTemporaryDir dir;
    QTemporaryDir userData;
    QString theme;
    std::unique_ptr<ScriptedDialogs> unasked;
};

QTEST_MAIN(tst_Designer)
#include "tst_designer.moc"
