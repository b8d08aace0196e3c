#include "mainwindow.h"
#include "applogging.h"
#include "ui_mainwindow.h"

#include "autorun.h"
#include "connectdialog.h"
#include "corvaneresources.h"
#include "deadline.h"
#include "designer.h"
#include "dialogabout.h"
#include "downloadcontrol.h"
#include "elidingstyle.h"
#include "focusring.h"
#include "hidusb.h"
#include "ide.h"
#include "interfacelanguage.h"
#include "mainloop.h"
#include "protocol.h"
#include "screenfit.h"
#include "sensorcatalogue.h"
#include "sensorexport.h"
#include "sensorhub.h"
#include "sensorlibraryloader.h"
#include "settingsstore.h"
#include "standarddialogs.h"
#include "systemvolume.h"
#include "themebackup.h"
#include "themebuild.h"
#include "themelist.h"
#include "themepreview.h"
#include "themesensorlist.h"
#include "uart.h"
#include "widgettitlebar.h"
#include "windowfront.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace {
constexpr int settleMs = 500;
constexpr int reconnectSettleMs = 1000;
constexpr int answerPollMs = 10;
constexpr int errorMessageMs = 5000;
// While no frames poll, the theme editor's readings are polled this often.
constexpr int viewPollMs = 1000;

const char *const programTitle = QT_TRANSLATE_NOOP("MainWindow", "Corvane Basic");
const QString programVersion = QStringLiteral("1.7");

