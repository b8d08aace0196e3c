#ifndef CORVANE_ELIDEDLABEL_H
#define CORVANE_ELIDEDLABEL_H

#include <QLabel>

class QFontMetrics;

// A one-line message label. A text wider than the label is drawn shortened
// so that what the message is about stays readable: the folders of a path
// give way first, then the message's own words; file names, numbers and
// quoted names stay whole as long as they fit at all. The tool tip shows the
// whole text, readable whatever colour the label's style sheet gives it.
// text() stays the whole text; the texts are plain.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // The text as it is drawn.
    QString shownText() const;

    // text shortened as above to at most width pixels in metrics.
    static QString fitted(const QString &text, const QFontMetrics &metrics, int width);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    mutable QString shownFor;
    mutable QString shown;
    mutable int shownWidth = -1;
    mutable QString shownFont;
};

#endif
