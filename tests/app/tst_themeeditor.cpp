// The theme editor opened from the main window: a theme edited there shows
// in the main window's preview once the editor closes, and a theme
// downloaded from there reaches the display.

#include "mainwindow.h"

#include "canvas.h"
#include "designer.h"
#include "downloadcontrol.h"
#include "grid.h"
#include "hidsimulator.h"
#include "ide.h"
#include "settingsstore.h"
#include "themebuild.h"
#include "themefixture.h"

#include <QApplication>
#include <QDomDocument>
#include <QLabel>
#include <QMimeData>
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
        HidSimulator::instance().reset();
    }

    void cleanup()
    {
        QDir::setCurrent(previousDir);
        QDir(programFolder() + "/theme_demo").removeRecursively();
        QFile::remove(themeImageFile());
    }

    void droppedElementShowsInThePreview()
    {
        MainWindow window;
        QLabel *preview = window.findChild<QLabel *>("label_preview");
        const QImage before = preview->pixmap(Qt::ReturnByValue).toImage();
        // The 320 x 240 theme fitted into the 480 x 480 picture.
        QCOMPARE(before.size(), QSize(480, 360));

        whileEditorOpen(window, [](Ide *editor) {
            Canvas *canvas = editor->designer()->designCanvas();
            QVERIFY(canvas->isVisible());
            QCursor::setPos(canvas->mapToGlobal(QPoint(100, 100)));
            QMimeData data;
            data.setData(Grid::elementDragMimeType, Designer::kindDragPayload("ProgressBar"));
            QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(canvas, &enter);
            QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(canvas, &drop);
            QVERIFY(editor->designer()->isModified());
            editor->findChild<QPushButton *>("pushButton_save")->click();
            QVERIFY(!editor->designer()->isModified());
        });

        QDomDocument document;
        QVERIFY(document.setContent(readTheme(theme)));
        QCOMPARE(document.documentElement().elementsByTagName("widget").count(), 1);
        QCOMPARE(configUiPath(), theme);
        const QImage after = preview->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(after.size(), before.size());
        QVERIFY(after != before);
    }

    void downloadFromTheEditorReachesTheDevice()
    {
        HidSimulator &device = HidSimulator::instance();
        device.setOpenFails(false);
        MainWindow window;
        int waits = 0;
        window.downloadControl()->setWait([&device, &waits](int) {
            if (++waits == 3)
                device.enableYmodem(true);
            QCoreApplication::processEvents();
        });

        whileEditorOpen(window, [](Ide *editor) {
            QPushButton *download = editor->findChild<QPushButton *>("pushButton_download");
            download->click();
            QTRY_VERIFY_WITH_TIMEOUT(download->isEnabled(), 20000);
        });

        QCOMPARE(device.ymodemFiles().size(), 1);
        QCOMPARE(device.ymodemFiles().constFirst().data, buildThemeImage(theme, configDisplay()).bytes);
        QVERIFY(device.ymodemBatchClosed());
        QVERIFY(device.errors().isEmpty());
        QCOMPARE(configUiPath(), theme);
    }

private:
    QString programFolder() const { return QCoreApplication::applicationDirPath(); }
    // Runs act on the editor once its exec() runs; act closes it.

    void whileEditorOpen(MainWindow &window, std::function<void(Ide *)> act)
    {
        bool ran = false;
        QTimer::singleShot(0, &window, [&] {
            auto *editor = qobject_cast<Ide *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            ran = true;
            act(editor);
            if (editor->isVisible())
                editor->findChild<QPushButton *>("pushButton_exit")->click();
        });
        window.findChild<QPushButton *>("pushButton_setStyle")->click();
        QVERIFY(ran);
    }

    QTemporaryDir workDir;
    QString previousDir;
    QString theme;
};

QTEST_MAIN(tst_ThemeEditor)
#include "tst_themeeditor.moc"
