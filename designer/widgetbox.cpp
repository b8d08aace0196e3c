/*
 * Shows the element kinds the user can pick from as a tree: a single "Widget" category whose
 * children come from widgetKindIcons, each row giving a text and an icon path. Clicking an item
 * that has children opens or shuts it.
 */
#include "widgetbox.h"

#include "corvaneresources.h"
#include "elementkinds.h"
#include "elementregistry.h"

#include <QHeaderView>
#include <QIcon>

WidgetBox::WidgetBox(QWidget *parent)
    : QTreeWidget(parent)
{
    initCorvaneResources();
    setIndentation(0);
    header()->hide();
    header()->setSectionResizeMode(QHeaderView::Stretch);
    setTextElideMode(Qt::ElideMiddle);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QTreeWidget::itemClicked, this, &WidgetBox::slotExpandCollapse);

    QTreeWidgetItem *category = addCategory(tr("Widget"));
    // value() gives an empty string for a row with fewer than two entries instead of reading past
    // its end.
    for (const QStringList &row : widgetKindIcons)
        addWidgetItem(category, row.value(0), row.value(1));

    setStyleSheet(QStringLiteral("QTreeWidget::item{height:50px}"));
    setIconSize(QSize(42, 43));
}

QTreeWidgetItem *WidgetBox::addCategory(const QString &text)
{
    // A tree draws an open item in the On state: the closed category shows
    // "tree on", the open one "tree off".
    QIcon marker;
    const QPixmap closed = QPixmap(QStringLiteral("://images/DIY/tree on.png")).scaled(22, 22);
    const QPixmap open = QPixmap(QStringLiteral("://images/DIY/tree off.png")).scaled(22, 22);
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected}) {
        marker.addPixmap(closed, mode, QIcon::Off);
        marker.addPixmap(open, mode, QIcon::On);
    }
    auto *item = new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setData(0, Qt::DecorationRole, marker);
    item->setTextAlignment(0, Qt::AlignCenter);
    return item;
}

void WidgetBox::addWidgetItem(QTreeWidgetItem *category, const QString &text,
                              const QString &iconPath)
{
    QIcon icon(iconPath);
    // Adds a 22 x 22 version of the icon for the selected, open state, the same size as the
    // category markers.
    icon.addPixmap(QPixmap(iconPath).scaled(22, 22), QIcon::Selected, QIcon::On);
    auto *item = new QTreeWidgetItem(category);
    item->setText(0, text);
    item->setData(0, Qt::DecorationRole, icon);
    // Done for each child, so the category starts open once any kind is listed.
    category->setExpanded(true);
}

void WidgetBox::slotExpandCollapse(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column);
    // Element entries have no children and are left as they are; only categories toggle.
    if (!item || item->childCount() == 0)
        return;
    item->setExpanded(!item->isExpanded());
}
