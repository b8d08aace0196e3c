/*
 * Checks how theme XML elements become the fixed-size binary records the device is given. Each
 * headerRecords row builds an element with the fixture helpers, parses it, and hands it to the
 * ...ParamsFromXml function that its tag or type attribute selects. It then compares
 * encodeDeviceRecord's bytes, computed against the row's asset list of addresses and sizes, with a
 * zero-padded expected record. Other tests cover the date-time format encoding on its own and the
 * startup picture record built from a theme folder's saved config. initTestCase writes the frames
 * that the picture sequence row relies on.
 */
#include "devicerecord.h"
#include "themefixture.h"
#include "themesettings.h"

#include <QDomDocument>
#include <QtTest>

// Lets AssetList serve as a QTest data column.
Q_DECLARE_METATYPE(AssetList)

using namespace fixture;

namespace {

QDomElement parseNode(const QString &xml)
{
    // setContent replaces the previous row's tree, so a returned element is only used within its
    // own row; a parse failure leaves documentElement null, which headerRecords checks.
    static QDomDocument document; // keeps the nodes alive for the row
    document.setContent(xml);
    return document.documentElement();
}

AssetEntry asset(const QString &name, quint32 address, quint16 width, quint16 height)
{
    // A single-frame asset: addresses, widths and heights each hold one value.
    return AssetEntry{name, {address}, {width}, {height}};
}

// A glyph set whose glyph i lies at base + 10 i with width firstWidth + i.
AssetEntry glyphSet(const QString &name, int count, quint32 base, quint16 firstWidth, quint16 height)
{
    AssetEntry entry;
    entry.name = name;
    for (int i = 0; i < count; ++i) {
        // With base 0x5000 and firstWidth 1, glyph i = 2 sits at 0x5014 and is 3 wide.
        entry.addresses.append(base + quint32(10 * i));
        entry.widths.append(quint16(firstWidth + i));
        entry.heights.append(height);
    }
    return entry;
}

QString widthsHex(int first, int count)
{
    // Four hex digits per width with no separator: widthsHex(11, 3) gives 000b000c000d.
    QString hex;
    for (int i = 0; i < count; ++i)
        hex += QStringLiteral("%1").arg(first + i, 4, 16, QLatin1Char('0'));
    return hex;
}

} // namespace

