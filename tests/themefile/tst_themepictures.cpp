// The pictures a theme names: where stored paths lead, which make a sequence, which are read.

#include "filetraps.h"
#include "picturefile.h"
#include "picturesequence.h"
#include "themepaths.h"

#include <QImage>
#include <QtTest>

#include <utility>

class tst_ThemePictures : public QObject
{
    Q_OBJECT

private slots:
    void pathConversions_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("absolute");
        QTest::addColumn<QString>("backToStored");
        const QString t = QStringLiteral("/home/u/theme_a/");
        // Resolving ".." on the way back shows that c.png lies inside the theme, so it regains a
        // "./" form; the next row's path leaves the theme and stays absolute.
        QTest::newRow("parent step inside the theme") << t << "./images/../c.png" << t + "images/../c.png"
                                                      << "./c.png";
        QTest::newRow("parent step out of the theme") << t << "./../c.png" << t + "../c.png" << t + "../c.png";
        QTest::newRow("hidden folder") << t << "./.hidden/a.png" << t + ".hidden/a.png" << "./.hidden/a.png";
        QTest::newRow("file named ..png") << t << "./..png" << t + "..png" << "./..png";
        // Only a leading "./" makes a stored path relative, so ".hidden/a.png" passes unchanged
        // both ways, while "..png" above is a name, not a parent step.
        QTest::newRow("\".\" but not \"./\": as it stands") << t << ".hidden/a.png" << ".hidden/a.png"
                                                         << ".hidden/a.png";
        QTest::newRow("folder named with \"./\"") << "/home/u/My Themes v2./" << "./images/a.png"
                                                << "/home/u/My Themes v2./images/a.png" << "./images/a.png";
        // theme_a2 begins with the text theme_a but is another folder, so the path is not made
        // relative.
        QTest::newRow("sibling folder, no trailing slash") << "/home/u/theme_a" << "/home/u/theme_a2/b.png"
                                                           << "/home/u/theme_a2/b.png" << "/home/u/theme_a2/b.png";
        QTest::newRow("no theme open") << QString() << "/tmp/b.png" << "/tmp/b.png" << "/tmp/b.png";
    }

    void pathConversions()
    {
        QFETCH(QString, folder);
        QFETCH(QString, stored);
        QFETCH(QString, absolute);
        QCOMPARE(toAbsolutePath(stored, folder), absolute);
        QTEST(toRelativePath(absolute, folder), "backToStored");
    }

    void laterFrames_data()
    {
        QTest::addColumn<QStringList>("there");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("later");
        QTest::newRow("the next frame") << QStringList{"seq0.bmp", "seq1.bmp"} << "seq2.bmp" << true;
        QTest::newRow("a frame after a gap") << QStringList{"seq0.bmp"} << "seq5.bmp" << true;
        QTest::newRow("no frame 0") << QStringList{"seq1.bmp"} << "seq2.bmp" << false;
        // With seq10 present, seq12 is frame 2 of stem seq1; read as stem seq, it would need a
        // seq0, which is absent.
        QTest::newRow("frame 2 of seq1") << QStringList{"seq10.bmp"} << "seq12.bmp" << true;
        // As stem seq0, frame 1 would need seq00, and 01, with its leading zero, is no frame
        // number.
        QTest::newRow("leading zero is no frame number") << QStringList{"seq0.bmp"} << "seq01.bmp" << false;
        QTest::newRow("rest after the first dot") << QStringList{"a0.b.png"} << "a1.b.png" << true;
        QTest::newRow("brackets are no pattern") << QStringList{"clock[1]0.png"} << "clock[1]1.png" << true;
    }

    void laterFrames()
    {
        QFETCH(QStringList, there);
        QFETCH(QString, name);
        QTemporaryDir dir;
        for (const QString &file : there)
            QVERIFY(QImage(2, 2, QImage::Format_RGB32).save(dir.filePath(file), "BMP"));
        QTEST(PictureSequence::isLaterFrameIn(dir.path(), name), "later");
    }

    void onlyUsablePicturesAreRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("sideLimit");
        QTest::addColumn<QString>("reason"); // empty: read
        QTest::newRow("a picture") << "small.png" << int(PictureFile::maxSide) << "";
        QTest::newRow("missing") << "gone.png" << int(PictureFile::maxSide) << "the file does not exist";
        QTest::newRow("a folder") << "folder.png" << int(PictureFile::maxSide) << "a folder";
        QTest::newRow("a fifo") << "fifo.png" << int(PictureFile::maxSide) << "not a regular file";
        QTest::newRow("no picture") << "text.png" << int(PictureFile::maxSide) << "cannot be read as a picture";
        // Only a header stating these sizes is written, so the reader has to judge them without
        // decoding pixels.
        QTest::newRow("16000 x 16000, judged by its header")
            << "huge.bmp" << int(PictureFile::maxSide) << "16000 x 16000 pixels, more than 4096 on a side";
        QTest::newRow("5000 x 10 beyond the side limit") << "wide.png" << int(PictureFile::maxSide)
                                                         << "5000 x 10 pixels, more than 4096 on a side";
        // 0xFFFF lifts the side limit above 5000, and 50000 pixels in all are far below the total
        // limit.
        QTest::newRow("5000 x 10 within a larger limit") << "wide.png" << 0xFFFF << "";
        QTest::newRow("60000 x 600 beyond the pixels in all")
            << "long.bmp" << 0xFFFF << "60000 x 600 pixels, more than 16777216 pixels in all";
    }

    void onlyUsablePicturesAreRead()
    {
        QFETCH(QString, file);
        QFETCH(int, sideLimit);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // small.png, 3 x 2, is a picture that every limit lets through.
        QVERIFY(QImage(3, 2, QImage::Format_RGB32).save(dir.filePath("small.png")));
        QVERIFY(QImage(5000, 10, QImage::Format_RGB32).save(dir.filePath("wide.png")));
        QVERIFY(QDir(dir.path()).mkdir("folder.png"));
        // Opening a fifo for reading waits for a writer, so for the fifo row the reader has to
        // turn it away by its file type.
        QVERIFY(makeFifo(dir.filePath("fifo.png")));
        for (const auto &[name, bytes] : {std::pair{"text.png", QByteArray("no picture")},
                                          std::pair{"huge.bmp", oversizedPictureHeader(16000, 16000)},
                                          std::pair{"long.bmp", oversizedPictureHeader(60000, 600)}})
            QVERIFY(writeFile(dir.filePath(name), bytes));
        const QString path = dir.filePath(file);
        Watchdog watchdog;
        QString why;
        const QImage image = PictureFile::read(path, &why, sideLimit);
        QCOMPARE(image.isNull(), !reason.isEmpty());
        QVERIFY2(why.contains(reason), qPrintable(why));
        // The size is still found when only the dimensions fail, since the header could be read;
        // fitsLimits holds exactly when the picture is read.
        QCOMPARE(PictureFile::size(path).isValid(), reason.isEmpty() || reason.contains("pixels"));
        QCOMPARE(PictureFile::fitsLimits(path, sideLimit), reason.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ThemePictures)
#include "tst_themepictures.moc"
