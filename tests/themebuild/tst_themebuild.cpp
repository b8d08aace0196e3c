// The theme build into img.dat: each device record and the data behind the
// header byte for byte, what it refuses, and the text bitmaps it draws.

#include "desktoprun.h"
#include "devicedateformat.h"
#include "devicerecord.h"
#include "filetraps.h"
#include "themepaths.h"
#include "fontmaker.h"
#include "imagedata.h"
#include "themebuild.h"
#include "themefixture.h"
#include "settingsstore.h"
#include "themesettings.h"

#include <QDomDocument>
#include <QFontMetrics>
#include <QImage>
#include <QtTest>

Q_DECLARE_METATYPE(AssetList)

using namespace fixture;

namespace {

// Reads one byte as 0 to 255 so that bytes at 0x80 and above don't come out negative.
int byteAt(const QByteArray &bytes, int at) { return uchar(bytes.at(at)); }
// Reads two bytes big-endian: the bytes 01 e0 give 480.
int be16(const QByteArray &bytes, int at) { return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1); }
// Reads four bytes big-endian, built from two be16 halves.
quint32 be32(const QByteArray &bytes, int at) { return quint32(be16(bytes, at)) << 16 | quint32(be16(bytes, at + 2)); }
// Cuts the device record in the given slot out of the header. Slot 0 leads the header, and the
// records the tests check start at slot 1.
QByteArray record(const QByteArray &image, int slot) { return image.mid(slot * deviceRecordSize, deviceRecordSize); }
// Pads the value with zeros to the given number of hex digits and puts a space on each side, so
// that it joins the spaced hex strings passed to recordBytes.
QString hex(quint32 value, int digits = 8) { return QStringLiteral(" %1 ").arg(value, digits, 16, QLatin1Char('0')); }
// The number of gray bytes the build stores for one character in this font.
int glyphSize(const QFont &font, const QString &character) { return renderTextGray(font, character).bytes.size(); }

// Converts a picture file to the bytes the build stores for it. The width and height that
// imageToRgb565 reports are thrown away.
QByteArray pixelsOf(const QString &file)
{
    quint16 width = 0;
    quint16 height = 0;
    return imageToRgb565(file, width, height);
}

// The gray bitmap is stored row by row, one byte a pixel, so pixel (x, y) sits at y * width + x.
int inkAt(const TextBitmap &bitmap, int x, int y)
{
    return uchar(bitmap.bytes.at(y * bitmap.width + x));
}

// The lowest row that holds any ink, or -1.
int lowestInkedRow(const TextBitmap &bitmap)
{
    // Scans from the bottom row upward, so the first inked pixel found is in the lowest row that
    // has ink.
    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (inkAt(bitmap, x, y) != 0)
                return y;
        }
    }
    return -1;
}


QDomElement parseNode(const QString &xml)
{
    // The returned element points into this document, so the document must outlive the call. Each
    // call replaces its content, which leaves any earlier element stale; each data row parses only
    // one node.
    static QDomDocument document; // keeps the nodes alive for the row
    document.setContent(xml);
    return document.documentElement();
}

AssetEntry asset(const QString &name, quint32 address, quint16 width, quint16 height)
{
    // A picture asset with one address and one size, as encodeDeviceRecord looks it up by name.
    return AssetEntry{name, {address}, {width}, {height}};
}

// A glyph set whose glyph i lies at base + 10 i with width firstWidth + i.
AssetEntry glyphSet(const QString &name, int count, quint32 base, quint16 firstWidth, quint16 height)
{
    // With count 12, base 0x6000 and firstWidth 10, the glyphs lie at 0x6000, 0x600a, 0x6014 and
    // so on, with widths 10 to 21.
    AssetEntry entry;
    entry.name = name;
    for (int i = 0; i < count; ++i) {
        entry.addresses.append(base + quint32(10 * i));
        entry.widths.append(quint16(firstWidth + i));
        entry.heights.append(height);
    }
    return entry;
}

// Four hex digits per width with no spaces. widthsHex(10, 12) gives "000a000b…0015", the widths
// that glyphSet(…, 12, …, 10, …) gives.
QString widthsHex(int first, int count)
{
    QString hex;
    for (int i = 0; i < count; ++i)
        hex += QStringLiteral("%1").arg(first + i, 4, 16, QLatin1Char('0'));
    return hex;
}

} // namespace

// Builds themes from XML nodes written into a temporary theme folder and checks the header records
// and the data behind them. It also checks what the build refuses and how text is drawn.
class tst_ThemeBuild : public QObject
{
    Q_OBJECT

private slots:
    // The test font is loaded once for all tests, because testFont and testFamily rely on it.
    void initTestCase() { QVERIFY(loadTestFont()); }

    void init()
    {
        // Each test gets a fresh temporary folder, so pictures, settings and img.dat from one test
        // can't leak into the next.
        m_temp.reset(new QTemporaryDir);
        m_folder = m_temp->filePath("theme_test") + QLatin1Char('/');
        QVERIFY(QDir().mkpath(m_folder + "images"));
        m_themeFile = m_folder + "theme_test.ui";
    }

    // sharedPictureIsStoredOnce points currentThemeFolder at another folder. It is cleared after
    // every test so no later build resolves against it.
    void cleanup() { currentThemeFolder.clear(); }

