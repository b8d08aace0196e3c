#ifndef CORVANE_WIDGETSELECTION_H
#define CORVANE_WIDGETSELECTION_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class WidgetHandle;
class QWidget;

// The frame of eight resize handles round one selected widget. The handles
// are children of the canvas; the frame keeps them on the widget while it
// moves, resizes, is re-parented or re-stacked, and applies a handle drag
// through the widget's "geometry" property. Destroying the frame destroys its
// handles.
class WidgetSelection : public QObject
{
    Q_OBJECT

public:
    // Eight hidden handles on canvas, bound to no widget.
    explicit WidgetSelection(QWidget *canvas);
    ~WidgetSelection() override;

    QWidget *widget() const { return m_widget; }
    // Binds the frame to w (showing its handles round it), or unbinds it and
    // hides the handles when w is null.
    void setWidget(QWidget *w);
    // Centres each handle on its corner or edge midpoint of the widget.
    void updateGeometry();
    // Shows the handles and raises them above the widget.
    void show();

    // The handle of type 0..7; null outside that range.
    WidgetHandle *handle(int type) const;

signals:
    // A handle drag ended (relayed by the Selection).
    void sizeChanged(QWidget *widget, const QRect &pressGeometry, const QRect &resizedGeometry);

public slots:
    // Sets the widget's geometry as a handle asks.
    void changedsize(int x, int y, int width, int height);
    void mouse_button_release(const QRect &pressGeometry, const QRect &resizedGeometry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // w and its ancestors below the canvas: what the frame watches.
    QList<QWidget *> watchedChain(QWidget *w) const;

    QList<QPointer<WidgetHandle>> m_handles;
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_canvas;
};

#endif