QString programDir()
{
    return QCoreApplication::applicationDirPath();
}
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), language(new InterfaceLanguage),
      trayAvailable(&QSystemTrayIcon::isSystemTrayAvailable),
      sessionEnding([] { return qApp->isSavingSession(); })
{
    initCorvaneResources();
    ui->setupUi(this);
    setWindowTitle(tr(programTitle) + QStringLiteral(" V") + programVersion);

    // Messages may come from any step below.
    statusTimer = new QTimer(this);
    statusTimer->setSingleShot(true);
    connect(statusTimer, &QTimer::timeout, ui->label_msg, &QLabel::clear);

    setLanguage(configLanguage());

    systemVolume = new SystemVolume(this);
    systemVolume->init();
    sensors = std::make_unique<SensorHub>(SystemSensorSources::forThisMachine(systemVolume));
    QString libraryError;
    const SensorLibraryApi api =
        SensorLibraryLoader::load(SensorLibraryLoader::defaultPath(), &libraryError);
    if (!api.isComplete())
        qCDebug(lcApp) << "sensor library:" << libraryError;
    sensors->loadSensorLibrary(api);

    trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/images/logo.png")), this);
    exitAction = new QAction(tr("exit"), this);
    connect(exitAction, &QAction::triggered, this, &MainWindow::slotExit);
    auto *trayMenu = new QMenu(this);
    trayMenu->addAction(exitAction);
    trayIcon->setContextMenu(trayMenu);
    trayIcon->setVisible(true);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::slotIconActived);

    serial = new uart(this);
    hid = new HidUsb(this);
    protocol = new Protocol(this);

    // Only the open link writes.
    connect(protocol.data(), &Protocol::emitSendData, serial, &uart::slotSendData);
    connect(protocol.data(), &Protocol::emitSendData, hid, &HidUsb::slotSendData);
    // Transfers and the model request go over the HID link only.
    connect(protocol.data(), &Protocol::emitSendCommand, hid, &HidUsb::slotSendData);
    connect(hid, &HidUsb::emitError, this, &MainWindow::slotReconnect);

    loop = new MainLoop(hid, serial, protocol, this);
    connect(protocol.data(), &Protocol::emitFrameWanted, loop, &MainLoop::beat);
    connect(loop, &MainLoop::frameDue, this, &MainWindow::doUpdate);
    connect(loop, &MainLoop::fastSensorsDue, this, [this] {
        sensors->refreshCpuClockSensors();
        sensors->refreshVolumeSensor();
    });
    connect(loop, &MainLoop::slowSensorsDue, this, [this] { sensors->refreshSlowSensors(); });
    connect(loop, &MainLoop::connectionTextChanged, this, &MainWindow::setConnectionText);
    // The theme shown goes on, and its sensors are read afresh; config.ini
    // changed by hand meanwhile names the theme to show instead.
    connect(loop, &MainLoop::deviceConnected, this, [this] {
        followConfiguredTheme();
        slotRefreshSensorList();
    });

    downloads = new DownloadControl(hid, protocol, this);
    // An exit asked for during a transfer stays said under the transfer's
    // messages, which follow each other until it has ended.
    connect(downloads, &DownloadControl::statusMessage, this, [this](const QString &text, int ms) {
        slotSetStatusBar(exitAfterTransfer && !text.isEmpty()
                             ? tr("%1 (the program ends when the transfer has ended)").arg(text)
                             : text,
                         ms);
    });
    connect(downloads, &DownloadControl::connectionTextChanged, this,
            &MainWindow::setConnectionText);
    connect(downloads, &DownloadControl::busyChanged, this, &MainWindow::holdLinkWhileBusy);
    connect(downloads, &DownloadControl::finished, this, [this](bool deviceReset) {
        // A device reset for the transfer starts afresh; after a refusal the
        // link goes on as it was. Either way the next check resumes frames.
        if (deviceReset)
            loop->restartLink();
        slotDownloadEnd();
        if (exitAfterTransfer)
            QTimer::singleShot(0, this, &MainWindow::slotExit);
    });

    // The theme's numbers bound to a network, GPU or disk are bound to the
    // chosen one, as the fast sensors are.
    QString notSaved;
    if (!sensors->initSystemInfoSensors(&notSaved))
        sayNotSaved(notSaved);
    loadThemeList();
    slotRefreshSensorList();

    backlightOffTime = quint8(configBlTurnOffTime());
    brightness = quint8(qBound(0, configBrightness(), 255));

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint);
    connect(ui->widget_title, &widgetTitleBar::emitMouseState, this, &MainWindow::slotTitleMove);
    ScreenFit::install(this, ui->scrollArea);
    ElidingStyle::applyTo(this);
    FocusRing::follow(this);

    ui->label_version->setText(windowTitle());
    ui->label_version->setWordWrap(true);

    // The theme build uses the direction held here; a hand-edited value
    // outside 0..3 is corrected in config.ini as well.
    const int configuredDirection = configDisplay();
    if (setDisplayDirection(configuredDirection) != configuredDirection) {
        setConfigDisplay(displayDirection());
        slotSetStatusBar(tr("display direction %1 in config.ini is not 0 to 3; 0 is used")
                             .arg(configuredDirection),
                         errorMessageMs);
    }

    loop->start();

    // A session end or a signal ends the event loop without the tray's exit.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::stopWorkers);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::backUpOpenEditor);
    // Once the window is up, the first thing the user sees.
    QTimer::singleShot(0, this, &MainWindow::announceMovedBackups);
}

MainWindow::~MainWindow()
{
    stopWorkers();
    delete ui;
}

void MainWindow::setLanguage(const QString &name)
{
    // The form's own texts come back in the new language; a message on the
    // status line (a refusal kept for the chosen theme) stays.
    const QString message = ui->label_msg->text();
    if (language->select(name))
        ui->retranslateUi(this);
    ui->label_msg->setText(message);

    setWindowTitle(tr(programTitle) + QStringLiteral(" V") + programVersion);
    ui->label_version->setText(windowTitle());
    if (exitAction)
        exitAction->setText(tr("exit"));
    if (loop && loop->isConnected())
        ui->label_usb_status->setText(tr("connect"));
    showThemeName();
}

void MainWindow::delay(int ms)
{
    DownloadControl::delay(ms);
}

void MainWindow::doUpdate(qint64 elapsedMs)
{
    QByteArray frame;
    if (!workersStopped) {
        // Only what the frame sends is read: the fast sensors come from
        // every kind of source, the theme's numbers maybe from one, and the
        // date-and-time frame needs no reading.
        const int phase = FrameBuilder::phaseAt(elapsedMs);
        if (phase == FrameBuilder::fastSensorPhase)
            sensors->poll();
        else if (phase == FrameBuilder::sensorValuePhase && !sensorList.isEmpty())
            sensors->poll(sensorList);
        if (phase == FrameBuilder::sensorValuePhase)
            FrameBuilder::refreshBoundValues(sensorList, allSensorItems);
        frame = frameBuilder.frameAt(elapsedMs, sensorList, backlightOffTime, brightness);
    }
    // Empty before the first frame is due and once the program ends: the
    // worker sends nothing then.
    if (protocol)
        protocol->sendFrame(frame);
}

