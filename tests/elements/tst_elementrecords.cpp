// Element records: the writer's layout, and what each kind writes and reads back.

#include "elementfixture.h"
#include "elementkinds.h"
#include "elementregistry.h"
#include "elementsupport.h"
#include "sensorcatalogue.h"
#include "testcanvas.h"
#include "themexmlwriter.h"
#include "vodatetime.h"

#include <QtTest>

using namespace elementfixture;

namespace {

// New elements of each kind dropped at (10, 20), the n-th element of the canvas.
const char *newText =
    "<widget objectName=\"StaticText 0\" parentName=\"background\" type=\"2\" globalID=\"0\" "
    "sameTypeID=\"0\">" RECORD_GEOMETRY("10", "20", "80", "30") "<isHide>0</isHide>"
    RECORD_LOOK("text", "ff203040", "9", "0", "0") "<characterSet>0</characterSet>"
    "<isTransparent>1</isTransparent><isAutoLineBreak>0</isAutoLineBreak><backgroundColor>"
    "ffffffff</backgroundColor><hAlign>0</hAlign><vAlign>0</vAlign><isEnable>1</isEnable></widget>";
// The second kind dropped, so its global number is 1. Beside the static text's fields it holds a
// sensor block.
const char *newNumber =
    "<widget objectName=\"Number 0\" parentName=\"background\" type=\"5\" globalID=\"1\" "
    "sameTypeID=\"0\">" RECORD_GEOMETRY("10", "20", "80", "30") "<isHide>0</isHide>"
    RECORD_LOOK("42.0", "ff203040", "9", "0", "0") "<characterSet>0</characterSet>"
    "<isTransparent>1</isTransparent><isAutoLineBreak>0</isAutoLineBreak><backgroundColor>"
    "ffffffff</backgroundColor><hAlign>1</hAlign><vAlign>0</vAlign><isEnable>1</isEnable>"
    "<sensor><fastSensor>0</fastSensor><sensorTypeName>Usage</sensorTypeName><sensorName>CPU"
    "</sensorName><readingName>Total CPU Usage</readingName><isDiv1204>0</isDiv1204></sensor>"
    "</widget>";
// An image has no look fields. Its empty path is written as <imagePath/>.
const char *newImage =
    "<widget objectName=\"Image 0\" parentName=\"background\" type=\"4\" globalID=\"2\" "
    "sameTypeID=\"0\">" RECORD_GEOMETRY("10", "20", "100", "100") "<isHide>0</isHide><imagePath/>"
    "<isEnable>1</isEnable><imageDelay>0</imageDelay></widget>";
// The default colours here match the style sheet the behaviour tests expect from a new bar.
const char *newProgressBar =
    "<widget objectName=\"ProgressBar 0\" parentName=\"background\" type=\"3\" globalID=\"3\" "
    "sameTypeID=\"0\">" RECORD_GEOMETRY("10", "20", "120", "20") "<isHide>0</isHide><style><showType>0"
    "</showType><bgColor>ffe6e6e6</bgColor><fgColor>ff06b025</fgColor><frameColor>ffbcbcbc"
    "</frameColor><bgImagePath/><fgImagePath/></style><sensor><fastSensor>0</fastSensor>"
    "<sensorTypeName>Usage</sensorTypeName><sensorName>CPU</sensorName><readingName>"
    "Total CPU Usage</readingName></sensor></widget>";
// The date-time record orders its fields differently: isEnable comes before isHide, and the font
// colour is also written outside the font. Its text is the format applied to fixedMoment.
const char *newDateTime =
    "<widget objectName=\"DateTime 0\" parentName=\"background\" type=\"6\" globalID=\"4\" "
    "sameTypeID=\"0\">" RECORD_GEOMETRY("10", "20", "200", "30") "<isEnable>1</isEnable><isHide>0"
    "</isHide>" RECORD_LOOK("2026-02-03 09:05:07", "ff203040", "9", "0", "0") "<fontColor>"
    "ff203040</fontColor><backgroundColor>fff0f0f0</backgroundColor><isTransparent>1"
    "</isTransparent><dateTimeFormat>yyyy-mm-dd hh:nn:ss</dateTimeFormat><hAlign>1</hAlign>"
    "<vAlign>1</vAlign></widget>";

// The reference bytes: QDom's own serialisation, indented by 4, with the encoding declaration
// taken from the UTF-8 stream.
QByteArray qdomBytes(const QDomDocument &doc)
{
    QByteArray bytes;
    QTextStream stream(&bytes);
    stream.setCodec("UTF-8");
    doc.save(stream, 4, QDomNode::EncodingFromTextStream);
    // Without the flush, text still buffered in the stream would be missing from the returned
    // bytes.
    stream.flush();
    return bytes;
}

} // namespace

