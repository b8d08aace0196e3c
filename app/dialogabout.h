#ifndef CORVANE_DIALOGABOUT_H
#define CORVANE_DIALOGABOUT_H

// The about dialog: asks the device for its model ("Connect"), shows the
// answer, lets the user pick a firmware file ("update.bin") and hands its
// path to the main window's download control ("Update"). Its status line
// shows the main window's progress messages for as long as each asks. An
// update cut short is said in a message box, and may be sent again at once:
// a device left in its loader may not answer the model request.
// Frameless, dragged by its "widget_title" strip; created anew for each use.

#include <QByteArray>
#include <QDialog>
#include <QEvent>
#include <QPoint>
#include <QString>

class QTimer;

namespace Ui {
class DialogAbout;
}

class DialogAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAbout(QWidget *parent = nullptr);
    ~DialogAbout() override;

    // How long "Connect" stays disabled while no model text has arrived.
    static constexpr int connectRetryMs = 5000;

signals:
    void emitDownload(const QString &path);
    void emitGetDeviceModel();

public slots:
    // A device reply: the bytes up to the first zero byte, as UTF-8, become
    // the model text.
    void slotReceiveData(const QByteArray &data);
    // Shows text in the status line for ms milliseconds, 0 or less until the
    // next text.
    void slotSetStatusBar(const QString &text, int ms);
    // The transfer of the update file stopped before the device had all of it.
    void slotUpdateInterrupted(const QString &path, const QString &reason);

private slots:
    void on_pushButton_2_clicked();
    void on_toolButton_updatePath_clicked();
    void slotStatusTimeout();
    void on_pushButton_connect_clicked();
    void slotConnectBtnReset();

public slots:
    // Type 2 (press) keeps the window's position, type 5 (move) moves it to
    // that position plus the delta.
    void slotTitleMove(QEvent::Type type, QPoint delta);

private:
    Ui::DialogAbout *ui;
    QTimer *statusTimer;
    QTimer *connectBtnTimer;
    QPoint dragOrigin;
    bool updateInterrupted = false;
};

#endif
