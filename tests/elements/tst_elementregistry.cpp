// The free functions elements are made, found and stored by.

#include "elementfixture.h"
#include "elementkinds.h"
#include "elementregistry.h"
#include "elementsupport.h"
#include "filetraps.h"
#include "testcanvas.h"

#include <QDomDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A picture told apart by its shade of red (side x side pixels, the format
// its suffix names), the folder made first.
bool writeShade(const QString &path, int shade, int side = 2)
{
    // QImage::save does not make folders, so the parent is created first; otherwise a picture
    // under a theme's missing images/ folder could not be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(side, side, QImage::Format_RGB32);
    // Only the red channel carries the shade, so shadeOf() can read back pixel (0, 0) to tell
    // which source a copied file came from without comparing bytes.
    image.fill(QColor(shade, 0, 0));
    return image.save(path);
}

// The shade of a picture writeShade() made; -1 for anything else.
int shadeOf(const QString &path)
{
    const QImage image(path);
    // A missing, truncated or undecodable file reads as -1, so a half-written copy shows up as
    // "name=-1" in copyImage's listing.
    return image.isNull() ? -1 : image.pixelColor(0, 0).red();
}

// Claims an element kind without being an element.
class Impostor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int widgetType READ widgetType)
public:
    // The only thing that makes it look like an element is this property; nonElementsAreSkipped
    // checks that saving writes nothing for it.
    int widgetType() const { return 2; }
};

} // namespace

