#ifndef CORVANE_IDE_H
#define CORVANE_IDE_H

#include <QDialog>
#include <QEvent>
#include <QPoint>
#include <QString>

class Designer;
class QTimer;

namespace Ui {
class Ide;
}

// The theme editor window: a frameless dialog around the Designer with the
// command bar (New, Open, Save, SaveAs, Startup, Cut, Download), alignment
// buttons, "Free Drag", the screen-size list, the open theme's file name and
// a status line. It starts on the configured theme and meets the main window
// only through its signals and the configured theme path: a theme it
// downloads becomes the configured one.
class Ide : public QDialog
{
    Q_OBJECT

public:
    // Opens themeFile, or config.ini's theme where none is named: the main
    // window names the theme it shows, which config.ini may not hold (a
    // choice it could not save).
    explicit Ide(QWidget *parent = nullptr, const QString &themeFile = QString());
    ~Ide() override;

    Designer *designer() const { return designerWidget; }

    // Why an image file of this many bytes is not downloaded; empty when it
    // fits the device's image area.
    static QString oversizeMessage(qint64 bytes);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void emitSave();
    // A theme file made by SaveAs or New.
    void emitSaveAs(const QString &themeFile);
    void emitDownload(const QString &imageFile);
    // A theme was opened: its sensors may have changed.
    void emitRefreshSensor();
    // The theme built into the image file of the last emitDownload(), made
    // the configured one where config.ini could take it (else said).
    void emitThemeDownloaded(const QString &themeFile);

public slots:
    // Shows text for ms milliseconds; 0 or less keeps it until the next text.
    // Its tool tip holds the whole text.
    void slotSetStatusBar(const QString &text, int ms);
    void slotDownloadEnd();
    // Closes the editor, after offering to save; not while a download runs,
    // when the question is cancelled, nor when the changes could not be saved.
    void reject() override;
    void slotShowFileName(const QString &name);
    void slotStatusTimeout();
    // Type 2 (press) keeps the window's position, type 5 (move) moves it to
    // that position plus the delta.
    void slotTitleMove(QEvent::Type type, QPoint delta);

private slots:
    void on_pushButton_new_clicked();
    void on_pushButton_load_clicked();
    void on_pushButton_save_clicked();
    void on_pushButton_download_clicked();
    void on_comboBox_lcdInfo_activated(const QString &text);
    void on_pushButton_selectTheme_clicked();
    void on_checkBox_freeDrag_clicked(bool checked);
    void on_pushButton_top_clicked();
    void on_pushButton_bottom_clicked();
    void on_pushButton_left_clicked();
    void on_pushButton_right_clicked();
    void on_pushButton_startupImage_clicked();
    void on_pushButton_cutPic_clicked();

protected:
    // Return and Enter commit edits in the pane and on the canvas; they never
    // reach a button of the editor.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showCanvasSize();
    // The design area is kept at least as high as the canvas needs.
    void keepCanvasInView();
    void warn(const QString &text, const QString &detail = QString());

    Designer *designerWidget;
    QTimer *statusTimer;
    Ui::Ide *ui;
    QPoint dragOrigin;
};

#endif
