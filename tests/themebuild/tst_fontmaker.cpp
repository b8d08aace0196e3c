/*
 * Checks FontMaker's text bitmaps against QFontMetrics: one gray byte per pixel, row by row, sized
 * by the measured advance and line height. The rows cover single glyphs, an empty text, stored and
 * real line breaks, drawing at a higher dpi, and a font sized in pixels. All text uses the
 * fixture's DejaVu Sans, which initTestCase loads, so the measurements repeat on any machine that
 * has that file.
 */
#include "fontmaker.h"
#include "themefixture.h"

#include <QFontMetrics>
#include <QImage>
#include <QtTest>

using fixture::testFont;

namespace {

int inkAt(const TextBitmap &bitmap, int x, int y)
{
    // Bytes are row-major with no padding, so pixel (x, y) sits at y * width + x; reading it as
    // uchar keeps 255 as 255 rather than -1.
    return uchar(bitmap.bytes.at(y * bitmap.width + x));
}

// The lowest row that holds any ink, or -1.
int lowestInkedRow(const TextBitmap &bitmap)
{
    // Scans from the bottom row upward, so the first inked pixel found lies in the lowest inked
    // row.
    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (inkAt(bitmap, x, y) != 0)
                return y;
        }
    }
    return -1;
}

QFontMetrics metricsAt(const QFont &font, qreal dpi)
{
    // One shared 1 x 1 image whose dots per meter set the dpi the metrics use; it is static, so
    // each call just retunes the same image.
    static QImage probe(1, 1, QImage::Format_ARGB32);
    // Dividing by 0.0254 turns dots per inch into dots per meter: 144 dpi gives 5669.
    probe.setDotsPerMeterX(qRound(dpi / 0.0254));
    probe.setDotsPerMeterY(qRound(dpi / 0.0254));
    return QFontMetrics(font, &probe);
}

} // namespace

class tst_FontMaker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(fixture::loadTestFont()); }

    void sizeIsMeasuredSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("digit") << "0" << 12;
        QTest::newRow("date word") << QString::fromUtf8("年") << 20;
    }

    void sizeIsMeasuredSize()
    {
        QFETCH(QString, text);
        QFETCH(int, pointSize);
        const QFont font = testFont(pointSize);
        const TextBitmap bitmap = renderTextGray(font, text);
        const QFontMetrics metrics(font);
        QCOMPARE(bitmap.width, metrics.horizontalAdvance(text));
        QCOMPARE(bitmap.height, metrics.height());
        QCOMPARE(bitmap.bytes.size(), bitmap.width * bitmap.height);
        QCOMPARE(renderTextGray(font, text).bytes, bitmap.bytes); // every run the same
    }

    // An empty text gives no bitmap.
    void nothingToDraw()
    {
        const QFont font = testFont(12);
        TextBitmap bitmap;
        // Filled with junk first, so the checks below show that renderTextLattice clears it.
        bitmap.bytes = "stale";
        FontMaker::renderTextLattice(QString(), font, bitmap);
        QCOMPARE(bitmap.width, 0);
        QVERIFY(bitmap.bytes.isEmpty());
        // Even with no text the height is one line, while the width and the bytes stay empty.
        QCOMPARE(bitmap.height, QFontMetrics(font).height());
    }

    void lineBreaksStack()
    {
        const QFont font = testFont(12);
        const QFontMetrics metrics(font);
        const TextBitmap single = renderTextGray(font, QStringLiteral("Wide line"));
        // Holds a backslash followed by n, the stored form of a line break; it must draw exactly
        // as the real line feed below.
        const TextBitmap stored = renderTextGray(font, QStringLiteral("Wide line\\nab"));
        const TextBitmap real = renderTextGray(font, QStringLiteral("Wide line\nab"));
        QCOMPARE(stored.width, metrics.horizontalAdvance(QStringLiteral("Wide line")));
        // Two lines take one line height plus one line spacing; the width is that of the wider
        // first line.
        QCOMPARE(stored.height, metrics.height() + metrics.lineSpacing());
        QCOMPARE(stored.bytes, real.bytes);
        QVERIFY(lowestInkedRow(stored) > lowestInkedRow(single));
    }

    void highDpiDrawsAtReferenceSize()
    {
        // At 144 dpi a 12-point text keeps the bitmap measured for 12 points there,
        // and its glyphs are those of 12 points at 96 dpi.
        const QFont font = testFont(12);
        TextBitmap reference;
        TextBitmap high;
        FontMaker::renderTextLattice(QStringLiteral("8"), font, reference, 96);
        FontMaker::renderTextLattice(QStringLiteral("8"), font, high, 144);
        // Metrics at 144 dpi give the expected size; the glyphs must equal the 96-dpi bitmap in
        // its top-left corner.
        const QFontMetrics metrics = metricsAt(font, 144);
        QCOMPARE(high.width, metrics.horizontalAdvance(QStringLiteral("8")));
        QCOMPARE(high.height, metrics.height());
        QVERIFY(high.height > reference.height);
        for (int y = 0; y < high.height; ++y) {
            for (int x = 0; x < high.width; ++x) {
                // Pixels outside the 96-dpi bitmap's bounds must stay blank.
                const int expected = x < reference.width && y < reference.height ? inkAt(reference, x, y) : 0;
                QCOMPARE(inkAt(high, x, y), expected);
            }
        }
    }

    void pixelSizedFontDrawsAtOnePoint()
    {
        QFont font(fixture::testFamily);
        font.setPixelSize(40);
        const TextBitmap bitmap = renderTextGray(font, QStringLiteral("8"));
        QCOMPARE(bitmap.height, QFontMetrics(font).height());
        QVERIFY(bitmap.height >= 40);
        // One point at 96 dpi is under two pixels: the ink stays near the top.
        QVERIFY(lowestInkedRow(bitmap) < 8);
    }
};

QTEST_MAIN(tst_FontMaker)
#include "tst_fontmaker.moc"
