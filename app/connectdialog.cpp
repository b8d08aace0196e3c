#include "connectdialog.h"
#include "ui_connectdialog.h"

#include "corvaneresources.h"
#include "elidingstyle.h"
#include "focusring.h"
#include "sensorcatalogue.h"
#include "sensorresolution.h"
#include "settingsstore.h"
#include "widgettitlebar.h"

#include <QComboBox>
#include <QSet>
#include <QStringList>

namespace {

constexpr quint8 maxDirectionCode = 3;

// The devices by name (the item data, which is what is stored), with those
// that have no value now marked as such, and the stored one chosen.
void fillDeviceList(QComboBox *box, const QStringList &names, const QSet<QString> &withoutValues,
                    const QString &stored)
{
    for (const QString &name : names)
        box->addItem(withoutValues.contains(name) ? ConnectDialog::tr("%1 (unavailable)").arg(name)
                                                  : name,
                     name);
    box->setCurrentIndex(qMax(0, box->findData(stored)));
}

QString deviceName(const QComboBox *box)
{
    return box->currentData().toString();
}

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
    // Devices are found once at start-up: one pulled since is still listed,
    // and says that it gives no values. The chosen ones are those in use,
    // which config.ini may not hold.
    const QSet<QString> withoutValues = devicesWithoutValues();
    fillDeviceList(ui->comboBox_network, networks, withoutValues, selectedNetworkName);
    fillDeviceList(ui->comboBox_gpu, gpus, withoutValues, selectedGpuName);
    fillDeviceList(ui->comboBox_disk, disks, withoutValues, selectedDiskName);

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
    network = deviceName(ui->comboBox_network);
    gpu = deviceName(ui->comboBox_gpu);
    disk = deviceName(ui->comboBox_disk);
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
