#ifndef CORVANE_HIDDENMARK_H
#define CORVANE_HIDDENMARK_H

#include <QWidget>

// The mark the designer lays over an element whose record hides it (isHide):
// the display does not show such an element, the designer shows it hatched,
// still to be selected and changed. The mark covers the element, follows its
// size and lets every mouse event through to it.
class HiddenMark : public QWidget
{
    Q_OBJECT

public:
    // Marks element (or keeps its mark) when hidden, removes its mark when not.
    static void mark(QWidget *element, bool hidden);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit HiddenMark(QWidget *element);
};

#endif
