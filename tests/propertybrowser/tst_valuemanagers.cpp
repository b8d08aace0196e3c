#include "signalrecorder.h"

#include "qtboolpropertymanager.h"
#include "qtcharpropertymanager.h"
#include "qtdatetimepropertymanager.h"
#include "qtkeysequencepropertymanager.h"
#include "qtpathpropertymanager.h"
#include "qtproperty.h"
#include "qtstringpropertymanager.h"
#include "qttimepropertymanager.h"

#include <QProxyStyle>
#include <QtTest>

#include <memory>

namespace {

// The string and path managers have one contract; each row runs against both.
struct TextManager
{
    explicit TextManager(bool path)
    {
        if (path)
            paths = std::make_unique<QtPathPropertyManager>();
        else
            strings = std::make_unique<QtStringPropertyManager>();
    }
    QtAbstractPropertyManager *manager() const
    {
        return strings ? static_cast<QtAbstractPropertyManager *>(strings.get()) : paths.get();
    }
    void setValue(QtProperty *p, const QString &v) { strings ? strings->setValue(p, v) : paths->setValue(p, v); }
    void setRegExp(QtProperty *p, const QRegExp &r) { strings ? strings->setRegExp(p, r) : paths->setRegExp(p, r); }
    QString value(QtProperty *p) const { return strings ? strings->value(p) : paths->value(p); }
    QRegExp regExp(QtProperty *p) const { return strings ? strings->regExp(p) : paths->regExp(p); }

    std::unique_ptr<QtStringPropertyManager> strings;
    std::unique_ptr<QtPathPropertyManager> paths;
};

// A style whose check-box indicator has a chosen size.
class IndicatorStyle : public QProxyStyle
{
public:
    IndicatorStyle(int width, int height) : QProxyStyle(QStringLiteral("Fusion")), m_width(width), m_height(height) {}
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_IndicatorWidth)
            return m_width;
        if (metric == PM_IndicatorHeight)
            return m_height;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int m_width;
    int m_height;
};

QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(icon.availableSizes().value(0)).toImage();
}

} // namespace

class tst_ValueManagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void textRules_data();
    void textRules();
    void pathIsNotAString();
    void boolTextAndIcon();
    void boolIconFollowsIndicatorSize_data();
    void boolIconFollowsIndicatorSize();
    void charText();
    void keySequence();
    void timeAndDateTime();
};

void tst_ValueManagers::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_ValueManagers::textRules_data()
{
    QTest::addColumn<bool>("path");
    QTest::newRow("string") << false;
    QTest::newRow("path") << true;
}

void tst_ValueManagers::textRules()
{
    QFETCH(bool, path);
    TextManager text(path);
    QtProperty *property = text.manager()->addProperty();
    QCOMPARE(text.regExp(property), QRegExp(QStringLiteral("*"), Qt::CaseSensitive, QRegExp::Wildcard));

    SignalRecorder recorder(text.manager());
    text.setValue(property, QStringLiteral("any text at all"));
    QCOMPARE(recorder.names(), QStringList({"propertyChanged", "valueChanged"}));
    text.setValue(property, QString());
    QCOMPARE(text.value(property), QString());
    QCOMPARE(property->valueText(), QString());

    text.setValue(property, QStringLiteral("abc"));
    recorder.clear();
    const QRegExp digits(QStringLiteral("[0-9]+"), Qt::CaseSensitive, QRegExp::RegExp);
    text.setRegExp(property, digits);
    QCOMPARE(recorder.names(), QStringList({"regExpChanged"}));
    QCOMPARE(text.value(property), QStringLiteral("abc")); // not tested against the new rule
    text.setRegExp(property, digits);
    QCOMPARE(recorder.count(), 1);

    text.setValue(property, QStringLiteral("12a"));
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(text.value(property), QStringLiteral("abc"));
    text.setValue(property, QStringLiteral("12"));
    QCOMPARE(text.value(property), QStringLiteral("12"));
    QCOMPARE(property->valueText(), QStringLiteral("12"));

    recorder.clear();
    text.setValue(property, QStringLiteral("12"));
    QCOMPARE(recorder.count(), 0);

    text.setRegExp(property, QRegExp(QStringLiteral("(unbalanced"), Qt::CaseSensitive, QRegExp::RegExp));
    text.setValue(property, QStringLiteral("anything goes"));
    QCOMPARE(text.value(property), QStringLiteral("anything goes"));
}

