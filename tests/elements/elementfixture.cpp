/*
 * Shared helpers for element tests: a pinned font and palette so drawing does not vary between
 * machines, fixed readings and pictures, and conversions between live elements, record bytes and
 * DOM elements. Records are written through saveWidgetXml and writeThemeElement, and canonical()
 * runs hand-written records through the same writer, so byte comparisons are not thrown off by
 * layout. The property-page helpers find a PropertyBrowser's rows by name, looking one level into
 * group rows, and typeInto drives a row's editor through the browser's tree view with key clicks.
 */
#include "elementfixture.h"

#include "elementregistry.h"
#include "propertybrowser.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"
#include "themexmlwriter.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <cmath>

namespace elementfixture {

namespace {
// Group rows are told apart from value rows by the group type id the variant manager gives them.
bool isGroup(QtProperty *property)
{
    return static_cast<QtVariantProperty *>(property)->propertyType()
        == QtVariantPropertyManager::groupTypeId();
}
} // namespace

bool useFixedLook()
{
    // addApplicationFont returns -1 on failure; font and palette are set either way, and the
    // result tells the caller whether the pinned font is really loaded.
    const bool loaded = QFontDatabase::addApplicationFont(
                            QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
        >= 0;
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // Window text is pinned to the same dark colour explicitly rather than left to what the
    // constructor derives.
    QPalette palette(QColor(0x20, 0x30, 0x40), QColor(240, 240, 240));
    palette.setColor(QPalette::WindowText, QColor(0x20, 0x30, 0x40));
    QApplication::setPalette(palette);
    return loaded;
}

QDateTime fixedMoment()
{
    // A local date and time with no zone given, so the same wall-clock fields come back wherever
    // the test runs.
    return QDateTime(QDate(2026, 2, 3), QTime(9, 5, 7));
}

bool writePicture(const QString &path, QSize size)
{
    // mkpath makes every missing parent folder; save picks the format from the file's suffix and
    // returns false when it cannot write.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture.save(path);
}

SensorItem reading(const QString &sensor, const QString &name, int type, double value,
                   const QString &unit)
{
    // The zeros fill the item's other members in declaration order; only sensor, name, type, value
    // and unit vary here.
    return SensorItem{sensor, 0, name, 0, type, 0, value, unit};
}

QList<SensorItem> fixedReadings()
{
    // Order matters: the first entry is the one given a class code below, and of each pair of
    // equal names the later one is listed second.
    QList<SensorItem> readings = {
        reading("CPU", "Total CPU Usage", 7, 42.7, "%"),
        reading("CPU", "Core Clock", 6, 3600.0, "MHz"),
        reading("CPU", "Package", 1, 63.9, "C"),
        reading("System", "Physical Memory Used", 8, 2048.0, "MB"),
        reading("System", "Physical Memory Used", 8, 5000.0, "MB"),
        reading("Odd", "Mystery", 42, 1.0, "?"),
        reading("GPU", "Load", 7, 30.0, "%"),
        reading("GPU", "Load", 7, 70.0, "%"),
        reading("Big", "Huge", 8, 1e12, ""),
        reading("Big", "Negative", 8, -1e12, ""),
        reading("Big", "Undefined", 8, std::nan(""), ""),
    };
    readings[0].classCode = 11; // what the "cpu usage" key looks for
    return readings;
}

QByteArray recordOf(QWidget *element)
{
    // The wrapper element takes the place of the copied selection that saveWidgetXml writes into;
    // its first child is the element's own record.
    QDomDocument doc;
    QDomElement copy = doc.createElement(QStringLiteral("copyUi"));
    saveWidgetXml(element, doc, copy);
    return writeThemeElement(copy.firstChildElement());
}

QByteArray canonical(const char *record)
{
    // Parsing and rewriting drop the hand-written layout, so both sides of a comparison come out
    // of the same writer.
    return writeThemeElement(parseRecord(record));
}

QList<QPair<QString, QByteArray>> storedRecords()
{
    // Literal backslash sequences, escaped markup, non-Latin text, a negative x and a
    // half-transparent colour exercise the writer's escaping and its signed and alpha handling.
    const char *storedText =
        "<widget objectName=\"title\" parentName=\"background\" type=\"2\" globalID=\"9\" "
        "sameTypeID=\"3\">" RECORD_GEOMETRY("-5", "7", "150", "44") "<isHide>1</isHide>"
        RECORD_LOOK("a\\nb\\tc &lt;&amp;> 温度", "80ff0000", "14", "1", "1") "<characterSet>5"
        "</characterSet><isTransparent>0</isTransparent><isAutoLineBreak>1</isAutoLineBreak>"
        "<backgroundColor>ff00ff00</backgroundColor><hAlign>7</hAlign><vAlign>2</vAlign><isEnable>0"
        "</isEnable></widget>";
    const char *storedNumber =
        "<widget objectName=\"ram\" parentName=\"background\" type=\"5\" globalID=\"2\" "
        "sameTypeID=\"7\">" RECORD_GEOMETRY("30", "40", "60", "20") "<isHide>0</isHide>"
        RECORD_LOOK("4", "ffffffff", "20", "1", "0") "<characterSet>0</characterSet><isTransparent>1"
        "</isTransparent><isAutoLineBreak>0</isAutoLineBreak><backgroundColor>ff000000"
        "</backgroundColor><hAlign>2</hAlign><vAlign>1</vAlign><isEnable>1</isEnable><sensor>"
        "<fastSensor>0</fastSensor><sensorTypeName>Other</sensorTypeName><sensorName>System"
        "</sensorName><readingName>Physical Memory Used</readingName><isDiv1204>1</isDiv1204>"
        "</sensor></widget>";
    const char *storedImage =
        "<widget objectName=\"logo\" parentName=\"background\" type=\"4\" globalID=\"4\" "
        "sameTypeID=\"2\">" RECORD_GEOMETRY("100", "110", "64", "32") "<isHide>0</isHide><imagePath>"
        "./images/logo.png</imagePath><isEnable>0</isEnable><imageDelay>250</imageDelay></widget>";
    const char *storedProgressBar =
        "<widget objectName=\"load\" parentName=\"background\" type=\"3\" globalID=\"1\" "
        "sameTypeID=\"5\">" RECORD_GEOMETRY("0", "200", "64", "32") "<isHide>1</isHide><style><showType>1"
        "</showType><bgColor>80112233</bgColor><fgColor>00000000</fgColor><frameColor>ffabcdef</frameColor>"
        "<bgImagePath>./images/logo.png</bgImagePath><fgImagePath>./images/bar.png</fgImagePath>"
        "</style><sensor><fastSensor>0</fastSensor><sensorTypeName>Frequency</sensorTypeName>"
        "<sensorName>CPU</sensorName><readingName>Core Clock</readingName></sensor></widget>";
    // The look's text carries a real newline while dateTimeFormat holds a backslash and an n, so a
    // mix-up between the two fields shows.
    const char *storedDateTime =
        "<widget objectName=\"clock\" parentName=\"background\" type=\"6\" globalID=\"0\" "
        "sameTypeID=\"1\">" RECORD_GEOMETRY("20", "60", "120", "50") "<isEnable>0</isEnable><isHide>1"
        "</isHide>" RECORD_LOOK("0:00\n-", "ff00ff00", "11", "0", "1") "<fontColor>ff00ff00"
        "</fontColor><backgroundColor>ff102030</backgroundColor><isTransparent>0</isTransparent>"
        "<dateTimeFormat>0:00\\n-</dateTimeFormat><hAlign>0</hAlign><vAlign>2</vAlign></widget>";
    return {{"StaticText", canonical(storedText)}, {"Number", canonical(storedNumber)},
            {"Image", canonical(storedImage)}, {"ProgressBar", canonical(storedProgressBar)},
            {"DateTime", canonical(storedDateTime)}};
}

QStringList linesOf(const QByteArray &bytes)
{
    // Split on newline only; a trailing newline gives an empty last line.
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'));
}

QDomElement parseRecord(const QByteArray &record)
{
    QDomDocument doc;
    // Parse errors are not checked: bad bytes give a null element, which fieldOf turns into
    // "<missing>".
    doc.setContent(record);
    return doc.documentElement();
}

QString fieldOf(const QByteArray &record, const QString &path)
{
    QDomElement element = parseRecord(record);
    const QStringList steps = path.split(QLatin1Char('/'));
    // Once a step finds nothing the element stays null, so every later step finds nothing too.
    for (const QString &step : steps)
        element = element.firstChildElement(step);
    // A field that is present but empty gives an empty string, told apart from an absent one.
    return element.isNull() ? QStringLiteral("<missing>") : element.text();
}

QString pageOf(const PropertyBrowser &browser)
{
    QStringList rows;
    const QList<QtProperty *> properties = browser.properties();
    for (QtProperty *property : properties) {
        QStringList inner;
        const QList<QtProperty *> subs = property->subProperties();
        for (QtProperty *sub : subs)
            inner << sub->propertyName();
        // A group G with rows a and b shows as G[a,b]; rows are joined by single spaces.
        rows << (isGroup(property) ? property->propertyName() + '[' + inner.join(',') + ']'
                                   : property->propertyName());
    }
    return rows.join(' ');
}

QtVariantProperty *rowOf(const PropertyBrowser &browser, const QString &label)
{
    // "A/B" gives group A and name B; a bare "B" leaves the group empty.
    const QString group = label.section(QLatin1Char('/'), 0, -2);
    const QString name = label.section(QLatin1Char('/'), -1);
    const QList<QtProperty *> properties = browser.properties();
    for (QtProperty *property : properties) {
        // A top-level row matches only when no group part was given.
        if (group.isEmpty() && property->propertyName() == name)
            return static_cast<QtVariantProperty *>(property);
        // With no group part every group is searched, so the first group holding that name wins.
        if (!isGroup(property) || (!group.isEmpty() && property->propertyName() != group))
            continue;
        const QList<QtProperty *> subs = property->subProperties();
        for (QtProperty *sub : subs) {
            if (sub->propertyName() == name)
                return static_cast<QtVariantProperty *>(sub);
        }
    }
    return nullptr;
}

QWidget *typeInto(PropertyBrowser &browser, const QString &label, const QString &text)
{
    auto *view = browser.findChild<QTreeWidget *>();
    // MatchRecursive also finds rows inside groups; when labels repeat, the first match is used.
    QTreeWidgetItem *row = view->findItems(label, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    if (!row)
        return nullptr;
    // Column 1 holds the value; the editor is looked up there after editItem opens it.
    view->editItem(row, 1);
    QWidget *editor = view->itemWidget(row, 1);
    if (!editor)
        return nullptr;
    editor->setFocus();
    // Ctrl+A selects what the editor shows, so the typed text replaces it instead of being added
    // to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    return editor;
}

} // namespace elementfixture