bool MainWindow::pollForView()
{
    // While frames flow, their polls keep every reading current, and say
    // which are gone.
    if (workersStopped || (protocol && !protocol->isPaused()))
        return false;
    // These polls come far apart (when a view opens, once a second in the
    // editor), not a moment apart as the frames' do: a reading that reads
    // nothing is gone, as far as anyone can tell.
    sensors->pollWithoutGrace();
    sensors->refreshCpuClockSensors();
    sensors->refreshVolumeSensor();
    return true;
}

void MainWindow::readSensorsForView()
{
    if (pollForView())
        sensors->refreshSlowSensors();
}

void MainWindow::slotRefreshSensorList()
{
    // The theme shown is the one sent: config.ini may not hold it.
    const QString path = shownTheme;
    if (!QFileInfo(path).isFile())
        return;
    ThemeFile::ReadError error;
    if (!ThemeSensorList::load(path, &sensorList, &error))
        slotSetStatusBar(error.message(), errorMessageMs);
}

void MainWindow::slotIconActived(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::DoubleClick)
        return;
    if (isHidden()) {
        WindowFront::bringToFront(this);
    } else {
        hide();
    }
}

void MainWindow::slotDownload(const QString &path)
{
    downloads->download(path);
}

void MainWindow::holdLinkWhileBusy()
{
    // The connection check must not reopen the link or resume the worker
    // while a transfer or a model request has the device.
    loop->setSuspended(requestingModel || downloads->isBusy());
}

void MainWindow::slotReconnect()
{
    loop->reconnect();
}

void MainWindow::slotSetStatusBar(const QString &text, int ms)
{
    themeMessageShown = false;
    ui->label_msg->setText(text);
    // On a screen too low for the whole window the message line may lie
    // below what is shown: it comes into view once the window has its size.
    if (!text.isEmpty())
        QTimer::singleShot(0, ui->scrollArea,
                           [this] { ui->scrollArea->ensureWidgetVisible(ui->label_msg, 0, 0); });
    if (ms > 0)
        statusTimer->start(ms);
    else
        statusTimer->stop();
    emit emitSetStatusBar(text, ms);
}

void MainWindow::slotGetDeviceModel()
{
    // A transfer has the device (in its loader, or on its way there).
    if (workersStopped || requestingModel || downloads->isBusy())
        return;
    requestingModel = true;
    holdLinkWhileBusy();
    requestDeviceModel();
    requestingModel = false;
    // The next check resumes the data frames on the configured link.
    holdLinkWhileBusy();
}

void MainWindow::requestDeviceModel()
{
    if (protocol)
        protocol->setPause(true);
    delay(settleMs);
    // A transfer started meanwhile (the about dialog's Update) has the device.
    const auto interrupted = [this] { return workersStopped || downloads->isBusy(); };
    if (interrupted())
        return;
    if (!hid->isConnected()) {
        slotReconnect();
        delay(reconnectSettleMs);
        if (interrupted())
            return;
    }
    if (!hid->isOpen()) {
        setConnectionText(hid->open() ? tr("connect") : tr("disconnect"));
        delay(settleMs);
        if (interrupted())
            return;
    }
    if (protocol)
        protocol->sendModel();
    delay(settleMs);
    // The display may take its whole answer time: the answer is looked for
    // between short waits in which the window goes on answering.
    const Deadline answer(HidUsb::ReadTimeoutMs);
    while (!interrupted() && !hid->readReport(0) && !answer.hasExpired())
        delay(answerPollMs);
}

void MainWindow::slotDownloadEnd()
{
    emit emitDownloadEnd();
    ui->pushButton_download->setText(tr("Download"));
    ui->pushButton_download->setEnabled(true);
}

void MainWindow::addItem(const QString &path)
{
    const ThemeList::Theme theme = ThemeList::listedThemeForFile(programDir(), path);
    if (theme.filePath.isEmpty() || themeEntryIndex(theme.filePath) > 0)
        return;
    addThemeEntry(theme.label, theme.filePath);
}

