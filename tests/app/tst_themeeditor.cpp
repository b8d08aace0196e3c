// The theme editor opened from the main window: a theme edited there shows
// in the main window's preview once the editor closes.

#include "mainwindow.h"

#include "designer.h"
#include "ide.h"
#include "settingsstore.h"
#include "themebuild.h"
#include "themefixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace fixture;

class tst_ThemeEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(loadTestFont()); }

    void init()
    {
        QVERIFY(workDir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(workDir.path());
        QFile::remove("config.ini");
        QDir(programFolder() + "/theme_demo").removeRecursively();
        QFile::remove(themeImageFile());
        theme = writeThemeFolder(programFolder(), "demo");
        QVERIFY(!theme.isEmpty());
        QVERIFY(setConfigUiPath(theme));
    }

    void cleanup()
    {
        QDir::setCurrent(previousDir);
        QDir(programFolder() + "/theme_demo").removeRecursively();
        QFile::remove(themeImageFile());
    }

    void savedChangeShowsInThePreview()
    {
        MainWindow window;
        QLabel *preview = window.findChild<QLabel *>("label_preview");
        // The 320 x 240 theme fitted into the 480 x 480 picture.
        QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(480, 360));

        // Acts on the editor once its exec() runs.
        bool ran = false;
        QTimer::singleShot(0, &window, [&] {
            auto *editor = qobject_cast<Ide *>(QApplication::activeModalWidget());
            QVERIFY(editor);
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

private:
    QString programFolder() const { return QCoreApplication::applicationDirPath(); }

    QTemporaryDir workDir;
    QString previousDir;
    QString theme;
};

QTEST_MAIN(tst_ThemeEditor)
#include "tst_themeeditor.moc"
