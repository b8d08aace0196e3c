// The designer's two picture dialogs: the startup picture and the cut of a
// background picture to the screen.

#include "scalepicturedialog.h"
#include "startupimagedialog.h"

#include "elementfixture.h"
#include "elementsupport.h"
#include "filetraps.h"
#include "scripteddialogs.h"
#include "themefixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

// Each case gets its own temporary theme folder, set as currentThemeFolder, so the dialogs resolve
// relative paths like ./images/boot.jpg against it.
class tst_PictureDialogs : public QObject
{
    Q_OBJECT

private slots:
    // A theme of its own for every case, holding images/boot.jpg. A box
    // that a test does not answer itself is answered (cancelled) and fails
    // the test, instead of waiting on it until its time limit.
    void init()
    {
        unasked = std::make_unique<ScriptedDialogs>();
        // reset deletes the previous case's folder before the new one takes its place.
        theme.reset(new QTemporaryDir);
        QVERIFY(theme->isValid());
        // The trailing slash lets relative paths be joined straight onto it, and
        // okOverwritesOnlyWhenConfirmed compares against QDir(currentThemeFolder).filePath(path).
        currentThemeFolder = theme->path() + "/";
        QVERIFY(fixture::writePicture(theme->filePath("images/boot.jpg"), QSize(4, 4), Qt::black));
    }

    void cleanup() { failOnUnanswered(unasked); }

