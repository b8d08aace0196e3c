/*
 * Tests the static text, number and date-time label elements on a TestCase canvas with a fixed
 * look. Elements are made by createWidgetByName or createWidgetFromXml. Their properties are set
 * through QObject::setProperty and read back from the widget and from the saved record through
 * recordOf and fieldOf. The rows cover typed "\n" escapes, date-time format tokens with a clock
 * that can be swapped in, alignment codes, transparency and the translucent widgets a preview
 * gets.
 */
#include "elementfixture.h"
#include "elementlook.h"
#include "elementregistry.h"
#include "testcanvas.h"
#include "vodatetime.h"
#include "vonumber.h"
#include "votext.h"

#include <QtTest>

using namespace elementfixture;

namespace {

// A fixed moment keeps the shown text independent of the real time.
QDateTime fixedMoment()
{
    return QDateTime(QDate(2026, 2, 3), QTime(9, 5, 7));
}

QColor background(const QWidget *widget)
{
    // This is the colour the widget's background role paints, compared below against
    // translucentBox() or the colour that was set.
    return widget->palette().color(widget->backgroundRole());
}

} // namespace

// The static text, number and date-time elements: the labels of a theme.
class TestLabelElements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typedLineBreaks_data();
    void typedLineBreaks();
    void dateTimeTokens_data();
    void dateTimeTokens();
    void dateTimeFollowsItsClock();
    void alignment_data();
    void alignment();
    void transparency();
    void newElementsAreSelected();
    void previewGivesTranslucentWidgets_data();
    void previewGivesTranslucentWidgets();
};

void TestLabelElements::initTestCase()
{
    // The whole test case fails if the fixed look cannot be applied.
    QVERIFY(useFixedLook());
}

void TestLabelElements::typedLineBreaks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Only the two-character sequence backslash-n becomes a break; other backslashes, a trailing
    // one included, are shown as typed.
    QTest::newRow("break") << "StaticText" << "a\\nb" << "a\nb";
    QTest::newRow("two breaks") << "Number" << "\\n1\\n" << "\n1\n";
    QTest::newRow("other backslash") << "StaticText" << "a\\tb\\" << "a\\tb\\";
    QTest::newRow("plain") << "Number" << "42" << "42";
}

void TestLabelElements::typedLineBreaks()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TestCanvas canvas;
    auto *label = qobject_cast<QLabel *>(createWidgetByName(kind, &canvas, QPoint(), &canvas,
                                                            nullptr));
    // setProperty returns true only for a declared Q_PROPERTY, so this also checks that showText
    // is declared.
    QVERIFY(label->setProperty("showText", typed));
    QCOMPARE(label->text(), shown);
    QCOMPARE(label->property("showText").toString(), typed);
    const QByteArray record = recordOf(label);
    // The record keeps the typed form, so reopening it restores the escapes rather than real
    // breaks.
    QCOMPARE(fieldOf(record, "font/text"), typed);
    auto *reopened = qobject_cast<QLabel *>(createWidgetFromXml(
        label->property("widgetType").toInt(), &canvas, parseRecord(record), false, false));
    // The reopened text is compared for StaticText rows only.
    if (kind == QLatin1String("StaticText"))
        QCOMPARE(reopened->text(), shown);
}

void TestLabelElements::dateTimeTokens_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("shown");
    const QDateTime moment = fixedMoment();
    // mm is the month and nn the minutes, so hh:nn:ss reads the time.
    QTest::newRow("default format") << "yyyy-mm-dd hh:nn:ss" << moment << "2026-02-03 09:05:07";
    QTest::newRow("no tokens") << "Time" << moment << "Time";
    QTest::newRow("text around tokens") << "[hh h]" << moment << "[09 h]";
    QTest::newRow("year twice") << "yyyy/yyyy" << moment << "2026/2026";
    // The tokens are lower case only; upper-case letters are shown as they stand.
    QTest::newRow("upper case as typed") << "YYYY-MM-DD HH:NN:SS" << moment
                                         << "YYYY-MM-DD HH:NN:SS";
    // The first two m are the month (02), and the third stays a literal letter.
    QTest::newRow("three m") << "mmm" << moment << "02m";
    QTest::newRow("line break") << "hh:nn\\nss" << moment << "09:05\n07";
    // The year is written without padding, so year 987 gives "987".
    QTest::newRow("year without padding") << "yyyy" << QDateTime(QDate(987, 12, 31), QTime(23, 59))
                                          << "987";
    QTest::newRow("two digits") << "dd.mm hh:nn:ss"
                                << QDateTime(QDate(2026, 11, 30), QTime(0, 0, 0))
                                << "30.11 00:00:00";
}

void TestLabelElements::dateTimeTokens()
{
    QFETCH(QString, format);
    QFETCH(QDateTime, moment);
    QFETCH(QString, shown);
    QCOMPARE(voDateTime::formatDateTime(format, moment), shown);
}

void TestLabelElements::dateTimeFollowsItsClock()
{
    TestCanvas canvas;
    voDateTime element(&canvas);
    // The element takes its time from this clock, so the text is known in advance: "hh\nss" gives
    // "09" and "07" on two lines.
    element.setClock(fixedMoment);
    QVERIFY(element.setProperty("dateTimeFormat", QString("hh\\nss")));
    QCOMPARE(element.text(), QString("09\n07"));
    QCOMPARE(element.property("dateTimeFormat").toString(), QString("hh\\nss"));
    element.setDateTimeFormat("a\nb"); // a real break reads back typed
    QCOMPARE(element.property("dateTimeFormat").toString(), QString("a\\nb"));

    // loading recomputes the shown text from the format, never from the record
    voDateTime loaded(&canvas);
    loaded.setClock([] { return QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5)); });
    // The record's text "then" is ignored, and the format is applied to the loaded element's
    // clock.
    loaded.loadXml(parseRecord("<widget type=\"6\"><font><text>then</text></font>"
                               "<dateTimeFormat>dd/mm/yyyy</dateTimeFormat></widget>"),
                   false);
    QCOMPARE(loaded.text(), QString("02/01/2030"));
}

