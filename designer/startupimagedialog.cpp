#include "startupimagedialog.h"
#include "ui_startupimagedialog.h"

#include "corvaneresources.h"
#include "elidingstyle.h"
#include "focusring.h"
#include "standarddialogs.h"
#include "elementpicture.h"
#include "elementsupport.h"
#include "widgettitlebar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>

namespace {

// The spin boxes' texts as the unsigned number they show; their ranges keep
// them well inside 16 bits.
quint16 shownTime(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok && value <= 0xFFFF ? quint16(value) : 0;
}

} // namespace

StartupImageDialog::StartupImageDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::StartupImageDialog)
{
    initCorvaneResources();
    ui->setupUi(this);
    // Enter means Ok wherever it is typed: left to the dialog, it would press
    // the first button of the form, which is Clean.
    const QList<QPushButton *> buttons = findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        button->setAutoDefault(false);
    ui->pushButton_ok->setDefault(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(ui->widget_title, &widgetTitleBar::emitMouseState, this,
            &StartupImageDialog::slotTitleMove);
    ElidingStyle::applyTo(this);
    FocusRing::follow(this);
}

StartupImageDialog::~StartupImageDialog()
{
    delete ui;
}

void StartupImageDialog::init(const QString &path, quint16 delayMs, quint16 totalMs,
                              const QColor &bgColor)
{
    if (QFileInfo(toAbsolutePath(path)).isFile()) {
        this->path = path;
        this->delayMs = delayMs;
        this->totalMs = totalMs;
        this->bgColor = bgColor;
    } else {
        this->path.clear();
        this->delayMs = 0;
        this->totalMs = 0;
        this->bgColor = QColor(Qt::black);
    }
    showValues();
}

void StartupImageDialog::showValues()
{
    ui->lineEdit_startupPicPath->setText(path);
    ui->spinBox_startupTotalTime->setValue(totalMs);
    ui->spinBox_startupDelayTime->setValue(delayMs);
    showColor();
}

void StartupImageDialog::showColor()
{
    QPalette palette = ui->label_bgColor->palette();
    palette.setColor(QPalette::Window, bgColor);
    ui->label_bgColor->setPalette(palette);
    ui->label_bgColor->setAutoFillBackground(true);
}

void StartupImageDialog::on_pushButton_ok_clicked()
{
    if (!ui->lineEdit_startupPicPath->text().isEmpty()) {
        path = ui->lineEdit_startupPicPath->text();
        totalMs = shownTime(ui->spinBox_startupTotalTime->text());
        delayMs = shownTime(ui->spinBox_startupDelayTime->text());
    } else {
        path.clear();
        totalMs = 0;
        delayMs = 0;
    }
    accept();
}

void StartupImageDialog::on_toolButton_startupPic_clicked()
{
    const QString source = StandardDialogs::getOpenFileName(
        this, tr("Open File"), QCoreApplication::applicationDirPath(),
        tr("Image (*.bmp *.jpeg *.jpg)"));
    if (source.isEmpty())
        return;
    // A picture that does not decode or could not be copied into the theme
    // would be missing from the built image; the path stays as it was.
    const ElementPicture picture = ElementPicture::adopt(source);
    if (picture.outcome != ElementPicture::Outcome::Adopted) {
        StandardDialogs::showMessage({QMessageBox::Warning, this, tr("warning"),
                                      tr("The picture cannot be used."), picture.problem,
                                      QMessageBox::Ok});
        return;
    }
    ui->lineEdit_startupPicPath->setText(picture.storedPath);
}

void StartupImageDialog::on_pushButton_setBgColor_clicked()
{
    // A cancelled colour dialog answers with an invalid colour; the colour
    // chosen before stays.
    const QColor chosen =
        StandardDialogs::getColor(Qt::red, this, tr("Select background color"));
    if (!chosen.isValid())
        return;
    bgColor = chosen;
    showColor();
}

void StartupImageDialog::slotTitleMove(QEvent::Type type, QPoint delta)
{
    widgetTitleBar::followDrag(this, &dragOrigin, type, delta);
}