    void unbuildableThemeLeavesNoImage_data()
    {
        QTest::addColumn<QByteArray>("document"); // null: no theme file at all
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("reason");
        // The crowded theme holds the canvas and themeImageMaxRecords images, one record more than
        // mostRecordsThatFit shows to fit.
        const QString canvas = canvasXml(320, 240, 0, "ff000000");
        QStringList crowded{canvas};
        for (int i = 0; i < themeImageMaxRecords; ++i)
            crowded << imageXml(i, i, 0, 1, 1, "./none.bmp");
        // Every theme file that cannot be read fails alike (tst_themefile).
        QTest::newRow("missing file") << QByteArray() << 0 << "does not exist";
        // Sixty texts of "CPU temp" at 1000 points each fit the display, but together they overrun
        // the image area.
        QTest::newRow("more records than the header holds") << themeDocument(crowded) << 0 << "64 device records";
        // 70000 pixels is wider than a 16-bit width can hold.
        QTest::newRow("picture too large") << themeDocument({canvas, imageXml(0, 0, 0, 9, 1, "./images/wide.png")}) << 0
                                           << "65535";
        QTest::newRow("text too large") << themeDocument({canvas, textXml(0, 0, 0, QString(60, 'W'), testFamily, 1000)})
                                        << 0 << "too large for the display";
        QStringList large{canvas};
        for (int i = 0; i < 60; ++i)
            large << textXml(i, 0, 0, "CPU temp", testFamily, 1000);
        QTest::newRow("texts beyond the image area") << themeDocument(large) << 0 << "image area of 4190208 bytes";
        // Two bytes a pixel at 2048 × 1022 fill the image area exactly (see
        // pictureFillingTheImageArea). over.bmp is one row taller and so overruns the area by one
        // row.
        QTest::newRow("picture a row beyond the image area") << themeDocument({canvas, imageXml(0, 0, 0, 9, 1, "./images/over.bmp")})
                                                             << 0 << "image area of 4190208 bytes";
        // The picture alone fits, so the number's glyphs are what push the data past the area.
        QTest::newRow("picture filling the image area, and a number's glyphs")
            << themeDocument({canvas, imageXml(0, 0, 0, 9, 1, "./images/full.bmp"), numberXml(1, 0, 0)}) << 0
            << "image area of 4190208 bytes";
        // The designer would not take it either.
        QTest::newRow("font size over the limit") << themeDocument({canvas, numberXml(0, 0, 0, testFamily, 5000)})
                                                  << 0 << "font size 5000 of \"Number 0\" is larger than 1000 points";
        // Every document is a valid theme here, so only the direction argument makes the build
        // fail.
        QTest::newRow("display direction 4") << themeDocument({canvas}) << 4 << "not 0 to 3";
    }

