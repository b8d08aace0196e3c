// The free functions elements are made, found and stored by.

#include "elementfixture.h"
#include "elementkinds.h"
#include "elementregistry.h"
#include "elementsupport.h"
#include "testcanvas.h"

#include <QDomDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using elementfixture::readFile;
using elementfixture::writeFile;

namespace {

// Claims an element kind without being an element.
class Impostor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int widgetType READ widgetType)
public:
    int widgetType() const { return 2; }
};

} // namespace

class tst_ElementRegistry : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { currentThemeFolder.clear(); }

    void unknownKindCreatesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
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
        QVERIFY(!createWidgetByName(kind, &canvas, QPoint(), &canvas, &flag));
        QVERIFY(flag);
        QVERIFY(dragPixmapForType(kind).isNull());
        QDomDocument doc;
        doc.setContent(QByteArray("<widget objectName=\"x\" type=\"2\"/>"));
        QVERIFY(!createWidgetFromXml(type, &canvas, doc.documentElement(), false, false));
        QVERIFY(canvas.usedNumbers(globalIdKey).isEmpty());
        QVERIFY(canvas.findChildren<QWidget *>().isEmpty());
    }

    // Dropped on, or pasted onto, a widget that is no canvas: made all the same,
    // with no number drawn and no filter installed.
    void elementOffCanvasIsNeitherNumberedNorFiltered()
    {
        QWidget impostor;
        impostor.setObjectName(QStringLiteral("background"));
        for (const QStringList &row : widgetKindIcons) {
            for (QObject *canvas : {static_cast<QObject *>(&impostor), static_cast<QObject *>(nullptr)}) {
                QWidget *element = createWidgetByName(row.at(0), canvas, QPoint(), &impostor, nullptr);
                QVERIFY(element);
                QCOMPARE(element->objectName(), row.at(0) + " 0");
                QDomDocument doc;
                QDomElement root = doc.createElement("copyUi");
                saveWidgetXml(element, doc, root);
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
        for (QObject *object : {static_cast<QObject *>(&canvas), static_cast<QObject *>(&plain),
                                static_cast<QObject *>(&liar), static_cast<QObject *>(nullptr)})
            saveWidgetXml(object, doc, root);
        QVERIFY(!root.hasChildNodes());
        showWidgetProperties(nullptr, &canvas);
        QCOMPARE(canvas.pageRequests, 1);
        showWidgetProperties(nullptr, &liar);
        showWidgetProperties(nullptr, nullptr);
    }

    void pathConversions_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("absolute");
        QTest::addColumn<QString>("backToStored");
        const QString t = QStringLiteral("/home/u/theme_a/");
        QTest::newRow("parent step inside the theme") << t << "./images/../c.png" << t + "images/../c.png"
                                                      << "./c.png";
        QTest::newRow("parent step out of the theme") << t << "./../c.png" << t + "../c.png" << t + "../c.png";
        QTest::newRow("folder named with \"./\"") << "/home/u/My Themes v2./" << "./images/a.png"
                                                << "/home/u/My Themes v2./images/a.png" << "./images/a.png";
        QTest::newRow("sibling folder, no trailing slash") << "/home/u/theme_a" << "/home/u/theme_a2/b.png"
                                                           << "/home/u/theme_a2/b.png" << "/home/u/theme_a2/b.png";
        QTest::newRow("no theme open") << QString() << "/tmp/b.png" << "/tmp/b.png" << "/tmp/b.png";
    }

    void pathConversions()
    {
        QFETCH(QString, folder);
        QFETCH(QString, stored);
        QFETCH(QString, absolute);
        QFETCH(QString, backToStored);
        currentThemeFolder = folder;
        QCOMPARE(toAbsolutePath(stored), absolute);
        QCOMPARE(toRelativePath(absolute), backToStored);
        QCOMPARE(toAbsolutePath(stored, folder), absolute);
    }

    void copyImage_data()
    {
        QTest::addColumn<QString>("source"); // TEMP: the temporary folder, THEME: the theme's
        QTest::addColumn<QStringList>("there"); // name=content in the theme's images/ before
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::addColumn<QStringList>("after"); // name=content in the theme's images/ after
        QTest::newRow("a copy of the theme elsewhere")
            << "TEMP/backup/THEMEimages/logo.png" << QStringList{} << "./images/logo.png"
            << QStringList{"logo.png=picture"};
        QTest::newRow("already in the theme") << "THEMEimages/logo.png" << QStringList{}
                                              << "./images/logo.png" << QStringList{"logo.png=picture"};
        QTest::newRow("same name, other content: a free name")
            << "TEMP/other/logo.png" << QStringList{"logo.png=first", "logo-2.png=second"}
            << "./images/logo-3.png"
            << QStringList{"logo.png=first", "logo-2.png=second", "logo-3.png=picture"};
        QTest::newRow("same name, same content: used as it is")
            << "TEMP/other/logo.png" << QStringList{"logo.png=picture"} << "./images/logo.png"
            << QStringList{"logo.png=picture"};
        QTest::newRow("frame 0 brings its sequence")
            << "TEMP/other/bg0.png" << QStringList{} << "./images/bg0.png"
            << QStringList{"bg0.png=picture", "bg1.png=frame 1", "bg2.png=frame 2"};
        QTest::newRow("a sequence whose name is taken")
            << "TEMP/other/bg0.png" << QStringList{"bg1.png=another"} << "./images/bg-2_0.png"
            << QStringList{"bg1.png=another", "bg-2_0.png=picture", "bg-2_1.png=frame 1",
                           "bg-2_2.png=frame 2"};
        QTest::newRow("images/ blocked by a file") << "TEMP/other/logo.png" << QStringList{"=blocked"}
                                                   << "" << QStringList{};
    }

    void copyImage()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, there);
        QFETCH(QString, stored);
        QFETCH(QStringList, after);
        QTemporaryDir temp;
        const QString theme = temp.filePath(QStringLiteral("theme_a")) + QLatin1Char('/');
        QVERIFY(QDir().mkpath(theme));
        currentThemeFolder = theme;
        for (const QString &entry : there) {
            const QStringList parts = entry.split('=');
            QVERIFY(writeFile(theme + "images" + (parts.at(0).isEmpty() ? "" : "/" + parts.at(0)),
                              parts.at(1).toUtf8()));
        }
        source = QDir::cleanPath(source.replace("TEMP", temp.path()).replace("THEME", theme));
        QVERIFY(writeFile(source, "picture"));
        // frames after bg0; frame 3 is missing, so frame 4 is no part of it
        for (const char *frame : {"1", "2", "4"})
            QVERIFY(writeFile(temp.filePath("other/bg" + QString(frame) + ".png"), "frame " + QByteArray(frame)));
        QString absolutePath;
        QString relativePath;
        QString error;
        QCOMPARE(copyImageToProject(source, absolutePath, relativePath, &error), !stored.isEmpty());
        QCOMPARE(relativePath, stored);
        QCOMPARE(absolutePath, stored.isEmpty() ? QString() : theme + stored.mid(2));
        if (stored.isEmpty())
            QVERIFY2(error.contains(theme + "images"), qPrintable(error));
        QStringList found;
        const QStringList names = QDir(theme + "images").entryList(QDir::Files, QDir::Name);
        for (const QString &name : names)
            found << name + "=" + QString::fromUtf8(readFile(theme + "images/" + name));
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

        QLabel *label = new QLabel(new QWidget(&canvas));
        QLabel loose;
        QCOMPARE(findCanvasOf(label), static_cast<QWidget *>(&canvas));
        QCOMPARE(findCanvasOf(&canvas), static_cast<QWidget *>(&canvas));
        QCOMPARE(findCanvasOf(&loose), static_cast<QWidget *>(nullptr));

        QSignalSpy spy(&canvas, &TestCanvas::emitSelectedWidget);
        selectWidgetOnCanvas(label);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QWidget *>(), static_cast<QWidget *>(label));
        selectWidgetOnCanvas(&loose);
        QWidget impostor;
        impostor.setObjectName(QStringLiteral("background"));
        selectWidgetOnCanvas(new QLabel(&impostor));
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(tst_ElementRegistry)
#include "tst_elementregistry.moc"
