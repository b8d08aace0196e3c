/*
 * Checks the static helpers of ThemeList against a scratch folder tree: which folders of the form
 * theme_<name>/<name>.ui are listed and under what label, that looking a listed file up again
 * gives back the same label, which paths resolve to no entry at all, and how the left and right
 * arrows step through a chooser whose index 0 is the Other entry.
 */
#include "themelist.h"

#include <QtTest>

class tst_ThemeList : public QObject
{
    Q_OBJECT

private slots:
    // Each listed theme is its own file; a name that would show blank or as
    // the "Other" entry shows its folder's name instead.
    void listsFoldersWithTheirThemeFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir root(dir.path());
        for (const char *folder : {"theme_alpha", "theme_empty", "Theme_upper", "other", "theme_v1.2",
                                   "theme_theme_x", "theme_Other", "theme_"})
            QVERIFY(root.mkdir(folder));
        for (const char *file : {"theme_alpha/alpha.ui", "theme_v1.2/v1.2.ui", "theme_theme_x/theme_x.ui",
                                 "Theme_upper/upper.ui", "other/other.ui", "theme_Other/Other.ui", "theme_/.ui",
                                 "theme_file.ui" /* a file, not a folder */})
            QVERIFY(QFile(root.filePath(file)).open(QIODevice::WriteOnly));
        QStringList listed;
        const QList<ThemeList::Theme> themes = ThemeList::themes(dir.path());
        for (const ThemeList::Theme &theme : themes) {
            QCOMPARE(ThemeList::listedThemeForFile(dir.path(), theme.filePath).label, theme.label);
            listed << theme.label + '=' + QDir(dir.path()).relativeFilePath(theme.filePath);
        }
        listed.sort();
        // Of the eight folders only five are listed: theme_empty holds no file, and Theme_upper
        // and other lack the lower-case theme_ prefix; Other.ui and .ui would read as Other or
        // blank, so those entries take their folder names.
        QCOMPARE(listed, (QStringList{"alpha=theme_alpha/alpha.ui", "theme_=theme_/.ui",
                                      "theme_Other=theme_Other/Other.ui", "theme_x=theme_theme_x/theme_x.ui",
                                      "v1.2=theme_v1.2/v1.2.ui"}));
        QVERIFY(ThemeList::themes(dir.path() + "/missing").isEmpty());
        QVERIFY(ThemeList::isSameFile(dir.path() + "/theme_alpha/../theme_alpha/alpha.ui",
                                      dir.path() + "//theme_alpha/alpha.ui"));
        // Files the chooser could not load by their name.
        for (const QString &file : {root.filePath("theme_my/my.clock.ui"), root.filePath("theme_file.ui"),
                                    QString("/elsewhere/theme_red/red.ui")})
            QVERIFY(ThemeList::listedThemeForFile(dir.path(), file).filePath.isEmpty());
    }

    void arrows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("next");
        // Index 0 is the Other entry, so count 4 means three themes at 1 to 3; stepping right from
        // 3 wraps to 1 and left from 1 wraps to 3, and neither arrow lands on 0 while a theme
        // exists.
        QTest::newRow("three themes, last wraps right") << 4 << 3 << 2 << 1;
        QTest::newRow("three themes, first wraps left") << 4 << 1 << 3 << 2;
        QTest::newRow("from Other") << 4 << 0 << 3 << 1;
        QTest::newRow("one theme stays") << 2 << 1 << 1 << 1;
        // With only the Other entry, or an empty chooser whose current index is -1, both arrows
        // give -1.
        QTest::newRow("no theme") << 1 << 0 << -1 << -1;
        QTest::newRow("empty chooser") << 0 << -1 << -1 << -1;
    }

    void arrows()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QTEST(ThemeList::previousIndex(current, count), "previous");
        QTEST(ThemeList::nextIndex(current, count), "next");
    }
};

QTEST_APPLESS_MAIN(tst_ThemeList)
#include "tst_themelist.moc"