void MainWindow::slotExit()
{
    // The editor runs modally inside this window's call stack; once the loop
    // ends it is gone, and its changes with it.
    backUpOpenEditor();
    // Stopped now, a transfer would leave the display waiting in its loader
    // for a file: the program ends once the transfer has.
    if (downloads->isBusy()) {
        if (exitAfterTransfer)
            return;
        exitAfterTransfer = true;
        const QString text = tr("The program ends when the transfer to the device has ended.");
        slotSetStatusBar(text, 0);
        if (!isVisible() && trayIcon->isVisible())
            trayIcon->showMessage(windowTitle(), text);
        return;
    }
    stopWorkers();
    QCoreApplication::exit(0);
}

void MainWindow::backUpOpenEditor()
{
    if (openEditor)
        openEditor->designer()->backUpBeforeExit();
}

void MainWindow::announceMovedBackups()
{
    const QStringList lost = takeLostThemeChanges();
    if (!lost.isEmpty())
        StandardDialogs::showMessage(
            {QMessageBox::Warning, this, tr("warning"),
             tr("When the program last ended, the unsaved changes of these themes could not be backed up "
                "anywhere (neither beside the theme nor in the program's backup folders) and were lost."),
             lost.join(QLatin1Char('\n')), QMessageBox::Ok});
    const QList<ThemeBackup::Moved> moved = ThemeBackup::takeUnannounced();
    if (moved.isEmpty())
        return;
    QStringList lines;
    for (const ThemeBackup::Moved &backup : moved)
        lines << backup.themeFile + QStringLiteral(":\n    ") + backup.backupFile;
    StandardDialogs::showMessage(
        {QMessageBox::Information, this, tr("notice"),
         tr("When the program last ended, unsaved theme changes could not be backed up beside "
            "their theme. They were kept here; opening the theme in the theme editor offers them."),
         lines.join(QLatin1Char('\n')), QMessageBox::Ok});
}

void MainWindow::stopWorkers()
{
    if (workersStopped)
        return;
    workersStopped = true;
    loop->stop();
    sensors->shutdown();
    if (protocol)
        protocol->setPause(true);
    downloads->shutdown();
}

void MainWindow::slotSetBrightness(int value)
{
    brightness = brightnessByte(value);
    QString reason;
    if (!setConfigBrightness(brightness, &reason))
        sayNotSaved(reason);
    qCDebug(lcApp) << "brightness" << value;
}

void MainWindow::sayNotSaved(const QString &reason)
{
    slotSetStatusBar(tr("The settings cannot be saved in %1: %2")
                         .arg(QDir::toNativeSeparators(configFilePath()), reason),
                     errorMessageMs);
}

void MainWindow::slotTitleMove(QEvent::Type type, QPoint delta)
{
    widgetTitleBar::followDrag(this, &dragOrigin, type, delta);
}

void MainWindow::on_pushButton_infoOutput_clicked()
{
    // The values as they were when the button was pressed.
    readSensorsForView();
    const QString text = SensorExport::text(allSensorItems);
    QString fileName =
        StandardDialogs::getSaveFileName(this, SensorExport::caption(),
                                         SensorExport::proposedFileName(QDateTime::currentDateTime()),
                                         SensorExport::filter());
    if (fileName.isEmpty())
        return;
    // The one filter offered promises a text file.
    if (QFileInfo(fileName).suffix().isEmpty()) {
        fileName += fileName.endsWith(QLatin1Char('.')) ? QStringLiteral("txt") : QStringLiteral(".txt");
        // The dialog asked about replacing the name as typed, not this one.
        if (QFileInfo::exists(fileName)
            && StandardDialogs::showMessage({QMessageBox::Question, this, SensorExport::caption(),
                                             tr("%1 already exists. Replace it?")
                                                 .arg(QDir::toNativeSeparators(fileName)),
                                             QString(), QMessageBox::Yes | QMessageBox::No})
                   != QMessageBox::Yes)
            return;
    }
    QString error;
    if (!SensorExport::write(fileName, text, &error))
        slotSetStatusBar(tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(fileName), error),
                         errorMessageMs);
}

