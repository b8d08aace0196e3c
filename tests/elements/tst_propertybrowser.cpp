#include "elementfixture.h"
#include "elementregistry.h"
#include "propertybrowser.h"
#include "qtvarianteditorfactory.h"
#include "qtvariantproperty.h"
#include "sensorcatalogue.h"
#include "settingsstore.h"
#include "testcanvas.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace elementfixture;

class TestPropertyBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(useFixedLook());
        allSensorItems = fixedReadings();
        QVERIFY(QDir::setCurrent(m_folder.path())); // config.ini with the interface language
    }

    void cleanup() { setConfigLanguage(QString()); }

    void editWrittenBackOnce()
    {
        TestCanvas canvas;
        PropertyBrowser browser;
        QWidget *text = createWidgetByName("StaticText", &canvas, QPoint(), &canvas, nullptr);
        browser.slotShowProperty(text);
        QCOMPARE(rowOf(browser, "Geometry")->value().toRect(), text->geometry());
        QSignalSpy changes(&browser, &PropertyBrowser::emitPropertyChange);
        rowOf(browser, "Text Color")->setValue(QColor(Qt::red));
        QCOMPARE(text->property("fontColor").value<QColor>(), QColor(Qt::red));
        QCOMPARE(changes.count(), 1);
        rowOf(browser, "Show Text")->setValue(QString("a\\nb"));
        QCOMPARE(qobject_cast<QLabel *>(text)->text(), QString("a\nb"));
        QCOMPARE(changes.count(), 2);

        // an unbound row shows its value but writes nothing back
        QWidget *number = createWidgetByName("Number", &canvas, QPoint(), &canvas, nullptr);
        browser.slotShowProperty(number);
        rowOf(browser, "Units")->setValue(QString("typed"));
        QCOMPARE(number->property("readingUnits").toString(), QString("%"));
        QCOMPARE(changes.count(), 2);

        delete number; // a page whose widget is gone writes nothing
        rowOf(browser, "1024x Reduction")->setValue(true);
        QCOMPARE(changes.count(), 2);

        browser.slotShowProperty(&canvas); // the canvas builds its own page
        QCOMPARE(canvas.pageRequests, 1);
        browser.slotShowProperty(nullptr);
        QVERIFY(browser.properties().isEmpty());
        // a name the widget does not declare adds no row, whatever its type
        QVERIFY(!browser.addTypedProperty(nullptr, text, QVariant::String, "noSuchProperty", "Missing"));
        QVERIFY(browser.properties().isEmpty());
    }

    // Edits whose writers re-select the bar rebuild the page while the edit runs;
    // the sanitizers watch that nothing of the old page is touched afterwards.
    void reselectingWriterRebuildsThePage()
    {
        TestCanvas canvas;
        PropertyBrowser browser;
        connect(&canvas, &TestCanvas::emitSelectedWidget, &browser, &PropertyBrowser::slotShowProperty);
        QWidget *bar = createWidgetByName("ProgressBar", &canvas, QPoint(), &canvas, nullptr);
        browser.slotShowProperty(bar);
        auto *factory = browser.findChild<QtVariantEditorFactory *>();
        QWidget parent;
        auto *combo = qobject_cast<QComboBox *>(factory->createEditor(rowOf(browser, "Show Type"), &parent));
        QVERIFY(combo);
        QSignalSpy changes(&browser, &PropertyBrowser::emitPropertyChange);
        combo->setCurrentIndex(1);
        QCOMPARE(bar->property("showType").toInt(), 1);
        QCOMPARE(changes.count(), 1);
        QVERIFY(pageOf(browser).contains("Image[Background Image,Foreground Image]"));
        QCOMPARE(changes.count(), 1);

        // a geometry edit through a sub-row, answered by the canvas re-selecting
        // the resized element
        canvas.show();
        QtProperty *geometry = rowOf(browser, "Geometry");
        auto *width = static_cast<QtVariantProperty *>(geometry->subProperties().at(2));
        canvas.reselectOnResize = true;
        const int announced = canvas.announcements;
        width->setValue(77);
        QCOMPARE(bar->width(), 77);
        QVERIFY(canvas.announcements > announced);
        QCOMPARE(rowOf(browser, "Geometry")->value().toRect().width(), 77);
        canvas.reselectOnResize = false;

        // a data type choice resets what depends on it
        rowOf(browser, "Data Type")->setValue(2);
        QCOMPARE(rowOf(browser, "Hardware")->attributeValue("enumNames").toStringList(), QStringList{"CPU"});
        QCOMPARE(rowOf(browser, "Data Type")->value().toInt(), 2);
    }

    // A width typed into the pane and not yet committed when another element's
    // page replaces it goes to the element it was typed for; the canvas answers
    // the resize by re-selecting, and the page is rebuilt once, for the other.
    void pageReplacedUnderTypedValue()
    {
        TestCanvas canvas;
        PropertyBrowser browser;
        connect(&canvas, &TestCanvas::emitSelectedWidget, &browser, &PropertyBrowser::slotShowProperty);
        QWidget *first = createWidgetByName("StaticText", &canvas, QPoint(), &canvas, nullptr);
        QWidget *second = createWidgetByName("StaticText", &canvas, QPoint(0, 100), &canvas, nullptr);
        canvas.show();
        browser.resize(300, 600);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        QApplication::setActiveWindow(&browser);
        browser.slotShowProperty(first);
        const QRect secondBefore = second->geometry();

        auto *view = browser.findChild<QTreeWidget *>();
        QTreeWidgetItem *width = view->findItems("Width", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(width);
        view->editItem(width, 1);
        auto *editor = qobject_cast<QSpinBox *>(view->itemWidget(width, 1));
        QVERIFY(editor);
        editor->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, "200");
        QCOMPARE(first->width(), 80);

        canvas.reselectOnResize = true;
        const int announced = canvas.announcements;
        browser.slotShowProperty(second);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(first->width(), 200);
        QCOMPARE(second->geometry(), secondBefore);
        QCOMPARE(browser.shownWidget(), second);
        QCOMPARE(rowOf(browser, "Geometry")->value().toRect(), secondBefore);
        QCOMPARE(canvas.announcements, announced + 1);
    }

    void sensorNamesPerLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("quickSensors");
        QTest::addColumn<QStringList>("dataTypes");
        const auto byCode = [](const QStringList &names) {
            return QStringList{names.at(7), names.at(6), names.at(1), names.at(8)};
        };
        QTest::newRow("English") << "English" << 21
                                 << QStringList{"Usage", "Frequency", "Temperature", "Other"};
        QTest::newRow("Korean") << "Korean" << 22 << byCode(sensorTypeNamesKo);
    }

    // The data types of this PC's readings come in first-seen order (Usage,
    // Frequency, Temperature, Other), not in type-code order: each name is
    // found by its code. The 22nd quick sensor resolves to no reading.
    void sensorNamesPerLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, quickSensors);
        QFETCH(QStringList, dataTypes);
        QVERIFY(setConfigLanguage(language));
        TestCanvas canvas;
        PropertyBrowser browser;
        QWidget *bar = createWidgetByName("ProgressBar", &canvas, QPoint(), &canvas, nullptr);
        browser.slotShowProperty(bar);
        QtVariantProperty *quick = rowOf(browser, "Quick Sensor");
        QCOMPARE(quick->attributeValue("enumNames").toStringList().size(), quickSensors);
        QCOMPARE(rowOf(browser, "Data Type")->attributeValue("enumNames").toStringList(), dataTypes);
        quick->setValue(quickSensors - 1);
        QCOMPARE(bar->property("iSensorTypeName").toInt(), 0);
        QCOMPARE(bar->property("readingUnits").toString(), QString());
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestPropertyBrowser)
#include "tst_propertybrowser.moc"
