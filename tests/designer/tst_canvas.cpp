#include "canvas.h"
#include "elementfixture.h"
#include "elementregistry.h"
#include "elementsupport.h"
#include "findwidgetbyname.h"
#include "propertybrowser.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"
#include "selection.h"
#include "themexmlwriter.h"
#include "widgethandle.h"

#include <QDomDocument>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using elementfixture::pageOf;
using elementfixture::parseRecord;
using elementfixture::rowOf;

namespace {

QWidget *drop(Canvas &canvas, const QString &kind)
{
    return canvas.createWidgetAt(kind, canvas.mapToGlobal(QPoint(20, 20)));
}

int numberOf(QWidget *element, const char *name)
{
    return widgetPropertyValue(element, name).toInt();
}

QByteArray recordOf(Canvas &canvas)
{
    QDomDocument document;
    QDomElement ui = document.createElement("ui");
    canvas.saveXml(&document, ui);
    return writeThemeElement(ui.firstChildElement());
}

} // namespace

class tst_Canvas : public QObject
{
    Q_OBJECT

private slots:
    void numbering_data()
    {
        // Steps: "n" draws the next number, "r<k>" reserves k, "f<k>" frees k.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<QList<bool>>("used");
        QTest::newRow("lowest free first") << QStringList{"n", "n", "n", "f1", "n"}
                                           << QList<int>{0, 1, 2, 1} << QList<bool>{1, 1, 1};
        QTest::newRow("freeing the last shrinks") << QStringList{"n", "n", "n", "f2"}
                                                  << QList<int>{0, 1, 2} << QList<bool>{1, 1};
        QTest::newRow("a reserved number pads with free ones") << QStringList{"r5", "n"}
                                                               << QList<int>{0}
                                                               << QList<bool>{1, 0, 0, 0, 0, 1};
        QTest::newRow("freeing a middle one keeps the length") << QStringList{"r3", "f1", "f9"}
                                                               << QList<int>{}
                                                               << QList<bool>{0, 0, 0, 1};
        QTest::newRow("negative and huge numbers are no indexes")
            << QStringList{"r-1", "r70000", "f-1", "n"} << QList<int>{0} << QList<bool>{1};
    }