void MainWindow::on_pushButton_setStyle_clicked()
{
    readSensorsForView();
    // A number bound or a theme opened in the editor shows the reading of
    // then, also while no frames poll.
    QTimer readings;
    connect(&readings, &QTimer::timeout, this, &MainWindow::pollForView);
    readings.start(viewPollMs);
    Ide editor(nullptr, shownTheme);
    openEditor = &editor;
    connect(&editor, &Ide::emitDownload, this, &MainWindow::slotDownload);
    connect(&editor, &Ide::emitRefreshSensor, this, [this] {
        followConfiguredTheme();
        slotRefreshSensorList();
    });
    connect(&editor, &Ide::emitThemeDownloaded, this, &MainWindow::showDownloadedTheme);
    connect(&editor, &Ide::emitSaveAs, this, &MainWindow::addItem);
    connect(this, &MainWindow::emitSetStatusBar, &editor, &Ide::slotSetStatusBar);
    connect(this, &MainWindow::emitDownloadEnd, &editor, &Ide::slotDownloadEnd);
    editor.exec();
    // Changes still unsaved here were not answered for: the program is being
    // ended from outside (the session manager's quit), not the editor closed.
    editor.designer()->backUpBeforeExit();

    followConfiguredTheme();
}

void MainWindow::on_pushButton_setConnect_clicked()
{
    // The dialog shows what is in effect, which config.ini may not hold (a
    // save that failed); opening it changes nothing.
    readSensorsForView();
    ConnectDialog dialog(this);
    connect(&dialog, &ConnectDialog::emitBrightness, this, &MainWindow::slotSetBrightness);
    dialog.setSettings(language->name(), AutoRun::isEnabled(), brightness, backlightOffTime,
                       quint8(displayDirection()));
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The choices take effect whether or not config.ini takes them.
    setLanguage(dialog.language());
    if (!AutoRun::setEnabled(dialog.autoRun()))
        slotSetStatusBar(tr("auto run cannot be changed"), errorMessageMs);
    selectedNetworkName = dialog.networkName();
    selectedGpuName = dialog.gpuName();
    selectedDiskName = dialog.diskName();
    selectedAudioName.clear();
    // The sensor-value frame, like the fast-sensor frame, goes on with the
    // devices just chosen.
    slotRefreshSensorList();
    backlightOffTime = quint8(dialog.backlightOffTime());
    setDisplayDirection(dialog.directionCode());

    ConfigChoices choices;
    choices.language = dialog.language();
    choices.backlightOffTime = backlightOffTime;
    choices.direction = displayDirection();
    choices.network = selectedNetworkName;
    choices.gpu = selectedGpuName;
    choices.disk = selectedDiskName;
    QString reason;
    if (!setConfigChoices(choices, &reason))
        sayNotSaved(reason);
}

void MainWindow::on_pushButton_About_clicked()
{
    DialogAbout dialog(this);
    connect(&dialog, &DialogAbout::emitDownload, this, &MainWindow::slotDownload);
    connect(&dialog, &DialogAbout::emitGetDeviceModel, this, &MainWindow::slotGetDeviceModel);
    connect(hid, &HidUsb::emitReceiveData, &dialog, &DialogAbout::slotReceiveData);
    connect(this, &MainWindow::emitSetStatusBar, &dialog, &DialogAbout::slotSetStatusBar);
    // After the transfer has ended, so the box does not hold up its clean-up.
    connect(downloads, &DownloadControl::interrupted, &dialog, &DialogAbout::slotUpdateInterrupted,
            Qt::QueuedConnection);
    dialog.exec();
}

