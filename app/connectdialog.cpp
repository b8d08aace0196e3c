#include "connectdialog.h"
#include "applogging.h"
#include "ui_connectdialog.h"

#include "corvaneresources.h"
#include "elidingstyle.h"
#include "focusring.h"
#include "sensorresolution.h"
#include "settingsstore.h"
#include "widgettitlebar.h"

#include <QStringList>

namespace {

constexpr int maxBacklightOffTime = 30;
constexpr quint8 maxDirectionCode = 3;

} // namespace

ConnectDialog::ConnectDialog(QWidget *parent)
    : QDialog(parent)
    , autoRunOn(false)
    , blOffTime(0)
    , dirCode(0)
    , ui(new Ui::ConnectDialog)
{
    initCorvaneResources();
    ui->setupUi(this);
    sentBrightness = ui->horizontalSlider_brightness->value();

    QStringList networks, gpus, disks, audio;
    getDeviceNameLists(&networks, &gpus, &disks, &audio);
    ui->comboBox_network->addItems(networks);
    ui->comboBox_gpu->addItems(gpus);
    ui->comboBox_disk->addItems(disks);

    QString network, gpu, disk, audioName;
    defaultDeviceNames(network, gpu, disk, audioName);
    ui->comboBox_network->setCurrentText(network);
    ui->comboBox_gpu->setCurrentText(gpu);
    ui->comboBox_disk->setCurrentText(disk);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(ui->widget_title, &widgetTitleBar::emitMouseState, this, &ConnectDialog::slotTitleMove);
    ElidingStyle::applyTo(this);
    FocusRing::follow(this);
}

ConnectDialog::~ConnectDialog()
{
    delete ui;
}

void ConnectDialog::setSettings(const QString &language, bool autoRun, int brightness,
                                int backlightOffTime, quint8 directionCode)
{
    ui->comboBox_Language->setCurrentText(language);
    ui->checkBox_autoRun->setChecked(autoRun);
    languageText = language;
    autoRunOn = autoRun;

    ui->lineEdit_backlightOffTime->setText(QString::number(backlightOffTime));
    ui->horizontalSlider_brightness->setValue(brightness);
    sentBrightness = ui->horizontalSlider_brightness->value();

    // A hand-edited config.ini may hold any number; an unknown direction
    // would otherwise leave the list without a selection and be stored back.
    dirCode = directionCode <= maxDirectionCode ? directionCode : 0;
    ui->comboBox_displayDir->setCurrentIndex(dirCode);
}

int ConnectDialog::backlightOffTimeFromText(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok)
        return 0;
    // The device takes the time as one unsigned byte: a negative number
    // would wrap round to a long time, so it counts as "never off" (0).
    return int(qBound<qlonglong>(0, value, maxBacklightOffTime));
}

quint8 ConnectDialog::directionCodeFromText(const QString &text)
{
    if (text == QLatin1String("90"))
        return 1;
    if (text == QLatin1String("180"))
        return 2;
    if (text == QLatin1String("270"))
        return 3;
    return 0;
}

void ConnectDialog::on_pushButton_ok_clicked()
{
    autoRunOn = ui->checkBox_autoRun->isChecked();
    // config.ini is the same file the caller writes next; a failure there is
    // reported to the user by the caller's own writes.
    if (!setDefaultDeviceNames(ui->comboBox_network->currentText(),
                               ui->comboBox_gpu->currentText(), ui->comboBox_disk->currentText(),
                               QString()))
        qCWarning(lcApp, "default device names cannot be saved");
    blOffTime = backlightOffTimeFromText(ui->lineEdit_backlightOffTime->text());
    // Only a released handle sends at once; the value shown is what "Ok" keeps.
    if (ui->horizontalSlider_brightness->value() != sentBrightness)
        on_horizontalSlider_brightness_sliderReleased();
    accept();
}

void ConnectDialog::on_comboBox_Language_currentIndexChanged(const QString &text)
{
    languageText = text;
}

void ConnectDialog::on_horizontalSlider_brightness_sliderReleased()
{
    sentBrightness = ui->horizontalSlider_brightness->value();
    emit emitBrightness(sentBrightness);
}

void ConnectDialog::slotTitleMove(QEvent::Type type, QPoint delta)
{
    widgetTitleBar::followDrag(this, &dragOrigin, type, delta);
}

void ConnectDialog::on_comboBox_displayDir_currentIndexChanged(const QString &text)
{
    dirCode = directionCodeFromText(text);
}
