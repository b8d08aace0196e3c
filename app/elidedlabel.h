#ifndef CORVANE_ELIDEDLABEL_H
#define CORVANE_ELIDEDLABEL_H

#include <QLabel>

// A one-line message label. A text wider than the label is drawn shortened
// in the middle, so that a path keeps its file name, and its tool tip shows
// the whole text. text() stays the whole text; the texts are plain.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // The text as it is drawn.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};

#endif
