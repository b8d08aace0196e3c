/*
 * Checks what elements do on a TestCanvas once created, reading back their properties, what the
 * canvas was told and announced, and the pixels they draw. initTestCase writes the pictures
 * outside any theme into m_outside once. Before each row, init points the shared
 * currentThemeFolder at a fresh theme folder holding old.png and own.png, so pictures copied by
 * one row never reach another. Pixel checks depend on useFixedLook having succeeded first. Because
 * QVERIFY fails hard in initTestCase, a broken fixture stops every test rather than letting them
 * compare against an unfixed look.
 */
#include "elementfixture.h"
#include "devicedateformat.h"
#include "devicefont.h"
#include "elementlook.h"
#include "elementregistry.h"
#include "elementsupport.h"
#include "filetraps.h"
#include "testcanvas.h"
#include "vodatetime.h"
#include "voimage.h"
#include "voprogressbar.h"
#include "votext.h"

#include <QPainter>
#include <QtTest>

using namespace elementfixture;

namespace {

// The colour the widget's palette gives its own background role: the colour compared against
// ElementLook::translucentBox() and the colours set on an element.
QColor background(const QWidget *widget)
{
    return widget->palette().color(widget->backgroundRole());
}

} // namespace

// What the elements do on the canvas between loading and saving.
class tst_ElementBehaviour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(useFixedLook());
        // A folder inside the temporary root but outside every theme, so any picture chosen from
        // here has to be copied into the theme to be stored.
        m_outside = m_root.filePath("elsewhere/");
        QVERIFY(writePicture(m_outside + "pic.png", QSize(64, 32)));
        // A .png name over text bytes, for the row whose picture cannot be decoded.
        QVERIFY(writeFile(m_outside + "junk.png", "not a picture"));
        QVERIFY(writePicture(m_outside + "wide.png", QSize(300, 20)));
        // Only a header declaring 16000 x 16000, for the row that expects the size to be named in
        // the refusal's detail.
        QVERIFY(writeFile(m_outside + "huge.bmp", oversizedPictureHeader(16000, 16000)));
        // A named pipe under a picture's name: the row expects it refused and never copied into
        // the theme.
        QVERIFY(makeFifo(m_outside + "fifo.png"));
    }

    // Every row gets a theme of its own holding old.png (20 x 10) and own.png.
    void init()
    {
        // One folder per row, with spaces turned into underscores: row "image a fifo" gets
        // "theme_image_a_fifo/". Test functions without rows have an empty data tag and all share
        // "theme_/".
        currentThemeFolder =
            m_root.filePath(QString("theme_%1/").arg(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(writePicture(currentThemeFolder + "images/old.png", QSize(20, 10)));
        QVERIFY(writePicture(currentThemeFolder + "images/own.png", QSize(30, 30)));
    }

    void dateTimeTokens_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        // The expected text is what the element shows on fixedMoment for this format.
        QTest::newRow("three m, as the display reads them") << "mmm" << "02";
        // In the source "\\n" is a backslash and an n, two characters in the format; the shown
        // text holds a real line break.
        QTest::newRow("line break") << "hh:nn\\nss" << "09:05\n07";
    }

    // Shown by the element on its clock as the display shows it; the format
    // reads back as typed, a real line break as "\\n". Where the display
    // reads it otherwise, the canvas is told and the page says so.
    void dateTimeTokens()
    {
        QFETCH(QString, format);
        QFETCH(QString, shown);
        TestCanvas canvas;
        voDateTime element(&canvas);
        element.setClock(fixedMoment);
        // QObject::setProperty returns true only for a declared property, so this also proves
        // dateTimeFormat is one.
        QVERIFY(element.setProperty("dateTimeFormat", format));
        QCOMPARE(element.text(), shown);
        QCOMPARE(element.property("dateTimeFormat").toString(), format);
        // The same format with a real line break must still read back with the two-character
        // escape.
        element.setDateTimeFormat(QString(format).replace("\\n", "\n"));
        QCOMPARE(element.property("dateTimeFormat").toString(), format);
        // An empty result means the display reads the format as typed. Otherwise exactly that text
        // is told once and the page is announced once.
        const QString reading = DeviceDateFormat::differences(format);
        QCOMPARE(element.property("displayReading").toString(), reading.isEmpty() ? "as typed" : reading);
        QCOMPARE(canvas.told, reading.isEmpty() ? QStringList() : QStringList{reading});
        QCOMPARE(canvas.announcements, reading.isEmpty() ? 0 : 1);
    }

    void transparency()
    {
        TestCanvas canvas;
        auto *text = qobject_cast<voText *>(createWidgetByName("StaticText", &canvas, QPoint(),
                                                               &canvas, nullptr));
        // Creating the element by name announces it straight away.
        QCOMPARE(canvas.lastAnnounced.data(), static_cast<QWidget *>(text)); // shown at once
        QCOMPARE(background(text), ElementLook::translucentBox());
        text->setBackgroundColor(Qt::green); // painted, whatever the transparency
        QCOMPARE(background(text), QColor(Qt::green));
        text->setIsTransparent(true);
        QCOMPARE(background(text), ElementLook::translucentBox());
        // Announcements are counted from here, so only the change back to opaque is measured.
        const int announced = canvas.announcements;
        text->setIsTransparent(false);
        QCOMPARE(background(text), QColor(Qt::green));
        QCOMPARE(canvas.announcements, announced + 1); // the page is rebuilt

        // Built directly rather than by name: a date-time element follows the same transparency
        // rule.
        voDateTime dateTime(&canvas);
        dateTime.setBackgroundColor(Qt::blue);
        dateTime.setIsTransparent(true);
        QCOMPARE(background(&dateTime), ElementLook::translucentBox());
        dateTime.setIsTransparent(false);
        QCOMPARE(background(&dateTime), QColor(Qt::blue));
    }

    void labelLook_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("hAlign");
        QTest::addColumn<int>("vAlign");
        // The text's centre as a third of the widget: for x = 150 of 180, 150 * 3 / 180 = 2, the
        // right.
        QTest::addColumn<int>("column"); // where the text's middle lies: 0 left, 1 centre, 2 right
        QTest::addColumn<int>("row");
        for (const char *kind : {"StaticText", "Number", "DateTime"}) {
            // Static text ignores its alignment and stays at the top left (0). The other kinds
            // move to the bottom right (2).
            const int corner = QByteArray(kind) == "StaticText" ? 0 : 2;
            QTest::addRow("%s left top", kind) << kind << 0 << 0 << 0 << 0;
            QTest::addRow("%s right bottom", kind) << kind << 2 << 2 << corner << corner;
        }
        // hAlign 7 is outside 0..2 and is expected to centre. vAlign 1 centres.
        QTest::newRow("any other value centres") << "Number" << 7 << 1 << 1 << 1;
    }

    // The text lies where its alignment says (a static text's record has
    // none: it lies at the top left, as on the display), painted in its text
    // colour.
    void labelLook()
    {
        QFETCH(QString, kind);
        QFETCH(int, hAlign);
        QFETCH(int, vAlign);
        TestCanvas canvas;
        QWidget *label = createWidgetByName(kind, &canvas, QPoint(), &canvas, nullptr);
        label->resize(180, 90);
        // A named font at a fixed size, so the text's position does not depend on the default
        // font.
        label->setFont(QFont("DejaVu Sans", 14, QFont::Bold));
        // A date-time element shows text made from its format; the other kinds take showText.
        QVERIFY(kind == "DateTime" ? label->setProperty("dateTimeFormat", "00:00") : label->setProperty("showText", "WW"));
        QVERIFY(label->setProperty("backgroundColor", QColor(Qt::white)));
        QVERIFY(label->setProperty("isTransparent", false));
        QVERIFY(label->setProperty("fontColor", QColor(200, 0, 0)));
        QVERIFY(label->setProperty("hAlign", hAlign));
        QVERIFY(label->setProperty("vAlign", vAlign));

        // Every pixel that is not the white background belongs to the text. Their bounding box
        // gives its place, and at least one pixel must be exactly the font colour, since
        // anti-aliased edges are blends.
        const QImage drawn = label->grab().toImage();
        QRect text;
        int inTextColour = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                if (pixel == QColor(Qt::white))
                    continue;
                text |= QRect(x, y, 1, 1);
                inTextColour += pixel == QColor(200, 0, 0) ? 1 : 0;
            }
        }
        QVERIFY(inTextColour > 0);
        // QTEST compares against the row's column, here for the horizontal third.
        QTEST(text.center().x() * 3 / drawn.width(), "column");
        QTEST(text.center().y() * 3 / drawn.height(), "row");
    }

    void longTextsDrawnAsQtDraws_data()
    {
        QTest::addColumn<int>("hAlign");
        QTest::addColumn<QString>("text");
        // Twelve repeats are far wider than the 180-pixel label, so most glyphs fall outside it.
        const QString tail = QString("CPU temperature and clock ").repeated(12);
        // Right-to-left text mixed into left-to-right text, so bidirectional layout is drawn too.
        const QString hebrew = QString::fromUtf8("שלום עולם ").repeated(30);
        for (int hAlign : {0, 1, 2}) {
            QTest::addRow("align %d, short", hAlign) << hAlign << "Wy 42";
            QTest::addRow("align %d, long", hAlign) << hAlign << "Wy 42 " + tail;
            QTest::addRow("align %d, long with right-to-left", hAlign) << hAlign << "Wy " + hebrew + tail;
        }
    }

    // Only the glyphs that show are drawn, where Qt draws them.
    void longTextsDrawnAsQtDraws()
    {
        QFETCH(int, hAlign);
        QFETCH(QString, text);
        TestCanvas canvas;
        QWidget *label = createWidgetByName("Number", &canvas, QPoint(), &canvas, nullptr);
        label->resize(180, 60);
        label->setFont(QFont("DejaVu Sans", 14));
        QVERIFY(label->setProperty("showText", text));
        QVERIFY(label->setProperty("backgroundColor", QColor(Qt::white)));
        QVERIFY(label->setProperty("isTransparent", false));
        QVERIFY(label->setProperty("fontColor", QColor(Qt::black)));
        QVERIFY(label->setProperty("hAlign", hAlign));
        // The reference is drawn separately: white fill, the label's font passed through
        // DeviceFont::shownAt, and the label's own alignment. The grab must match it pixel for
        // pixel.
        QImage expected(label->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setFont(DeviceFont::shownAt(label->font(), 96));
        // The Number element is assumed to be a QLabel so its alignment can be read.
        painter.drawText(expected.rect(), static_cast<QLabel *>(label)->alignment(), text);
        painter.end();
        QCOMPARE(label->grab().toImage().convertToFormat(expected.format()), expected);
    }

    void pictureChoices_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("told"); // the start of what the user is told, after "|" a part of its detail
        // Where a picture goes in the theme, and under which name: tst_elementregistry copyImage.
        struct Target { const char *tag; const char *kind; const char *property; QSize kept; };
        for (const Target &target : {Target{"image", "Image", "imagePath", QSize(20, 10)},
                                     Target{"bar background", "ProgressBar", "bgImagePath", QSize(20, 10)},
                                     Target{"bar foreground", "ProgressBar", "fgImagePath", QSize(120, 20)}}) {
            const QByteArray tag(target.tag);
            // Image and bar background take the size of the picture they show. The foreground row
            // keeps the bar's 120 x 20.
            const bool sized = target.kept == QSize(20, 10);
            // A picture from outside the theme is expected under ./images/ in the theme, with the
            // same file name.
            QTest::newRow(tag + " from elsewhere") << target.kind << target.property
                                                   << m_outside + "pic.png" << "./images/pic.png"
                                                   << (sized ? QSize(64, 32) : target.kept) << "";
            // Taken even though wider than the canvas, with a message giving its size.
            QTest::newRow(tag + " larger than the canvas")
                << target.kind << target.property << m_outside + "wide.png" << "./images/wide.png"
                << (sized ? QSize(300, 20) : target.kept) << "The picture ./images/wide.png is 300 x 20";
            QTest::newRow(tag + " missing file") << target.kind << target.property
                                                 << m_outside + "gone.png" << "./images/old.png"
                                                 << target.kept << "The picture is not used";
            QTest::newRow(tag + " undecodable") << target.kind << target.property
                                                << m_outside + "junk.png" << "./images/old.png"
                                                << target.kept << "The picture is not used";
            QTest::newRow(tag + " 16000 x 16000") << target.kind << target.property
                                                  << m_outside + "huge.bmp" << "./images/old.png"
                                                  << target.kept << "The picture is not used|16000 x 16000";
            QTest::newRow(tag + " a fifo") << target.kind << target.property << m_outside + "fifo.png"
                                           << "./images/old.png" << target.kept << "The picture is not used";
            // An empty choice clears the path and tells nothing.
            QTest::newRow(tag + " cleared") << target.kind << target.property << "" << ""
                                            << target.kept << "";
        }
    }

    // Each element first holds the theme's old.png, then gets the choice. A
    // choice not taken keeps the old picture and says why, naming the file.
    void pictureChoices()
    {
        QFETCH(QString, kind);
        QFETCH(QString, property);
        QFETCH(QString, choice);
        QFETCH(QString, stored);
        QFETCH(QSize, size);
        QFETCH(QString, told);
        TestCanvas canvas;
        QWidget *element = createWidgetByName(kind, &canvas, QPoint(30, 40), &canvas, nullptr);
        if (kind == "ProgressBar")
            element->setProperty("showType", 1); // drawn from its pictures
        // An absolute path inside the theme is stored relative to it, as ./images/old.png.
        QVERIFY(element->setProperty(qPrintable(property), currentThemeFolder + "images/old.png"));
        canvas.told.clear(); // what the old picture's size said
        QCOMPARE(element->property(qPrintable(property)).toString(), QString("./images/old.png"));
        // Kept to prove that no later choice overwrites the old picture's bytes.
        const QByteArray oldContent = readFile(currentThemeFolder + "images/old.png");
        Watchdog watchdog;
        QVERIFY(element->setProperty(qPrintable(property), choice));
        QCOMPARE(element->property(qPrintable(property)).toString(), stored);
        QCOMPARE(element->size(), size);
        QCOMPARE(element->pos(), QPoint(30, 40));
        // A stored path must resolve to a file that exists in the theme.
        QVERIFY(stored.isEmpty() || QFile::exists(toAbsolutePath(stored)));
        QCOMPARE(readFile(currentThemeFolder + "images/old.png"), oldContent);
        // Refused files are never copied into the theme, whatever the row.
        for (const char *refused : {"junk.png", "huge.bmp", "fifo.png"})
            QVERIFY(!QFileInfo::exists(currentThemeFolder + "images/" + refused));
        // A foreground picture taken that is not the bar's size is told last.
        if (property == "fgImagePath" && !stored.isEmpty() && stored != "./images/old.png")
            QVERIFY(!canvas.told.isEmpty() && canvas.told.takeLast().startsWith("The foreground picture " + stored));
        // With the foreground size message removed, at most the one expected message remains.
        QCOMPARE(canvas.told.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty()) {
            // The part of told before "|" must start the message. The part after it must appear in
            // the message's detail.
            QVERIFY2(canvas.told.first().startsWith(told.section('|', 0, 0)), qPrintable(canvas.told.first()));
            QVERIFY2(canvas.told.first().section('|', 1).contains(told.section('|', 1)), qPrintable(canvas.told.first()));
            // The message names the chosen file by its file name.
            QVERIFY(canvas.told.first().contains(choice.isEmpty() ? stored : QFileInfo(choice).fileName()));
        }
        if (auto *image = qobject_cast<voImage *>(element)) {
            // The image has a pixmap exactly when a path is stored. Its background is fully
            // transparent behind a picture and the translucent box when empty.
            QCOMPARE(image->pixmap(Qt::ReturnByValue).isNull(), stored.isEmpty());
            QCOMPARE(background(image).alpha(), stored.isEmpty() ? ElementLook::translucentBox().alpha() : 0);
            // A negative delay is accepted and read back as 0.
            QVERIFY(image->setProperty("imageDelay", -5));
            QCOMPARE(image->imageDelay(), 0);
        }
    }

    void defaultPercent_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("bar");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("100") << 100 << 100 << 100;
        // Out-of-range percents are ignored: the bar keeps 10 as its default percent and 50 as its
        // value.
        QTest::newRow("101 ignored") << 101 << 10 << 50;
        QTest::newRow("-1 ignored") << -1 << 10 << 50;
    }

    void defaultPercent()
    {
        QFETCH(int, percent);
        TestCanvas canvas;
        voProgressBar element(&canvas);
        QVERIFY(element.setProperty("defaultPercent", percent));
        QTEST(element.defaultPercent(), "kept");
        QTEST(element.value(), "bar");
    }

    void styleSheet_data()
    {
        QTest::addColumn<int>("mode");
        // Mode 0 draws the bar from colours. Modes 1 and 4 draw it from its pictures.
        QTest::newRow("colours") << 0;
        QTest::newRow("any other mode draws the pictures") << 4;
        // The data tag goes into the theme folder's name, so url() in the style sheet must quote )
        // ; } " and ' safely.
        QTest::newRow("pictures in a folder ) ; } \" ' named") << 1;
    }

    // A bar looks as its settings say from the moment it is dropped; drawn
    // from pictures, it shows each once from its top left at its own size,
    // as the display does, and keeps its background picture's size.
    void styleSheet()
    {
        QFETCH(int, mode);
        TestCanvas canvas;
        QWidget *bar = createWidgetByName("ProgressBar", &canvas, QPoint(), &canvas, nullptr);
        const QString colours("QProgressBar {border: 1px solid #FFBCBCBC;background-color: #ffe6e6e6;}"
                              "QProgressBar::chunk {background-color: #ff06b025;}");
        // A new bar's style sheet comes from its default colours, the same colours as the
        // ProgressBar golden record.
        QCOMPARE(bar->styleSheet(), colours);
        QImage dot(4, 4, QImage::Format_RGB32);
        dot.fill(Qt::red);
        QVERIFY(dot.save(currentThemeFolder + "images/dot.png"));
        // Relative paths are resolved against the current theme folder.
        bar->setProperty("bgImagePath", "./images/old.png"); // 20 x 10
        bar->setProperty("fgImagePath", "./images/dot.png");
        bar->setProperty("defaultPercent", 100);
        const int announced = canvas.announcements;
        QVERIFY(bar->setProperty("showType", mode));
        // Changing the mode announces the bar once.
        QCOMPARE(canvas.announcements, announced + 1); // the page changes with the mode
        const QImage drawn = bar->grab().toImage();
        if (mode == 0) {
            QCOMPARE(bar->size(), QSize(120, 20)); // pictures unused
            QCOMPARE(bar->styleSheet(), colours);
            // At 100 percent, pixel (3, 5) lies inside the chunk and (0, 0) on the frame.
            QCOMPARE(drawn.pixelColor(3, 5), QColor(6, 176, 37));
            QCOMPARE(drawn.pixelColor(0, 0), QColor(188, 188, 188));
            return;
        }
        // Inside url("...") a double quote in the folder name is escaped with a backslash.
        const QString folder = QString(currentThemeFolder).replace('"', "\\\"");
        QCOMPARE(bar->styleSheet(), QString("QProgressBar {border: 0;background-image: url(\"%1images/old.png\");"
                                            "background-repeat: no-repeat;}QProgressBar::chunk {background-image: "
                                            "url(\"%1images/dot.png\");background-repeat: no-repeat;}")
                                        .arg(folder));
        // Drawn from pictures, the bar takes the background picture's size.
        QCOMPARE(bar->size(), QSize(20, 10));
        // The 4 x 4 red dot sits at the top left. Pixels at x 6 or y 6 lie beyond it and must show
        // old.png's colour.
        QCOMPARE(drawn.pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(drawn.pixelColor(6, 1), QColor(Qt::darkCyan)); // neither tiled
        QCOMPARE(drawn.pixelColor(1, 6), QColor(Qt::darkCyan)); // nor stretched
        // The foreground size mismatch is told last, naming the picture, the element and both
        // sizes.
        QCOMPARE(canvas.told.last(), QString("The foreground picture ./images/dot.png of \"ProgressBar 0\" is 4 x 4 "
                                             "and its bar 20 x 10: the display draws each picture at its own size."));
    }

private:
    // Removed with the test object, together with every theme and outside picture written under
    // it.
    QTemporaryDir m_root;
    QString m_outside;
};

// Creates the application object that the widgets need, then runs every private slot.
QTEST_MAIN(tst_ElementBehaviour)
#include "tst_elementbehaviour.moc"
