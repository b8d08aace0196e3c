#ifndef CORVANE_MAINWINDOW_H
#define CORVANE_MAINWINDOW_H

#include "framebuilder.h"
#include "sensoritem.h"

#include <QEvent>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class DownloadControl;
class InterfaceLanguage;
class QAction;
class HidUsb;
class Ide;
class MainLoop;
class Protocol;
class QTimer;
class SensorHub;
class SystemVolume;
class uart;

namespace Ui {
class MainWindow;
}

// The program's one top-level window and the owner of everything that runs
// for the program's life: the device links, the protocol worker, the
// schedule, the sensors, the tray icon and the interface
// language. Closing hides it where a tray can bring it back and minimises it
// elsewhere; the tray's "exit", a signal or the end of the session ends the
// program.
// The work itself is done by MainLoop, FrameBuilder, DownloadControl and the
// sensor hub; the window schedules it and shows the results.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void setLanguage(const QString &name);
    static void delay(int ms);

    // What the desktop offers, asked at each close: whether a tray icon is
    // shown, and whether the session manager is ending the session. The
    // desktop answers unless replaced (tests).
    using DesktopCheck = std::function<bool()>;
    void setTrayCheck(DesktopCheck check) { trayAvailable = std::move(check); }
    void setSessionEndCheck(DesktopCheck check) { sessionEnding = std::move(check); }

    const QList<SensorItem> &boundSensors() const { return sensorList; }
    MainLoop *mainLoop() const { return loop; }
    DownloadControl *downloadControl() const { return downloads; }

signals:
    void emitSetStatusBar(const QString &text, int ms);
    void emitDownloadEnd();

public slots:
    // The frame the schedule gives at elapsedMs (MainLoop::frameDue), made
    // and handed to the protocol worker.
    void doUpdate(qint64 elapsedMs);
    void slotRefreshSensorList();
    void slotIconActived(QSystemTrayIcon::ActivationReason reason);
    void slotDownload(const QString &path);
    void slotReconnect();
    // Shows text for ms milliseconds, 0 or less until the next text.
    void slotSetStatusBar(const QString &text, int ms);
    void slotGetDeviceModel();
    void slotDownloadEnd();
    void addItem(const QString &path);
    // Ends the program: an open theme editor's unsaved changes go into its
    // backup first, then the workers stop and the event loop ends. During a
    // transfer to the device the program says so and ends once it has ended,
    // so that the display is not left waiting in its loader.
    void slotExit();
    // The session is ending (the session manager's request to save, before
    // it closes the windows): an open theme editor's unsaved changes, the
    // value being typed included, go into its backup.
    void backUpOpenEditor();
    void slotSetBrightness(int value);
    void slotTitleMove(QEvent::Type type, QPoint delta);

private slots:
    void on_pushButton_infoOutput_clicked();
    void on_pushButton_setStyle_clicked();
    void on_pushButton_setConnect_clicked();
    void on_pushButton_About_clicked();
    void on_pushButton_download_clicked();
    void on_comboBox_defaultThemes_currentIndexChanged(int index);
    void on_pushButton_exit_clicked();
    void on_pushButton_left_clicked();
    void on_pushButton_right_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    // The background picture is kept decoded only while the window shows.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void loadThemeList();
    void addThemeEntry(const QString &label, const QString &filePath);
    // The chooser's entry for a theme file; 0 ("Other") when none lists it.
    int themeEntryIndex(const QString &filePath) const;
    // Shows the configured theme (start-up).
    void showCurrentTheme();
    // Shows the configured theme where config.ini names another one than
    // when last read here (edited by hand, or by the theme editor), and
    // otherwise the theme shown, afresh: a choice config.ini could not take
    // stays.
    void followConfiguredTheme();
    // The theme the editor sent to the device.
    void showDownloadedTheme(const QString &themeFile);
    // Shows a theme everywhere at once: its entry chosen (none for no
    // theme), its preview and its name, and makes it the configured theme.
    // A theme file that is gone is said so and its entry left out; the
    // window goes on showing what it showed.
    void showTheme(const QString &path);
    void selectThemeEntry(const QString &path);
    void leaveOutGoneTheme(const QString &path);
    void loadTheme(const QString &path);
    // Makes the theme shown the configured one (uiPath), saying so when
    // config.ini cannot take it.
    void configureShownTheme();
    // Says that config.ini could not take a change, and why.
    void sayNotSaved(const QString &reason);
    // The connection check waits while a transfer or a model request has
    // the device.
    void holdLinkWhileBusy();
    void showThemeName();
    void setConnectionText(const QString &text);
    // Readings are polled for the frames; a window that shows them opens
    // with the values of now, also while no display takes frames.
    void readSensorsForView();
    // The polls readSensorsForView() makes but for the disks; false when
    // frames poll, and nothing was done.
    bool pollForView();
    // Asks the device on the HID link for its model; the answer reaches the
    // about dialog through the link's receive signal.
    void requestDeviceModel();
    // A message about the theme shown: it stays until another theme is
    // shown or another message takes its place (the preview's reason, also
    // until the theme is drawn again).
    void showThemeMessage(const QString &text, const QString &themePath);
    void dropStaleThemeMessage();
    // Out of the way without ending: hidden when the tray can bring the
    // window back, minimised when nothing could.
    void putAway();
    // Names the backups that the last end of the program had to put in the
    // program's own backup folder.
    void announceMovedBackups();
    // Stops the loop, the sensor library, the protocol worker and any
    // download, in that order, waiting for the download's thread. Runs once.
    void stopWorkers();

    Ui::MainWindow *ui;
    uart *serial = nullptr;
    HidUsb *hid = nullptr;
    QPointer<Protocol> protocol;
    MainLoop *loop = nullptr;
    DownloadControl *downloads = nullptr;
    QTimer *statusTimer = nullptr;
    SystemVolume *systemVolume = nullptr;
    std::unique_ptr<SensorHub> sensors;
    QList<SensorItem> sensorList;
    FrameBuilder frameBuilder;
    std::unique_ptr<InterfaceLanguage> language;
    DesktopCheck trayAvailable;
    DesktopCheck sessionEnding;
    quint8 brightness = 0;
    quint8 backlightOffTime = 0;
    QSystemTrayIcon *trayIcon = nullptr;
    QAction *exitAction = nullptr;
    QPoint dragOrigin;
    QPointer<Ide> openEditor;
    QString shownTheme; // the theme file the window shows and Download sends
    QString configuredTheme;   // what config.ini named when last read or written here
    QString unsavedThemeTold;  // a shown theme config.ini could not take, said once
    bool themeMessageShown = false; // on the status line now
    QString themeMessagePath;       // the theme it is about
    QString previewReason;          // why the preview lacks its background, when said
    bool workersStopped = false;
    bool requestingModel = false;
    bool exitAfterTransfer = false;
};

#endif
