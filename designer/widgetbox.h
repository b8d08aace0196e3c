#ifndef CORVANE_WIDGETBOX_H
#define CORVANE_WIDGETBOX_H

#include <QTreeWidget>

// The designer's palette: one category, "Widget", holding one entry per
// display element kind with its icon and kind name, in palette order. An
// entry's text is the kind name itself (never translated): the designer
// drags it onto the canvas, which creates the element by that name. Clicking
// the category opens or closes it.
class WidgetBox : public QTreeWidget
{
    Q_OBJECT

public:
    explicit WidgetBox(QWidget *parent = nullptr);

    // A top-level item showing text, centred, with the open/closed marker.
    QTreeWidgetItem *addCategory(const QString &text);
    // An entry under category with the icon at iconPath; opens the category.
    void addWidgetItem(QTreeWidgetItem *category, const QString &text, const QString &iconPath);

public slots:
    // Opens or closes an item that has entries; entries themselves stay.
    void slotExpandCollapse(QTreeWidgetItem *item, int column);
};

#endif
