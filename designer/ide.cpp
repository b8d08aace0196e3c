#include "ide.h"
#include "ui_ide.h"

#include "canvas.h"
#include "corvaneresources.h"
#include "designer.h"
#include "displayelement.h"
#include "elidingstyle.h"
#include "elementsupport.h"
#include "focusring.h"
#include "scalepicturedialog.h"
#include "screenfit.h"
#include "settingsstore.h"
#include "standarddialogs.h"
#include "startupimagedialog.h"
#include "themebuild.h"
#include "themefolder.h"
#include "themesettings.h"
#include "wholefile.h"
#include "widgettitlebar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {

QString applicationDir()
{
    return QCoreApplication::applicationDirPath();
}

// The stored paths of the pictures the theme on the canvas names: the
// background picture and each element's.
QStringList picturesNamed(const Canvas *canvas)
{
    QStringList pictures;
    if (canvas->backgroundType() == Canvas::ImageBackground)
        pictures << canvas->backgroundImagePath();
    const QList<QWidget *> children = canvas->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (!qobject_cast<DisplayElement *>(child))
            continue;
        for (const char *property : {"imagePath", "bgImagePath", "fgImagePath"})
            pictures << widgetPropertyValue(child, QLatin1String(property)).toString();
    }
    return pictures;
}

} // namespace

Ide::Ide(QWidget *parent, const QString &themeFile)
    : QDialog(parent)
    , ui(new Ui::Ide)
{
    initCorvaneResources();
    ui->setupUi(this);
    // A dialog's push buttons are its default buttons unless told otherwise:
    // Return in a property row would then close the editor.
    const QList<QPushButton *> buttons = findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    designerWidget = new Designer(nullptr);
    ui->gridLayoutDesigner->addWidget(designerWidget);
    designerWidget->hide();
    designerWidget->setCurrentFilePath(QStringLiteral("./newTheme.ui"));
    currentThemeFolder = QStringLiteral("./");

    connect(this, &Ide::emitSave, designerWidget, &Designer::slotSaveFile);
    connect(designerWidget, &Designer::emitShowFileName, this, &Ide::slotShowFileName);
    connect(designerWidget, &Designer::emitSetStatusBar, this, &Ide::slotSetStatusBar);
    // Ctrl+S saves wherever the focus is in this window, not only on the
    // designer.
    auto *saveShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(saveShortcut, &QShortcut::activated, this, &Ide::emitSave);
    statusTimer = new QTimer(this);
    connect(statusTimer, &QTimer::timeout, this, &Ide::slotStatusTimeout);

    const QString opened = themeFile.isEmpty() ? configUiPath() : themeFile;
    if (QFileInfo(opened).isFile() && designerWidget->slotOpenFile(opened)) {
        ui->pushButton_selectTheme->setChecked(opened == configUiPath());
        showCanvasSize();
    }
    ui->checkBox_freeDrag->setChecked(!designerWidget->designCanvas()->isSnapToGrid());

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint);
    connect(ui->widget_title, &widgetTitleBar::emitMouseState, this, &Ide::slotTitleMove);

    // The design area gives way to a low screen, but never below the canvas:
    // the page scrolls instead.
    designerWidget->designCanvas()->installEventFilter(this);
    keepCanvasInView();
    ScreenFit::install(this, ui->scrollArea);
    ElidingStyle::applyTo(this, ui->widgetDesigner);
    FocusRing::follow(this);
    // The keys go to the canvas first: the close button, first in the Tab
    // chain, would take the editor away at a Space typed right after opening.
    designerWidget->designCanvas()->setFocus(Qt::OtherFocusReason);
}

Ide::~Ide()
{
    designerWidget->disconnect(this);
    // The canvas goes after the form: no more of its moves reach it.
    designerWidget->designCanvas()->removeEventFilter(this);
    delete ui;
}

QString Ide::oversizeMessage(qint64 bytes)
{
    if (bytes <= themeImageMaxFileSize)
        return QString();
    return QStringLiteral("Size: ") + QString::number(double(bytes) / 1048576.0, 'g', 6)
        + QStringLiteral("MB\n") + tr("File size is greater than 4MB.");
}

