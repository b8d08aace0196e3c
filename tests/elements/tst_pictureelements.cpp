/*
 * Tests the image and progress-bar elements. initTestCase makes a folder outside any theme with a
 * 64 x 32 picture and an undecodable junk.png, and init gives each data row its own theme folder
 * holding images/old.png (20 x 10) and images/own.png (30 x 30). pictureChoices sets a path
 * property and checks what is stored, what is copied into the theme and how the element is sized.
 * The other slots cover new-image defaults, imageDelay clamping, the defaultPercent range and the
 * bar's style sheet for each showType.
 */
#include "elementfixture.h"
#include "elementlook.h"
#include "elementregistry.h"
#include "elementsupport.h"
#include "testcanvas.h"
#include "voimage.h"
#include "voprogressbar.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace elementfixture;

namespace {

bool writePicture(const QString &path, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // Only the size is read back by the tests; the fill merely makes the file decodable.
    picture.fill(Qt::darkCyan);
    return picture.save(path);
}

} // namespace

// The image and progress-bar elements: pictures taken into the theme, and
// the bar's look.
class TestPictureElements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pictureChoices_data();
    void pictureChoices();
    void newImageShowsTheBox();
    void imageDelayNeverNegative();
    void defaultPercent_data();
    void defaultPercent();
    void styleSheet_data();
    void styleSheet();

private:
    QTemporaryDir m_root;
    QString m_outside;
};

void TestPictureElements::initTestCase()
{
    QVERIFY(useFixedLook());
    // m_root lasts for the whole test case, so this outside folder is shared by every row.
    m_outside = m_root.filePath("elsewhere/");
    QVERIFY(QDir().mkpath(m_outside));
    QVERIFY(writePicture(m_outside + "pic.png", QSize(64, 32)));
    QFile junk(m_outside + "junk.png");
    // Non-empty bytes that no image reader decodes.
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a picture") > 0);
}

void TestPictureElements::init()
{
    // Each data tag gets its own theme folder, with spaces turned into '_': "image cleared"
    // becomes theme_image_cleared/.
    currentThemeFolder = m_root.filePath(QString("theme_%1/").arg(QTest::currentDataTag()))
                             .replace(' ', '_');
    // Removing the folder first makes each row start empty.
    QDir(currentThemeFolder).removeRecursively();
    QVERIFY(QDir().mkpath(currentThemeFolder + "images"));
    QVERIFY(writePicture(currentThemeFolder + "images/old.png", QSize(20, 10)));
    QVERIFY(writePicture(currentThemeFolder + "images/own.png", QSize(30, 30)));
}

void TestPictureElements::pictureChoices_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QSize>("size");
    const QSize oldSize(20, 10);
    const QSize barSize(120, 20);
    // sizes tells whether the property resizes the element; the bar foreground leaves the bar at
    // its 120 x 20.
    struct Target { const char *tag; const char *kind; const char *property; bool sizes; };
    for (const Target &target : {Target{"image", "Image", "imagePath", true},
                                 Target{"bar background", "ProgressBar", "bgImagePath", true},
                                 Target{"bar foreground", "ProgressBar", "fgImagePath", false}}) {
        const QByteArray tag(target.tag);
        // When a choice is refused or cleared, the element keeps its size from old.png if the
        // property resizes it, and the bar's size otherwise.
        const QSize kept = target.sizes ? oldSize : barSize;
        QTest::newRow(tag + " from elsewhere") << target.kind << target.property << "outside"
                                               << "./images/pic.png"
                                               << (target.sizes ? QSize(64, 32) : barSize);
        QTest::newRow(tag + " from the theme") << target.kind << target.property << "theme"
                                               << "./images/own.png"
                                               << (target.sizes ? QSize(30, 30) : barSize);
        // A missing file leaves old.png stored and copies nothing.
        QTest::newRow(tag + " missing file") << target.kind << target.property << "missing"
                                             << "./images/old.png" << kept;
        // An undecodable file is still copied and stored, but the size does not change.
        QTest::newRow(tag + " undecodable") << target.kind << target.property << "junk"
                                            << "./images/junk.png" << kept;
        QTest::newRow(tag + " cleared") << target.kind << target.property << "empty" << ""
                                        << kept;
    }
}