// Checks the records elements write and read: golden records for new drops, round trips of stored
// records, field decoding, damaged numbers, and the writer's layout against QDom's.
class tst_ElementRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(useFixedLook());
        // Fixed sensor readings and a theme holding two pictures, shared by every test here.
        allSensorItems = fixedReadings();
        currentThemeFolder = m_theme.path() + QLatin1Char('/');
        QVERIFY(writePicture(currentThemeFolder + "images/logo.png", QSize(64, 32)));
        QVERIFY(writePicture(currentThemeFolder + "images/bar.png", QSize(10, 4)));
    }

    void cleanupTestCase()
    {
        // Cleared before m_theme's folder is removed, so nothing later points into it.
        currentThemeFolder.clear();
        allSensorItems.clear();
    }

    void newElementRecords_data()
    {
        QTest::addColumn<QByteArray>("golden");
        QTest::newRow("StaticText") << canonical(newText);
        QTest::newRow("Number") << canonical(newNumber);
        QTest::newRow("Image") << canonical(newImage);
        QTest::newRow("ProgressBar") << canonical(newProgressBar);
        QTest::newRow("DateTime") << canonical(newDateTime);
    }

    // A drop writes the golden record.
    void newElementRecords()
    {
        QFETCH(QByteArray, golden);
        // Each row's tag is the kind's name.
        const QString kind = QString::fromLatin1(QTest::currentDataTag());
        TestCanvas canvas;
        // Takes one global number for each kind listed before this one, so Image, listed third,
        // gets globalID 2 as newImage says.
        for (int i = 0; widgetKindIcons.at(i).at(0) != kind; ++i) // the kinds dropped before
            canvas.nextFreeNumber(globalIdKey);
        QWidget *element = createWidgetByName(kind, &canvas, QPoint(10, 20), &canvas, nullptr);
        if (auto *dateTime = qobject_cast<voDateTime *>(element)) {
            dateTime->setClock(fixedMoment);
            // Setting the format again recomputes the text from the fixed clock.
            dateTime->setDateTimeFormat(dateTime->dateTimeFormat());
        }
        QCOMPARE(linesOf(recordOf(element)), linesOf(golden));
    }

    void openThenSave_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // Pairs of kind name and stored record bytes, one row each.
        const auto stored = storedRecords();
        for (const auto &record : stored)
            QTest::newRow(qPrintable(record.first)) << record.second;
    }

    // Every field survives; the stored numbers stay and are marked used. A
    // paste of the record takes new numbers and the kind's default name.
    void openThenSave()
    {
        QFETCH(QByteArray, stored);
        const QString kind = QString::fromLatin1(QTest::currentDataTag());
        TestCanvas canvas;
        const QDomElement record = parseRecord(stored);
        // The third argument false loads the record as stored. The same call with true below
        // pastes it.
        QWidget *element = createWidgetFromXml(record.attribute("type").toInt(), &canvas, record,
                                               false, false);
        QVERIFY(element);
        // Hidden on the display, shown here to be changed.
        QVERIFY(!element->isHidden());
        QCOMPARE(element->property("isHide").toBool(), fieldOf(stored, "isHide") == "1");
        QCOMPARE(linesOf(recordOf(element)), linesOf(stored));
        // The stored numbers are reserved, each exactly once.
        QCOMPARE(canvas.usedNumbers(globalIdKey), QList<int>{record.attribute("globalID").toInt()});
        QCOMPARE(canvas.usedNumbers(kind), QList<int>{record.attribute("sameTypeID").toInt()});
        // An event sent straight to the element shows whether the canvas is filtering its events.
        QEvent probe(QEvent::User);
        QCoreApplication::sendEvent(element, &probe);
        QVERIFY(canvas.filtered.contains(element));
        QCOMPARE(canvas.announcements, 0); // loading re-selects nothing

        QWidget *pasted = createWidgetFromXml(record.attribute("type").toInt(), &canvas, record, true, false);
        // A paste takes the lowest free global number: 0, or 1 when the stored record already
        // holds 0.
        QCOMPARE(widgetPropertyValue(pasted, "globalID").toInt(), record.attribute("globalID") == "0" ? 1 : 0);
        QCOMPARE(widgetPropertyValue(pasted, "sameTypeID").toInt(), 0); // no stored record holds 0
        QCOMPARE(pasted->objectName(), kind + " 0");
    }

    void fieldEncodings_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("saved");
        // A static text's background is always written opaque: alpha 80 becomes ff.
        QTest::newRow("text background alpha forced")
            << 2 << "<backgroundColor>80ff0000</backgroundColor>" << "backgroundColor" << "ffff0000";
        QTest::newRow("fontColor outside font reaches the font")
            << 5 << "<fontColor>12345678</fontColor>" << "font/fontColor" << "12345678";
        QTest::newRow("fontColor beside a font that names one: the font's, as the display takes it")
            << 2 << "<font><fontColor>ffff0000</fontColor></font><fontColor>ff00ff00</fontColor>" << "font/fontColor"
            << "ffff0000";
        QTest::newRow("date-time colours forced opaque")
            << 6 << "<fontColor>80ff0000</fontColor>" << "fontColor" << "ffff0000";
        QTest::newRow("six digits are an opaque colour")
            << 3 << "<style><bgColor>ff0000</bgColor></style>" << "style/bgColor" << "ffff0000";
        QTest::newRow("#rrggbb is an opaque colour")
            << 2 << "<font><fontColor>#FF0000</fontColor></font>" << "font/fontColor" << "ffff0000";
        QTest::newRow("#aarrggbb keeps its alpha")
            << 2 << "<font><fontColor>#80ff0000</fontColor></font>" << "font/fontColor" << "80ff0000";
        QTest::newRow("colour name") << 2 << "<font><fontColor>red</fontColor></font>" << "font/fontColor"
                                     << "ffff0000";
        // Seven digits read as alpha 05. The alpha is written zero-padded, so it keeps eight
        // digits.
        QTest::newRow("alpha below 16 written in eight digits")
            << 3 << "<style><fgColor>5ff0000</fgColor></style>" << "style/fgColor" << "05ff0000";
        QTest::newRow("unreadable colour is opaque black")
            << 2 << "<font><fontColor>rot</fontColor></font>" << "font/fontColor" << "ff000000";
        QTest::newRow("bold 2 is bold") << 2 << "<font><bold>2</bold></font>" << "font/bold" << "1";
        QTest::newRow("unreadable flag is clear") << 2 << "<isEnable>yes</isEnable>" << "isEnable" << "0";
        // Values past int's range are clamped to 2147483647.
        QTest::newRow("alignment beyond int clamped")
            << 2 << "<hAlign>99999999999</hAlign>" << "hAlign" << "2147483647";
        QTest::newRow("negative delay is 0") << 4 << "<imageDelay>-5</imageDelay>" << "imageDelay" << "0";
        QTest::newRow("huge delay clamped")
            << 4 << "<imageDelay>4294967296</imageDelay>" << "imageDelay" << "2147483647";
        QTest::newRow("missing picture keeps its size")
            << 4 << "<geometry><width>33</width><height>44</height></geometry>"
                    "<imagePath>./images/gone.png</imagePath>"
            << "geometry/width" << "33";
        // -16777215 is the negated QWIDGETSIZE_MAX, the furthest a widget's geometry can reach.
        QTest::newRow("huge geometry kept within a widget's reach")
            << 2 << "<geometry><x>-99999999999</x></geometry>" << "geometry/x" << "-16777215";
        QTest::newRow("huge font size becomes the largest held")
            << 5 << "<font><fontSize>2000000000</fontSize></font>" << "font/fontSize" << "1000";
        // The stored text is dropped and made again from the format.
        QTest::newRow("date-time text recomputed")
            << 6 << "<font><text>stale</text></font><dateTimeFormat>0.0-0</dateTimeFormat>"
            << "font/text" << "0.0-0";
    }

    void fieldEncodings()
    {
        QFETCH(int, type);
        QFETCH(QString, children);
        QFETCH(QString, path);
        TestCanvas canvas;
        // Only objectName and type are given, so every other field takes its default.
        const QByteArray record = QStringLiteral("<widget objectName=\"e\" type=\"%1\">%2</widget>")
                                      .arg(type).arg(children).toUtf8();
        QWidget *element = createWidgetFromXml(type, &canvas, parseRecord(record), false, false);
        QVERIFY(element);
        // fieldOf follows a slash-separated path through nested children.
        QTEST(fieldOf(recordOf(element), path), "saved");
    }

    void damagedNumbersAreNeverReserved_data()
    {
        QTest::addColumn<QString>("globalId");
        QTest::addColumn<QString>("sameTypeId");
        QTest::addColumn<QList<int>>("reserved");
        QTest::addColumn<int>("nextGlobalId");
        // Negative numbers reserve nothing, so the next drop takes 0.
        QTest::newRow("negative") << "-1" << "-7" << QList<int>{} << 0;
        QTest::newRow("huge") << "2000000000" << "99999999999" << QList<int>{} << 0;
        // "x" reads as 0 and is reserved, so the next drop takes 1. An empty sameTypeID is also
        // damaged.
        QTest::newRow("unreadable counts as 0") << "x" << "" << QList<int>{0} << 1;
        // 65535 is still accepted and reserved. The next drop takes 0, the lowest free number.
        QTest::newRow("largest number") << "65535" << "3" << QList<int>{65535} << 0;
    }

    // A theme whose numbers lie outside 0..65535 loads without growing any
    // numbering list; the next drop still takes the lowest free number.
    void damagedNumbersAreNeverReserved()
    {
        QFETCH(QString, globalId);
        QFETCH(QString, sameTypeId);
        TestCanvas canvas;
        const QByteArray record =
            QStringLiteral("<widget objectName=\"n\" type=\"5\" globalID=\"%1\" sameTypeID=\"%2\"/>")
                .arg(globalId, sameTypeId).toUtf8();
        QVERIFY(createWidgetFromXml(NumberKind, &canvas, parseRecord(record), false, false));
        QTEST(canvas.usedNumbers(globalIdKey), "reserved");
        // The Number list holds at most the one sameTypeID read.
        QVERIFY(canvas.usedNumbers("Number").size() <= 1);
        QWidget *next = createWidgetByName("Number", &canvas, QPoint(), &canvas, nullptr);
        QTEST(widgetPropertyValue(next, "globalID").toInt(), "nextGlobalId");
    }

    // Documents with at most one attribute per element, where QDom's hash order
    // cannot show: the writer's layout and escapes must be QDom's.
    void sameLayoutAsQDom_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("nested text") << QByteArray(
            "<ui><widgetParent type=\"1\"><geometry><x>10</x><y/></geometry>"
            "<imagePath></imagePath></widgetParent></ui>");
        QTest::newRow("escapes in text") << QByteArray(
            "<ui><text>a&lt;b&gt;c&amp;d\"e'f]]&gt;g&#xd;h\tline\nnext</text></ui>");
        QTest::newRow("escapes in attribute") << QByteArray(
            "<ui><w objectName=\"a&quot;b&lt;c>&amp;d&#xa;e&#x9;f&#xd;]]>\"/></ui>");
        QTest::newRow("mixed content") << QByteArray("<ui><m>t<c/>u</m><n><c/>v</n></ui>");
        QTest::newRow("non-latin") << QByteArray("<ui><t>温度 ℃ 😀</t></ui>");
    }

    void sameLayoutAsQDom()
    {
        QFETCH(QByteArray, xml);
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        // The theme writer must give the same bytes as QDom for each document.
        QCOMPARE(writeThemeDocument(doc), qdomBytes(doc));
    }

    void recordAttributesInFixedOrder()
    {
        QDomDocument doc;
        QDomElement root = doc.createElement("ui");
        doc.appendChild(root);
        QDomElement widget = doc.createElement("widget");
        widget.setAttribute("zeta", "z");
        widget.setAttribute("sameTypeID", "3");
        widget.setAttribute("alpha", "a");
        widget.setAttribute("type", "2");
        widget.setAttribute("globalID", "7");
        widget.setAttribute("parentName", "background");
        widget.setAttribute("objectName", "StaticText 3");
        root.appendChild(widget);
        // The known attributes come first in a fixed order: objectName, parentName, type,
        // globalID, sameTypeID. The rest follow, alpha before zeta although set in reverse. An
        // element with no children is written self-closing.
        QCOMPARE(writeThemeDocument(doc),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui>\n"
                            "    <widget objectName=\"StaticText 3\" parentName=\"background\" "
                            "type=\"2\" globalID=\"7\" sameTypeID=\"3\" alpha=\"a\" zeta=\"z\"/>\n"
                            "</ui>\n"));
        // A null element writes no bytes.
        QVERIFY(writeThemeElement(QDomElement()).isEmpty());
    }

private:
    QTemporaryDir m_theme;
};

// Runs every private slot under an application object.
QTEST_MAIN(tst_ElementRecords)
#include "tst_elementrecords.moc"
