/*
 * The about dialog turns "Connect" and "Update" clicks into signals for the main window, and takes
 * the model text, status messages and news of a cut-short update back through its slots. Two
 * timers share the work. One clears the status line when a message's time is up. The other checks
 * every connectRetryMs whether "Connect" can be enabled again. The updateInterrupted flag lets
 * "Update" go ahead without a model answer right after a failed transfer, and the next successful
 * start clears it again.
 */
#include "dialogabout.h"
#include "ui_dialogabout.h"

#include "corvaneresources.h"
#include "elidingstyle.h"
#include "focusring.h"
#include "standarddialogs.h"
#include "widgettitlebar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

// How long a refused "Update" explains itself: 3 s.
constexpr int guardMessageMs = 3000;

} // namespace

DialogAbout::DialogAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogAbout)
    , statusTimer(new QTimer(this))
    , connectBtnTimer(new QTimer(this))
{
    initCorvaneResources();
    ui->setupUi(this);
    // The path is only ever set through the file chooser, so it is either empty or a path the user
    // picked.
    ui->lineEdit_updatePath->setReadOnly(true);

    connect(statusTimer, &QTimer::timeout, this, &DialogAbout::slotStatusTimeout);
    connect(connectBtnTimer, &QTimer::timeout, this, &DialogAbout::slotConnectBtnReset);

    // With no frame, only the title strip's drag signal moves the window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(ui->widget_title, &widgetTitleBar::emitMouseState, this, &DialogAbout::slotTitleMove);
    ElidingStyle::applyTo(this);
    FocusRing::follow(this);
}

DialogAbout::~DialogAbout()
{
    delete ui;
}

void DialogAbout::slotReceiveData(const QByteArray &data)
{
    // For example, the bytes "M1\0\0" show as "M1"; a reply with no zero byte is shown whole.
    const int end = data.indexOf('\0');
    ui->label_deviceModel->setText(QString::fromUtf8(end < 0 ? data : data.left(end)));
}

void DialogAbout::slotSetStatusBar(const QString &text, int ms)
{
    ui->label_updateState->setText(text);
    // Starting again replaces a countdown still running, so only the newest message's time counts.
    if (ms > 0)
        statusTimer->start(ms);
    else
        statusTimer->stop();
}

void DialogAbout::slotUpdateInterrupted(const QString &path, const QString &reason)
{
    // A device left in its loader may not answer "Connect", so this flag lifts the need for model
    // text on the next Update.
    updateInterrupted = true;
    // With 0 ms the failure text stays until the next message.
    slotSetStatusBar(tr("Update failed"), 0);
    StandardDialogs::showMessage(
        {QMessageBox::Warning, this, tr("Update"),
         tr("The update with %1 failed: %2.").arg(QDir::toNativeSeparators(path), reason),
         tr("The device may need the update again: press Update once the device is connected."),
         QMessageBox::Ok});
}

void DialogAbout::on_pushButton_2_clicked()
{
    // Tell the user why nothing starts rather than leaving the button mute.
    const QString path = ui->lineEdit_updatePath->text();
    if (!QFileInfo(path).isFile()) {
        slotSetStatusBar(tr("Choose the update file first"), guardMessageMs);
        return;
    }
    // An empty model label means no "Connect" answer has come since the last Update.
    if (ui->label_deviceModel->text().isEmpty() && !updateInterrupted) {
        slotSetStatusBar(tr("Connect the device first"), guardMessageMs);
        return;
    }
    updateInterrupted = false;
    // Clearing the model means a later Update needs a fresh "Connect" answer, unless this one is
    // interrupted too.
    ui->label_deviceModel->clear();
    ui->label_updateState->clear();
    emit emitDownload(path);
}

void DialogAbout::on_toolButton_updatePath_clicked()
{
    const QString path = StandardDialogs::getOpenFileName(this, tr("Open Update File"),
                                                          QCoreApplication::applicationDirPath(),
                                                          QStringLiteral("file (update.bin)"));
    // A cancelled chooser returns an empty path and keeps the previous one.
    if (!path.isEmpty())
        ui->lineEdit_updatePath->setText(path);
}

void DialogAbout::slotStatusTimeout()
{
    // One message, one countdown: a repeating timer would keep clearing (and,
    // started with 0 ms, spin) long after its message is gone.
    statusTimer->stop();
    ui->label_updateState->clear();
}

void DialogAbout::on_pushButton_connect_clicked()
{
    ui->pushButton_connect->setEnabled(false);
    emit emitGetDeviceModel();
    // The timer repeats every connectRetryMs until slotConnectBtnReset stops it.
    connectBtnTimer->start(connectRetryMs);
}

void DialogAbout::slotConnectBtnReset()
{
    // While model text is shown, the button stays disabled and the timer keeps firing. Once Update
    // clears the text, the next tick enables the button and stops the timer.
    if (ui->label_deviceModel->text().isEmpty()) {
        ui->pushButton_connect->setEnabled(true);
        connectBtnTimer->stop();
    }
}

void DialogAbout::slotTitleMove(QEvent::Type type, QPoint delta)
{
    // dragOrigin carries the position kept at press over to the following moves.
    widgetTitleBar::followDrag(this, &dragOrigin, type, delta);
}
