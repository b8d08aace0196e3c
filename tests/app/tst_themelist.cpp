#include "themelist.h"

#include <QtTest>

class tst_ThemeList : public QObject
{
    Q_OBJECT

private slots:
    void listsFoldersWithTheirThemeFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir root(dir.path());
        for (const char *folder : {"theme_alpha", "theme_beta", "theme_empty", "Theme_upper", "other",
                                   "theme_v1.2", "theme_theme_x"})
            QVERIFY(root.mkdir(folder));
        for (const char *file : {"theme_alpha/alpha.ui", "theme_beta/beta.ui", "theme_v1.2/v1.2.ui",
                                 "theme_theme_x/theme_x.ui", "Theme_upper/upper.ui", "other/other.ui",
                                 "theme_file.ui" /* a file, not a folder */})
            QVERIFY(QFile(root.filePath(file)).open(QIODevice::WriteOnly));
        QStringList names = ThemeList::themeNames(dir.path());
        names.sort();
        QCOMPARE(names, (QStringList{"alpha", "beta", "theme_x", "v1.2"}));
        QCOMPARE(ThemeList::themeFilePath(dir.path(), "beta"), dir.path() + "/theme_beta/beta.ui");
        QVERIFY(ThemeList::themeNames(dir.path() + "/missing").isEmpty());
        QCOMPARE(ThemeList::listedEntryForFile(dir.path(), root.filePath("theme_theme_x/theme_x.ui")),
                 QString("theme_x"));
        // Files the chooser could not load by their name.
        for (const QString &file : {root.filePath("theme_my/my.clock.ui"), root.filePath("theme_file.ui"),
                                    QString("/elsewhere/theme_red/red.ui")})
            QVERIFY(ThemeList::listedEntryForFile(dir.path(), file).isEmpty());
    }

    void entryForPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("entry");
        QTest::newRow("inside a theme folder") << "/opt/corvane/theme_blue/blue.ui" << "blue";
        QTest::newRow("prefix is case-sensitive") << "/opt/corvane/Theme_blue/blue.ui" << "Other";
        QTest::newRow("no configured theme") << "" << "Other";
        QTest::newRow("name with a dot") << "/opt/corvane/theme_v1.2/v1.2.ui" << "v1.2";
        QTest::newRow("sibling folder with same prefix") << "/opt/corvane2/theme_x/x.ui" << "Other";
    }

    void entryForPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, entry);
        QCOMPARE(ThemeList::entryForPath("/opt/corvane", path), entry);
    }

    void arrows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("next");
        QTest::newRow("three themes, last wraps right") << 4 << 3 << 2 << 1;
        QTest::newRow("three themes, first wraps left") << 4 << 1 << 3 << 2;
        QTest::newRow("from Other") << 4 << 0 << 3 << 1;
        QTest::newRow("two themes") << 3 << 1 << 2 << 2;
        QTest::newRow("one theme stays") << 2 << 1 << 1 << 1;
        QTest::newRow("one theme, from Other") << 2 << 0 << 1 << 1;
        QTest::newRow("no theme") << 1 << 0 << -1 << -1;
        QTest::newRow("empty chooser") << 0 << -1 << -1 << -1;
    }

    void arrows()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(int, previous);
        QFETCH(int, next);
        QCOMPARE(ThemeList::previousIndex(current, count), previous);
        QCOMPARE(ThemeList::nextIndex(current, count), next);
    }
};

QTEST_APPLESS_MAIN(tst_ThemeList)
#include "tst_themelist.moc"