void Ide::showCanvasSize()
{
    const Canvas *canvas = designerWidget->designCanvas();
    ui->comboBox_lcdInfo->setCurrentText(QStringLiteral("%1 %2").arg(canvas->width()).arg(canvas->height()));
}

void Ide::warn(const QString &text, const QString &detail)
{
    StandardDialogs::showMessage({QMessageBox::Warning, this, tr("warning"), text, detail,
                                  QMessageBox::Ok});
}

void Ide::keepCanvasInView()
{
    const QRect canvas = designerWidget->designCanvas()->geometry();
    // As much room below the canvas as the designer leaves above it, and
    // never more than the area was drawn with.
    ui->widgetDesigner->setMinimumHeight(qMin(canvas.bottom() + 1 + qMax(0, canvas.top()),
                                              ui->widgetDesigner->maximumHeight()));
}

bool Ide::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == designerWidget->designCanvas()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        keepCanvasInView();
    return QDialog::eventFilter(watched, event);
}

void Ide::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Ide::slotSetStatusBar(const QString &text, int ms)
{
    ui->label_percent->setText(text);
    ui->label_percent->setToolTip(text);
    if (ms > 0)
        statusTimer->start(ms);
    else
        statusTimer->stop();
}

void Ide::slotStatusTimeout()
{
    ui->label_percent->clear();
    ui->label_percent->setToolTip(QString());
}

void Ide::slotDownloadEnd()
{
    ui->pushButton_download->setEnabled(true);
}

void Ide::reject()
{
    if (!ui->pushButton_download->isEnabled())
        return;
    // At log-out no question may hold the session up: the changes go into
    // the backup, which the next opening of the theme offers.
    if (qGuiApp->isSavingSession()) {
        designerWidget->backUpBeforeExit();
        QDialog::reject();
        return;
    }
    if (!Designer::mayProceed(designerWidget->askSave()))
        return;
    QDialog::reject();
}

void Ide::slotShowFileName(const QString &name)
{
    ui->label_projectName->setText(name);
    ui->pushButton_save->setText(name.endsWith(QLatin1Char('*')) ? tr("Save *") : tr("Save"));
}

void Ide::slotTitleMove(QEvent::Type type, QPoint delta)
{
    widgetTitleBar::followDrag(this, &dragOrigin, type, delta);
}

void Ide::on_pushButton_new_clicked()
{
    const QString answer = StandardDialogs::getSaveFileName(
        this, tr("New File"), applicationDir() + QStringLiteral("/newTheme"), tr("theme (*.ui)"));
    if (answer.isEmpty())
        return;
    QString refusal;
    const ThemeFolder::Location location = ThemeFolder::location(answer, &refusal);
    if (location.file.isEmpty()) {
        warn(tr("The theme cannot be created."), refusal);
        return;
    }
    if (QFileInfo::exists(location.file)) {
        warn(tr("File name already exists."), location.file);
        return;
    }
    // The open theme's changes go to its own file before anything switches.
    if (!Designer::mayProceed(designerWidget->askSave()))
        return;
    QString error;
    if (!ThemeFolder::createTheme(location, &error)) {
        warn(tr("The theme cannot be created."), error);
        return;
    }
    if (!designerWidget->slotOpenFile(location.file))
        return;
    showCanvasSize();
    ui->pushButton_selectTheme->setChecked(false);
    // The main window lists a new theme as it lists a copy.
    emit emitSaveAs(location.file);
}

void Ide::on_pushButton_load_clicked()
{
    const QString file = StandardDialogs::getOpenFileName(this, tr("Open File"), applicationDir(),
                                                          tr("ui file (*.ui)"));
    if (file.isEmpty() || !designerWidget->slotOpenFile(file))
        return;
    showCanvasSize();
    ui->pushButton_selectTheme->setChecked(file == configUiPath());
    emit emitRefreshSensor();
}

