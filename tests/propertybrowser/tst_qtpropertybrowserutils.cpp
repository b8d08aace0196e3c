#include "signalrecorder.h"

#include "qtbooledit.h"
#include "qtcursordatabase.h"
#include "qtpropertybrowserutils.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLayout>
#include <QtTest>

class tst_QtPropertyBrowserUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Formats are compared against this locale, never against the machine's.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    }

    void cursorValuesAndShapes_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("size vertical") << int(Qt::SizeVerCursor) << 5 << "Size Vertical";
        QTest::newRow("backslash diagonal is swapped") << int(Qt::SizeFDiagCursor) << 7 << "Size Backslash";
        QTest::newRow("slash diagonal is swapped") << int(Qt::SizeBDiagCursor) << 8 << "Size Slash";
        QTest::newRow("open hand before what's this") << int(Qt::OpenHandCursor) << 15 << "Open Hand";
        QTest::newRow("what's this") << int(Qt::WhatsThisCursor) << 17 << "What's This";
        QTest::newRow("busy last") << int(Qt::BusyCursor) << 18 << "Busy";
    }

    void cursorValuesAndShapes()
    {
        QFETCH(int, shape);
        QFETCH(int, value);
        QFETCH(QString, name);
        const QtCursorDatabase *database = QtCursorDatabase::instance();
        const QCursor cursor(static_cast<Qt::CursorShape>(shape));
        QCOMPARE(database->cursorToValue(cursor), value);
        QCOMPARE(int(database->valueToCursor(value).shape()), shape);
        QCOMPARE(database->cursorToShapeName(cursor), name);
        QCOMPARE(database->cursorShapeNames().at(value), name);
        QCOMPARE(database->cursorShapeNames().size(), 19);
    }

    // Shapes outside the table have no value, name or icon; a second entry for
    // a listed shape is ignored.
    void cursorOutsideTable()
    {
        QtCursorDatabase database;
        const QCursor drag(Qt::DragCopyCursor);
        QCOMPARE(database.cursorToValue(drag), -1);
        QVERIFY(database.cursorToShapeName(drag).isEmpty());
        QVERIFY(database.cursorToShapeIcon(drag).isNull());
        for (int value : {-1, 19})
            QCOMPARE(database.valueToCursor(value).shape(), Qt::ArrowCursor);
        database.appendCursor(Qt::CrossCursor, QStringLiteral("Another Cross"), QIcon());
        QCOMPARE(database.cursorShapeNames().size(), 19);
        QCOMPARE(database.cursorToShapeName(QCursor(Qt::CrossCursor)), QStringLiteral("Cross"));
        QVERIFY(!database.cursorToShapeIcon(QCursor(Qt::CrossCursor)).isNull());
    }

    void cursorIconsAreCompiledIn()
    {
        const QMap<int, QIcon> icons = QtCursorDatabase::editorInstance()->cursorShapeIcons();
        QCOMPARE(icons.size(), 19);
        for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
            if (it.key() == 10) {
                QVERIFY(it.value().isNull()); // the blank cursor has no picture
                continue;
            }
            QVERIFY2(!it.value().pixmap(16, 16).isNull(), qPrintable(QString::number(it.key())));
        }
    }

    void brushPixmap_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("opaque") << QColor(10, 200, 30);
        QTest::newRow("translucent") << QColor(10, 200, 30, 128);
    }

    void brushPixmap()
    {
        QFETCH(QColor, color);
        const QImage image = QtPropertyBrowserUtils::brushValuePixmap(QBrush(color)).toImage();
        QCOMPARE(image.size(), QSize(16, 16));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool core = x >= 4 && x <= 11 && y >= 4 && y <= 11;
                const int expectedAlpha = core ? 255 : color.alpha();
                QVERIFY2(qAbs(image.pixelColor(x, y).alpha() - expectedAlpha) <= 1,
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                QVERIFY(qAbs(image.pixelColor(x, y).green() - color.green()) <= 2);
            }
        }
    }

    void fontPixmapShowsSample()
    {
        const QImage image = QtPropertyBrowserUtils::fontValuePixmap(QFont(QStringLiteral("DejaVu Sans"))).toImage();
        QCOMPARE(image.size(), QSize(16, 16));
        int inked = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                inked += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
        QVERIFY(inked > 10);
        QVERIFY(inked < 16 * 16);
    }

    void formatsFollowDefaultLocale()
    {
        const QLocale locale;
        QCOMPARE(QtPropertyBrowserUtils::dateFormat(), locale.dateFormat(QLocale::ShortFormat));
        QCOMPARE(QtPropertyBrowserUtils::timeFormat(), locale.timeFormat(QLocale::LongFormat));
        QCOMPARE(QtPropertyBrowserUtils::dateTimeFormat(),
                 locale.dateFormat(QLocale::ShortFormat) + ' ' + locale.timeFormat(QLocale::LongFormat));
    }

    void boolEditTextAndSignals()
    {
        QtBoolEdit edit;
        QCheckBox *box = edit.findChild<QCheckBox *>();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("True"));
        QCOMPARE(edit.focusProxy(), box);
        QCOMPARE(edit.layout()->contentsMargins(), QMargins(4, 0, 0, 0));
        SignalRecorder recorder(&edit);
        edit.setChecked(false);
        QCOMPARE(box->text(), QStringLiteral("False"));
        QVERIFY(!edit.blockCheckBoxSignals(true));
        edit.setChecked(true);
        QVERIFY(edit.blockCheckBoxSignals(false));
        QCOMPARE(box->text(), QStringLiteral("True"));
        QCOMPARE(recorder.count(), 0);
        edit.setChecked(false);
        QCOMPARE(recorder.names(), QStringList({"toggled"}));
        QCOMPARE(recorder.argumentAt(0, 0).toBool(), false);
    }

    void boolEditClickAnywhere_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("toggled");
        QTest::newRow("left button") << int(Qt::LeftButton) << true;
        QTest::newRow("left and right together") << int(Qt::LeftButton | Qt::RightButton) << false;
    }

    // A press far right, outside the check box, toggles it.
    void boolEditClickAnywhere()
    {
        QFETCH(int, buttons);
        QFETCH(bool, toggled);
        QtBoolEdit edit;
        edit.resize(200, 30);
        edit.setChecked(false);
        SignalRecorder recorder(&edit);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(195, 15), Qt::LeftButton, Qt::MouseButtons(buttons),
                          Qt::NoModifier);
        QApplication::sendEvent(&edit, &press);
        QCOMPARE(edit.isChecked(), toggled);
        QCOMPARE(recorder.count(), toggled ? 1 : 0);
    }
};

QTEST_MAIN(tst_QtPropertyBrowserUtils)
#include "tst_qtpropertybrowserutils.moc"