    // A stored picture that is not there resets the form (tst_ide
    // startupPicture and okReadsTheForm start from one that is).
    void initShowsOnlyAnExistingPicture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("picture gone") << "./images/gone.jpg";
        QTest::newRow("a folder") << "./images";
    }

    // init's second argument is the delay and the third the total, as okReadsTheForm shows by
    // keeping a delay of 10. A missing file or a folder resets everything, including the given
    // colour (10, 20, 30), which becomes black.
    void initShowsOnlyAnExistingPicture()
    {
        QFETCH(QString, path);
        StartupImageDialog dialog;
        dialog.init(path, 500, 3000, QColor(10, 20, 30));

        QVERIFY(dialog.picturePath().isEmpty());
        QCOMPARE(dialog.delayTime(), quint16(0));
        QCOMPARE(dialog.totalTime(), quint16(0));
        QCOMPARE(dialog.backgroundColor(), QColor(Qt::black));
        QVERIFY(child<QLineEdit>(dialog, "lineEdit_startupPicPath")->text().isEmpty());
        QCOMPARE(child<QSpinBox>(dialog, "spinBox_startupTotalTime")->value(), 0);
        QCOMPARE(child<QSpinBox>(dialog, "spinBox_startupDelayTime")->value(), 0);
        QCOMPARE(child<QLabel>(dialog, "label_bgColor")->palette().color(QPalette::Window), QColor(Qt::black));
    }

    void okReadsTheForm_data()
    {
        QTest::addColumn<bool>("clean");
        // An invalid QColor leaves the queued colour answer empty, as a cancelled colour dialog.
        QTest::addColumn<QColor>("colourAnswer"); // invalid: the colour dialog is cancelled
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("total");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("picture, times and a chosen colour; Enter in a time means Ok")
            << false << QColor(0, 128, 0, 128) << "./images/boot.jpg" << 4000 << QColor(0, 128, 0, 128);
        QTest::newRow("clean; a cancelled colour dialog keeps the colour")
            << true << QColor() << "" << 0 << QColor(Qt::blue);
    }

    void okReadsTheForm()
    {
        QFETCH(bool, clean);
        QFETCH(QColor, colourAnswer);
        QFETCH(QColor, colour);
        ScriptedDialogs dialogs;
        dialogs.colorAnswers << colourAnswer;
        StartupImageDialog dialog;
        dialog.init("./images/boot.jpg", 10, 1000, QColor(Qt::blue));
        QSpinBox *totalTime = child<QSpinBox>(dialog, "spinBox_startupTotalTime");
        // Clearing first lets the typed 4000 replace the old 1000, and interpretText turns the
        // typed text into the spin box value.
        totalTime->clear();
        QTest::keyClicks(totalTime, "4000");
        totalTime->interpretText();
        // The colour button opens the colour dialog, which is answered from colorAnswers.
        click(dialog, "pushButton_setBgColor");
        if (clean) {
            click(dialog, "pushButton_cleanStartup");
            click(dialog, "pushButton_ok");
        } else {
            dialog.show(); // a dialog's Enter goes to visible buttons only
            // Enter in the spin box accepts the dialog, which hides it.
            QTest::keyClick(totalTime, Qt::Key_Enter);
            QVERIFY(dialog.isHidden());
        }

        // Both rows are accepted: clean is followed by Ok, the other row by Enter.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QTEST(dialog.picturePath(), "path");
        QTEST(int(dialog.totalTime()), "total");
        QCOMPARE(int(dialog.delayTime()), clean ? 0 : 10);
        QCOMPARE(dialog.backgroundColor(), colour);
        QCOMPARE(child<QLabel>(dialog, "label_bgColor")->palette().color(QPalette::Window), colour);
    }

    void pickedPictureIsCopiedIntoTheTheme_data()
    {
        // answer names a .bmp outside the theme, or is empty for a cancelled file dialog; shown is
        // the path the line edit holds afterwards.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("warnings");
        QTest::newRow("picked outside the theme") << "logo" << "./images/logo.bmp" << 0;
        QTest::newRow("cancelled") << "" << "./images/boot.jpg" << 0;
        QTest::newRow("missing") << "missing" << "./images/boot.jpg" << 1;
        QTest::newRow("not a picture") << "junk" << "./images/boot.jpg" << 1;
        QTest::newRow("images/ blocked by a file") << "blocked" << "./images/boot.jpg" << 1;
    }

    void pickedPictureIsCopiedIntoTheTheme()
    {
        QFETCH(QString, answer);
        QFETCH(int, warnings);
        QTemporaryDir elsewhere;
        // An empty answer means the scripted file dialog returns nothing.
        const QString source = answer.isEmpty() ? QString() : elsewhere.filePath(answer + ".bmp");
        // In "blocked" the source is a real picture, so only the images entry that is a file can
        // stop the copy.
        if (answer == "logo" || answer == "blocked")
            QVERIFY(QImage(3, 3, QImage::Format_RGB32).save(source));
        if (answer == "junk")
            QVERIFY(writeFile(source, "not a picture"));
        ScriptedDialogs dialogs;
        dialogs.fileAnswers << source;
        StartupImageDialog dialog;
        dialog.init("./images/boot.jpg", 0, 0, Qt::black);
        // The images folder is replaced with a plain file only after init, so the line edit starts
        // with ./images/boot.jpg.
        if (answer == "blocked") {
            QVERIFY(QDir(theme->filePath("images")).removeRecursively());
            QVERIFY(writeFile(theme->filePath("images"), "a file"));
        }
        QTest::mouseClick(child<QToolButton>(dialog, "toolButton_startupPic"), Qt::LeftButton);

        QCOMPARE(dialogs.fileCalls.size(), 1);
        QTEST(child<QLineEdit>(dialog, "lineEdit_startupPicPath")->text(), "shown");
        QCOMPARE(dialogs.messages.size(), warnings);
        // The warning names the file it is about and why.
        if (warnings)
            QVERIFY(dialogs.messages.first().informativeText.contains(
                answer == "blocked" ? theme->filePath("images") : source));
        // A picture picked outside the theme is copied into its images folder and shown by its
        // relative path.
        if (answer == "logo")
            QVERIFY(QFileInfo(theme->filePath("images/logo.bmp")).isFile());
    }

    void zoomSteps_data()
    {
        // picture is the natural size, steps are the buttons or wheel moves applied in order, and
        // result is the size reached. Worked case: 300 by 300 with a zero wheel delta becomes 297
        // by 297, and 200 by 100 after up, down, down ends at 198 by 99. Pictures of 40 do not
        // grow and 50 does not shrink; fill stretches to the whole 320 by 240 frame.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QSize>("result");
        const QStringList threeIn{"pushButton_zoomIn", "pushButton_zoomIn", "pushButton_zoomIn"};
        QTest::newRow("small pictures do not grow") << QSize(40, 40) << threeIn << QSize(40, 40);
        QTest::newRow("50 does not shrink") << QSize(50, 50) << QStringList{"pushButton_zoomOut"}
                                            << QSize(50, 50);
        QTest::newRow("wheel up, down, down") << QSize(200, 100) << QStringList{"up", "down", "down"}
                                              << QSize(198, 99);
        QTest::newRow("zero wheel zooms out") << QSize(300, 300) << QStringList{"none"} << QSize(297, 297);
        QTest::newRow("fill stretches to the frame")
            << QSize(100, 60) << QStringList{"pushButton_zoomIn", "pushButton_fill"} << QSize(320, 240);
    }

    void zoomSteps()
    {
        QFETCH(QSize, picture);
        QFETCH(QStringList, steps);
        QFETCH(QSize, result);
        ScalePictureDialog dialog;
        QVERIFY(fixture::writePicture(theme->filePath("images/p.png"), picture, Qt::yellow));
        // The frame is 320 by 240; the picture starts at its natural size in the top-left corner.
        dialog.setPicture("./images/p.png", 320, 240);
        QCOMPARE(dialog.pictureGeometry(), QRect(QPoint(0, 0), picture));
        for (const QString &step : steps) {
            if (step.startsWith("pushButton")) {
                click(dialog, step.toLatin1().constData());
                continue;
            }
            // 120 is one wheel notch up, -120 one notch down, and 0 is a wheel event with no
            // movement.
            const int delta = step == "up" ? 120 : step == "down" ? -120 : 0;
            QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&dialog, &wheel);
        }
        QCOMPARE(dialog.pictureGeometry(), QRect(QPoint(0, 0), result));
    }

    void buttonsShowTheirWholeText_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("240") << 240;
        QTest::newRow("320") << 320;
    }

    void buttonsShowTheirWholeText()
    {
        QFETCH(int, width);
        ScalePictureDialog dialog;
        dialog.setPicture("./images/boot.jpg", width, 240);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
        // There are five push buttons, each at least as wide as its size hint and fully inside the
        // dialog, at both frame widths.
        QCOMPARE(buttons.size(), 5);
        for (const QPushButton *button : buttons) {
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            const QRect inDialog(button->mapTo(&dialog, QPoint(0, 0)), button->size());
            QVERIFY(dialog.rect().contains(inDialog));
        }
    }

    // Without a picture (none chosen as the background) Ok writes nothing and says why.
    void okWithoutAPictureSaysWhy()
    {
        ScriptedDialogs dialogs;
        ScalePictureDialog dialog;
        // An empty path stands for no background picture being chosen.
        dialog.setPicture(QString(), 60, 30);
        click(dialog, "pushButton_ok");
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().informativeText.endsWith(": no picture is chosen"));
    }

    void okOverwritesOnlyWhenConfirmed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("closed");
        // diskBytes caps the size of any file written during the click; a cap of 1024 bytes makes
        // the write of the new picture fail.
        QTest::addColumn<int>("diskBytes"); // 0: no limit
        QTest::newRow("png, yes") << "a.png" << QMessageBox::Yes << true << true << true << 0;
        QTest::newRow("JPEG in capitals, yes") << "a.JPEG" << QMessageBox::Yes << true << true << true << 0;
        QTest::newRow("no") << "a.png" << QMessageBox::No << true << false << false << 0;
        QTest::newRow("unknown suffix") << "a.ppm" << QMessageBox::Yes << true << false << true << 0;
        QTest::newRow("full disk: the old picture stays, and told") << "a.bmp" << QMessageBox::Yes << true << false
                                                                  << true << 1024;
        QTest::newRow("not a picture") << "a.bmp-broken" << QMessageBox::Yes << false << false << false << 0;
        QTest::newRow("a fifo, never waited on") << "a.png-fifo" << QMessageBox::Yes << false << false << false << 0;
    }

    void okOverwritesOnlyWhenConfirmed()
    {
        QFETCH(QString, file);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, asked);
        QFETCH(bool, written);
        QFETCH(bool, closed);
        QFETCH(int, diskBytes);
        // The dialog gets the relative path; absolute is the same file inside this case's theme
        // folder.
        const QString path = "./images/" + file;
        const QString absolute = theme->filePath(path);
        if (file.endsWith("-broken")) {
            QVERIFY(writeFile(absolute, "not a picture"));
        } else if (file.endsWith("-fifo")) {
            QVERIFY(makeFifo(absolute));
        } else {
            QVERIFY(fixture::writePicture(absolute, QSize(40, 20), Qt::yellow));
        }
        const bool fifo = isFifo(absolute);
        // Reading a fifo would wait for a writer, so no bytes are taken from it.
        const QByteArray before = fifo ? QByteArray() : readFile(absolute);
        ScriptedDialogs dialogs;
        dialogs.buttonAnswers << answer;
        ScalePictureDialog dialog;
        {
            Watchdog watchdog;
            // The watchdog and the optional file-size limit end with this block, so the checks
            // below run without them.
            std::unique_ptr<FileSizeLimit> limit(diskBytes ? new FileSizeLimit(rlim_t(diskBytes)) : nullptr);
            dialog.setPicture(path, 60, 30);
            dialog.show();
            click(dialog, "pushButton_ok");
        }
        // Not written, asked or not, is said with its reason.
        QCOMPARE(dialogs.messages.size(), (asked ? 1 : 0) + (written || answer == QMessageBox::No ? 0 : 1));

        const bool questioned = !dialogs.messages.isEmpty()
            && dialogs.messages.first().text == "Clicking OK will overwrite the source file?";
        QCOMPARE(questioned, asked);
        // The question names the absolute file, the theme folder joined with the relative path.
        if (questioned)
            QCOMPARE(dialogs.messages.first().informativeText, QDir(currentThemeFolder).filePath(path));
        // The dialog stays open only where closed is false: after No, and for a broken file or a
        // fifo.
        QCOMPARE(dialog.isVisible(), !closed);
        if (fifo) {
            QVERIFY(isFifo(absolute));
            return;
        }
        const QImage after(absolute);
        // A written picture has the 60 by 30 size of the frame; any other size means the old file
        // was kept.
        QCOMPARE(after.size() == QSize(60, 30), written);
        if (written) {
            // The picture where it was placed, the black frame around it.
            QCOMPARE(after.pixelColor(5, 5).red() > 200 && after.pixelColor(5, 5).green() > 200, true);
            QCOMPARE(after.pixelColor(55, 25).red() < 30 && after.pixelColor(55, 25).blue() < 30, true);
        } else {
            // When nothing is written, the file keeps its bytes from before the click.
            QCOMPARE(readFile(absolute), before);
        }
    }

private:
    QScopedPointer<QTemporaryDir> theme;
    std::unique_ptr<ScriptedDialogs> unasked;
};

QTEST_MAIN(tst_PictureDialogs)
#include "tst_picturedialogs.moc"
