#include "elementfixture.h"
#include "elementregistry.h"
#include "elementsupport.h"
#include "propertybrowser.h"
#include "qtvarianteditorfactory.h"
#include "qtvariantproperty.h"
#include "sensorcatalogue.h"
#include "settingsstore.h"
#include "testcanvas.h"
#include "themerecord.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

using namespace elementfixture;

class tst_PropertyBrowser : public QObject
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

        // a stored family that is not installed is shown, and kept by an edit
        // of another part of the font
        text->setFont(QFont("Arial", 12));
        browser.slotShowProperty(text);
        QtProperty *family = rowOf(browser, "Font")->subProperties().at(0);
        QCOMPARE(family->valueText(), QString("Arial"));
        static_cast<QtVariantProperty *>(rowOf(browser, "Font")->subProperties().at(1))->setValue(15);
        QCOMPARE(text->font().family(), QString("Arial"));
        QCOMPARE(text->font().pointSize(), 15);
        QCOMPARE(changes.count(), 3);

        // an unbound row shows its value but writes nothing back
        QWidget *number = createWidgetByName("Number", &canvas, QPoint(), &canvas, nullptr);
        browser.slotShowProperty(number);
        rowOf(browser, "Units")->setValue(QString("typed"));
        QCOMPARE(number->property("readingUnits").toString(), QString("%"));
        QCOMPARE(changes.count(), 3);

        delete number; // a page whose widget is gone writes nothing
        rowOf(browser, "1024x Reduction")->setValue(true);
        QCOMPARE(changes.count(), 3);

        browser.slotShowProperty(&canvas); // the canvas builds its own page
        QCOMPARE(canvas.pageRequests, 1);
        browser.slotShowProperty(nullptr);
        QVERIFY(browser.properties().isEmpty());
        // a name the widget does not declare adds no row, whatever its type
        QVERIFY(!browser.addTypedProperty(nullptr, text, QVariant::String, "noSuchProperty", "Missing"));
        QVERIFY(browser.properties().isEmpty());
    }

    void refusedInput_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("vertical tab in a text") << "StaticText" << "Show Text" << "showText" << "a\vb" << "ab";
        QTest::newRow("control character in a format") << "DateTime" << "Format" << "dateTimeFormat"
                                                         << "hh\x1b:nn" << "hh:nn";
        QTest::newRow("plain text") << "StaticText" << "Show Text" << "showText" << "a b" << "a b";
    }

    // What a theme file cannot hold is left out where it is typed, with a word.
    void refusedInput()
    {
        QFETCH(QString, kind);
        QFETCH(QString, row);
        QFETCH(QString, property);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TestCanvas canvas;
        PropertyBrowser browser;
        QWidget *element = createWidgetByName(kind, &canvas, QPoint(), &canvas, nullptr);
        browser.slotShowProperty(element);
        QSignalSpy notices(&browser, &PropertyBrowser::emitSetStatusBar);
        rowOf(browser, row)->setValue(typed);
        QCOMPARE(element->property(property.toUtf8()).toString(), kept);
        QCOMPARE(notices.count(), typed == kept ? 0 : 1);
    }

    // The pane offers only the font sizes the build takes.
    void fontSizeWithinTheBuildsLimit()
    {
        TestCanvas canvas;
        PropertyBrowser browser;
        QWidget *text = createWidgetByName("StaticText", &canvas, QPoint(), &canvas, nullptr);
        browser.slotShowProperty(text);
        auto *pointSize = static_cast<QtVariantProperty *>(rowOf(browser, "Font")->subProperties().at(1));
        pointSize->setValue(5000);
        QCOMPARE(text->font().pointSize(), ThemeRecord::maxFontPointSize);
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
        // also where the hardware chosen was not the first (Usage: CPU, GPU;
        // Other: System, Big)
        rowOf(browser, "Data Type")->setValue(0);
        rowOf(browser, "Hardware")->setValue(1);
        QCOMPARE(bar->property("iSensorName").toInt(), 1);
        rowOf(browser, "Data Type")->setValue(3);
        QCOMPARE(bar->property("iSensorName").toInt(), 0);
        QCOMPARE(rowOf(browser, "Hardware")->value().toInt(), 0);
        QCOMPARE(rowOf(browser, "Hardware")->attributeValue("enumNames").toStringList(),
                 (QStringList{"System", "Big"}));
    }

    // A width typed into the pane and not yet committed when another element's
    // page replaces it goes to the element it was typed for; the canvas answers
    // the resize by re-selecting, and the page is rebuilt once, for the other.
    void pageReplacedUnderTypedValue()
    {
        ShownPane pane;
        QWidget *first = createWidgetByName("StaticText", &pane.canvas, QPoint(), &pane.canvas, nullptr);
        QWidget *second = createWidgetByName("StaticText", &pane.canvas, QPoint(0, 100), &pane.canvas, nullptr);
        pane.browser->slotShowProperty(first);
        const QRect secondBefore = second->geometry();
        QVERIFY(pane.type("Width", "200"));
        QCOMPARE(first->width(), 80);

        pane.canvas.reselectOnResize = true;
        const int announced = pane.canvas.announcements;
        pane.browser->slotShowProperty(second);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(first->width(), 200);
        QCOMPARE(second->geometry(), secondBefore);
        QCOMPARE(pane.browser->shownWidget(), second);
        QCOMPARE(rowOf(*pane.browser, "Geometry")->value().toRect(), secondBefore);
        QCOMPARE(pane.canvas.announcements, announced + 1);
    }

    // Moved from elsewhere (align, a move of several elements), the shown
    // element's geometry row follows; an edit of one field writes only that
    // field, also over a move the row did not hear of (a hidden element).
    void geometryRowFollowsTheElement()
    {
        ShownPane pane;
        QWidget *text = createWidgetByName("StaticText", &pane.canvas, QPoint(), &pane.canvas, nullptr);
        pane.browser->slotShowProperty(text);
        text->move(40, 50);
        QCOMPARE(rowOf(*pane.browser, "Geometry")->value().toRect(), QRect(40, 50, 80, 30));
        text->hide();
        text->move(60, 70);
        auto *width = static_cast<QtVariantProperty *>(rowOf(*pane.browser, "Geometry")->subProperties().at(2));
        width->setValue(90);
        QCOMPARE(text->geometry(), QRect(60, 70, 90, 30));
        QCOMPARE(rowOf(*pane.browser, "Geometry")->value().toRect(), QRect(60, 70, 90, 30));

        // a row that writes nothing back cannot be edited
        QWidget *number = createWidgetByName("Number", &pane.canvas, QPoint(), &pane.canvas, nullptr);
        pane.browser->slotShowProperty(number);
        QVERIFY(!pane.type("Units", "x"));
        QVERIFY(pane.type("Text Color", ""));
    }

    void typedGeometryKeepsTheElementInReach_data()
    {
        QTest::addColumn<int>("field"); // x, y, width, height
        QTest::addColumn<int>("typed");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("told");
        QTest::newRow("width 0") << 2 << 0 << QRect(0, 0, 1, 30) << true;
        QTest::newRow("height 0") << 3 << 0 << QRect(0, 0, 80, 1) << true;
        QTest::newRow("x -500: 10 px stay") << 0 << -500 << QRect(-70, 0, 80, 30) << true;
        QTest::newRow("y -400") << 1 << -400 << QRect(0, -20, 80, 30) << true;
        QTest::newRow("x past the right edge") << 0 << 5000 << QRect(310, 0, 80, 30) << true;
        QTest::newRow("y past the bottom edge") << 1 << 5000 << QRect(0, 230, 80, 30) << true;
        QTest::newRow("x -70, within reach") << 0 << -70 << QRect(-70, 0, 80, 30) << false;
    }

    // Typed geometry obeys the rule of moves by mouse and keys, with a word.
    void typedGeometryKeepsTheElementInReach()
    {
        QFETCH(int, field);
        QFETCH(int, typed);
        QFETCH(QRect, geometry);
        ShownPane pane;
        QWidget *text = createWidgetByName("StaticText", &pane.canvas, QPoint(), &pane.canvas, nullptr);
        pane.browser->slotShowProperty(text);
        QSignalSpy notices(pane.browser, &PropertyBrowser::emitSetStatusBar);
        static_cast<QtVariantProperty *>(rowOf(*pane.browser, "Geometry")->subProperties().at(field))->setValue(typed);
        QCOMPARE(text->geometry(), geometry);
        QCOMPARE(rowOf(*pane.browser, "Geometry")->value().toRect(), geometry);
        QTEST(!notices.isEmpty(), "told");
    }

    // Escape brings the stored value back: a cleared picture path keeps the
    // picture. Return commits, also when the commit rebuilds the page, and
    // goes no further than the pane (never to the window's default button).
    void escapeCancelsReturnCommits()
    {
        currentThemeFolder = m_folder.filePath("theme_keys/");
        QVERIFY(writePicture(currentThemeFolder + "images/old.png", QSize(20, 10)));
        ShownPane pane;
        QWidget *image = createWidgetByName("Image", &pane.canvas, QPoint(), &pane.canvas, nullptr);
        image->setProperty("imagePath", currentThemeFolder + "images/old.png");
        pane.browser->slotShowProperty(image);
        QWidget *path = pane.type("Path", "");
        QVERIFY(path);
        QTest::keyClick(path, Qt::Key_Backspace);
        QCOMPARE(image->property("imagePath").toString(), QString("./images/old.png"));
        QTest::keyClick(path, Qt::Key_Escape);
        QCOMPARE(image->property("imagePath").toString(), QString("./images/old.png"));
        QCOMPARE(image->size(), QSize(20, 10));

        // The display draws the picture at its own size: a typed size is
        // refused with a word.
        QSignalSpy said(pane.browser, &PropertyBrowser::emitSetStatusBar);
        QTest::keyClick(pane.type("Width", "30"), Qt::Key_Return);
        QCOMPARE(image->size(), QSize(20, 10));
        QVERIFY(!said.isEmpty());
        QCOMPARE(said.last().at(0).toString(), QString("\"Image 0\" keeps the size of its picture, 20 x 10: the "
                                                       "display draws a picture at its own size."));

        image->setProperty("imagePath", QString()); // the box takes any size
        pane.canvas.reselectOnResize = true;
        QWidget *width = pane.type("Width", "40");
        QVERIFY(width);
        QTest::keyClick(width, Qt::Key_Return);
        QCOMPARE(image->width(), 40);
        QCOMPARE(pane.defaultClicks.count(), 0);
        QVERIFY(pane.window.isVisible());
    }

    void foldedRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("folded");
        QTest::newRow("text") << "StaticText" << QStringList();
        QTest::newRow("number") << "Number" << QStringList{"Font", "Text Color"};
        QTest::newRow("progress bar")
            << "ProgressBar" << QStringList{"Background Color", "Foreground Color", "Frame Color"};
    }

    // The rows that have sub-rows and are shown folded, in page order.
    void foldedRows()
    {
        QFETCH(QString, kind);
        TestCanvas canvas;
        PropertyBrowser browser;
        browser.slotShowProperty(createWidgetByName(kind, &canvas, QPoint(), &canvas, nullptr));
        QStringList shownFolded;
        for (QTreeWidgetItemIterator it(browser.findChild<QTreeWidget *>()); *it; ++it) {
            if ((*it)->childCount() > 0 && !(*it)->isExpanded())
                shownFolded << (*it)->text(0);
        }
        QTEST(shownFolded, "folded");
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
        QTest::newRow("unknown name, as the interface") << "Klingon" << 21
                                      << QStringList{"Usage", "Frequency", "Temperature", "Other"};
        QTest::newRow("Korean") << "Korean" << 22 << byCode(sensorTypeNamesKo);
        QTest::newRow("Simplified Chinese") << "简体中文" << 21
                                            << QStringList{"使用率", "频率", "温度", "其他"};
        QTest::newRow("Traditional Chinese") << "繁体中文" << 22
                                             << QStringList{"使用率", "頻率", "溫度", "其他"};
        QTest::newRow("Japanese") << "Japanese" << 22
                                  << QStringList{"しようりつ", "しゅうはすう", "おんど", "その他"};
    }

    // The data types of this PC's readings come in first-seen order (Usage,
    // Frequency, Temperature, Other), not in type-code order: each name is
    // found by its code. The 22nd quick sensor resolves to no reading.
    void sensorNamesPerLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, quickSensors);
        QVERIFY(setConfigLanguage(language));
        TestCanvas canvas;
        PropertyBrowser browser;
        QWidget *bar = createWidgetByName("ProgressBar", &canvas, QPoint(), &canvas, nullptr);
        browser.slotShowProperty(bar);
        QtVariantProperty *quick = rowOf(browser, "Quick Sensor");
        QCOMPARE(quick->attributeValue("enumNames").toStringList().size(), quickSensors);
        QTEST(rowOf(browser, "Data Type")->attributeValue("enumNames").toStringList(), "dataTypes");
        quick->setValue(quickSensors - 1);
        QCOMPARE(bar->property("iSensorTypeName").toInt(), 0);
        QCOMPARE(bar->property("readingUnits").toString(), QString());
    }

private:
    // The pane in a dialog with a default button, as the theme editor holds
    // it, shown and active; the canvas's selections reach it.
    struct ShownPane
    {
        ShownPane()
        {
            button->setDefault(true);
            browser->setParent(&window);
            browser->setGeometry(0, 30, 300, 570);
            window.resize(300, 600);
            canvas.resize(320, 240);
            connect(&canvas, &TestCanvas::emitSelectedWidget, browser, &PropertyBrowser::slotShowProperty);
            canvas.show();
            window.show();
            if (QTest::qWaitForWindowExposed(&window))
                QApplication::setActiveWindow(&window);
        }

        QWidget *type(const QString &label, const QString &text) { return typeInto(*browser, label, text); }

        QDialog window;
        QPushButton *button = new QPushButton("OK", &window);
        QSignalSpy defaultClicks{button, &QPushButton::clicked};
        PropertyBrowser *browser = new PropertyBrowser;
        TestCanvas canvas;
    };

    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_PropertyBrowser)
#include "tst_propertybrowser.moc"
