/*
 * Tests the startup picture dialog: how init filters its arguments, how OK reads the form back,
 * and how picking a picture copies it into the theme. Before each test a temporary theme folder,
 * pointed at by currentThemeFolder, holds a 4x4 images/boot.jpg. ScriptedDialogs stands in for the
 * colour picker, the file picker and the message box: answers are queued in colorAnswers and
 * fileAnswers, and calls are recorded in messages and fileCalls.
 */
#include "startupimagedialog.h"

#include "elementsupport.h"
#include "scripteddialogs.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class tst_StartupImageDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(theme.isValid());
        currentThemeFolder = theme.path() + "/";
        QDir(theme.path()).mkpath("images");
        QImage(4, 4, QImage::Format_RGB32).save(theme.filePath("images/boot.jpg"));
    }

    void initShowsOnlyAnExistingPicture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("kept");
        // Only a path naming an existing file is kept; otherwise init also drops both times to 0
        // and the colour to black, whatever was passed.
        QTest::newRow("stored picture") << "./images/boot.jpg" << true;
        QTest::newRow("picture gone") << "./images/gone.jpg" << false;
        QTest::newRow("no picture") << "" << false;
        // A folder exists but is not a file, so it is rejected as well.
        QTest::newRow("a folder") << "./images" << false;
    }

    void initShowsOnlyAnExistingPicture()
    {
        QFETCH(QString, path);
        QFETCH(bool, kept);
        StartupImageDialog dialog;
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        dialog.init(path, 500, 3000, QColor(10, 20, 30));

        QCOMPARE(dialog.picturePath(), kept ? path : QString());
        QCOMPARE(dialog.delayTime(), quint16(kept ? 500 : 0));
        QCOMPARE(dialog.totalTime(), quint16(kept ? 3000 : 0));
        const QColor shown = kept ? QColor(10, 20, 30) : QColor(Qt::black);
        QCOMPARE(dialog.backgroundColor(), shown);
        // Each form widget must show the same value as its getter.
        QCOMPARE(child<QLineEdit>(dialog, "lineEdit_startupPicPath")->text(), dialog.picturePath());
        QCOMPARE(child<QSpinBox>(dialog, "spinBox_startupTotalTime")->value(), int(dialog.totalTime()));
        QCOMPARE(child<QSpinBox>(dialog, "spinBox_startupDelayTime")->value(), int(dialog.delayTime()));
        QLabel *swatch = child<QLabel>(dialog, "label_bgColor");
        // autoFillBackground makes the label paint its Window palette colour, which is how the
        // swatch shows the colour.
        QVERIFY(swatch->autoFillBackground());
        QCOMPARE(swatch->palette().color(QPalette::Window), shown);
    }

    void okReadsTheForm_data()
    {
        QTest::addColumn<bool>("clean");
        QTest::addColumn<QColor>("colourAnswer"); // invalid: the colour dialog is cancelled
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("total");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("picture, times and a chosen colour")
            << false << QColor(0, 128, 0, 128) << "./images/boot.jpg" << 4000 << QColor(0, 128, 0, 128);
        // Cleaning clears the path and zeroes both times even after 4000 was typed, but it does
        // not touch the colour, which stays blue because the colour dialog was cancelled.
        QTest::newRow("clean; a cancelled colour dialog keeps the colour")
            << true << QColor() << "" << 0 << QColor(Qt::blue);
    }

    void okReadsTheForm()
    {
        QFETCH(bool, clean);
        QFETCH(QColor, colourAnswer);
        QFETCH(QString, path);
        QFETCH(int, total);
        QFETCH(QColor, colour);
        ScriptedDialogs dialogs;
        dialogs.colorAnswers << colourAnswer;
        StartupImageDialog dialog;
        dialog.init("./images/boot.jpg", 10, 1000, QColor(Qt::blue));
        QSpinBox *totalTime = child<QSpinBox>(dialog, "spinBox_startupTotalTime");
        totalTime->clear();
        QTest::keyClicks(totalTime, "4000");
        // interpretText makes the spin box take the typed text as its value before OK reads it.
        totalTime->interpretText();
        QTest::mouseClick(child<QPushButton>(dialog, "pushButton_setBgColor"), Qt::LeftButton);
        // Cleaning comes after the colour choice, so it is checked against a form that was already
        // edited.
        if (clean)
            QTest::mouseClick(child<QPushButton>(dialog, "pushButton_cleanStartup"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(dialog, "pushButton_ok"), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.picturePath(), path);
        QCOMPARE(int(dialog.totalTime()), total);
        // The delay is never edited, so it stays at 10 unless the form was cleaned.
        QCOMPARE(int(dialog.delayTime()), clean ? 0 : 10);
        QCOMPARE(dialog.backgroundColor(), colour);
        QCOMPARE(child<QLabel>(dialog, "label_bgColor")->palette().color(QPalette::Window), colour);
    }

    void pickedPictureIsCopiedIntoTheTheme_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("warnings");
        // answer is a key: outside writes a real 3x3 bitmap in another temporary folder, missing
        // names a file that is never created, and the empty string stands for a cancelled file
        // dialog.
        QTest::newRow("picked outside the theme") << "outside" << "./images/logo.bmp" << 0;
        QTest::newRow("cancelled") << "" << "./images/boot.jpg" << 0;
        // A source that cannot be copied brings one warning and leaves the old path shown.
        QTest::newRow("cannot be copied") << "missing" << "./images/boot.jpg" << 1;
    }

    void pickedPictureIsCopiedIntoTheTheme()
    {
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        QFETCH(int, warnings);
        QTemporaryDir elsewhere;
        QString source;
        if (answer == "outside") {
            source = elsewhere.filePath("logo.bmp");
            QVERIFY(QImage(3, 3, QImage::Format_RGB32).save(source));
        } else if (answer == "missing") {
            source = elsewhere.filePath("nothing.bmp");
        }
        ScriptedDialogs dialogs;
        dialogs.fileAnswers << source;
        StartupImageDialog dialog;
        dialog.init("./images/boot.jpg", 0, 0, Qt::black);
        QTest::mouseClick(child<QToolButton>(dialog, "toolButton_startupPic"), Qt::LeftButton);

        QCOMPARE(dialogs.fileCalls.size(), 1);
        // Index 0 of the recorded arguments is the caption and index 2 is the filter.
        QCOMPARE(dialogs.fileCalls.first().at(0), QString("Open File"));
        QCOMPARE(dialogs.fileCalls.first().at(2), QString("Image (*.bmp *.jpeg *.jpg)"));
        QCOMPARE(child<QLineEdit>(dialog, "lineEdit_startupPicPath")->text(), shown);
        QCOMPARE(dialogs.messages.size(), warnings);
        // The copy keeps its file name under the theme's images folder, which matches the
        // ./images/logo.bmp shown.
        if (answer == "outside")
            QVERIFY(QFileInfo(theme.filePath("images/logo.bmp")).isFile());
    }

private:
    template <typename T>
    T *child(StartupImageDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }

    QTemporaryDir theme;
};

QTEST_MAIN(tst_StartupImageDialog)
#include "tst_startupimagedialog.moc"