void MainWindow::on_pushButton_download_clicked()
{
    // What the window shows is what is sent (and stays the configured theme).
    const QString themePath = shownTheme;
    ui->pushButton_download->setEnabled(false);

    // A missing theme would build into an empty image and blank the display.
    // A theme that cannot be built leaves no image behind, so nothing stale
    // is ever sent.
    QString error;
    QStringList missing;
    if (themePath.isEmpty())
        error = tr("no theme chosen");
    else if (!QFileInfo(themePath).isFile())
        error = tr("theme file does not exist: %1").arg(themePath);
    if (!error.isEmpty() || !buildTheme(themePath, programDir() + QLatin1Char('/'), &error, &missing)) {
        // A refused picture's name and reason must be there to read for as
        // long as this theme is the chosen one.
        showThemeMessage(error, themePath);
        slotDownloadEnd();
        return;
    }
    // Said before the transfer, whose messages would replace it at once.
    if (!missing.isEmpty())
        StandardDialogs::showMessage({QMessageBox::Information, this, tr("notice"),
                                      tr("The theme was built without its missing pictures."),
                                      missing.join(QLatin1Char('\n')), QMessageBox::Ok});
    slotDownload(themeImageFile());
    configureShownTheme();
}

void MainWindow::on_comboBox_defaultThemes_currentIndexChanged(int index)
{
    if (index < 0)  // no theme shown, or the list being filled
        return;
    // "Other" stands for the configured theme; listed, it shows as its entry.
    showTheme(index > 0 ? ui->comboBox_defaultThemes->itemData(index).toString() : configUiPath());
}

void MainWindow::on_pushButton_exit_clicked()
{
    putAway();
}

void MainWindow::on_pushButton_left_clicked()
{
    QComboBox *themes = ui->comboBox_defaultThemes;
    const int index = ThemeList::previousIndex(themes->currentIndex(), themes->count());
    if (index < 0)
        return;
    themes->setCurrentIndex(index);
}

void MainWindow::on_pushButton_right_clicked()
{
    QComboBox *themes = ui->comboBox_defaultThemes;
    const int index = ThemeList::nextIndex(themes->currentIndex(), themes->count());
    if (index < 0)
        return;
    themes->setCurrentIndex(index);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Refusing the session manager's close would cancel the user's log-out.
    if (sessionEnding()) {
        event->accept();
        slotExit();
        return;
    }
    event->ignore();
    putAway();
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Read past the pixmap cache, so that clearing the label frees it; the
    // decoding takes a few milliseconds before the window is drawn.
    if (ui->label_bg->pixmap(Qt::ReturnByValue).isNull())
        ui->label_bg->setPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/images/newUI/mainBg_1.jpg"))));
    QMainWindow::showEvent(event);
}

void MainWindow::hideEvent(QHideEvent *event)
{
    // Hidden in the tray, or minimised, for days maybe: its 1200x800
    // background need not take 3.75 MB meanwhile.
    ui->label_bg->clear();
    QMainWindow::hideEvent(event);
}

void MainWindow::putAway()
{
    if (trayAvailable())
        hide();
    else
        showMinimized();
}

void MainWindow::loadThemeList()
{
    QComboBox *themes = ui->comboBox_defaultThemes;
    {
        const QSignalBlocker quiet(themes);
        themes->clear();
        themes->addItem(QIcon(), ThemeList::otherEntry());
        const QList<ThemeList::Theme> listed = ThemeList::themes(programDir());
        for (const ThemeList::Theme &theme : listed)
            addThemeEntry(theme.label, theme.filePath);
    }
    showCurrentTheme();
}

void MainWindow::addThemeEntry(const QString &label, const QString &filePath)
{
    QComboBox *themes = ui->comboBox_defaultThemes;
    themes->addItem(QIcon(), label, filePath);
    themes->setItemData(themes->count() - 1, filePath, Qt::ToolTipRole);
}

int MainWindow::themeEntryIndex(const QString &filePath) const
{
    const QComboBox *themes = ui->comboBox_defaultThemes;
    for (int index = 1; index < themes->count(); ++index)
        if (ThemeList::isSameFile(themes->itemData(index).toString(), filePath))
            return index;
    return 0;
}

void MainWindow::showCurrentTheme()
{
    configuredTheme = configUiPath();
    showTheme(configuredTheme);
}

void MainWindow::followConfiguredTheme()
{
    const QString configured = configUiPath();
    if (configured == configuredTheme) {
        // Drawn afresh: the file may have changed, or gone.
        showTheme(shownTheme);
        return;
    }
    configuredTheme = configured;
    showTheme(configured);
}