void Ide::on_pushButton_save_clicked()
{
    emit emitSave();
}

void Ide::on_pushButton_selectTheme_clicked()
{
    if (designerWidget->isHidden())
        return; // no theme is open
    const QString answer = StandardDialogs::getSaveFileName(this, tr("Save as"), applicationDir(),
                                                            tr("theme folder(*)"));
    if (answer.isEmpty())
        return;
    QString refusal;
    const ThemeFolder::Location copy = ThemeFolder::location(answer, &refusal);
    if (copy.file.isEmpty()) {
        warn(tr("The theme cannot be copied."), refusal);
        return;
    }
    if (QFileInfo::exists(copy.folder)) {
        warn(tr("File name already exists."), copy.folder);
        return;
    }
    // Pictures that left the theme folder while the theme was open (the
    // folder moved or removed) cannot go into the copy: the user learns
    // which before anything is made, and may keep to the open theme.
    const QStringList lost =
        ThemeFolder::missingPictures(picturesNamed(designerWidget->designCanvas()), currentThemeFolder);
    if (!lost.isEmpty()
        && StandardDialogs::showMessage(
               {QMessageBox::Question, this, tr("notice"),
                tr("These pictures are no longer in the theme folder, so the copy will lack them. "
                   "Make the copy all the same?"),
                lost.join(QLatin1Char('\n')), QMessageBox::Yes | QMessageBox::No})
               != QMessageBox::Yes)
        return;
    if (!QDir().mkpath(copy.folder + QStringLiteral("/images"))) {
        warn(tr("The theme cannot be copied."), copy.folder);
        return;
    }
    const QString images = currentThemeFolder + QStringLiteral("images/");
    QStringList failed;
    if (QFileInfo(images).isDir()
        && !ThemeFolder::copyFolder(images, copy.folder + QStringLiteral("/images/"), &failed))
        warn(tr("Not every picture could be copied to %1.").arg(copy.folder),
             failed.isEmpty() ? images : failed.join(QLatin1Char('\n')));
    const QString settings = currentThemeFolder + QStringLiteral("config.ini");
    QString reason;
    if (QFileInfo::exists(settings)
        && !WholeFile::copy(settings, copy.folder + QStringLiteral("/config.ini"), &reason))
        warn(tr("The theme settings cannot be copied."), QStringLiteral("%1: %2").arg(settings, reason));
    // The canvas as it stands goes into the copy, whether or not the source
    // file still holds it (or still exists); the editor goes on with the copy.
    if (!designerWidget->saveAs(copy.file))
        return;
    ui->pushButton_selectTheme->setChecked(copy.file == configUiPath());
    emit emitSaveAs(copy.file);
}

void Ide::on_pushButton_startupImage_clicked()
{
    StartupImageDialog dialog(this);
    const QString folder = QFileInfo(designerWidget->currentFilePath()).path();
    QString path;
    quint16 totalMs = 0;
    quint16 delayMs = 0;
    QColor bgColor;
    loadStartupPicConfig(folder, path, totalMs, delayMs, bgColor);
    dialog.init(path, delayMs, totalMs, bgColor);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!saveStartupPicConfig(folder, dialog.picturePath(), dialog.totalTime(),
                              dialog.delayTime(), dialog.backgroundColor()))
        warn(tr("The startup picture settings cannot be saved."),
             folder + QStringLiteral("/config.ini"));
}

void Ide::on_pushButton_cutPic_clicked()
{
    Canvas *canvas = designerWidget->designCanvas();
    // Cut writes over the picture: only one of this theme's own, never a
    // file elsewhere that other things may use.
    const QString stored = canvas->backgroundImagePath();
    const QString picture = QDir::cleanPath(QFileInfo(QDir(currentThemeFolder).filePath(stored)).absoluteFilePath());
    const QString folder = QDir::cleanPath(QFileInfo(currentThemeFolder).absoluteFilePath());
    if (!stored.isEmpty() && !picture.startsWith(folder + QLatin1Char('/'))) {
        warn(tr("Only a background picture inside the theme folder can be cut."), picture);
        return;
    }
    ScalePictureDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral(" "));
    dialog.setPicture(canvas->backgroundImagePath(), canvas->width(), canvas->height());
    dialog.exec();
    if (designerWidget->isModified())
        emit emitSave();
    canvas->reloadBackground();
    update();
}