    void unbuildableThemeLeavesNoImage()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, direction);
        QFETCH(QString, reason);
        // wide.png is written for every row, while the bmp pictures are written only for rows that
        // name a bmp. Writing 2048-pixel-wide pictures for every row would only slow the test.
        QVERIFY(writePicture(path("images/wide.png"), QSize(70000, 1), Qt::red));
        if (document.contains(".bmp"))
            QVERIFY(writePicture(path("images/over.bmp"), QSize(2048, 1023), Qt::red)
                    && writePicture(path("images/full.bmp"), QSize(2048, 1022), Qt::red));
        QByteArray content = document;
        // A null document means no theme file is written, which gives the "missing file" row.
        QVERIFY(document.isNull() || writeCipherFile(m_themeFile, content));
        const QString imageFile = m_temp->filePath("img.dat");
        // A stale image is put in place first, so that the check below proves a failed build
        // removes img.dat and doesn't leave an older one behind.
        QVERIFY(writeFile(imageFile, "an older image"));
        QString error;
        QVERIFY(!writeThemeImage(m_themeFile, imageFile, direction, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(!QFile::exists(imageFile));
    }

    // A picture that fills what the header leaves of the image area is built.
    void pictureFillingTheImageArea()
    {
        QVERIFY(writePicture(path("images/full.bmp"), QSize(2048, 1022), Qt::red));
        QVERIFY(writeTheme(m_themeFile, {canvasXml(320, 240, 0, "ff000000"), imageXml(0, 0, 0, 9, 1, "./images/full.bmp")}));
        // 2048 × 1022 × 2 bytes of picture plus the header is exactly 4190208 bytes, so any data
        // added past this is refused.
        QCOMPARE(buildThemeImage(m_themeFile, 0).bytes.size(), 4190208);
    }

    // Pictures resolve against the theme being built, not the one the editor
    // has open; one named twice is stored once.
    void sharedPictureIsStoredOnce()
    {
        QTemporaryDir other;
        // The editor's folder holds a different bg.png (5×5 green), so a build that resolved
        // against it would store other pixels and the comparison below would fail.
        currentThemeFolder = other.path() + QLatin1Char('/');
        QVERIFY(writePicture(other.filePath("images/bg.png"), QSize(5, 5), Qt::green));
        QVERIFY(writePicture(path("images/bg.png"), QSize(4, 3), Qt::blue));
        QVERIFY(writeTheme(m_themeFile, {canvasXml(4, 3, 1, "ff000000", "./images/bg.png"),
                                         imageXml(0, 0, 0, 4, 3, "./images/bg.png")}));
        const ThemeImage image = buildThemeImage(m_themeFile, 0);
        // The data behind the header is a single copy of the 4×3 picture, even though the canvas
        // and the image both name it.
        QCOMPARE(image.bytes.mid(themeImageHeaderSize), pixelsOf(path("images/bg.png")));
        // The canvas record keeps its picture address at byte 14 and the image record at byte 11.
        // Both point to the start of the data, just past the header.
        QCOMPARE(be32(record(image.bytes, 1), 14), quint32(themeImageHeaderSize));
        QCOMPARE(be32(record(image.bytes, 2), 11), quint32(themeImageHeaderSize));
    }

    void sequenceIsOneRun_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<bool>("absolute");
        QTest::addColumn<bool>("frameAlsoAlone");
        QTest::newRow("absolute path inside the theme") << "theme_test" << true << false;
        // A "./" inside a folder name must not be mistaken for the theme-relative prefix of the
        // picture path.
        QTest::newRow("theme folder named with \"./\"") << "My Themes v2./theme_test" << false << false;
        QTest::newRow("a frame also named alone, before") << "theme_test" << false << true;
    }

    void sequenceIsOneRun()
    {
        QFETCH(QString, folderName);
        QFETCH(bool, absolute);
        QFETCH(bool, frameAlsoAlone);
        // Each row builds in its own folder under the temporary directory, so that the folder name
        // itself is what the row tests.
        const QString folder = m_temp->filePath(folderName) + QLatin1Char('/');
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::white};
        QByteArray frames;
        for (int n = 0; n < 4; ++n) {
            const QString frame = folder + QStringLiteral("images/anim%1.png").arg(n);
            QVERIFY(writePicture(frame, QSize(2, 2), colours[n]));
            // The expected data is the four frames back to back, in order anim0 to anim3.
            frames += pixelsOf(frame);
        }
        QStringList nodes{canvasXml(320, 240, 0, "ff000000")};
        if (frameAlsoAlone)
            nodes << imageXml(1, 0, 0, 2, 2, "./images/anim2.png");
        // Naming only anim0 with 40 as its last argument is enough: the build finds anim1 to anim3
        // next to it. The absolute path checks that a full path inside the theme finds them too.
        nodes << imageXml(0, 10, 10, 2, 2, absolute ? folder + "images/anim0.png" : "./images/anim0.png", 40);
        QVERIFY(writeTheme(folder + "theme_test.ui", nodes));
        const ThemeImage image = buildThemeImage(folder + "theme_test.ui", 0);
        QVERIFY2(image.isValid(), qPrintable(image.error));
        // The frame named alone keeps a copy of its own; the run stays whole.
        const QByteArray alone = frameAlsoAlone ? pixelsOf(folder + "images/anim2.png") : QByteArray();
        const QByteArray element = record(image.bytes, frameAlsoAlone ? 3 : 2);
        // With the lone frame stored first, the run starts after its copy. Without it, the run
        // starts right at the end of the header.
        QCOMPARE(be32(element, 11), quint32(themeImageHeaderSize + alone.size()));
        // Byte 15 matches the four frames found, and bytes 17 and 18 carry the 40 given in
        // imageXml.
        QCOMPARE(byteAt(element, 15), 4);
        QCOMPARE(byteAt(element, 16), 1);
        QCOMPARE(be16(element, 17), 40);
        QCOMPARE(image.bytes.mid(themeImageHeaderSize), alone + frames);
    }

    void glyphsSharedByFontKey()
    {
        // The first two numbers share family and size and differ only in boldness. The third is 18
        // points, so it needs glyphs of its own.
        QVERIFY(writeTheme(m_themeFile, {canvasXml(320, 240, 0, "ff000000"), numberXml(0, 0, 0, testFamily, 14, true),
                                         numberXml(1, 0, 40, testFamily, 14, false), numberXml(2, 0, 80, testFamily, 18)}));
        const ThemeImage image = buildThemeImage(m_themeFile, 0);
        const QByteArray first = record(image.bytes, 2);
        const QByteArray second = record(image.bytes, 3);
        const QByteArray third = record(image.bytes, 4);
        QCOMPARE(be32(second, 16), be32(first, 16));
        // Everything from byte 16 on matches, the glyph address and widths included, so the second
        // number reuses the first number's glyphs.
        QCOMPARE(second.mid(16), first.mid(16));
        // The first element's style (bold) supplies the shared glyphs.
        const QFont bold = testFont(14, true);
        const TextBitmap zero = renderTextGray(bold, "0");
        QCOMPARE(image.bytes.mid(int(be32(first, 16)), zero.bytes.size()), zero.bytes);
        int boldRun = 0;
        const auto numbers = numberCharacterSet();
        for (const QString &character : numbers)
            boldRun += glyphSize(bold, character);
        // The 18-point glyphs follow the whole bold 14-point run. Their address is the header size
        // plus the sum of the bold glyph sizes.
        QCOMPARE(be32(third, 16), quint32(themeImageHeaderSize + boldRun));
    }

    // A text that draws nothing has no bitmap; equal texts are drawn twice, both
    // records naming the first.
    void textBitmaps()
    {
        // A zero-width space lays out to no visible ink.
        const QString zeroWidth = QString(QChar(0x200B));
        QVERIFY(writeTheme(m_themeFile, {canvasXml(320, 240, 0, "ff000000"), textXml(0, 5, 5, zeroWidth),
                                         textXml(1, 0, 0, "CPU"), textXml(2, 0, 50, "CPU")}));
        const ThemeImage image = buildThemeImage(m_themeFile, 0);
        const QByteArray empty = record(image.bytes, 2);
        // The empty text's record has width 0 at byte 7 and address 0 at byte 11.
        QCOMPARE(be16(empty, 7), 0);
        QCOMPARE(be32(empty, 11), quint32(0));
        // Texts given no font or size are drawn as the 12-point test font, since the stored sizes
        // match this bitmap.
        const TextBitmap bitmap = renderTextGray(testFont(12), "CPU");
        // Only the two "CPU" bitmaps follow the header; the zero-width text adds no bytes.
        QCOMPARE(image.bytes.size(), themeImageHeaderSize + 2 * bitmap.bytes.size());
        QCOMPARE(be32(record(image.bytes, 3), 11), quint32(themeImageHeaderSize));
        QCOMPARE(be32(record(image.bytes, 4), 11), quint32(themeImageHeaderSize));
        QCOMPARE(be16(record(image.bytes, 4), 7), bitmap.width);
        QCOMPARE(be16(record(image.bytes, 4), 9), bitmap.height);
    }

    // Each record byte for byte, with the addresses the build gave the data.
    void headerByteForByte()
    {
        QVERIFY(writePicture(path("images/start.png"), QSize(24, 16), Qt::white));
        // Settings that name a startup picture put it in the header ahead of the canvas.
        QVERIFY(saveStartupPicConfig(m_temp->filePath("theme_test"), "./images/start.png", 2500, 0, QColor(0, 0, 255)));
        QVERIFY(writePicture(path("images/bg.bmp"), QSize(32, 24), Qt::darkGray));
        // Half-transparent red, so that the alpha plane checked below holds 128 and not 255.
        QVERIFY(writePicture(path("images/icon.png"), QSize(8, 8), QColor(255, 0, 0, 128)));
        QVERIFY(writePicture(path("images/bar_bg.png"), QSize(30, 6), Qt::gray));
        QVERIFY(writePicture(path("images/bar_fg.png"), QSize(28, 4), Qt::green));
        // Nodes that are no element of a known type take no record, nor does a
        // second background, which the designer keeps but does not show.
        QVERIFY(writeTheme(m_themeFile, {canvasXml(32, 24, 1, "ff000000", "./images/bg.bmp", 0),
                                         "<widget type=\"9\" globalID=\"5\"/>", "<other type=\"2\"/>",
                                         canvasXml(32, 24, 1, "ff00ff00", "./images/bg.bmp", 0),
                                         textXml(4, 2, 3, "Temp", testFamily, 10, "ffff0000"),
                                         "<widgetParent type=\"2\"/>",
                                         imageXml(6, 20, 1, 8, 8, "./images/icon.png"),
                                         progressBarXml(7, 1, 18, 30, 6, 1, "./images/bar_bg.png", "./images/bar_fg.png", 3),
                                         numberXml(8, 2, 10, testFamily, 10, false, 9, "ff00ff00", 2),
                                         dateTimeXml(9, 0, 0, "hh:nn", testFamily, 10, "ffffffff", 1)}));
        const QString imageFile = m_temp->filePath("img.dat");
        QString error;
        // Built for direction 3 and written to a file, so this covers the full write path and not
        // only buildThemeImage.
        QVERIFY2(writeThemeImage(m_themeFile, imageFile, 3, &error), qPrintable(error));
        const QByteArray file = readFile(imageFile);
        // The leading record is compared whole, for the direction passed to the build.
        QCOMPARE(file.left(64).toHex(' '), recordBytes("96 03").toHex(' '));

        // Pictures in order of first mention (startup, background, icon, bar
        // images), then the text, the number glyphs and the date-time glyphs.
        const QFont font = testFont(10);
        const TextBitmap text = renderTextGray(font, "Temp");
        const quint32 startupAt = themeImageHeaderSize;
        // The png pictures take three bytes a pixel and the bmp two. The startup picture is 24 ×
        // 16 × 3 = 1152 bytes.
        const quint32 backgroundAt = startupAt + 3 * 24 * 16;
        // The bmp background is 32 × 24 × 2 = 1536 bytes.
        const quint32 iconAt = backgroundAt + 2 * 32 * 24;
        // The 8 × 8 png icon is 192 bytes, the 30 × 6 bar background 540 bytes and the 28 × 4 bar
        // foreground 336 bytes.
        const quint32 barBgAt = iconAt + 3 * 8 * 8;
        const quint32 barFgAt = barBgAt + 3 * 30 * 6;
        const quint32 textAt = barFgAt + 3 * 28 * 4;
        const quint32 numberAt = textAt + quint32(text.bytes.size());
        int numberRun = 0; // glyph i lies behind glyph i - 1
        QString numberWidths;
        const auto numbers = numberCharacterSet();
        for (const QString &character : numbers) {
            const TextBitmap glyph = renderTextGray(font, character);
            QCOMPARE(file.mid(int(numberAt) + numberRun, glyph.bytes.size()), glyph.bytes);
            numberRun += glyph.bytes.size();
            numberWidths += hex(glyph.width, 4);
        }
        const QStringList dateTimeSet = dateTimeCharacterSet();
        // The date-time record lists the width of "0" and then the width of each character from
        // index 10 of its set. The headerRecords date-time row shows the same pattern as 0001
        // followed by 11 to 21.
        QString dateTimeWidths = hex(renderTextGray(font, "0").width, 4);
        for (int i = 10; i < dateTimeSet.size(); ++i)
            dateTimeWidths += hex(renderTextGray(font, dateTimeSet.at(i)).width, 4);
        // The number and date-time records both carry one glyph height, that of "0".
        const QString glyphHeight = hex(renderTextGray(font, "0").height, 4);

        // The records appear in document order after the startup picture: the canvas, then text 4,
        // image 6, bar 7, number 8 and date-time 9. The second canvas and the nodes of unknown
        // type are skipped.
        const QStringList expected{
            "94 00 00 0000 0000 0018 0010" + hex(startupAt) + "01 09c4 0000 001f",
            "81 000000000000 0020 0018 00 0000" + hex(backgroundAt) + "01 00 0000",
            "93 05 00 0002 0003" + hex(text.width, 4) + hex(text.height, 4) + hex(textAt) + "f800 ff",
            "84 07 00 0014 0001 0008 0008" + hex(iconAt) + "01 01 0000",
            "8b 08 03 0001 0012 001e 0006 00 e73c 0584 bdf7 001e 0006" + hex(barBgAt) + "001c 0004" + hex(barFgAt),
            "92 09 09 0002 000a 0050 001e 02 07e0 00 ff" + hex(numberAt) + glyphHeight + numberWidths,
            "8e 0a 15 0000 0000 00a0 001e 01 ffff ff" + hex(numberAt + quint32(numberRun)) + glyphHeight
                + dateTimeWidths + "343a35"};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(record(file, i + 1).toHex(' '), recordBytes(expected.at(i)).toHex(' '));
        // Past the startup record and the seven element records, the rest of the header is zero.
        QCOMPARE(file.mid(8 * deviceRecordSize, themeImageHeaderSize - 8 * deviceRecordSize),
                 QByteArray(themeImageHeaderSize - 8 * deviceRecordSize, '\0'));

        QCOMPARE(file.mid(int(startupAt), 3 * 24 * 16), pixelsOf(path("images/start.png")));
        QCOMPARE(file.mid(int(backgroundAt), 2 * 32 * 24), pixelsOf(path("images/bg.bmp")));
        QCOMPARE(file.mid(int(iconAt), 3 * 8 * 8), pixelsOf(path("images/icon.png")));
        QCOMPARE(byteAt(file, int(iconAt)), 128); // the alpha plane leads
        QCOMPARE(file.mid(int(textAt), text.bytes.size()), text.bytes);
        int dateTimeRun = 0;
        for (const QString &character : dateTimeSet)
            dateTimeRun += glyphSize(font, character);
        // The file ends with the last date-time glyph, so nothing else is stored after it.
        QCOMPARE(file.size(), int(numberAt) + numberRun + dateTimeRun);
    }

    void mostRecordsThatFit()
    {
        // A colour background and missing pictures (the startup one too) store
        // nothing behind the header.
        QVERIFY(saveStartupPicConfig(m_temp->filePath("theme_test"), "./images/gone.png", 2500, 0, Qt::blue));
        QStringList nodes{canvasXml(320, 240, 0, "ff000000")};
        for (int i = 0; i < themeImageMaxRecords - 1; ++i)
            nodes << imageXml(i, i, 0, 1, 1, i ? "./none.bmp" : "./images/gone.png");
        QVERIFY(writeTheme(m_themeFile, nodes));
        const ThemeImage image = buildThemeImage(m_themeFile, 0);
        QVERIFY(image.isValid());
        QCOMPARE(image.bytes.size(), themeImageHeaderSize);
        // The last slot still holds an image record, which shows that the full count of slots is
        // used.
        QCOMPARE(byteAt(record(image.bytes, themeImageMaxRecords), 0), 0x84);
        // The result names each missing picture once.
        QCOMPARE(image.missingPictures, (QStringList{"./images/gone.png", "./none.bmp"}));
    }

    // Theme settings that are not a file (a link to a fifo): the build does
    // not wait on them, and says that the startup picture they would name is
    // left out.
    void unreadableSettingsAreNamed()
    {
        QVERIFY(writeTheme(m_themeFile, {canvasXml(320, 240, 0, "ff000000")}));
        const QString settings = path("config.ini");
        // config.ini is made a symbolic link to a fifo, which the build must report as unreadable
        // instead of reading from it.
        QVERIFY(makeFifo(path("fifo")) && QFile::link(path("fifo"), settings));
        const Watchdog watchdog;
        QString error;
        QStringList without;
        QVERIFY2(writeThemeImage(m_themeFile, m_temp->filePath("img.dat"), 0, &error, &without), qPrintable(error));
        // Exactly one entry is left out: the startup picture, named with the settings path and the
        // reason it can't be read.
        QCOMPARE(without.size(), 1);
        QVERIFY2(without.first().startsWith("the startup picture (" + settings + " cannot be read: "),
                 qPrintable(without.first()));
    }

    void buildThemeUsesHeldDirection()
    {
        QVERIFY(writeTheme(m_themeFile, {canvasXml(320, 240, 0, "ff000000")}));
        // config.ini may have been edited since the program checked it.
        const QString previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_temp->path()));
        // The settings file says direction 2 while the held direction is 3. The built image must
        // follow the held value.
        QVERIFY(setConfigDisplay(2));
        setDisplayDirection(3);
        const QString programImage = themeImageFile();
        QString error;
        const bool built = buildTheme(m_themeFile, "./", &error);
        // The direction and the working folder are put back before the check below, because a
        // failing QVERIFY returns at once and would leave them changed for later tests.
        setDisplayDirection(0);
        QDir::setCurrent(previousDir);
        QVERIFY2(built, qPrintable(error));
        const QByteArray written = readFile(programImage);
        QFile::remove(programImage);
        // Byte for byte the same as a direct build with direction 3, so the value stored in
        // config.ini played no part.
        QCOMPARE(written, buildThemeImage(m_themeFile, 3).bytes);
    }

    void lineBreaksStack()
    {
        const QFont font = testFont(12);
        const QFontMetrics metrics(font);
        const TextBitmap single = renderTextGray(font, QStringLiteral("Wide line"));
        // "\\n" in source is a backslash and an n, as typed into a text field. It must draw the
        // same as a real line break.
        const TextBitmap stored = renderTextGray(font, QStringLiteral("Wide line\\nab"));
        const TextBitmap real = renderTextGray(font, QStringLiteral("Wide line\nab"));
        // The width is that of the wider line, "Wide line", not of the whole string. The height is
        // two lines: one line height plus one line spacing.
        QCOMPARE(stored.width, metrics.horizontalAdvance(QStringLiteral("Wide line")));
        QCOMPARE(stored.height, metrics.height() + metrics.lineSpacing());
        QCOMPARE(stored.bytes, real.bytes);
        // The second line's ink reaches below anything the single line draws.
        QVERIFY(lowestInkedRow(stored) > lowestInkedRow(single));
    }

    void sameImageOnEveryDesktop_data()
    {
        QTest::addColumn<QStringList>("desktop");
        QTest::newRow("font dpi 120") << QStringList{"QT_FONT_DPI=120"};
        QTest::newRow("font dpi 144") << QStringList{"QT_FONT_DPI=144"};
        QTest::newRow("scale 1.5") << QStringList{"QT_SCALE_FACTOR=1.5"};
        QTest::newRow("scale 2") << QStringList{"QT_SCALE_FACTOR=2"};
        // What a 192-dpi screen gives with QT_AUTO_SCREEN_SCALE_FACTOR.
        QTest::newRow("screen factor 2") << QStringList{"QT_SCREEN_SCALE_FACTORS=2"};
    }

    // Built on each desktop (a child of this test), a theme's image is the
    // one built here at 96 dpi and scale 1.
    void sameImageOnEveryDesktop()
    {
        QFETCH(QStringList, desktop);
        QString shared;
        // In the child run, shared names the parent's temporary folder. The child rebuilds the
        // same theme and compares its result with here.dat.
        if (desktoprun::inChild(&shared)) {
            QCOMPARE(buildThemeImage(shared + "/theme_test/theme_test.ui", 0).bytes, readFile(shared + "/here.dat"));
            return;
        }
        QStringList nodes{canvasXml(480, 320, 0, "ff000000")};
        // The ids differ by type (size, 100 + size, 200 + size), so no two nodes share a globalID.
        // Text above 30 points is drawn bold.
        for (int size : {7, 11, 12, 20, 36})
            nodes << textXml(size, 0, 0, QString::fromUtf8("Temp 42°C\\n年 Wy"), testFamily, size, "ffffffff", size > 30)
                  << numberXml(100 + size, 0, 0, testFamily, size) << dateTimeXml(200 + size, 0, 0, "hh:nn", testFamily, size);
        QVERIFY(writeTheme(m_themeFile, nodes));
        // The reference image is built in this process, at its own dpi and scale, before the
        // children run.
        QVERIFY(writeFile(m_temp->filePath("here.dat"), buildThemeImage(m_themeFile, 0).bytes));
        QByteArray output;
        // Each row starts a child under the given environment. On failure, the child's output
        // becomes the message.
        QVERIFY2(desktoprun::passesOn(desktop, m_temp->path(), &output), output.constData());
    }

    void pixelSizedFontDrawsAtOnePoint()
    {
        QFont font(fixture::testFamily);
        font.setPixelSize(40);
        // A pixel size is set instead of a point size, which is the case this test covers.
        const TextBitmap bitmap = renderTextGray(font, QStringLiteral("8"));
        // The bitmap takes its full height from the font's metrics at 40 pixels, even though the
        // glyph is drawn much smaller.
        QCOMPARE(bitmap.height, QFontMetrics(font).height());
        QVERIFY(bitmap.height >= 40);
        // One point at 96 dpi is under two pixels: the ink stays near the top.
        QVERIFY(lowestInkedRow(bitmap) < 8);
    }

    void headerRecords_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<AssetList>("assets");
        QTest::addColumn<QByteArray>("expected");
        const QString family = testFamily;

        QTest::newRow("background colour")
            << canvasXml(480, 320, 0, "ff336699", "./images/bg.png", 100) << AssetList()
            << recordBytes("81 000000000000 01e0 0140 01 3333 00000000 01 01 0064");
        QTest::newRow("background picture sequence, delay saturates")
            << canvasXml(240, 240, 1, "ff000000", "./images/anim0.bmp", 70000)
            << AssetList{asset("./images/anim0.bmp", 0x1000, 4, 4)}
            << recordBytes("81 000000000000 0004 0004 00 0000 00001000 03 00 ffff");
        QTest::newRow("image, negative x")
            << imageXml(3, -5, 10, 100, 50, "./images/pic.png", 250)
            << AssetList{asset("./images/pic.png", 0x2000, 100, 50)}
            << recordBytes("84 04 00 fffb 000a 0064 0032 00002000 01 01 00fa");
        QTest::newRow("image, globalID 255, no asset")
            << imageXml(255, 0, 0, 1, 1, "./x.bmp") << AssetList()
            << recordBytes("84 00 00 0000 0000 0001 0001 00000000 01 00 0000");
        QTest::newRow("image, far coordinates saturate")
            << imageXml(0, -40000, 70000, 80000, 2, "./x.bmp") << AssetList()
            << recordBytes("84 01 00 8000 ffff ffff 0002 00000000 01 00 0000");
        QTest::newRow("progress bar in colours")
            << progressBarXml(7, 10, 20, 200, 16, 0) << AssetList{asset("./unrelated.png", 0x9000, 1, 1)}
            << recordBytes("8b 08 02 000a 0014 00c8 0010 01 e73c 0584 bdf7");
        QTest::newRow("progress bar in pictures")
            << progressBarXml(7, 10, 20, 200, 16, 1, "./images/bar_bg.png", "./images/bar_fg.png")
            << AssetList{asset("./images/bar_bg.png", 0x3000, 200, 16), asset("./images/bar_fg.png", 0x4000, 198, 14)}
            << recordBytes("8b 08 02 000a 0014 00c8 0010 00 e73c 0584 bdf7 00c8 0010 00003000 00c6 000e 00004000");
        QTest::newRow("date-time")
            << dateTimeXml(1, 0, 0, "yyyy-mm-dd hh:nn:ss", family, 12, "ff336699", 1)
            << AssetList{glyphSet(family + "12DateTime", 21, 0x5000, 1, 17)}
            << recordBytes("8e 02 15 0000 0000 00a0 001e 01 3333 ff 00005000 0011 0001" + widthsHex(11, 11)
                           + "312d322d3320343a353a36");
        QTest::newRow("number")
            << numberXml(4, 300, 200, family, 12, false, 5, "80ff0000", 2, true)
            << AssetList{glyphSet(family + "12Number", 12, 0x6000, 10, 20)}
            << recordBytes("92 05 05 012c 00c8 0050 001e 02 f800 01 80 00006000 0014" + widthsHex(10, 12));
        QTest::newRow("number without its glyphs")
            << numberXml(0, 0, 0, family, 30) << AssetList{glyphSet(family + "12Number", 12, 0x6000, 10, 20)}
            << recordBytes("92 01 01 0000 0000 0050 001e 00 ffff 00 ff 00000000 0000");
        QTest::newRow("static text")
            << textXml(9, 12, 34, "Hi", family, 12, "ff00ff00") << AssetList{asset("Hi" + family + "12", 0x7000, 15, 17)}
            << recordBytes("93 0a 00 000c 0022 000f 0011 00007000 07e0 ff");
        QTest::newRow("static text, colour written by hand: opaque, as the designer shows it")
            << textXml(9, 12, 34, "Hi", family, 12, "#ff0000") << AssetList{asset("Hi" + family + "12", 0x7000, 15, 17)}
            << recordBytes("93 0a 00 000c 0022 000f 0011 00007000 f800 ff");
        QTest::newRow("static text, empty")
            << textXml(9, 12, 34, "", family, 12, "7f000000") << AssetList{asset(family + "12Number", 0x7000, 15, 17)}
            << recordBytes("93 0a 00 000c 0022 0000 0000 00000000 0000 7f");
        QTest::newRow("unreadable fields count as 0, the later child wins, the size is the pixels'")
            << QString("<widget type=\"4\" globalID=\"abc\"><geometry><x>7</x><x>zz</x><y>1</y></geometry>"
                       "<imagePath>./a.bmp</imagePath><imagePath>./images/pic.png</imagePath></widget>")
            << AssetList{asset("./images/pic.png", 0x2000, 100, 50)}
            << recordBytes("84 01 00 0000 0001 0064 0032 00002000 01 01 0000");
    }

    void headerRecords()
    {
        QFETCH(QString, xml);
        QFETCH(AssetList, assets);
        QFETCH(QByteArray, expected);
        // Three bmp frames in the theme folder, so the canvas row's anim0.bmp starts a sequence of
        // three.
        for (int n = 0; n < 3; ++n)
            QVERIFY(writePicture(m_folder + QStringLiteral("images/anim%1.bmp").arg(n), QSize(4, 4), Qt::red));
        const QDomElement node = parseNode(xml);
        QVERIFY(!node.isNull());
        DeviceRecord record;
        // Only the canvas node (tag widgetParent) is told apart by its tag name; the rest go by
        // their type attribute.
        const int type = node.attribute("type").toInt();
        if (node.tagName() == QLatin1String("widgetParent"))
            record = canvasParamsFromXml(node, m_folder);
        else if (type == 2)
            record = textParamsFromXml(node);
        else if (type == 3)
            record = progressBarParamsFromXml(node);
        else if (type == 4)
            record = imageParamsFromXml(node, m_folder);
        else if (type == 5)
            record = numberParamsFromXml(node);
        else if (type == 6)
            record = dateTimeParamsFromXml(node);
        // Compared as spaced hex, so a failure shows the record bytes side by side.
        QCOMPARE(encodeDeviceRecord(record, assets).toHex(' '), expected.toHex(' '));
    }

    void dateTimeFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("differences");
        QTest::newRow("date words") << QString::fromUtf8("yyyy年mm月dd日") << QByteArray::fromHex("313732383339")
                                    << QString::fromUtf8("2026年02月03日") << "";
        QTest::newRow("time words") << QString::fromUtf8("hh时nn分ss秒") << QByteArray::fromHex("346135623663")
                                    << QString::fromUtf8("09时05分07秒") << "";
        // The typed "\\n" becomes the byte 0a, and the display shows a real line break.
        QTest::newRow("typed line break") << "hh:nn\\nss" << QByteArray::fromHex("343a350a36") << "09:05\n07" << "";
        QTest::newRow("typed codes, no glyphs")
            << "hh:nn (24h) abc" << QByteArray("4:5 (24h) abc") << QString::fromUtf8("09:05 0209 时分秒")
            << QString::fromUtf8("The display reads \"2\" as the month, \"4\" as the hour, \"a\" as 时, \"b\" as 分, "
                                 "\"c\" as 秒. It has no characters for \"(\", \"h\", \")\".");
        // Only lower-case letters count as date or time codes, so "AM" is stored as it stands and
        // can't be shown.
        QTest::newRow("upper case is no token") << "hh:nn AM" << QByteArray("4:5 AM") << "09:05 "
                                                << "It has no characters for \"A\", \"M\".";
        QTest::newRow("other wide character ends it")
            << QString::fromUtf8("dd星.mm") << QByteArray::fromHex("33002e32") << "03"
            << QString::fromUtf8("It never gets \"星.mm\": it cannot store its first character.");
        QTest::newRow("cut at 19") << "dd.mm.yyyy -- hh:nn:ss -- dd.mm" << QByteArray("3.2.1 -- 4:5:6 -- 3")
                                   << "03.02.2026 -- 09:05:07 -- 03"
                                   << "It never gets \".mm\", past the 19 characters a format holds with each date "
                                      "or time word as one.";
    }

    // The record's bytes, what the display shows of them, and what the
    // designer says of the difference.
    void dateTimeFormats()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QByteArray expected = bytes;
        // A stored format is always 19 bytes, padded with zeros. "hh:nn\\nss" gives five bytes
        // followed by 14 zeros.
        expected.append(QByteArray(19 - expected.size(), '\0'));
        QCOMPARE(DeviceDateFormat::encode(format).toHex(' '), expected.toHex(' '));
        QTEST(DeviceDateFormat::shown(format, QDateTime(QDate(2026, 2, 3), QTime(9, 5, 7))), "shown");
        QTEST(DeviceDateFormat::differences(format), "differences");
    }

    void startupPicture()
    {
        QTemporaryDir theme;
        // With no settings saved, the folder gives no startup record.
        QVERIFY(!startupPictureParams(theme.path()));
        QVERIFY(saveStartupPicConfig(theme.path(), "./images/start0.png", 3000, 500, QColor(0x10, 0x20, 0x30)));
        // The settings exist, but the picture they name doesn't, so there is still no record.
        QVERIFY(!startupPictureParams(theme.path())); // the picture is missing
        QVERIFY(writePicture(theme.filePath("images/start0.png"), QSize(30, 20), Qt::blue));
        // start1.png lies beside start0.png, yet the record below takes its size from the 30 × 20
        // asset of start0.png.
        QVERIFY(writePicture(theme.filePath("images/start1.png"), QSize(30, 20), Qt::green));
        const auto record = startupPictureParams(theme.path() + QLatin1Char('/'));
        QVERIFY(record);
        const AssetList assets{asset("./images/start0.png", 0x1000, 30, 20)};
        // 3000 is 0bb8, 500 is 01f4, and the colour (0x10, 0x20, 0x30) in RGB565 is 2 << 11 | 8 <<
        // 5 | 6 = 0x1106.
        const QByteArray expected = recordBytes("94 00 00 0000 0000 001e 0014 00001000 02 0bb8 01f4 1106");
        QCOMPARE(encodeDeviceRecord(*record, assets).toHex(' '), expected.toHex(' '));
        // The folder may also be given without its trailing slash.
        QCOMPARE(encodeDeviceRecord(*startupPictureParams(theme.path()), assets).toHex(' '), expected.toHex(' '));
    }

private:
    // Resolves a path inside the theme folder of the current test.
    QString path(const QString &relative) const { return m_folder + relative; }

    // Replaced in init before every test, which removes the previous test's folder.
    QScopedPointer<QTemporaryDir> m_temp;
    QString m_folder;     // the theme folder, ending in "/"
    // theme_test.ui inside m_folder, the theme most tests build.
    QString m_themeFile;
};

QTEST_MAIN(tst_ThemeBuild)
#include "tst_themebuild.moc"