// Tests how elements are made by name and from XML, how they are saved, and where
// copyImageToProject puts pictures in the theme.
class tst_ElementRegistry : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs cleanup after every data row, so one copyImage row's theme folder never carries
    // over into the next row or test.
    void cleanup() { currentThemeFolder.clear(); }

    void unknownKindCreatesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        // Each row gives a name and a type that must both be refused: the name is checked case by
        // case, "background" is the canvas, and 7 and -2 lie outside the types.
        QTest::newRow("letter case") << "statictext" << 0;
        QTest::newRow("the canvas") << "background" << 1;
        QTest::newRow("above the kinds") << "" << 7;
        QTest::newRow("negative") << "Number " << -2;
    }

    void unknownKindCreatesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        TestCanvas canvas;
        bool flag = true;
        // On failure the flag is left as it was, so it still reads true.
        QVERIFY(!createWidgetByName(kind, &canvas, QPoint(), &canvas, &flag));
        QVERIFY(flag);
        QVERIFY(dragPixmapForType(kind).isNull());
        QDomDocument doc;
        // The XML says type 2, but only the type argument decides, so each row's unknown type must
        // still make nothing.
        doc.setContent(QByteArray("<widget objectName=\"x\" type=\"2\"/>"));
        QVERIFY(!createWidgetFromXml(type, &canvas, doc.documentElement(), false, false));
        // A refused kind draws no number and leaves no child on the canvas.
        QVERIFY(canvas.usedNumbers(globalIdKey).isEmpty());
        QVERIFY(canvas.findChildren<QWidget *>().isEmpty());
    }

    // Dropped on, or pasted onto, a widget that is no canvas: made all the same,
    // with no number drawn and no filter installed.
    void elementOffCanvasIsNeitherNumberedNorFiltered()
    {
        // A plain widget with the canvas's name: being named "background" does not make it a
        // canvas.
        QWidget impostor;
        impostor.setObjectName(QStringLiteral("background"));
        // The first entry of each widgetKindIcons row is the kind's name, which widgetKindTypes
        // maps to its type number.
        for (const QStringList &row : widgetKindIcons) {
            for (QObject *canvas : {static_cast<QObject *>(&impostor), static_cast<QObject *>(nullptr)}) {
                QWidget *element = createWidgetByName(row.at(0), canvas, QPoint(), &impostor, nullptr);
                QVERIFY(element);
                // The suffix " 0" shows that no number was drawn for the element.
                QCOMPARE(element->objectName(), row.at(0) + " 0");
                QDomDocument doc;
                QDomElement root = doc.createElement("copyUi");
                saveWidgetXml(element, doc, root);
                // The saved element is read back as the first child of root and made again on the
                // impostor, with the first flag set to true.
                QWidget *copy = createWidgetFromXml(widgetKindTypes.value(row.at(0)), &impostor,
                                                    root.firstChild(), true, false);
                QVERIFY(copy);
                QCOMPARE(copy->objectName(), row.at(0) + " 0");
            }
        }
    }

    void nonElementsAreSkipped()
    {
        TestCanvas canvas;
        QLabel plain(&canvas);
        Impostor liar;
        QDomDocument doc;
        QDomElement root = doc.createElement("ui");
        // The canvas itself, a plain QLabel, an Impostor and null are all passed, and none of them
        // may add a node.
        for (QObject *object : {static_cast<QObject *>(&canvas), static_cast<QObject *>(&plain),
                                static_cast<QObject *>(&liar), static_cast<QObject *>(nullptr)})
            saveWidgetXml(object, doc, root);
        QVERIFY(!root.hasChildNodes());
        showWidgetProperties(nullptr, &canvas);
        // Only the canvas call asks for a page; the impostor and null calls are checked only for
        // returning.
        QCOMPARE(canvas.pageRequests, 1);
        showWidgetProperties(nullptr, &liar);
        showWidgetProperties(nullptr, nullptr);
    }

    void copyImage_data()
    {
        QTest::addColumn<QString>("source"); // TEMP: the temporary folder, THEME: the theme's
        QTest::addColumn<QStringList>("there"); // name=shade in the theme's images/ before
        QTest::addColumn<int>("diskBytes"); // 0: no limit
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::addColumn<QStringList>("after"); // name=shade in the theme's images/ after
        // The source is shade 1; TEMP/other holds bg0 to bg2 (shades 1 to 3),
        // bg4, seq2.bmp and a0.b.png with a1.b.png.
        QTest::newRow("a copy of the theme elsewhere")
            << "TEMP/backup/THEMEimages/logo.png" << QStringList{} << 0 << "./images/logo.png"
            << QStringList{"logo.png=1"};
        // A source already inside the theme's images/ is stored where it is, with no copy made.
        QTest::newRow("already in the theme") << "THEMEimages/logo.png" << QStringList{} << 0
                                              << "./images/logo.png" << QStringList{"logo.png=1"};
        // logo.png and logo-2.png hold other pictures, so the copy takes the next free number, -3.
        QTest::newRow("same name, other content: a free name")
            << "TEMP/other/logo.png" << QStringList{"logo.png=8", "logo-2.png=9"} << 0 << "./images/logo-3.png"
            << QStringList{"logo.png=8", "logo-2.png=9", "logo-3.png=1"};
        // Takes logo.png and logo-2.png to logo-9.png, so the next number, 10, has to be skipped.
        QStringList taken{"logo.png=8"};
        for (int n = 2; n <= 9; ++n)
            taken << QStringLiteral("logo-%1.png=9").arg(n);
        // With 9 taken, 10 ends in 0 and is passed over, so the copy becomes logo-11.png.
        QTest::newRow("a free name never ends in 0") << "TEMP/other/logo.png" << taken << 0
                                                     << "./images/logo-11.png" << taken + QStringList{"logo-11.png=1"};
        // An identical picture under the same name is reused rather than duplicated.
        QTest::newRow("same name, same content: used as it is")
            << "TEMP/other/logo.png" << QStringList{"logo.png=1"} << 0 << "./images/logo.png"
            << QStringList{"logo.png=1"};
        // bg0 has bg1 and bg2 beside it, so all three are copied; bg4 stays behind because bg3 is
        // missing.
        QTest::newRow("frame 0 brings its sequence")
            << "TEMP/other/bg0.png" << QStringList{} << 0 << "./images/bg0.png"
            << QStringList{"bg0.png=1", "bg1.png=2", "bg2.png=3"};
        QTest::newRow("the same sequence again: used as it is")
            << "TEMP/other/bg0.png" << QStringList{"bg0.png=1", "bg1.png=2", "bg2.png=3"} << 0
            << "./images/bg0.png" << QStringList{"bg0.png=1", "bg1.png=2", "bg2.png=3"};
        // One taken frame name moves the whole sequence: the stem gets "-2" and each frame becomes
        // "_N".
        QTest::newRow("a sequence whose name is taken")
            << "TEMP/other/bg0.png" << QStringList{"bg1.png=9"} << 0 << "./images/bg-2_0.png"
            << QStringList{"bg1.png=9", "bg-2_0.png=1", "bg-2_1.png=2", "bg-2_2.png=3"};
        // A bg3 in the theme would follow straight on from bg0 to bg2, so the copied frames are
        // renamed instead.
        QTest::newRow("a sequence never lengthened by a file after it")
            << "TEMP/other/bg0.png" << QStringList{"bg3.png=9"} << 0 << "./images/bg-2_0.png"
            << QStringList{"bg3.png=9", "bg-2_0.png=1", "bg-2_1.png=2", "bg-2_2.png=3"};
        // seq2.bmp copied under its own name would join the theme's seq0 and seq1, so it becomes
        // seq2-2.bmp.
        QTest::newRow("a single picture never joins a sequence there")
            << "TEMP/other/seq2.bmp" << QStringList{"seq0.bmp=5", "seq1.bmp=5"} << 0 << "./images/seq2-2.bmp"
            << QStringList{"seq0.bmp=5", "seq1.bmp=5", "seq2-2.bmp=1"};
        // The frame number sits before the first dot, and ".b.png" is kept whole for each frame.
        QTest::newRow("frames keep the rest after the first dot")
            << "TEMP/other/a0.b.png" << QStringList{} << 0 << "./images/a0.b.png"
            << QStringList{"a0.b.png=1", "a1.b.png=2"};
        // An empty name writes a plain file called images, so the folder cannot be made and the
        // copy is refused.
        QTest::newRow("images/ blocked by a file") << "TEMP/other/logo.png" << QStringList{"=blocked"} << 0
                                                   << "" << QStringList{};
        // The 64-pixel big.bmp is larger than the 1024-byte limit, and the copy would need a new
        // name because big.bmp is taken; the write fails and only the old file is left.
        QTest::newRow("full disk: nothing half-written") << "TEMP/other/big.bmp" << QStringList{"big.bmp=8"}
                                                         << 1024 << "" << QStringList{"big.bmp=8"};
    }

    void copyImage()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, there);
        QFETCH(int, diskBytes);
        QFETCH(QString, stored);
        QFETCH(QStringList, after);
        QTemporaryDir temp;
        // The theme path ends in '/' because paths are built by appending "images/..." straight
        // onto it.
        const QString theme = temp.filePath(QStringLiteral("theme_a")) + QLatin1Char('/');
        QVERIFY(QDir().mkpath(theme));
        currentThemeFolder = theme;
        for (const QString &entry : there) {
            const QStringList parts = entry.split('=');
            // An entry with an empty name (the "=blocked" row) puts a file where the images/
            // folder should be.
            if (parts.at(0).isEmpty())
                QVERIFY(writeFile(theme + "images", "blocked"));
            else
                QVERIFY(writeShade(theme + "images/" + parts.at(0), parts.at(1).toInt()));
        }
        // cleanPath folds the double slash the absolute theme path brings: with temp /t,
        // "TEMP/backup/THEMEimages" gives "/t/backup//t/theme_a/images" and then
        // "/t/backup/t/theme_a/images", which contains the theme's path but lies outside the
        // theme.
        source = QDir::cleanPath(source.replace("TEMP", temp.path()).replace("THEME", theme));
        // Only big.bmp is 64 x 64, which is large enough to exceed the limit; every other source
        // is 2 x 2.
        QVERIFY(writeShade(source, 1, source.endsWith("big.bmp") ? 64 : 2));
        // frames after bg0; frame 3 is missing, so frame 4 is no part of it
        for (const char *frame : {"bg1.png=2", "bg2.png=3", "bg4.png=4", "a1.b.png=2"}) {
            const QStringList parts = QString(frame).split('=');
            QVERIFY(writeShade(temp.filePath("other/" + parts.at(0)), parts.at(1).toInt()));
        }
        QString absolutePath;
        QString relativePath;
        QString error;
        {
            // The limit lives only in this block, so it is lifted before the folder is listed and
            // compared.
            std::unique_ptr<FileSizeLimit> limit(diskBytes ? new FileSizeLimit(rlim_t(diskBytes)) : nullptr);
            // The call returns true exactly when the row expects a stored path.
            QCOMPARE(copyImageToProject(source, absolutePath, relativePath, &error), !stored.isEmpty());
        }
        QCOMPARE(relativePath, stored);
        // The absolute path is the theme folder plus the stored path without its leading "./".
        QCOMPARE(absolutePath, stored.isEmpty() ? QString() : theme + stored.mid(2));
        if (stored.isEmpty())
            QVERIFY2(error.contains(theme + "images"), qPrintable(error));
        QStringList found;
        // Hidden files are listed too, so any leftover from the copy, dot-named or not, breaks the
        // comparison.
        const QStringList names = QDir(theme + "images").entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString &name : names)
            found << name + "=" + QString::number(shadeOf(theme + "images/" + name));
        // entryList sorts by name, so the expected list is sorted the same way before the two are
        // compared.
        after.sort();
        QCOMPARE(found, after);
    }

    // Look-ups on the canvas; off a canvas (or on a widget merely named like
    // one) there is nothing to find or announce.
    void canvasLookups()
    {
        TestCanvas canvas;
        QVERIFY(!widgetPropertyValue(&canvas, QStringLiteral("noSuchProperty")).isValid());
        QVERIFY(!widgetPropertyValue(nullptr, QStringLiteral("widgetType")).isValid());

        // The label sits two levels below the canvas, so findCanvasOf has to walk up through the
        // parents.
        QLabel *label = new QLabel(new QWidget(&canvas));
        QLabel loose;
        QCOMPARE(findCanvasOf(label), static_cast<QWidget *>(&canvas));
        QCOMPARE(findCanvasOf(&canvas), static_cast<QWidget *>(&canvas));
        QCOMPARE(findCanvasOf(&loose), static_cast<QWidget *>(nullptr));

        QSignalSpy spy(&canvas, &TestCanvas::emitSelectedWidget);
        selectWidgetOnCanvas(label);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QWidget *>(), static_cast<QWidget *>(label));
        // Neither a loose label nor one under a widget merely named "background" emits, so the
        // count stays at 1.
        selectWidgetOnCanvas(&loose);
        QWidget impostor;
        impostor.setObjectName(QStringLiteral("background"));
        selectWidgetOnCanvas(new QLabel(&impostor));
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(tst_ElementRegistry)
#include "tst_elementregistry.moc"