void Ide::on_pushButton_download_clicked()
{
    if (designerWidget->isHidden())
        return; // no theme is open
    QString unreadable;
    if (!WholeFile::canRead(designerWidget->currentFilePath(), &unreadable)) {
        // Moved, renamed or removed while open: Save as puts the canvas
        // into a theme file again.
        warn(tr("The theme cannot be downloaded: its file cannot be read. Save it with SaveAs first."),
             QStringLiteral("%1: %2").arg(designerWidget->currentFilePath(), unreadable));
        return;
    }
    // Another editor's save since: the file is not what the canvas shows,
    // which is offered for saving as a change would be.
    if (designerWidget->fileChangedOnDisk())
        designerWidget->slotNeedSave();
    // Unsaved changes are offered for saving; No builds the file as last
    // saved and keeps the changes in the editor.
    if (!Designer::mayProceed(designerWidget->askSave(Designer::OnNo::KeepChanges)))
        return;
    // A save as a copy (the file held another editor's version) goes on
    // with the copy: that is the version to build.
    const QString themeFile = designerWidget->currentFilePath();
    ui->pushButton_download->setEnabled(false);

    // A theme that cannot be built leaves no image behind, so nothing
    // stale is ever sent.
    QString error;
    QStringList missing;
    if (!buildTheme(themeFile, QStringLiteral("./"), &error, &missing)) {
        // The whole reason, file name included, where it can be read.
        warn(tr("The theme cannot be built."), error);
        slotDownloadEnd();
        return;
    }
    const QString image = themeImageFile();
    const QString refusal = oversizeMessage(QFileInfo(image).size());
    if (!refusal.isEmpty()) {
        StandardDialogs::showMessage({QMessageBox::Information, this, tr("File Size"), refusal,
                                      QString(), QMessageBox::Ok});
        slotDownloadEnd();
        return;
    }
    if (!missing.isEmpty())
        StandardDialogs::showMessage({QMessageBox::Information, this, tr("notice"),
                                      tr("The theme was built without its missing pictures."),
                                      missing.join(QLatin1Char('\n')), QMessageBox::Ok});
    emit emitDownload(image);
    QString reason;
    if (!setConfigUiPath(themeFile, &reason))
        warn(tr("The settings cannot be saved."),
             QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(configFilePath()), reason));
    // The main window shows the theme sent, saved or not.
    emit emitThemeDownloaded(themeFile);
}

void Ide::on_comboBox_lcdInfo_activated(const QString &text)
{
    if (designerWidget->isHidden())
        return;
    const QStringList parts = text.split(QLatin1Char(' '));
    bool widthOk = false;
    bool heightOk = false;
    const uint width = parts.value(0).toUInt(&widthOk);
    const uint height = parts.value(1).toUInt(&heightOk);
    if (widthOk && heightOk && width <= 0xFFFF && height <= 0xFFFF)
        designerWidget->resizeCanvas(QSize(int(width), int(height)));
}

void Ide::on_checkBox_freeDrag_clicked(bool checked)
{
    designerWidget->designCanvas()->setSnapToGrid(!checked);
}

void Ide::on_pushButton_top_clicked()
{
    designerWidget->designCanvas()->slotSetSelectedWidgetPosTop();
}

void Ide::on_pushButton_bottom_clicked()
{
    designerWidget->designCanvas()->slotSetSelectedWidgetPosBottom();
}

void Ide::on_pushButton_left_clicked()
{
    designerWidget->designCanvas()->slotSetSelectedWidgetPosLeft();
}

void Ide::on_pushButton_right_clicked()
{
    designerWidget->designCanvas()->slotSetSelectedWidgetPosRight();
}