void tst_ValueManagers::pathIsNotAString()
{
    QtPathPropertyManager paths;
    QVERIFY(!qobject_cast<QtStringPropertyManager *>(static_cast<QObject *>(&paths)));
    QCOMPARE(paths.metaObject()->superClass(), &QtAbstractPropertyManager::staticMetaObject);
}

void tst_ValueManagers::boolTextAndIcon()
{
    QtBoolPropertyManager manager;
    QtProperty *property = manager.addProperty();
    QCOMPARE(property->valueText(), QStringLiteral("False"));
    const QImage unchecked = iconImage(property->valueIcon());
    QVERIFY(!unchecked.isNull());

    SignalRecorder recorder(&manager);
    manager.setValue(property, false);
    QCOMPARE(recorder.count(), 0);
    manager.setValue(property, true);
    QCOMPARE(recorder.names(), QStringList({"propertyChanged", "valueChanged"}));
    QCOMPARE(recorder.argumentAt(1, 1).toBool(), true);
    QCOMPARE(property->valueText(), QStringLiteral("True"));
    QVERIFY(iconImage(property->valueIcon()) != unchecked);
}

void tst_ValueManagers::boolIconFollowsIndicatorSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("pixmapSize");
    QTest::addColumn<int>("firstPaintedRow");
    QTest::newRow("square indicator") << 13 << 13 << QSize(13, 13) << 0;
    QTest::newRow("flat indicator moved down") << 13 << 11 << QSize(13, 13) << 1;
}

void tst_ValueManagers::boolIconFollowsIndicatorSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, pixmapSize);
    QFETCH(int, firstPaintedRow);

    QStyle *previous = QApplication::style();
    Q_UNUSED(previous);
    QApplication::setStyle(new IndicatorStyle(width, height));
    QtBoolPropertyManager manager;
    QtProperty *property = manager.addProperty();
    const QIcon icon = property->valueIcon();
    QCOMPARE(icon.availableSizes().value(0), pixmapSize);

    const QImage image = iconImage(icon);
    int firstRow = -1;
    for (int y = 0; y < image.height() && firstRow < 0; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 0) {
                firstRow = y;
                break;
            }
    QCOMPARE(firstRow, firstPaintedRow);
}

void tst_ValueManagers::charText()
{
    QtCharPropertyManager manager;
    QtProperty *property = manager.addProperty();
    QVERIFY(property->valueText().isEmpty());
    manager.setValue(property, QChar('a'));
    QCOMPARE(property->valueText(), QStringLiteral("a"));
    manager.setValue(property, QChar());
    QVERIFY(property->valueText().isEmpty());
}

void tst_ValueManagers::keySequence()
{
    QtKeySequencePropertyManager manager;
    QtProperty *property = manager.addProperty();
    QVERIFY(property->valueText().isEmpty());

    SignalRecorder recorder(&manager);
    const QKeySequence sequence(Qt::CTRL + Qt::Key_S);
    manager.setValue(property, sequence);
    manager.setValue(property, QKeySequence(Qt::CTRL + Qt::Key_S));
    QCOMPARE(recorder.names(), QStringList({"propertyChanged", "valueChanged"}));
    QCOMPARE(property->valueText(), sequence.toString(QKeySequence::NativeText));
}

void tst_ValueManagers::timeAndDateTime()
{
    QtTimePropertyManager times;
    QtDateTimePropertyManager dateTimes;
    const QDateTime before = QDateTime::currentDateTime();
    QtProperty *time = times.addProperty();
    QtProperty *dateTime = dateTimes.addProperty();
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(dateTimes.value(dateTime) >= before && dateTimes.value(dateTime) <= after);
    QVERIFY(times.value(time).isValid());

    SignalRecorder recorder(&times);
    times.setValue(time, QTime(13, 14, 15));
    times.setValue(time, QTime(13, 14, 15));
    QCOMPARE(recorder.names(), QStringList({"propertyChanged", "valueChanged"}));

    const QLocale locale;
    QCOMPARE(time->valueText(), QTime(13, 14, 15).toString(locale.timeFormat(QLocale::LongFormat)));
    const QDateTime moment(QDate(2021, 3, 4), QTime(5, 6, 7));
    dateTimes.setValue(dateTime, moment);
    QCOMPARE(dateTime->valueText(), moment.toString(locale.dateFormat(QLocale::ShortFormat) + ' '
                                                    + locale.timeFormat(QLocale::LongFormat)));
}

QTEST_MAIN(tst_ValueManagers)
#include "tst_valuemanagers.moc"