class tst_DeviceRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(loadTestFont());
        // The trailing slash lets the folder join directly with the rows' relative ./images/...
        // paths.
        m_folder = m_dir.path() + QLatin1Char('/');
        // anim0 to anim2 are the only frames on disk, so the sequence row stops after three; they
        // are 4 x 4 to match that row's asset.
        for (int n = 0; n < 3; ++n)
            QVERIFY(writePicture(m_folder + QStringLiteral("images/anim%1.bmp").arg(n), QSize(4, 4), Qt::red));
    }

    void headerRecords_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<AssetList>("assets");
        QTest::addColumn<QByteArray>("expected");
        // Glyph assets are named by family, size and role, as in family + "12Number", so the
        // family in the element must match the one in the asset name.
        const QString family = testFamily;

        QTest::newRow("background colour")
            << canvasXml(480, 320, 0, "ff336699", "./images/bg.png", 100) << AssetList()
            << recordBytes("81 000000000000 01e0 0140 01 3333 00000000 01 01 0064");
        QTest::newRow("background picture sequence, delay saturates")
            << canvasXml(240, 240, 1, "ff000000", "./images/anim0.bmp", 70000)
            << AssetList{asset("./images/anim0.bmp", 0x1000, 4, 4)}
            << recordBytes("81 000000000000 00f0 00f0 00 0000 00001000 03 00 ffff");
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
        // Glyphs exist only for size 12, but this element asks for 30, so no glyph set matches it.
        QTest::newRow("number without its glyphs")
            << numberXml(0, 0, 0, family, 30) << AssetList{glyphSet(family + "12Number", 12, 0x6000, 10, 20)}
            << recordBytes("92 01 01 0000 0000 0050 001e 00 ffff 00 ff 00000000 0000");
        QTest::newRow("static text")
            << textXml(9, 12, 34, "Hi", family, 12, "ff00ff00") << AssetList{asset("Hi" + family + "12", 0x7000, 15, 17)}
            << recordBytes("93 0a 00 000c 0022 000f 0011 00007000 07e0 ff");
        // The only asset listed has a different name, so nothing matches the empty text.
        QTest::newRow("static text, empty")
            << textXml(9, 12, 34, "", family, 12, "7f000000") << AssetList{asset(family + "12Number", 0x7000, 15, 17)}
            << recordBytes("93 0a 00 000c 0022 0000 0000 00000000 0000 7f");
        // Hand-written XML with no name or parent: globalID "abc" and x "zz" do not parse as
        // numbers, and the repeated children show which occurrence is read.
        QTest::newRow("unreadable fields count as 0, the later child wins")
            << QString("<widget type=\"4\" globalID=\"abc\"><geometry><x>7</x><x>zz</x><y>1</y></geometry>"
                       "<imagePath>./a.bmp</imagePath><imagePath>./images/pic.png</imagePath></widget>")
            << AssetList{asset("./images/pic.png", 0x2000, 100, 50)}
            << recordBytes("84 01 00 0000 0001 0000 0000 00002000 01 01 0000");
    }

    void headerRecords()
    {
        QFETCH(QString, xml);
        QFETCH(AssetList, assets);
        QFETCH(QByteArray, expected);
        const QDomElement node = parseNode(xml);
        QVERIFY(!node.isNull());
        DeviceRecord record;
        // The tag selects the canvas parser; otherwise the type attribute does, and an unknown
        // type leaves the record default-constructed.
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
        // Compared as spaced hex, so a failure shows which byte differs.
        QCOMPARE(encodeDeviceRecord(record, assets).toHex(' '), expected.toHex(' '));
    }

    void dateTimeFormats_data()
    {
        // Each row lists only the bytes before the zero padding that dateTimeFormats adds.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("date words") << QString::fromUtf8("yyyy年mm月dd日") << QByteArray::fromHex("313732383339");
        QTest::newRow("time words") << QString::fromUtf8("hh时nn分ss秒") << QByteArray::fromHex("346135623663");
        QTest::newRow("other wide character") << QString::fromUtf8("dd星") << QByteArray::fromHex("3300");
        QTest::newRow("line feed") << "hh:nn\nss" << QByteArray::fromHex("343a350a36");
        QTest::newRow("upper case stays") << "YYYY" << QByteArray("YYYY");
        // 26 letters go in and only the first 19 are kept.
        QTest::newRow("cut at 19") << "abcdefghijklmnopqrstuvwxyz" << QByteArray("abcdefghijklmnopqrs");
    }

    void dateTimeFormats()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QByteArray expected = bytes;
        // Pads each expectation to 19 bytes, the length encodeDateTimeFormat's result is compared
        // at.
        expected.append(QByteArray(19 - expected.size(), '\0'));
        QCOMPARE(encodeDateTimeFormat(format).toHex(' '), expected.toHex(' '));
    }

    // Goes in order: no config, then a config without its picture, then both pictures on disk;
    // start1 sits beside start0 so the two form a numbered run.
    void startupPicture()
    {
        QTemporaryDir theme;
        // An empty folder has no saved config, so no record results.
        QVERIFY(!startupPictureParams(theme.path()));
        QVERIFY(saveStartupPicConfig(theme.path(), "./images/start0.png", 3000, 500, QColor(0x10, 0x20, 0x30)));
        QVERIFY(!startupPictureParams(theme.path())); // the picture is missing
        QVERIFY(writePicture(theme.filePath("images/start0.png"), QSize(30, 20), Qt::blue));
        QVERIFY(writePicture(theme.filePath("images/start1.png"), QSize(30, 20), Qt::green));
        const auto record = startupPictureParams(theme.path() + QLatin1Char('/'));
        QVERIFY(record);
        const AssetList assets{asset("./images/start0.png", 0x1000, 30, 20)};
        const QByteArray expected = recordBytes("94 00 00 0000 0000 001e 0014 00001000 02 0bb8 01f4 1106");
        QCOMPARE(encodeDeviceRecord(*record, assets).toHex(' '), expected.toHex(' '));
        // The folder may also be given without its trailing slash.
        QCOMPARE(encodeDeviceRecord(*startupPictureParams(theme.path()), assets).toHex(' '), expected.toHex(' '));
    }

private:
    // Holds the anim frames for the whole run; QTemporaryDir removes the folder when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    QString m_folder;
};

QTEST_MAIN(tst_DeviceRecord)
#include "tst_devicerecord.moc"
