#include "signalrecorder.h"

#include "qtboolpropertymanager.h"
#include "qtpathpropertymanager.h"
#include "qtproperty.h"
#include "qtstringpropertymanager.h"

#include <QProxyStyle>
#include <QtTest>

namespace {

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

// The string and path managers have one contract: checked against both.
template <class M>
static void checkTextRules()
{
    M manager;
    QtProperty *property = manager.addProperty();
    // The fresh rule takes every text, the empty one included.
    manager.setValue(property, QStringLiteral("any text at all"));
    manager.setValue(property, QString());
    QCOMPARE(manager.value(property), QString());

    manager.setValue(property, QStringLiteral("abc"));
    SignalRecorder recorder(&manager);
    const QRegExp digits(QStringLiteral("[0-9]+"), Qt::CaseSensitive, QRegExp::RegExp);
    manager.setRegExp(property, digits);
    QCOMPARE(recorder.names(), QStringList({"regExpChanged"}));
    QCOMPARE(manager.value(property), QStringLiteral("abc")); // not tested against the new rule
    manager.setRegExp(property, digits);
    QCOMPARE(recorder.count(), 1);

    manager.setValue(property, QStringLiteral("12a"));
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(manager.value(property), QStringLiteral("abc"));
    manager.setValue(property, QStringLiteral("12"));
    QCOMPARE(manager.value(property), QStringLiteral("12"));

    manager.setRegExp(property, QRegExp(QStringLiteral("(unbalanced"), Qt::CaseSensitive, QRegExp::RegExp));
    manager.setValue(property, QStringLiteral("anything goes"));
    QCOMPARE(manager.value(property), QStringLiteral("anything goes"));
}

class tst_ValueManagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void textRules()
    {
        checkTextRules<QtStringPropertyManager>();
        checkTextRules<QtPathPropertyManager>();
    }

    // The icon is the style's check-box indicator, centred in a square pixmap.
    void boolIconIsSquareIndicator()
    {
        QApplication::setStyle(new IndicatorStyle(13, 11));
        QtBoolPropertyManager manager;
        QtProperty *property = manager.addProperty();
        const QIcon icon = property->valueIcon();
        QCOMPARE(icon.availableSizes().value(0), QSize(13, 13));

        const QImage image = iconImage(icon);
        int firstRow = -1;
        for (int y = 0; y < image.height() && firstRow < 0; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > 0) {
                    firstRow = y;
                    break;
                }
        QCOMPARE(firstRow, 1);

        manager.setValue(property, true);
        QVERIFY(iconImage(property->valueIcon()) != image);
    }
};

QTEST_MAIN(tst_ValueManagers)
#include "tst_valuemanagers.moc"
