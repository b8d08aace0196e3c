#include "elementkinds.h"
#include "elementregistry.h"
#include "elementsupport.h"
#include "testcanvas.h"

#include <QDomDocument>
#include <QLabel>
#include <QtTest>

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

class TestElementRegistry : public QObject
{
    Q_OBJECT

private slots:
    void kindTables();
    void createByName_data();
    void createByName();
    void unknownKindCreatesNothing_data();
    void unknownKindCreatesNothing();
    void elementOffCanvasIsNeitherNumberedNorFiltered_data();
    void elementOffCanvasIsNeitherNumberedNorFiltered();
    void createFromXmlOutsideKinds_data();
    void createFromXmlOutsideKinds();
    void nonElementsWriteNothing();
    void dragPixmaps();
};

void TestElementRegistry::kindTables()
{
    const QStringList order = {"StaticText", "Number", "Image", "ProgressBar", "DateTime"};
    QCOMPARE(widgetKindIcons.size(), order.size());
    for (int i = 0; i < order.size(); ++i) {
        const QStringList row = widgetKindIcons.at(i);
        QCOMPARE(row.size(), 3);
        QCOMPARE(row.at(0), order.at(i));
        QCOMPARE(row.at(1), row.at(2));
        QCOMPARE(kindNameOf(widgetKindTypes.value(order.at(i))), order.at(i));
    }
    QCOMPARE(widgetKindTypes.value("StaticText"), 2);
    QCOMPARE(widgetKindTypes.value("ProgressBar"), 3);
    QCOMPARE(widgetKindTypes.value("Image"), 4);
    QCOMPARE(widgetKindTypes.value("Number"), 5);
    QCOMPARE(widgetKindTypes.value("DateTime"), 6);
    QVERIFY(kindNameOf(1).isEmpty());
}

void TestElementRegistry::createByName_data()
{
    QTest::addColumn<QStringList>("drops");
    QTest::addColumn<QList<int>>("globalIds");
    QTest::addColumn<QList<int>>("sameTypeIds");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("classes");

    QTest::newRow("one text") << QStringList{"StaticText"} << QList<int>{0} << QList<int>{0}
                              << QStringList{"StaticText 0"} << QStringList{"voText"};
    QTest::newRow("kinds share the global list only")
        << QStringList{"StaticText", "Number", "StaticText", "Image", "ProgressBar", "DateTime"}
        << QList<int>{0, 1, 2, 3, 4, 5} << QList<int>{0, 0, 1, 0, 0, 0}
        << QStringList{"StaticText 0", "Number 0", "StaticText 1", "Image 0", "ProgressBar 0",
                       "DateTime 0"}
        << QStringList{"voText", "voNumber", "voText", "voImage", "voProgressBar",
                       "voDateTime"};
}

void TestElementRegistry::createByName()
{
    QFETCH(QStringList, drops);
    QFETCH(QList<int>, globalIds);
    QFETCH(QList<int>, sameTypeIds);
    QFETCH(QStringList, names);
    QFETCH(QStringList, classes);

    TestCanvas canvas;
    for (int i = 0; i < drops.size(); ++i) {
        bool flag = true;
        QWidget *element = createWidgetByName(drops.at(i), &canvas, QPoint(20, 30), &canvas,
                                              &flag);
        QVERIFY(element);
        QVERIFY(!flag);
        QCOMPARE(element->parentWidget(), static_cast<QWidget *>(&canvas));
        QCOMPARE(element->pos(), QPoint(20, 30));
        QCOMPARE(element->objectName(), names.at(i));
        QCOMPARE(QString(element->metaObject()->className()), classes.at(i));
        QCOMPARE(widgetPropertyValue(element, "widgetTypeName").toString(), classes.at(i));
        QCOMPARE(widgetPropertyValue(element, "widgetType").toInt(),
                 widgetKindTypes.value(drops.at(i)));
        QCOMPARE(widgetPropertyValue(element, "globalID").toInt(), globalIds.at(i));
        QCOMPARE(widgetPropertyValue(element, "sameTypeID").toInt(), sameTypeIds.at(i));
        QVERIFY(widgetPropertyValue(element, "isEnable").toBool());
        // the canvas filters the element's events from now on
        QEvent probe(QEvent::User);
        QCoreApplication::sendEvent(element, &probe);
        QVERIFY(canvas.filtered.contains(element));
    }
}

void TestElementRegistry::unknownKindCreatesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("letter case") << "statictext";
    QTest::newRow("empty") << "";
    QTest::newRow("the canvas") << "background";
}

void TestElementRegistry::unknownKindCreatesNothing()
{
    QFETCH(QString, kind);
    TestCanvas canvas;
    bool flag = true;
    QVERIFY(!createWidgetByName(kind, &canvas, QPoint(), &canvas, &flag));
    QVERIFY(flag);
    QVERIFY(canvas.usedNumbers(globalIdKey).isEmpty());
    QVERIFY(canvas.findChildren<QWidget *>().isEmpty());
}

void TestElementRegistry::elementOffCanvasIsNeitherNumberedNorFiltered_data()
{
    QTest::addColumn<QString>("kind");
    for (const QStringList &row : widgetKindIcons)
        QTest::newRow(qPrintable(row.at(0))) << row.at(0);
}

void TestElementRegistry::elementOffCanvasIsNeitherNumberedNorFiltered()
{
    QFETCH(QString, kind);
    QWidget impostor; // named like a canvas, but none
    impostor.setObjectName(QStringLiteral("background"));
    for (QObject *canvas : {static_cast<QObject *>(&impostor), static_cast<QObject *>(nullptr)}) {
        QWidget *element = createWidgetByName(kind, canvas, QPoint(), &impostor, nullptr);
        QVERIFY(element);
        QCOMPARE(widgetPropertyValue(element, "globalID").toInt(), 0);
        QCOMPARE(element->objectName(), kind + " 0");

        QDomDocument doc;
        QDomElement root = doc.createElement("copyUi");
        saveWidgetXml(element, doc, root);
        QWidget *copy = createWidgetFromXml(widgetKindTypes.value(kind), &impostor,
                                            root.firstChild(), true, false);
        QVERIFY(copy);
        QCOMPARE(copy->objectName(), kind + " 0");
    }
}

void TestElementRegistry::createFromXmlOutsideKinds_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("none") << 0;
    QTest::newRow("canvas") << 1;
    QTest::newRow("above") << 7;
    QTest::newRow("negative") << -2;
}

void TestElementRegistry::createFromXmlOutsideKinds()
{
    QFETCH(int, type);
    TestCanvas canvas;
    QDomDocument doc;
    doc.setContent(QByteArray("<widget objectName=\"x\" type=\"2\"/>"));
    QVERIFY(!createWidgetFromXml(type, &canvas, doc.documentElement(), false, false));
    QVERIFY(canvas.findChildren<QWidget *>().isEmpty());
}

void TestElementRegistry::nonElementsWriteNothing()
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

void TestElementRegistry::dragPixmaps()
{
    for (const QStringList &row : widgetKindIcons)
        QVERIFY2(!dragPixmapForType(row.at(0)).isNull(), qPrintable(row.at(0)));
    QVERIFY(dragPixmapForType("Number ").isNull());
}

QTEST_MAIN(TestElementRegistry)
#include "tst_elementregistry.moc"
