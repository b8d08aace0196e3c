#ifndef CORVANE_SELECTION_H
#define CORVANE_SELECTION_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class WidgetSelection;
class QWidget;

// The widgets selected on a canvas, each framed by its resize handles. Frames
// come from a pool that clear() empties. A selected widget that is destroyed
// leaves the selection by itself.
class Selection : public QObject
{
    Q_OBJECT

public:
    explicit Selection(QWidget *canvas);
    ~Selection() override;

    // Selects w and returns its frame; an already selected widget only shows
    // its handles again. Null for a null w.
    WidgetSelection *addWidget(QWidget *w);
    // Unselects everything and destroys every frame with its handles.
    void clear();
    // The selected widgets, in no defined order.
    QList<QWidget *> selectedWidgets() const;
    bool isSelected(QWidget *w) const;

signals:
    // A handle drag on a selected widget ended (relayed from its frame).
    void sizeChanged(QWidget *widget, const QRect &pressGeometry, const QRect &resizedGeometry);

private:
    void forget(QObject *destroyed);

    QList<WidgetSelection *> m_pool;
    QHash<QWidget *, WidgetSelection *> m_selectionByWidget;
    QPointer<QWidget> m_canvas;
};

#endif
