/*
 * Tests the font, colour and cursor property managers and the cursor database. initTestCase runs
 * first and prepares state that the other tests share: it installs a known font, saves the font
 * database's family list in m_families, and sets the application font that fresh font properties
 * start from. Each test builds its own manager, finds sub-properties by their display names
 * through subProperty, and checks edits in both directions, from the whole value to the
 * sub-properties and back. A SignalRecorder on the manager shows whether each change emits exactly
 * one propertyChanged/valueChanged pair, or none.
 */
#include "compoundtestsupport.h"
#include "signalrecorder.h"

#include "qtboolpropertymanager.h"
#include "qtcolorpropertymanager.h"
#include "qtcursordatabase.h"
#include "qtcursorpropertymanager.h"
#include "qtenumpropertymanager.h"
#include "qtfontpropertymanager.h"
#include "qtintpropertymanager.h"

#include <QBitmap>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtTest>

using CompoundTest::subProperty;

namespace {
// A family name the test asserts is absent from the font database, so the manager must treat it as
// not installed.
const char *const missingFamily = "Corvane No Such Family";
}

class tst_QtFontColorCursorManagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The return value is ignored; the QVERIFY two lines down is what fails the run if the
        // family is still unavailable.
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        // Later tests expect this exact order, both as the manager's family list and as the base
        // for family indices.
        m_families = QFontDatabase().families();
        QVERIFY(m_families.contains(QStringLiteral("DejaVu Sans")));
        QVERIFY(!m_families.contains(QLatin1String(missingFamily)));
        // a fresh font property holds the application's font, installed here
        QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    }

    // Setting the whole font fills each sub-manager, and each sub-property edit writes back into
    // the font with one propertyChanged/valueChanged pair.
    void fontSubPropertiesFollowTheFont()
    {
        QtFontPropertyManager manager;
        QtProperty *font = manager.addProperty();
        QtProperty *family = subProperty(font, "Family");
        QtProperty *pointSize = subProperty(font, "Point Size");
        QCOMPARE(family->valueText(), QStringLiteral("DejaVu Sans"));

        QFont dejavu(QStringLiteral("DejaVu Sans"), 17);
        dejavu.setStrikeOut(true);
        manager.setValue(font, dejavu);
        // An installed family adds no extra entry to the list, so its index equals its position in
        // m_families.
        QCOMPARE(manager.subEnumPropertyManager()->value(family), m_families.indexOf("DejaVu Sans"));
        QCOMPARE(manager.subIntPropertyManager()->value(pointSize), 17);
        QtBoolPropertyManager *flags = manager.subBoolPropertyManager();
        QVERIFY(flags->value(subProperty(font, "Strikeout")));

        SignalRecorder recorder(&manager);
        flags->setValue(subProperty(font, "Underline"), true);
        QVERIFY(manager.value(font).underline());
        manager.subIntPropertyManager()->setValue(pointSize, 9);
        QCOMPARE(manager.value(font).pointSize(), 9);
        QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged", "propertyChanged", "valueChanged"}));
        // The point size is clamped: -4 is stored as 1, so the sub int manager's minimum here is
        // 1.
        manager.subIntPropertyManager()->setValue(pointSize, -4);
        QCOMPARE(manager.value(font).pointSize(), 1);
    }

    // A family that is not installed is kept and shown, first in its font's
    // list; a size in pixels is kept while the sub-properties show what they can.
    void fontKeepsWhatItsSubPropertiesCannotShow()
    {
        QtFontPropertyManager manager;
        QtProperty *font = manager.addProperty();
        SignalRecorder recorder(&manager);
        manager.setValue(font, QFont(QLatin1String(missingFamily), 11));
        QCOMPARE(manager.value(font).family(), QLatin1String(missingFamily));
        QtProperty *family = subProperty(font, "Family");
        // The uninstalled family is placed in front of the database list, which shifts every
        // installed family down by one.
        QCOMPARE(manager.subEnumPropertyManager()->enumNames(family), QStringList{missingFamily} + m_families);
        QCOMPARE(manager.subEnumPropertyManager()->value(family), 0);
        QCOMPARE(family->valueText(), QLatin1String(missingFamily));
        // an edit of another component keeps it
        manager.subBoolPropertyManager()->setValue(subProperty(font, "Bold"), true);
        QCOMPARE(manager.value(font).family(), QLatin1String(missingFamily));
        QFont pixelSized(QStringLiteral("DejaVu Sans"));
        pixelSized.setPixelSize(20);
        manager.setValue(font, pixelSized);
        QCOMPARE(manager.value(font).pixelSize(), 20);
        // Three pairs: the setValue with the missing family, the Bold edit and the pixel-sized
        // setValue.
        QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged", "propertyChanged", "valueChanged",
                                                "propertyChanged", "valueChanged"}));
        // Once an installed family is set, the extra entry is gone and the text shows that family.
        QCOMPARE(family->valueText(), QStringLiteral("DejaVu Sans"));

        // Picking a family in the list replaces it.
        manager.setValue(font, QFont(QLatin1String(missingFamily), 11));
        // The +1 accounts for the missing family at index 0, so this selects DejaVu Sans in the
        // shifted list.
        manager.subEnumPropertyManager()->setValue(family, m_families.indexOf("DejaVu Sans") + 1);
        QCOMPARE(manager.value(font).family(), QStringLiteral("DejaVu Sans"));
    }

    void boldFollowsWeight_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("bold");
        // The two rows sit on either side of the weight where the Bold flag turns on: 57 reads as
        // not bold, 58 as bold.
        QTest::newRow("medium") << 57 << false;
        QTest::newRow("just above medium") << 58 << true;
    }

    void boldFollowsWeight()
    {
        QFETCH(int, weight);
        QFETCH(bool, bold);
        QtFontPropertyManager manager;
        QtProperty *font = manager.addProperty();
        QFont value = manager.value(font);
        value.setWeight(weight);
        manager.setValue(font, value);
        QtProperty *boldFlag = subProperty(font, "Bold");
        QCOMPARE(manager.subBoolPropertyManager()->value(boldFlag), bold);
        // An edit sets the plain weights.
        manager.subBoolPropertyManager()->setValue(boldFlag, !bold);
        // Turning Bold on stores 75 (QFont::Bold in Qt 5's scale), and turning it off stores 50
        // (QFont::Normal). For the bold row, !bold is false, so 50 is expected.
        QCOMPARE(manager.value(font).weight(), bold ? 50 : 75);
    }

    void resolveMaskCountsInEquality()
    {
        QtFontPropertyManager manager;
        QtProperty *font = manager.addProperty();
        QFont plain(QStringLiteral("DejaVu Sans"), 10);
        manager.setValue(font, plain);
        QFont explicitNormal = plain;
        explicitNormal.setBold(false);
        // QFont's operator== treats the two fonts as equal, but their resolve masks differ, and
        // the manager counts that difference as a change.
        QCOMPARE(explicitNormal, plain);
        QVERIFY(explicitNormal.resolve() != plain.resolve());

        SignalRecorder recorder(&manager);
        manager.setValue(font, plain);
        QCOMPARE(recorder.count(), 0);
        manager.setValue(font, explicitNormal);
        QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged"}));
    }

    // A choice list longer than the manager's family list (changed from outside)
    // cannot name a family beyond the list.
    void familyIndexOutsideTheListIsIgnored()
    {
        QtFontPropertyManager manager;
        QtProperty *font = manager.addProperty();
        manager.setValue(font, QFont(m_families.first())); // what the new list's reset picks
        QtProperty *family = subProperty(font, "Family");
        QtEnumPropertyManager *choices = manager.subEnumPropertyManager();
        choices->setEnumNames(family, m_families + QStringList{"Extra"});
        const QFont before = manager.value(font);
        SignalRecorder recorder(&manager);
        // This index selects "Extra", which lies beyond the manager's own family list. The enum
        // manager keeps the value, but the font manager ignores it and emits nothing.
        choices->setValue(family, m_families.size());
        QCOMPARE(choices->value(family), m_families.size());
        QCOMPARE(recorder.count(), 0);
        QCOMPARE(manager.value(font), before);
    }

    // Database changes close together refresh the family lists once; the
    // refresh keeps each font's family.
    void databaseRefreshKeepsFamilies()
    {
        QtFontPropertyManager manager;
        QtProperty *kept = manager.addProperty();
        QtProperty *installed = manager.addProperty();
        manager.setValue(kept, QFont(QLatin1String(missingFamily), 12));
        manager.setValue(installed, QFont(QStringLiteral("DejaVu Sans"), 12));
        QtEnumPropertyManager *choices = manager.subEnumPropertyManager();
        // Stale lists, as if the families had changed since they were filled.
        choices->setEnumNames(subProperty(kept, "Family"), QStringList{"Stale"});
        choices->setEnumNames(subProperty(installed, "Family"), QStringList{"Stale"});
        manager.setValue(kept, QFont(QLatin1String(missingFamily), 12));
        manager.setValue(installed, QFont(QStringLiteral("DejaVu Sans"), 12));

        SignalRecorder recorder(&manager);
        // The first notification starts a timer that is a child of the manager. The second one
        // must reuse that timer rather than add another, which is what batches close changes into
        // one refresh.
        emit qGuiApp->fontDatabaseChanged();
        auto *timer = manager.findChild<QTimer *>();
        QVERIFY(timer);
        QSignalSpy refreshes(timer, &QTimer::timeout);
        emit qGuiApp->fontDatabaseChanged();
        QCOMPARE(manager.findChildren<QTimer *>().size(), 1);
        // QTRY_COMPARE waits for the timer to fire and rebuild the lists; the missing family stays
        // first in its font's list.
        QTRY_COMPARE(choices->enumNames(subProperty(kept, "Family")), QStringList{missingFamily} + m_families);
        // Running the event loop again lets a second timeout show up if one were queued, so the
        // count of exactly one is meaningful.
        QCoreApplication::processEvents();
        QCOMPARE(refreshes.count(), 1);
        QCOMPARE(choices->enumNames(subProperty(installed, "Family")), m_families);
        QCOMPARE(choices->value(subProperty(installed, "Family")), m_families.indexOf("DejaVu Sans"));
        QCOMPARE(choices->value(subProperty(kept, "Family")), 0);
        QCOMPARE(manager.value(kept).family(), QLatin1String(missingFamily));
        QCOMPARE(manager.value(installed).family(), QStringLiteral("DejaVu Sans"));
        // The fonts keep their families through the refresh, so no value signals are expected.
        QCOMPARE(recorder.count(), 0);
    }

    // The first edit of a fresh (invalid) colour makes it a valid one.
    void colourComponentEdit()
    {
        QtColorPropertyManager manager;
        QtProperty *colour = manager.addProperty();
        SignalRecorder recorder(&manager);
        // The components of a fresh invalid colour read as zero, so setting Alpha alone gives
        // opaque-less black (alpha 128), and that is a real change.
        manager.subIntPropertyManager()->setValue(subProperty(colour, "Alpha"), 128);
        QCOMPARE(manager.value(colour), QColor(0, 0, 0, 128));
        QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged"}));
    }

    void bitmapCursorsAlwaysChange()
    {
        QtCursorPropertyManager manager;
        QtProperty *cursor = manager.addProperty();
        QBitmap bitmap(16, 16);
        bitmap.clear();
        // The same bitmap is set twice. Bitmap cursors never compare equal, so the second set
        // still emits a change.
        manager.setValue(cursor, QCursor(bitmap, bitmap));
        SignalRecorder recorder(&manager);
        manager.setValue(cursor, QCursor(bitmap, bitmap));
        QCOMPARE(manager.value(cursor).shape(), Qt::BitmapCursor);
        QCOMPARE(recorder.names(), (QStringList{"propertyChanged", "valueChanged"}));
    }

    // Shapes outside the table have no value, name or icon; a second entry for
    // a listed shape is ignored.
    void cursorOutsideTable()
    {
        QtCursorDatabase database;
        const QCursor drag(Qt::DragCopyCursor);
        // DragCopyCursor has no entry in the table, so lookups give -1, an empty name and a null
        // icon.
        QCOMPARE(database.cursorToValue(drag), -1);
        QVERIFY(database.cursorToShapeName(drag).isEmpty());
        QVERIFY(database.cursorToShapeIcon(drag).isNull());
        // Both values fall outside the 19 entries, so each maps back to the arrow cursor.
        for (int value : {-1, 19})
            QCOMPARE(database.valueToCursor(value).shape(), Qt::ArrowCursor);
        // CrossCursor is already listed. The count staying at 19 and the name staying "Cross" show
        // this second entry was dropped.
        database.appendCursor(Qt::CrossCursor, QStringLiteral("Another Cross"), QIcon());
        QCOMPARE(database.cursorShapeNames().size(), 19);
        QCOMPARE(database.cursorToShapeName(QCursor(Qt::CrossCursor)), QStringLiteral("Cross"));
        QVERIFY(!database.cursorToShapeIcon(QCursor(Qt::CrossCursor)).isNull());
    }

    void cursorIconsAreCompiledIn()
    {
        // editorInstance returns one shared database; its icons must come from resources built
        // into the library, not from files on disk.
        const QMap<int, QIcon> icons = QtCursorDatabase::editorInstance()->cursorShapeIcons();
        QCOMPARE(icons.size(), 19);
        for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
            if (it.key() == 10) {
                QVERIFY(it.value().isNull()); // the blank cursor has no picture
                continue;
            }
            // The failure message names the shape key whose icon has no 16x16 pixmap.
            QVERIFY2(!it.value().pixmap(16, 16).isNull(), qPrintable(QString::number(it.key())));
        }
    }

private:
    // Family list filled in initTestCase and read by the font tests as the expected choice list.
    QStringList m_families;
};

QTEST_MAIN(tst_QtFontColorCursorManagers)
#include "tst_qtfontcolorcursormanagers.moc"
