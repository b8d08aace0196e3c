/*
 * Checks the WidgetBox palette tree. It must hold a single expanded "Widget" category with an
 * icon, and under it five childless entries in a fixed order, each with an icon at the box's 42x43
 * icon size. The header is hidden. The click test shows the real widget and clicks at item
 * centres: clicks on the category toggle it, while a click on an entry leaves it open.
 */
#include "widgetbox.h"

#include <QTest>

class tst_WidgetBox : public QObject
{
    Q_OBJECT

private slots:
    void oneCategoryWithTheKindsInPaletteOrder();
    void clickOpensAndClosesOnlyTheCategory_data();
    void clickOpensAndClosesOnlyTheCategory();
};

void tst_WidgetBox::oneCategoryWithTheKindsInPaletteOrder()
{
    WidgetBox box;
    QCOMPARE(box.topLevelItemCount(), 1);
    QTreeWidgetItem *category = box.topLevelItem(0);
    QCOMPARE(category->text(0), QString("Widget"));
    QVERIFY(category->isExpanded());
    QVERIFY(!category->icon(0).isNull());

    QStringList entries;
    for (int i = 0; i < category->childCount(); ++i) {
        QTreeWidgetItem *entry = category->child(i);
        entries << entry->text(0);
        // 0 is QTreeWidgetItem::Type, the default item type.
        QCOMPARE(entry->type(), 0);
        QCOMPARE(entry->childCount(), 0);
        QVERIFY(!entry->icon(0).pixmap(42, 43).isNull());
    }
    QCOMPARE(entries, QStringList({"StaticText", "Number", "Image", "ProgressBar", "DateTime"}));
    QCOMPARE(box.iconSize(), QSize(42, 43));
    QVERIFY(box.isHeaderHidden());
}

void tst_WidgetBox::clickOpensAndClosesOnlyTheCategory_data()
{
    QTest::addColumn<int>("entry"); // -1: the category
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("open");

    // The category starts expanded, so one click closes it and a second click opens it again.
    QTest::newRow("category once") << -1 << 1 << false;
    QTest::newRow("category twice") << -1 << 2 << true;
    // Entry 2 is "Image".
    QTest::newRow("an entry") << 2 << 1 << true;
}

void tst_WidgetBox::clickOpensAndClosesOnlyTheCategory()
{
    QFETCH(int, entry);
    QFETCH(int, clicks);
    QFETCH(bool, open);

    WidgetBox box;
    box.resize(200, 400);
    box.show();
    // Waits until the window is exposed so that visualItemRect gives laid-out positions that the
    // clicks can hit.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTreeWidgetItem *category = box.topLevelItem(0);
    QTreeWidgetItem *item = entry < 0 ? category : category->child(entry);
    for (int i = 0; i < clicks; ++i) {
        QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier,
                          box.visualItemRect(item).center());
    }
    QCOMPARE(category->isExpanded(), open);
}

QTEST_MAIN(tst_WidgetBox)
#include "tst_widgetbox.moc"
