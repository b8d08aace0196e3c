/*
 * Drives the picture-scaling dialog through its buttons, wheel events and OK button, and checks
 * the size the picture is shown at and what happens to the source file. Each test writes a real
 * picture into a temporary theme folder that currentThemeFolder points at, then gives the dialog a
 * path relative to that folder. zoomSteps replays clicks and wheel turns and compares the final
 * picture geometry. okOverwritesOnlyWhenConfirmed queues one message-box answer in
 * ScriptedDialogs, presses OK and compares the file on disk before and after.
 */
#include "scalepicturedialog.h"

#include "elementsupport.h"
#include "scripteddialogs.h"
#include "themefixture.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {
// Returns an empty array when the file cannot be opened, so a file that never existed reads the
// same before and after and still compares equal.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class tst_ScalePictureDialog : public QObject
{
    Q_OBJECT

private slots:
    // The folder lives as long as the test object, so files from earlier rows remain and each row
    // writes its own picture before using it; rows pass paths such as ./images/p.png and expect
    // them to be found under this folder.
    void init()
    {
        QVERIFY(theme.isValid());
        QVERIFY(QDir(theme.path()).mkpath("images"));
        currentThemeFolder = theme.path() + "/";
    }

    void zoomSteps_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QSize>("result");
        const QStringList threeIn{"pushButton_zoomIn", "pushButton_zoomIn", "pushButton_zoomIn"};
        // Each zoom-in step adds about one percent: 200x100 becomes 202x101, then 204x102, then
        // 206x103.
        QTest::newRow("steps compound") << QSize(200, 100) << threeIn << QSize(206, 103);
        QTest::newRow("small pictures do not grow") << QSize(40, 40) << threeIn << QSize(40, 40);
        QTest::newRow("out") << QSize(200, 100) << QStringList{"pushButton_zoomOut"} << QSize(198, 99);
        QTest::newRow("50 does not shrink") << QSize(50, 50) << QStringList{"pushButton_zoomOut"}
                                            << QSize(50, 50);
        // One wheel notch is 120; up and then two downs leaves one net step out, going 200 to 202,
        // then 200, then 198.
        QTest::newRow("wheel up, down, down") << QSize(200, 100) << QStringList{"up", "down", "down"}
                                              << QSize(198, 99);
        // A zero delta counts as a step out, so 300 becomes 297.
        QTest::newRow("zero wheel zooms out") << QSize(300, 300) << QStringList{"none"} << QSize(297, 297);
        // Fill ignores the earlier zoom and the aspect ratio and gives exactly the 320x240 frame
        // passed to setPicture.
        QTest::newRow("fill stretches to the frame")
            << QSize(100, 60) << QStringList{"pushButton_zoomIn", "pushButton_fill"} << QSize(320, 240);
    }

    void zoomSteps()
    {
        QFETCH(QSize, picture);
        QFETCH(QStringList, steps);
        QFETCH(QSize, result);
        ScalePictureDialog dialog;
        QVERIFY(!(dialog.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(fixture::writePicture(theme.filePath("images/p.png"), picture, Qt::yellow));
        dialog.setPicture("./images/p.png", 320, 240);
        // The picture at its own size in the frame, the buttons under the frame.
        QCOMPARE(dialog.pictureGeometry(), QRect(QPoint(0, 0), picture));
        // For a 320x240 frame the dialog is capped at 390x340, and the button panel sits at (30,
        // 270) and is as wide as the frame.
        QCOMPARE(dialog.maximumSize(), QSize(390, 340));
        QCOMPARE(dialog.findChild<QPushButton *>("pushButton_fill")->parentWidget()->geometry(),
                 QRect(30, 270, 320, 80));
        for (const QString &step : steps) {
            if (step.startsWith("pushButton")) {
                click(dialog, step.toLatin1().constData());
                continue;
            }
            // Any step other than up or down sends a zero delta.
            const int delta = step == "up" ? 120 : step == "down" ? -120 : 0;
            QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // The event goes straight to the dialog, so the dialog itself has to handle the wheel.
            QCoreApplication::sendEvent(&dialog, &wheel);
        }
        QCOMPARE(dialog.pictureGeometry(), QRect(QPoint(0, 0), result));
    }

    void okOverwritesOnlyWhenConfirmed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        // asked means the overwrite question was shown, written means the file was rewritten at
        // the 60x30 frame size, and closed means the dialog hid itself.
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("closed");
        QTest::newRow("png, yes") << "a.png" << QMessageBox::Yes << true << true << true;
        QTest::newRow("jpg, yes") << "a.jpg" << QMessageBox::Yes << true << true << true;
        QTest::newRow("bmp, yes") << "a.bmp" << QMessageBox::Yes << true << true << true;
        QTest::newRow("JPEG in capitals, yes") << "a.JPEG" << QMessageBox::Yes << true << true << true;
        QTest::newRow("no") << "a.png" << QMessageBox::No << true << false << false;
        // A .ppm picture is still asked about and closes the dialog, yet nothing is written.
        QTest::newRow("unknown suffix") << "a.ppm" << QMessageBox::Yes << true << false << true;
        // A file that does not load as a picture, or no file at all, is never asked about, and the
        // dialog stays open.
        QTest::newRow("not a picture") << "a.bmp-broken" << QMessageBox::Yes << false << false << false;
        QTest::newRow("missing") << "" << QMessageBox::Yes << false << false << false;
    }

    void okOverwritesOnlyWhenConfirmed()
    {
        QFETCH(QString, file);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, asked);
        QFETCH(bool, written);
        QFETCH(bool, closed);
        // An empty file name maps to none.png, which no row writes.
        const QString path = "./images/" + (file.isEmpty() ? QString("none.png") : file);
        const QString absolute = theme.filePath(path);
        if (file.endsWith("-broken")) {
            QFile broken(absolute);
            QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
        } else if (!file.isEmpty()) {
            QVERIFY(fixture::writePicture(absolute, QSize(40, 20), Qt::yellow));
        }
        const QByteArray before = contentOf(absolute);
        ScriptedDialogs dialogs;
        dialogs.buttonAnswers << answer;
        ScalePictureDialog dialog;
        // The 40x20 picture sits in a larger 60x30 frame, so a written file must be 60x30 with a
        // border around the picture.
        dialog.setPicture(path, 60, 30);
        dialog.show();
        click(dialog, "pushButton_ok");

        const bool questioned = !dialogs.messages.isEmpty()
            && dialogs.messages.first().text == "Clicking OK will overwrite the source file?";
        QCOMPARE(questioned, asked);
        if (asked)
            QCOMPARE(dialogs.messages.first().title, QString("notice"));
        QCOMPARE(dialog.isVisible(), !closed);
        const QImage after(absolute);
        QCOMPARE(after.size() == QSize(60, 30), written);
        if (written) {
            // The picture where it was placed, the black frame around it.
            QCOMPARE(after.pixelColor(5, 5).red() > 200 && after.pixelColor(5, 5).green() > 200, true);
            QCOMPARE(after.pixelColor(55, 25).red() < 30 && after.pixelColor(55, 25).blue() < 30, true);
        } else {
            QCOMPARE(contentOf(absolute), before);
        }
    }

private:
    void click(ScalePictureDialog &dialog, const char *button)
    {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }
    QTemporaryDir theme;
};

QTEST_MAIN(tst_ScalePictureDialog)
#include "tst_scalepicturedialog.moc"
