// From a theme folder beside the program to the display: the main window's
// Download builds the theme into img.dat and the device receives exactly
// those bytes.

#include "mainwindow.h"

#include "downloadcontrol.h"
#include "hidsimulator.h"
#include "settingsstore.h"
#include "themebuild.h"
#include "themefixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace fixture;

class tst_ThemeDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void downloadSendsTheBuiltImage();

private:
    QString programFolder() const { return QCoreApplication::applicationDirPath(); }
    QString writeDemoTheme(const QStringList &elements);

    QTemporaryDir workDir;
    QString previousDir;
};

void tst_ThemeDownload::initTestCase()
{
    QVERIFY(loadTestFont());
}

void tst_ThemeDownload::init()
{
    QVERIFY(workDir.isValid());
    previousDir = QDir::currentPath();
    QDir::setCurrent(workDir.path());
    QFile::remove("config.ini");
    // This test runs from a folder of its own, so the themes and the image
    // beside "the program" are this test's alone.
    QDir(programFolder() + "/theme_demo").removeRecursively();
    QFile::remove(themeImageFile());
    HidSimulator::instance().reset();
}

void tst_ThemeDownload::cleanup()
{
    QDir::setCurrent(previousDir);
    QDir(programFolder() + "/theme_demo").removeRecursively();
    QFile::remove(themeImageFile());
}

QString tst_ThemeDownload::writeDemoTheme(const QStringList &elements)
{
    const QString folder = programFolder() + "/theme_demo";
    if (!writePicture(folder + "/images/logo.png", QSize(40, 30), QColor(200, 40, 40, 128)))
        return QString();
    const QString path = folder + "/demo.ui";
    QStringList nodes{canvasXml(320, 240, 0, "ff102030")};
    nodes << elements;
    return writeTheme(path, nodes) ? path : QString();
}

void tst_ThemeDownload::downloadSendsTheBuiltImage()
{
    const QString theme = writeDemoTheme({textXml(1, 10, 10, "CPU"),
                                          numberXml(2, 10, 50),
                                          imageXml(3, 100, 100, 40, 30, "./images/logo.png"),
                                          dateTimeXml(4, 10, 200, "HH:mm:ss")});
    QVERIFY(!theme.isEmpty());
    setConfigUiPath(theme);

    HidSimulator &device = HidSimulator::instance();
    device.setOpenFails(false);
    MainWindow window;
    QComboBox *themes = window.findChild<QComboBox *>("comboBox_defaultThemes");
    QCOMPARE(themes->currentText(), QString("demo"));
    // The preview shows the theme fitted into the 480 x 480 picture.
    QCOMPARE(window.findChild<QLabel *>("label_preview")->pixmap(Qt::ReturnByValue).size(),
             QSize(480, 360));

    // The device enters its loader once the reset has gone out and the live
    // link is closed (the third pause); from then on it speaks YMODEM.
    int waits = 0;
    window.downloadControl()->setWait([&device, &waits](int) {
        if (++waits == 3)
            device.enableYmodem(true);
        QCoreApplication::processEvents();
    });
    QSignalSpy ended(&window, &MainWindow::emitDownloadEnd);
    QTest::mouseClick(window.findChild<QPushButton *>("pushButton_download"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);

    QFile image(themeImageFile());
    QVERIFY(image.open(QIODevice::ReadOnly));
    const QByteArray built = image.readAll();
    QVERIFY(built.size() > 4096);
    QCOMPARE(built, buildThemeImage(theme, configDisplay()).bytes);

    QCOMPARE(device.ymodemFiles().size(), 1);
    QCOMPARE(device.ymodemFiles().first().name, QString("img.dat"));
    QCOMPARE(device.ymodemFiles().first().data, built);
    QVERIFY(device.ymodemBatchClosed());
    QVERIFY(device.errors().isEmpty());
    QVERIFY(window.findChild<QPushButton *>("pushButton_download")->isEnabled());
    QCOMPARE(configUiPath(), theme);
}

QTEST_MAIN(tst_ThemeDownload)
#include "tst_themedownload.moc"
