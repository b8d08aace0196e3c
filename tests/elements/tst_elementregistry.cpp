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

bool filters(TestCanvas &canvas, QWidget *element)
{
    QEvent probe(QEvent::User);
    QCoreApplication::sendEvent(element, &probe);
    return canvas.filtered.contains(element);
}

} // namespace

class TestElementRegistry : public QObject
{
    Q_OBJECT

private slots:
    void dropsAreNumberedPerKind()
    {
        const QStringList drops = {"StaticText", "Number", "StaticText", "Image", "ProgressBar", "DateTime"};
        const QList<int> sameTypeIds = {0, 0, 1, 0, 0, 0};
        const QStringList classes = {"voText", "voNumber", "voText", "voImage", "voProgressBar",
                                     "voDateTime"};
        TestCanvas canvas;
        canvas.reserveNumber("Number", 3); // as from an opened theme: lower numbers stay free
        for (int i = 0; i < drops.size(); ++i) {
            bool flag = true;
            QWidget *element = createWidgetByName(drops.at(i), &canvas, QPoint(20, 30), &canvas, &flag);
            QVERIFY(element && !flag);
            QCOMPARE(element->pos(), QPoint(20, 30));
            QCOMPARE(widgetPropertyValue(element, "widgetTypeName").toString(), classes.at(i));
            QCOMPARE(widgetPropertyValue(element, "widgetType").toInt(), widgetKindTypes.value(drops.at(i)));
            QCOMPARE(widgetPropertyValue(element, "globalID").toInt(), i);
            QCOMPARE(widgetPropertyValue(element, "sameTypeID").toInt(), sameTypeIds.at(i));
            QCOMPARE(element->objectName(), drops.at(i) + ' ' + QString::number(sameTypeIds.at(i)));
            QVERIFY(filters(canvas, element));
            QVERIFY(!dragPixmapForType(drops.at(i)).isNull());
        }
    }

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
};

QTEST_MAIN(TestElementRegistry)
#include "tst_elementregistry.moc"
