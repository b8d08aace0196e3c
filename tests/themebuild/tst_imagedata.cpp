/*
 * Checks how pictures become device data: rgb565 packing of a colour, imageToRgb565's byte layout
 * for each file type, and how a stored picture path grows into a run of numbered frames on disk.
 * imageData draws each row's pixels, saves them as PNG or BMP by suffix, and compares the hex of
 * the converted bytes and the size it reports. sequences builds a temporary theme's images folder
 * from the row's file list, where a suffix after @ asks for a 3 x 3 picture or for a file that is
 * no picture at all, then checks both the frame list and the frame count.
 */
#include "filetraps.h"
#include "imagedata.h"
#include "picturesequence.h"
#include "themefixture.h"

#include <QtTest>

class tst_ImageData : public QObject
{
    Q_OBJECT

private slots:
    void rgb565Values_data()
    {
        QTest::addColumn<quint32>("rgb");
        QTest::addColumn<int>("value");
        QTest::newRow("red") << quint32(0xFF0000) << 0xF800;
        QTest::newRow("green") << quint32(0x00FF00) << 0x07E0;
        QTest::newRow("blue") << quint32(0x0000FF) << 0x001F;
        // RGB565 keeps the top 5, 6 and 5 bits: red 0x08 gives 1 << 11, green 0x04 gives 1 << 5,
        // blue 0x08 gives 1, together 0x0821.
        QTest::newRow("lowest step of each") << quint32(0x080408) << 0x0821;
    }

    void rgb565Values()
    {
        QFETCH(quint32, rgb);
        QTEST(int(rgb565(rgb)), "value");
    }

    void imageData_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("pixels"); // #aarrggbb, row by row
        QTest::addColumn<QByteArray>("hex");
        const QStringList redAndClear{"#ffff0000", "#000000ff"};
        // alpha 255, 0; then red 0xF800 and the transparent pixel's own blue 0x001F, low byte first
        QTest::newRow("png: alpha plane first") << "logo.png" << QSize(2, 1) << redAndClear << QByteArray("ff0000f81f00");
        QTest::newRow("upper-case PNG") << "LOGO.PNG" << QSize(2, 1) << redAndClear << QByteArray("ff0000f81f00");
        // A name ending in .png.bak is not treated as PNG, so only the colours are written.
        QTest::newRow("png backup: colours only") << "logo.png.bak" << QSize(2, 1) << redAndClear << QByteArray("00f81f00");
        QTest::newRow("bmp: colours only") << "logo.bmp" << QSize(2, 1) << QStringList{"#ffff0000", "#ff00ff00"}
                                           << QByteArray("00f8e007");
        // Top pixel then bottom: the alphas 0x0a and 0x14 come first, then white as ffff and black
        // as 0000, so the top row is written first.
        QTest::newRow("rows run top down") << "column.png" << QSize(1, 2) << QStringList{"#0affffff", "#14000000"}
                                           << QByteArray("0a14ffff0000");
    }

    void imageData()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QStringList, pixels);
        // ARGB32 keeps the alpha of each #aarrggbb string; pixel i fills column i % width of row i
        // / width.
        QImage image(size, QImage::Format_ARGB32);
        for (int i = 0; i < pixels.size(); ++i)
            image.setPixelColor(i % size.width(), i / size.width(), QColor(pixels.at(i)));
        const QString path = m_dir.filePath(name);
        // The format is passed explicitly, because the .bak suffix alone would not select one.
        QVERIFY(image.save(path, name.endsWith(QLatin1String(".bmp")) ? "BMP" : "PNG"));
        // Zeroed first, so a conversion that never sets them fails the size check.
        quint16 width = 0;
        quint16 height = 0;
        QTEST(imageToRgb565(path, width, height).toHex(), "hex");
        QCOMPARE(QSize(width, height), size);
    }

    void sequences_data()
    {
        QTest::addColumn<QStringList>("files");      // written 2x2 unless marked
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("expected");   // empty with count 0, or the frames
        QTest::addColumn<int>("count");
        QTest::newRow("gap ends the run") << QStringList{"bg0.png", "bg1.png", "bg2.png", "bg4.png"}
                                          << "./images/bg0.png"
                                          << QStringList{"./images/bg0.png", "./images/bg1.png", "./images/bg2.png"} << 3;
        // From bg10 the run continues with bg11 and never reaches bg1.
        QTest::newRow("stem keeps its digits") << QStringList{"bg10.png", "bg11.png", "bg1.png"} << "./images/bg10.png"
                                               << QStringList{"./images/bg10.png", "./images/bg11.png"} << 2;
        QTest::newRow("frames keep the rest after the first dot") << QStringList{"a0.b.png", "a1.b.png", "a1.png"}
                                                                 << "./images/a0.b.png"
                                                                 << QStringList{"./images/a0.b.png", "./images/a1.b.png"} << 2;
        // Digits that come after the first dot do not count as a frame number, so only the named
        // file is listed.
        QTest::newRow("base name ends at first dot") << QStringList{"a.b0.png", "a.b1.png"} << "./images/a.b0.png"
                                                     << QStringList{"./images/a.b0.png"} << 1;
        // With bg0 missing and bg1 present, the result is empty with count 0.
        QTest::newRow("missing first frame") << QStringList{"bg1.png"} << "./images/bg0.png" << QStringList() << 0;
        QTest::newRow("other size ends the run") << QStringList{"bg0.png", "bg1.png", "bg2.png@3x3", "bg3.png"}
                                                 << "./images/bg0.png"
                                                 << QStringList{"./images/bg0.png", "./images/bg1.png"} << 2;
        QTest::newRow("undecodable frame ends the run") << QStringList{"bg0.png", "bg1.png@garbage", "bg2.png"}
                                                        << "./images/bg0.png" << QStringList{"./images/bg0.png"} << 1;
        // gone.png ends in no number; unlike bg0.png in the row above, its absence still yields
        // its own path and count 1.
        QTest::newRow("missing single picture is still named") << QStringList() << "./images/gone.png"
                                                               << QStringList{"./images/gone.png"} << 1;
        QStringList many, capped;
        // maxFrames + 2 files are written, so the cap, not the files on disk, ends the run.
        for (int n = 0; n < PictureSequence::maxFrames + 2; ++n)
            many << QStringLiteral("f%1.png").arg(n);
        for (int n = 0; n < PictureSequence::maxFrames; ++n)
            capped << QStringLiteral("./images/f%1.png").arg(n);
        QTest::newRow("run capped at what a byte counts") << many << "./images/f0.png" << capped << PictureSequence::maxFrames;
    }

    void sequences()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, stored);
        QTemporaryDir theme;
        const QString folder = theme.path() + QLatin1Char('/');
        for (const QString &entry : files) {
            // "bg2.png@3x3" splits into the file name and how to write it; with no @ the second
            // part is empty and a 2 x 2 red picture is written.
            const QString name = entry.section(QLatin1Char('@'), 0, 0);
            const QString how = entry.section(QLatin1Char('@'), 1);
            const QString path = folder + "images/" + name;
            if (how == QLatin1String("garbage"))
                QVERIFY(writeFile(path, "no picture"));
            else
                QVERIFY(fixture::writePicture(path, how == QLatin1String("3x3") ? QSize(3, 3) : QSize(2, 2), Qt::red));
        }
        QTEST(imageSequenceFiles(stored, folder), "expected");
        QTEST(imageFrameCount(stored, folder), "count");
    }

private:
    // Shared by all imageData rows; each row writes a file under its own name.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(tst_ImageData)
#include "tst_imagedata.moc"