// Each element first holds the theme's old.png (20 x 10), then gets the
// choice.
void TestPictureElements::pictureChoices()
{
    QFETCH(QString, kind);
    QFETCH(QString, property);
    QFETCH(QString, choice);
    QFETCH(QString, stored);
    QFETCH(QSize, size);
    TestCanvas canvas;
    QWidget *element = createWidgetByName(kind, &canvas, QPoint(30, 40), &canvas, nullptr);
    // An absolute path inside the theme is stored in relative form.
    QVERIFY(element->setProperty(qPrintable(property), currentThemeFolder + "images/old.png"));
    QCOMPARE(element->property(qPrintable(property)).toString(), QString("./images/old.png"));

    const QMap<QString, QString> paths = {{"outside", m_outside + "pic.png"},
                                          {"theme", "./images/own.png"},
                                          {"missing", m_outside + "gone.png"},
                                          {"junk", m_outside + "junk.png"},
                                          {"empty", ""}};
    QVERIFY(element->setProperty(qPrintable(property), paths.value(choice)));
    QCOMPARE(element->property(qPrintable(property)).toString(), stored);
    QCOMPARE(element->size(), size);
    // Resizing keeps the element's position.
    QCOMPARE(element->pos(), QPoint(30, 40));
    if (!stored.isEmpty())
        QVERIFY(QFile::exists(toAbsolutePath(stored)));
    // A missing source never leaves a file in the theme.
    QVERIFY(!QFile::exists(currentThemeFolder + "images/gone.png"));

    if (auto *image = qobject_cast<voImage *>(element)) {
        // Only a decodable picture is shown; then the background turns fully transparent, and
        // otherwise the translucent box stays.
        const bool shown = choice == "outside" || choice == "theme";
        QCOMPARE(image->pixmap(Qt::ReturnByValue).isNull(), !shown);
        const QColor background = image->palette().color(image->backgroundRole());
        QCOMPARE(background.alpha(), shown ? 0 : ElementLook::translucentBox().alpha());
    }
}

void TestPictureElements::newImageShowsTheBox()
{
    TestCanvas canvas;
    auto *image = qobject_cast<voImage *>(createWidgetByName("Image", &canvas, QPoint(), &canvas,
                                                             nullptr));
    // A new image is 100 x 100, numbered 0, shows the box and offers pressed and released.
    QCOMPARE(image->size(), QSize(100, 100));
    QCOMPARE(image->objectName(), QString("Image 0"));
    QCOMPARE(image->palette().color(image->backgroundRole()), ElementLook::translucentBox());
    QCOMPARE(image->property("signalList").toStringList(), QStringList({"pressed", "released"}));
}

void TestPictureElements::imageDelayNeverNegative()
{
    TestCanvas canvas;
    voImage image(&canvas);
    // A negative delay is stored as 0; zero and positive values are kept.
    for (const auto &[written, kept] : {std::pair{250, 250}, std::pair{-5, 0}, std::pair{0, 0}}) {
        QVERIFY(image.setProperty("imageDelay", written));
        QCOMPARE(image.imageDelay(), kept);
    }
}

void TestPictureElements::defaultPercent_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("bar");
    // 0 to 100 are accepted and also move the bar's value; 101 and -1 leave both defaults, 10 and
    // 50.
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("100") << 100 << 100 << 100;
    QTest::newRow("101 ignored") << 101 << 10 << 50;
    QTest::newRow("-1 ignored") << -1 << 10 << 50;
}

void TestPictureElements::defaultPercent()
{
    QFETCH(int, percent);
    QFETCH(int, kept);
    QFETCH(int, bar);
    TestCanvas canvas;
    voProgressBar element(&canvas);
    QCOMPARE(element.defaultPercent(), 10);
    QCOMPARE(element.value(), 50);
    QVERIFY(element.setProperty("defaultPercent", percent));
    QCOMPARE(element.defaultPercent(), kept);
    QCOMPARE(element.value(), bar);
    // The percent text is hidden until setShowPercentText turns it on.
    QVERIFY(!element.isTextVisible());
    element.setShowPercentText(true);
    QVERIFY(element.isTextVisible());
}

void TestPictureElements::styleSheet_data()
{
    QTest::addColumn<int>("showType");
    QTest::addColumn<QString>("sheet");
    // Mode 0 draws colours, while 1 and any other value draw the two pictures.
    QTest::newRow("colours") << 0
        << "QProgressBar {border: 1px solid #FFBCBCBC;background-color: #ffe6e6e6;}"
           "QProgressBar::chunk {background-color: #ff06b025;}";
    QTest::newRow("pictures") << 1
        << "QProgressBar {border: 0;background-image: url(%1images/old.png);}"
           "QProgressBar::chunk {background-image: url(%1images/own.png);}";
    QTest::newRow("any other mode draws pictures") << 4
        << "QProgressBar {border: 0;background-image: url(%1images/old.png);}"
           "QProgressBar::chunk {background-image: url(%1images/own.png);}";
}

void TestPictureElements::styleSheet()
{
    QFETCH(int, showType);
    QFETCH(QString, sheet);
    TestCanvas canvas;
    QWidget *bar = createWidgetByName("ProgressBar", &canvas, QPoint(), &canvas, nullptr);
    bar->setProperty("bgImagePath", "./images/old.png");
    bar->setProperty("fgImagePath", "./images/own.png");
    const int announced = canvas.announcements;
    QVERIFY(bar->setProperty("showType", showType));
    // Changing the mode must announce the bar once.
    QCOMPARE(canvas.announcements, announced + 1); // the page changes with the mode
    // The pictures appear in the sheet with their absolute paths, that is the theme folder
    // followed by images/.
    QCOMPARE(bar->styleSheet(), sheet.arg(currentThemeFolder));
}

QTEST_MAIN(TestPictureElements)
#include "tst_pictureelements.moc"
