#ifndef CORVANE_STARTUPIMAGEDIALOG_H
#define CORVANE_STARTUPIMAGEDIALOG_H

#include <QColor>
#include <QDialog>
#include <QEvent>
#include <QPoint>
#include <QString>

namespace Ui {
class StartupImageDialog;
}

// The display's startup picture of a theme: the picture (copied into the
// theme's "images/" folder the moment it is picked, kept in its "./" form),
// how long it is shown, the delay between its frames and the colour around
// it. The caller hands in the theme's values with init(), runs exec() and,
// when it returns Accepted, reads the four results. Frameless, dragged by
// its "widget_title" strip; created anew for each use.
class StartupImageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StartupImageDialog(QWidget *parent = nullptr);
    ~StartupImageDialog() override;

    // Shows the given values when path (expanded against the open theme)
    // names an existing file; otherwise no picture, both times 0 and black.
    void init(const QString &path, quint16 delayMs, quint16 totalMs, const QColor &bgColor);

    // The results: without a picture the path is empty and both times 0.
    QString picturePath() const { return path; }
    quint16 delayTime() const { return delayMs; }
    quint16 totalTime() const { return totalMs; }
    QColor backgroundColor() const { return bgColor; }

public slots:
    // Type 2 (press) keeps the window's position, type 5 (move) moves it to
    // that position plus the delta.
    void slotTitleMove(QEvent::Type type, QPoint delta);

private slots:
    void on_pushButton_ok_clicked();
    void on_toolButton_startupPic_clicked();
    void on_pushButton_setBgColor_clicked();

private:
    void showValues();
    void showColor();

    QString path;
    quint16 delayMs = 0;
    quint16 totalMs = 0;
    QColor bgColor;
    Ui::StartupImageDialog *ui;
    QPoint dragOrigin;
};

#endif
