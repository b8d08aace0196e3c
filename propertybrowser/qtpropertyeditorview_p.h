#ifndef CORVANE_QTPROPERTYEDITORVIEW_P_H
#define CORVANE_QTPROPERTYEDITORVIEW_P_H

#include <QTreeWidget>

class QtTreePropertyBrowserPrivate;

// The tree widget inside the tree browser. Mouse and key editing start here
// (the view's own edit triggers are limited to the edit key), and every row
// is drawn with a grid line under it.
class QtPropertyEditorView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit QtPropertyEditorView(QWidget *parent = nullptr);

    // Null (the browser is going away) leaves only the tree's own behaviour.
    void setEditorPrivate(QtTreePropertyBrowserPrivate *editorPrivate) { m_editorPrivate = editorPrivate; }

    QTreeWidgetItem *indexToItem(const QModelIndex &index) const { return itemFromIndex(index); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QtTreePropertyBrowserPrivate *m_editorPrivate = nullptr;
};

#endif
