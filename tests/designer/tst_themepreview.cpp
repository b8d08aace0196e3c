/*
 * Checks that ThemePreview::render turns a theme file into a pixmap. One theme holding a text,
 * number, image, date-time and progress-bar element is written over a plain colour or a picture
 * canvas, rendered, and sampled at chosen pixels. initTestCase fills the shared temporary folder
 * once with the two pictures that the canvas and the image element point to. A render must put the
 * global currentThemeFolder and the count of top-level windows back as they were. It must scale to
 * a requested size while keeping the aspect ratio, and it must give a null pixmap and an error
 * text for a file it cannot read.
 */
#include "themepreview.h"

#include "elementsupport.h"
#include "themefixture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace fixture;

class tst_ThemePreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(loadTestFont());
        QVERIFY(dir.isValid());
        // The 40x30 red logo is placed at 200,100, so the sample at 220,115 falls inside it.
        QVERIFY(writePicture(dir.filePath("theme_p/images/logo.png"), QSize(40, 30), Qt::red));
        QVERIFY(writePicture(dir.filePath("theme_p/images/bg.jpg"), QSize(320, 240), Qt::green));
    }

    void everyKindOverItsBackground_data()
    {
        QTest::addColumn<QString>("canvas");
        QTest::addColumn<QColor>("background");
        // The expected colour is the last three byte pairs of the canvas colour text, 10, 20 and
        // 30.
        QTest::newRow("colour") << canvasXml(320, 240, 0, "ff102030") << QColor(0x10, 0x20, 0x30);
        // The black colour must not show, because the green bg.jpg covers the whole canvas.
        QTest::newRow("picture") << canvasXml(320, 240, 1, "ff000000", "./images/bg.jpg")
                                 << QColor(Qt::green);
    }

    void everyKindOverItsBackground()
    {
        QFETCH(QString, canvas);
        QFETCH(QColor, background);
        const QString theme = dir.filePath("theme_p/p.ui");
        QVERIFY(writeTheme(theme, {canvas, textXml(0, 10, 10, "CPU"), numberXml(1, 10, 50),
                                   imageXml(2, 200, 100, 40, 30, "./images/logo.png"),
                                   dateTimeXml(3, 10, 200, "HH:mm"),
                                   progressBarXml(4, 100, 10, 100, 20, 0)}));
        // A known value is set before the render so that the later comparison shows the render
        // restored it.
        currentThemeFolder = "/the/open/theme/";
        const int windows = QApplication::topLevelWidgets().size();

        const QImage picture = ThemePreview::render(theme).toImage();
        QCOMPARE(picture.size(), QSize(320, 240));
        // A tolerance of 8 per channel absorbs JPEG loss in bg.jpg and antialiasing.
        const auto near = [](QColor a, QColor b) {
            return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8
                && qAbs(a.blue() - b.blue()) < 8;
        };
        QVERIFY(near(picture.pixelColor(300, 230), background));
        QVERIFY(near(picture.pixelColor(220, 115), Qt::red)); // the image element
        // The bar spans 100..200 by 10..30, so 150,20 lies inside it even at value 0.
        QVERIFY(!near(picture.pixelColor(150, 20), background)); // the progress bar
        bool textDrawn = false;
        for (int x = 10; x < 60 && !textDrawn; ++x) {
            for (int y = 10; y < 30 && !textDrawn; ++y)
                textDrawn = !near(picture.pixelColor(x, y), background);
        }
        QVERIFY(textDrawn);

        // The borrowed folder is given back and the preview canvas is gone.
        QCOMPARE(currentThemeFolder, QString("/the/open/theme/"));
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);

        // Fitting 320x240 into 480x480 while keeping 4:3 gives 480x360.
        const QPixmap scaled = ThemePreview::render(theme, QSize(480, 480));
        QCOMPARE(scaled.size(), QSize(480, 360));
    }

    void unreadableThemeGivesNothing()
    {
        QString error;
        // missing.ui is never written.
        QVERIFY(ThemePreview::render(dir.filePath("missing.ui"), QSize(480, 480), &error).isNull());
        QVERIFY(!error.isEmpty());
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(tst_ThemePreview)
#include "tst_themepreview.moc"
