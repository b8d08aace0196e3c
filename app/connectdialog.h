#ifndef CORVANE_CONNECTDIALOG_H
#define CORVANE_CONNECTDIALOG_H

// The settings dialog: interface language, auto run, brightness,
// backlight-off time, display direction and the default network, GPU and
// disk. Brightness goes out at once through emitBrightness() when the slider
// is released, and on "Ok" when it shows another value than the one last
// sent (moved by a click on its track or by keys); everything else is read
// back by the caller after exec() returned Accepted, which saves it. It shows
// what is in effect: the values given to setSettings() and the devices the
// program uses now. Frameless, dragged by its "widget_title" strip; created
// anew for each use.

#include <QDialog>
#include <QEvent>
#include <QPoint>
#include <QString>

namespace Ui {
class ConnectDialog;
}

class ConnectDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ConnectDialog(QWidget *parent = nullptr);
    ~ConnectDialog() override;

    // Shows the current values; call before exec(). A direction code outside
    // 0..3 is shown and kept as 0.
    void setSettings(const QString &language, bool autoRun, int brightness,
                     int backlightOffTime, quint8 directionCode);

    // Results after an accepted exec().
    QString language() const { return languageText; }
    bool autoRun() const { return autoRunOn; }
    int backlightOffTime() const { return blOffTime; }
    quint8 directionCode() const { return dirCode; }
    QString networkName() const { return network; }
    QString gpuName() const { return gpu; }
    QString diskName() const { return disk; }

    // "90" -> 1, "180" -> 2, "270" -> 3, anything else -> 0.
    static quint8 directionCodeFromText(const QString &text);

signals:
    void emitBrightness(int brightness);

public slots:
    // Type 2 (press) keeps the window's position, type 5 (move) moves it to
    // that position plus the delta.
    void slotTitleMove(QEvent::Type type, QPoint delta);

private slots:
    void on_pushButton_ok_clicked();
    void on_comboBox_Language_currentIndexChanged(const QString &text);
    void on_horizontalSlider_brightness_sliderReleased();
    void on_comboBox_displayDir_currentIndexChanged(const QString &text);

private:
    QString languageText;
    bool autoRunOn;
    int blOffTime;
    quint8 dirCode;
    QString network;
    QString gpu;
    QString disk;
    Ui::ConnectDialog *ui;
    QPoint dragOrigin;
    int sentBrightness = 0; // as the slider showed it when last sent or set
};

#endif