void TestLabelElements::alignment_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("hAlign");
    QTest::addColumn<int>("vAlign");
    QTest::addColumn<int>("flags");
    // Codes 0, 1 and 2 mean left/top, centre and right/bottom in each direction.
    QTest::newRow("left top") << "StaticText" << 0 << 0 << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("right bottom") << "Number" << 2 << 2 << int(Qt::AlignRight | Qt::AlignBottom);
    QTest::newRow("centre") << "DateTime" << 1 << 1 << int(Qt::AlignCenter);
    // Codes outside 0 to 2 fall back to centre.
    QTest::newRow("7 and -1 centre") << "StaticText" << 7 << -1 << int(Qt::AlignCenter);
    QTest::newRow("mixed") << "DateTime" << 0 << 2 << int(Qt::AlignLeft | Qt::AlignBottom);
}

void TestLabelElements::alignment()
{
    QFETCH(QString, kind);
    QFETCH(int, hAlign);
    QFETCH(int, vAlign);
    QFETCH(int, flags);
    TestCanvas canvas;
    auto *label = qobject_cast<QLabel *>(createWidgetByName(kind, &canvas, QPoint(), &canvas,
                                                            nullptr));
    QVERIFY(label->setProperty("hAlign", hAlign));
    QVERIFY(label->setProperty("vAlign", vAlign));
    QCOMPARE(int(label->alignment()), flags);
    // The raw codes are kept: hAlign reads back 7, and the record holds -1 for vAlign.
    QCOMPARE(label->property("hAlign").toInt(), hAlign);
    QCOMPARE(fieldOf(recordOf(label), "vAlign").toInt(), vAlign);
}

void TestLabelElements::transparency()
{
    TestCanvas canvas;
    auto *text = qobject_cast<voText *>(createWidgetByName("StaticText", &canvas, QPoint(),
                                                           &canvas, nullptr));
    QCOMPARE(background(text), ElementLook::translucentBox());
    text->setBackgroundColor(Qt::green); // painted, whatever the transparency
    QCOMPARE(background(text), QColor(Qt::green));
    text->setIsTransparent(true);
    QCOMPARE(background(text), ElementLook::translucentBox());
    // Switching transparency off must announce the element to the canvas once so that its page is
    // rebuilt.
    const int announced = canvas.announcements;
    text->setIsTransparent(false);
    QCOMPARE(background(text), QColor(Qt::green));
    QCOMPARE(canvas.announcements, announced + 1); // the page is rebuilt
    QCOMPARE(canvas.lastAnnounced.data(), static_cast<QWidget *>(text));

    auto *dateTime = qobject_cast<voDateTime *>(createWidgetByName("DateTime", &canvas,
                                                                   QPoint(), &canvas, nullptr));
    dateTime->setBackgroundColor(Qt::blue);
    // The property path acts the same as calling the setter.
    QVERIFY(dateTime->setProperty("isTransparent", true));
    QCOMPARE(background(dateTime), ElementLook::translucentBox());
    QVERIFY(dateTime->setProperty("isTransparent", false));
    QCOMPARE(background(dateTime), QColor(Qt::blue));
}

void TestLabelElements::newElementsAreSelected()
{
    TestCanvas canvas;
    QWidget *number = createWidgetByName("Number", &canvas, QPoint(), &canvas, nullptr);
    QCOMPARE(canvas.lastAnnounced.data(), number);
    // A new Number is centred horizontally, top-aligned and 80 x 30, and its creation alone
    // announces it.
    QCOMPARE(qobject_cast<QLabel *>(number)->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(number->size(), QSize(80, 30));
    QWidget *text = createWidgetByName("StaticText", &canvas, QPoint(), &canvas, nullptr);
    QCOMPARE(canvas.lastAnnounced.data(), text);
}

void TestLabelElements::previewGivesTranslucentWidgets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("transparent");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("translucent");
    // Only the text, number and date-time types (2, 5 and 6) get a translucent widget, and only
    // when both the preview flag and isTransparent are set.
    QTest::newRow("text") << 2 << "1" << true << true;
    QTest::newRow("number") << 5 << "1" << true << true;
    QTest::newRow("date-time") << 6 << "1" << true << true;
    QTest::newRow("opaque text") << 2 << "0" << true << false;
    QTest::newRow("not a preview") << 5 << "1" << false << false;
    QTest::newRow("image") << 4 << "1" << true << false;
    QTest::newRow("progress bar") << 3 << "1" << true << false;
}

void TestLabelElements::previewGivesTranslucentWidgets()
{
    QFETCH(int, type);
    QFETCH(QString, transparent);
    QFETCH(bool, preview);
    QFETCH(bool, translucent);
    TestCanvas canvas;
    // The record carries only the type and the transparency flag, so every other field keeps its
    // default.
    const QByteArray record = QStringLiteral("<widget type=\"%1\"><isTransparent>%2</isTransparent>"
                                             "</widget>").arg(type).arg(transparent).toUtf8();
    QWidget *element = createWidgetFromXml(type, &canvas, parseRecord(record), false, preview);
    QCOMPARE(element->testAttribute(Qt::WA_TranslucentBackground), translucent);
}

QTEST_MAIN(TestLabelElements)
#include "tst_labelelements.moc"