void MainWindow::showDownloadedTheme(const QString &themeFile)
{
    // The editor has made it the configured theme, or said why config.ini
    // could not take it: not said twice.
    unsavedThemeTold = QFileInfo(themeFile).absoluteFilePath();
    showTheme(themeFile);
    slotRefreshSensorList();
}

void MainWindow::showTheme(const QString &path)
{
    if (!path.isEmpty() && !QFileInfo::exists(path)) {
        leaveOutGoneTheme(path);
        return;
    }
    selectThemeEntry(path);
    loadTheme(path);
}

void MainWindow::selectThemeEntry(const QString &path)
{
    // The entry is chosen for the theme shown, not to load it once more.
    const QSignalBlocker quiet(ui->comboBox_defaultThemes);
    ui->comboBox_defaultThemes->setCurrentIndex(path.isEmpty() ? -1 : themeEntryIndex(path));
}

void MainWindow::leaveOutGoneTheme(const QString &path)
{
    const int entry = themeEntryIndex(path);
    if (entry > 0) {
        const QSignalBlocker quiet(ui->comboBox_defaultThemes);
        ui->comboBox_defaultThemes->removeItem(entry);
    }
    // What was shown stays, unless it went as well (it may be the theme that
    // went).
    if (!shownTheme.isEmpty() && !QFileInfo::exists(shownTheme))
        loadTheme(QString());
    selectThemeEntry(shownTheme);
    showThemeMessage(tr("The theme %1 is gone: its folder was removed or renamed.")
                         .arg(QDir::toNativeSeparators(path)),
                     shownTheme);
}

void MainWindow::loadTheme(const QString &path)
{
    shownTheme = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    dropStaleThemeMessage();
    // What the last drawing said of its background may hold no longer.
    if (themeMessageShown && !previewReason.isEmpty() && ui->label_msg->text() == previewReason) {
        ui->label_msg->clear();
        themeMessageShown = false;
    }
    previewReason.clear();
    // No theme chosen: nothing to read (and no empty file name to open).
    if (path.isEmpty()) {
        showThemeName();
        ui->label_preview->clear();
        return;
    }
    configureShownTheme();
    showThemeName();
    // A theme that cannot be drawn says why in the preview's place; its
    // numbers show the readings of now.
    readSensorsForView();
    QString why;
    const QPixmap preview = ThemePreview::render(path, ui->label_preview->size(), &why);
    if (preview.isNull()) {
        ui->label_preview->setWordWrap(true);
        ui->label_preview->setText(why);
    } else {
        ui->label_preview->setPixmap(preview);
        // Drawn without its background picture: why goes where messages go.
        if (!why.isEmpty()) {
            previewReason = why;
            showThemeMessage(why, shownTheme);
        }
    }
}

void MainWindow::configureShownTheme()
{
    // Written only where config.ini names another theme. A theme it could
    // not take is tried again (each reconnect, Download) but said once, so
    // that a reconnect does not put it over the transfer's own message.
    if (!QFileInfo(shownTheme).isFile())
        return;
    const QString configured = configUiPath();
    QString reason;
    if (configured == shownTheme || setConfigUiPath(shownTheme, &reason)) {
        configuredTheme = shownTheme;
        unsavedThemeTold.clear();
        return;
    }
    configuredTheme = configured;
    if (unsavedThemeTold == shownTheme)
        return;
    unsavedThemeTold = shownTheme;
    sayNotSaved(reason);
}

void MainWindow::showThemeName()
{
    if (shownTheme.isEmpty())
        ui->label_uiName->setText(tr("no theme chosen"));
    else
        ui->label_uiName->setText(QFileInfo(shownTheme).fileName());
}

void MainWindow::showThemeMessage(const QString &text, const QString &themePath)
{
    slotSetStatusBar(text, 0);
    themeMessageShown = true;
    themeMessagePath = themePath;
}

void MainWindow::dropStaleThemeMessage()
{
    if (!themeMessageShown)
        return;
    if (shownTheme == themeMessagePath || ThemeList::isSameFile(shownTheme, themeMessagePath))
        return;
    // Not passed on to open dialogs: their own lines keep their messages.
    ui->label_msg->clear();
    themeMessageShown = false;
}

void MainWindow::setConnectionText(const QString &text)
{
    ui->label_usb_status->setText(text);
}
