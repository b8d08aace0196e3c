/*
 * Checks the theme-folder helpers: where a new or copied theme goes for a chosen file name, the
 * starter document a new theme gets, that creating a theme never replaces an existing one, and
 * recursive folder copying. The theme file is read and written through readCipherFile and
 * writeCipherFile, and plain files through readFile and writeFile. Every test works in its own
 * temporary folder.
 */
#include "themefolder.h"

#include "elementfixture.h"
#include "themecipher.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using elementfixture::readFile;
using elementfixture::writeFile;

class tst_ThemeFolder : public QObject
{
    Q_OBJECT

private slots:
    void locations_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("newFolder");
        QTest::addColumn<QString>("newFile");
        QTest::addColumn<QString>("copyFile");
        // The folder is theme_ plus the name up to its first dot, placed next to the chosen file.
        // The new file keeps the chosen name and adds .ui unless the name already ends with .ui.
        // The copy is always that short name plus .ui.
        QTest::newRow("clock.ui") << "/x/clock.ui" << "/x/theme_clock" << "/x/theme_clock/clock.ui"
                                  << "/x/theme_clock/clock.ui";
        // my.clock.ui gives the folder theme_my, the new file my.clock.ui and the copy my.ui.
        QTest::newRow("dots in the name") << "/x/my.clock.ui" << "/x/theme_my"
                                          << "/x/theme_my/my.clock.ui" << "/x/theme_my/my.ui";
        QTest::newRow("no suffix") << "/y/night" << "/y/theme_night" << "/y/theme_night/night.ui"
                                   << "/y/theme_night/night.ui";
        // night.clock does not end in .ui, so the new file becomes night.clock.ui.
        QTest::newRow("other suffix") << "/y/night.clock" << "/y/theme_night"
                                      << "/y/theme_night/night.clock.ui" << "/y/theme_night/night.ui";
    }

    void locations()
    {
        QFETCH(QString, answer);
        QFETCH(QString, newFolder);
        QFETCH(QString, newFile);
        QFETCH(QString, copyFile);
        const ThemeFolder::Location created = ThemeFolder::newThemeLocation(answer);
        QCOMPARE(created.folder, newFolder);
        QCOMPARE(created.file, newFile);
        const ThemeFolder::Location copy = ThemeFolder::copyLocation(answer);
        QCOMPARE(copy.folder, newFolder);
        QCOMPARE(copy.file, copyFile);
    }

    void templateDocument()
    {
        // The starter document must match byte for byte: one background widgetParent of 480x320 at
        // (10, 50).
        QCOMPARE(ThemeFolder::templateDocument(),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<ui>\n"
                            "    <widgetParent objectName=\"background\" type=\"1\">\n"
                            "        <geometry>\n"
                            "            <x>10</x>\n"
                            "            <y>50</y>\n"
                            "            <width>480</width>\n"
                            "            <height>320</height>\n"
                            "        </geometry>\n"
                            "        <backgroundType>0</backgroundType>\n"
                            "        <backgroundColor>fff1f1f1</backgroundColor>\n"
                            "        <backgroundImagePath></backgroundImagePath>\n"
                            "    </widgetParent>\n"
                            "</ui>\n"));
    }

    void createThemeNeverReplaces()
    {
        QTemporaryDir dir;
        // Folder a does not exist yet, so createTheme must build the whole path down to
        // a/theme_clock.
        const ThemeFolder::Location location = ThemeFolder::newThemeLocation(dir.filePath("a/clock.ui"));
        QString error;
        QVERIFY(ThemeFolder::createTheme(location, &error));
        QByteArray plain;
        QVERIFY(readCipherFile(location.file, plain));
        QCOMPARE(plain, ThemeFolder::templateDocument());

        QByteArray edited("<ui/>");
        QVERIFY(writeCipherFile(location.file, edited));
        // A second create over an edited theme fails with this message and leaves the edited
        // content alone.
        QVERIFY(!ThemeFolder::createTheme(location, &error));
        QCOMPARE(error, QString("File name already exists."));
        QVERIFY(readCipherFile(location.file, plain));
        QCOMPARE(plain, QByteArray("<ui/>"));

        // A plain file where the folder should be.
        QVERIFY(writeFile(dir.filePath("b/theme_x"), "file"));
        QVERIFY(!ThemeFolder::createTheme(ThemeFolder::newThemeLocation(dir.filePath("b/x.ui")), &error));
        QVERIFY(error.contains("theme_x"));
    }

    void copyFolder_data()
    {
        QTest::addColumn<QString>("to"); // relative to the temporary folder
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("expected"); // path=content in to afterwards
        // copy/images/ does not exist beforehand, so copyFolder must create it and every subfolder
        // below it.
        QTest::newRow("tree into a new folder")
            << "copy/images/" << true
            << QStringList{"a.png=A", "sub/b.png=B", "sub/deeper/c.png=C"};
        // kept/a.png already holds old and is not overwritten, while the files it lacks are added.
        QTest::newRow("a file already there is kept")
            << "kept/" << true << QStringList{"a.png=old", "sub/b.png=B", "sub/deeper/c.png=C"};
        // Copying a folder into itself fails and leaves its files as they were.
        QTest::newRow("into itself") << "source/" << false << QStringList{"a.png=A"};
        // Copying into its own subfolder fails and leaves no such subfolder behind, which the
        // check at the end confirms.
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
        // The missing row copies from a folder that was never written. The other targets end in a
        // slash, which the path joins below rely on.
        const QString from = to == "missing" ? root + "nothing/" : root + "source/";

        QCOMPARE(ThemeFolder::copyFolder(from, root + to), result);
        for (const QString &entry : expected) {
            const QStringList parts = entry.split('=');
            QCOMPARE(readFile(root + to + parts.at(0)), parts.at(1).toUtf8());
        }
        if (to.startsWith("source/sub/"))
            QVERIFY(!QFileInfo::exists(root + to));
    }

};

QTEST_MAIN(tst_ThemeFolder)
#include "tst_themefolder.moc"
