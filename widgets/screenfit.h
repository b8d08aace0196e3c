#ifndef CORVANE_SCREENFIT_H
#define CORVANE_SCREENFIT_H

#include <QObject>

class QScrollArea;
class QSizeGrip;
class QWidget;

// Keeps a frameless window whose page is drawn for one size usable on a
// smaller screen (a laptop's, or any screen at 150 % or more): the page
// scrolls inside the window's scroll area, the window opens no larger than
// the free area of its screen and inside it, and a grip in its lower right
// corner resizes it, as the missing window frame would. The window is never
// larger than the page, plus the scroll bars the screen makes it need.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // area holds the window's page; the page's maximum size is the size it
    // is drawn for, its minimum size (or that of its layout) the least it
    // takes before it scrolls.
    static void install(QWidget *window, QScrollArea *area);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ScreenFit(QWidget *window, QScrollArea *area);
    void placeGrip();

    QWidget *window;
    QSizeGrip *grip;
};

#endif