    void numbering()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, drawn);
        QFETCH(QList<bool>, used);
        Canvas canvas(nullptr, false);
        QList<int> numbers;
        for (const QString &step : steps) {
            const int number = step.midRef(1).toInt();
            if (step == "n")
                numbers << canvas.nextFreeNumber("Number");
            else if (step.startsWith('r'))
                canvas.reserveNumber("Number", number);
            else
                canvas.slotAutoNumberDel("Number", number);
        }
        QCOMPARE(numbers, drawn);
        QCOMPARE(canvas.usedNumbers("Number"), used);
        QVERIFY(canvas.usedNumbers("GLOBAL_ID").isEmpty());
    }

    // A deleted element gives both its numbers back; clearing the canvas
    // starts the numbering afresh.
    void deleteAndClearFreeNumbers()
    {
        Canvas canvas(nullptr, false);
        canvas.show();
        drop(canvas, "StaticText");
        QWidget *second = drop(canvas, "StaticText");
        drop(canvas, "Number");
        QSignalSpy deleted(&canvas, &Canvas::emitDeleteWidget);
        QSignalSpy shown(&canvas, &Canvas::emitSelectedWidget);
        QSignalSpy saves(&canvas, &Canvas::emitNeedSave);
        canvas.setCurrentWidget(second);
        canvas.deleteCurrentWidget();
        QCOMPARE(deleted.takeFirst().at(0).toString(), QString("StaticText 1"));
        QCOMPARE(shown.takeFirst().at(0).value<QWidget *>(), nullptr);
        QCOMPARE(saves.count(), 1);
        QVERIFY(!canvas.currentWidget());
        QVERIFY(canvas.selection()->selectedWidgets().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QWidget *again = drop(canvas, "StaticText");
        QCOMPARE(numberOf(again, "globalID"), 1);
        QCOMPARE(numberOf(again, "sameTypeID"), 1);
        QCOMPARE(again->objectName(), QString("StaticText 1"));

        canvas.clearWidgets();
        QVERIFY(!canvas.currentWidget());
        QVERIFY(Grid::selectionRecords().isEmpty());
        QVERIFY(canvas.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size()
                == canvas.findChildren<WidgetHandle *>().size());
        QWidget *element = drop(canvas, "DateTime");
        QCOMPARE(numberOf(element, "globalID"), 0);
        QCOMPARE(numberOf(element, "sameTypeID"), 0);
    }

    void commandsNeedAnElement()
    {
        Canvas canvas(nullptr, false);
        QWidget *element = drop(canvas, "Image");
        QSignalSpy saves(&canvas, &Canvas::emitNeedSave);
        canvas.setCurrentWidget(nullptr);
        canvas.slotRaise();
        canvas.slotLower();
        canvas.deleteCurrentWidget();
        canvas.setCurrentWidget(&canvas);
        canvas.deleteCurrentWidget();
        QCOMPARE(saves.count(), 0);
        QCOMPARE(canvas.usedNumbers("Image"), QList<bool>{true});

        canvas.setCurrentWidget(element);
        canvas.slotLower();
        QCOMPARE(canvas.children().indexOf(element), 0);
        QCOMPARE(saves.count(), 1);
    }

    void recordRoundTrip()
    {
        QWidget holder;
        Canvas canvas(&holder, false);
        canvas.setGeometry(10, 50, 240, 240);
        const QByteArray record = recordOf(canvas);
        QCOMPARE(record, QByteArray("<widgetParent objectName=\"background\" type=\"1\">\n"
                                    "    <geometry>\n"
                                    "        <x>10</x>\n"
                                    "        <y>50</y>\n"
                                    "        <width>240</width>\n"
                                    "        <height>240</height>\n"
                                    "    </geometry>\n"
                                    "    <backgroundType>0</backgroundType>\n"
                                    "    <backgroundColor>fff0f0f0</backgroundColor>\n"
                                    "    <backgroundImagePath/>\n"
                                    "    <imageDelay>0</imageDelay>\n"
                                    "</widgetParent>\n"));

        Canvas loaded(&holder, false);
        loaded.loadXml(parseRecord(QByteArray(record).replace("fff0f0f0", "80123456")
                                  .replace("<backgroundImagePath/>",
                                           "<backgroundImagePath>./images/a.jpg</backgroundImagePath>")
                                  .replace("<imageDelay>0", "<imageDelay>250")
                                  .replace("<backgroundType>0", "<backgroundType>1")));
        QCOMPARE(loaded.geometry(), QRect(10, 10, 240, 240));
        QCOMPARE(loaded.backgroundColor(), QColor::fromRgba(0x80123456));
        QCOMPARE(loaded.backgroundImagePath(), QString("./images/a.jpg"));
        QCOMPARE(loaded.imageDelay(), 250);
        QCOMPARE(loaded.backgroundType(), 1);
        // The colour is written opaque.
        QVERIFY(recordOf(loaded).contains("<backgroundColor>ff123456<"));
    }

    void loadXmlReadsAnyText_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("delay");
        const QColor initial(240, 240, 240);
        QTest::newRow("colour without its alpha byte, no geometry")
            << QByteArray("<w objectName=\"background\"><backgroundColor>ff0000</backgroundColor></w>")
            << "background" << QRect(0, 0, 300, 300) << QColor(255, 0, 0, 0) << 0;
        QTest::newRow("no numbers anywhere")
            << QByteArray("<w><geometry><width>wide</width><height>-4</height></geometry>"
                          "<backgroundColor>red</backgroundColor><imageDelay>-5</imageDelay></w>")
            << "" << QRect() << QColor(0, 0, 0, 0) << 0;
        QTest::newRow("huge numbers are bounded")
            << QByteArray("<w><geometry><y>?</y><width>99999999999</width><height>7</height>"
                          "</geometry><imageDelay>99999999999</imageDelay></w>")
            << "" << QRect(0, 10, QWIDGETSIZE_MAX, 7) << initial << INT_MAX;
    }

    void loadXmlReadsAnyText()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QColor, colour);
        QFETCH(int, delay);
        Canvas canvas(nullptr, false);
        canvas.move(0, 0);
        canvas.loadXml(parseRecord(record));
        QCOMPARE(canvas.objectName(), name);
        QCOMPARE(canvas.geometry(), geometry);
        QCOMPARE(canvas.backgroundColor(), colour);
        QCOMPARE(canvas.imageDelay(), delay);
    }

    // The canvas page and the background writers behind it; a picture is
    // copied into the theme, one of another kind is refused with a warning.
    void propertyPageAndBackground()
    {
        QTemporaryDir theme;
        QTemporaryDir elsewhere;
        currentThemeFolder = theme.path() + '/';
        QImage(4, 4, QImage::Format_RGB32).save(elsewhere.filePath("sky.jpg"));
        Canvas canvas(nullptr, false);
        canvas.setGeometry(0, 0, 240, 240);
        PropertyBrowser browser;
        connect(&canvas, &Canvas::emitSelectedWidget, &browser, &PropertyBrowser::slotShowProperty);
        QSignalSpy changes(&browser, &PropertyBrowser::emitPropertyChange);
        QStringList warnings;
        Canvas::setWarningHook([&](QWidget *, const QString &title, const QString &text) {
            warnings << title + ": " + text;
        });
        canvas.announceSelectedWidget(&canvas);
        QCOMPARE(pageOf(browser), QString("Geometry Background Type Background Color[Background Color]"));

        rowOf(browser, "Geometry")->setValue(QRect(5, 5, 100, 100));
        QCOMPARE(canvas.geometry(), QRect(0, 0, 240, 240));
        QCOMPARE(changes.count(), 0);
        rowOf(browser, "Background Color/Background Color")->setValue(QColor(Qt::blue));
        QCOMPARE(canvas.backgroundColor(), QColor(Qt::blue));

        // Choosing a picture rebuilds the page with the picture's rows.
        rowOf(browser, "Background Type")->setValue(1);
        QCOMPARE(canvas.backgroundType(), 1);
        QCOMPARE(pageOf(browser), QString("Geometry Background Type Background Image[Path,Image Delay(ms)]"));
        rowOf(browser, "Background Image/Image Delay(ms)")->setValue(250);
        QCOMPARE(canvas.imageDelay(), 250);
        rowOf(browser, "Background Image/Path")->setValue(elsewhere.filePath("sky.jpg"));
        QCOMPARE(canvas.backgroundImagePath(), QString("./images/sky.jpg"));
        QVERIFY(QFile::exists(theme.filePath("images/sky.jpg")));
        rowOf(browser, "Background Image/Path")->setValue(elsewhere.filePath("sky.png"));
        QCOMPARE(canvas.backgroundImagePath(), QString("./images/sky.jpg"));
        QCOMPARE(rowOf(browser, "Background Image/Path")->value().toString(), QString("./images/sky.jpg"));
        QCOMPARE(warnings, QStringList{"warning: Only bmp, jpg and jpeg file can be used for background."});
        QCOMPARE(changes.count(), 5);

        canvas.setProperty("backgroundImagePath", QString());
        QVERIFY(canvas.backgroundImagePath().isEmpty());
        canvas.setProperty("imageDelay", -3);
        QCOMPARE(canvas.imageDelay(), 0);
        Canvas::setWarningHook(nullptr);
        currentThemeFolder.clear();
    }

    void findWidgetByName()
    {
        Canvas canvas(nullptr, true);
        auto *child = new QWidget(&canvas);
        child->setObjectName("child");
        (new QWidget(child))->setObjectName("grandchild");
        (new QObject(&canvas))->setObjectName("timer");
        QCOMPARE(::findWidgetByName(&canvas, "background"), &canvas);
        QCOMPARE(::findWidgetByName(&canvas, "child"), child);
        for (const char *missing : {"grandchild", "timer", "nobody"})
            QVERIFY2(!::findWidgetByName(&canvas, missing), missing);
    }

    void previewPaintsNoGrid()
    {
        for (const bool preview : {false, true}) {
            Canvas canvas(nullptr, preview);
            canvas.resize(40, 40);
            const QImage image = canvas.grab().toImage();
            QCOMPARE(image.pixelColor(10, 20) == QColor(160, 160, 160), !preview);
            QCOMPARE(image.pixelColor(15, 15) == QColor(240, 240, 240), !preview);
        }
    }
};

QTEST_MAIN(tst_Canvas)
#include "tst_canvas.moc"
