/*
 * Builds a picture-fitting dialog by hand. setupForm() creates the buttons and connects their
 * on_<name>_clicked slots, and the constructor lays a black frame label, which holds the draggable
 * picture, above a bar of those buttons. setPicture() sizes the dialog, frame and bar for the
 * target and loads the picture at its own size in the frame's corner. The zoom buttons, the wheel
 * and Fill resize that label, and OK renders the frame in the source file's format and replaces
 * the file whole.
 */
#include "scalepicturedialog.h"

#include "elementsupport.h"
#include "elidingstyle.h"
#include "focusring.h"
#include "picturefile.h"
#include "scalelabel.h"
#include "standarddialogs.h"
#include "wholefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWheelEvent>

namespace {

// The image format a picture file is written back in, by its suffix; empty
// for a suffix the dialog does not write.
QByteArray formatForSuffix(const QString &suffix)
{
    // Compared lower-case, so "PNG" or "Jpeg" suffixes are written too.
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("png"))
        return "PNG";
    if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg"))
        return "JPG";
    if (lower == QLatin1String("bmp"))
        return "BMP";
    return QByteArray();
}

} // namespace

ScalePictureDialog::ScalePictureDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setupForm();

    frame = new QLabel(this);
    frame->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(0,0,0);}"));
    // The frame parents the picture, so it clips it, and the picture's drags and geometry are in
    // frame coordinates.
    picture = new scaleLabel(frame);
    picture->setScaledContents(true);
    buttonBar = new QWidget(this);
    auto *layout = new QHBoxLayout(buttonBar);
    for (QPushButton *button :
         {pushButton_fill, pushButton_zoomIn, pushButton_zoomOut, pushButton_ok, pushButton_cancel})
        layout->addWidget(button);
    ElidingStyle::applyTo(buttonBar);
    FocusRing::follow(this);
}

ScalePictureDialog::~ScalePictureDialog() = default;

void ScalePictureDialog::setupForm()
{
    setObjectName(QStringLiteral("ScalePictureDialog"));
    QFont font;
    font.setFamily(QStringLiteral("Microsoft YaHei UI"));
    font.setPointSize(10);
    setFont(font);
    auto button = [this](const char *name) {
        auto *created = new QPushButton(this);
        created->setObjectName(QLatin1String(name));
        return created;
    };
    pushButton_zoomIn = button("pushButton_zoomIn");
    pushButton_zoomOut = button("pushButton_zoomOut");
    pushButton_ok = button("pushButton_ok");
    pushButton_cancel = button("pushButton_cancel");
    pushButton_fill = button("pushButton_fill");
    retranslateForm();
    // Cancel has no on_..._clicked slot; this connection is its only action.
    connect(pushButton_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Must follow the button creation: it connects slots only to children that already carry the
    // matching object names.
    QMetaObject::connectSlotsByName(this);
}

void ScalePictureDialog::retranslateForm()
{
    setWindowTitle(QString());
    pushButton_zoomIn->setText(tr("Zoom In"));
    pushButton_zoomOut->setText(tr("Zoom Out"));
    pushButton_ok->setText(tr("OK"));
    pushButton_cancel->setText(tr("Cancel"));
    pushButton_fill->setText(tr("Fill"));
}

void ScalePictureDialog::setPicture(const QString &path, int width, int height)
{
    // Stored paths are relative to the theme folder ("./images/..."); an
    // absolute one is taken as it stands.
    source = QDir(currentThemeFolder).filePath(path);
    targetWidth = width;
    targetHeight = height;
    // A narrow target would squeeze the buttons below their texts; the bar
    // and the dialog then grow to fit them.
    const int barWidth = qMax(width, buttonBar->minimumSizeHint().width());
    // E.g. a 240x320 target whose buttons fit in 240 px gives a 310x420 dialog, with the frame 30
    // px in from the top left.
    setFixedSize(barWidth + 70, height + 100);

    frame->setGeometry(30, 30, width, height);
    image = QImage();
    // Reset first, so an empty path leaves a null image with this reason, which OK then refuses.
    loadProblem = tr("no picture is chosen");
    if (!path.isEmpty())
        image = PictureFile::read(source, &loadProblem);
    picture->setPixmap(QPixmap::fromImage(image));
    // A picture larger than the frame starts cut off at its right and bottom.
    picture->move(0, 0);
    picture->resize(image.size());

    buttonBar->setGeometry(30, height + 30, barWidth, 80);
}

QRect ScalePictureDialog::pictureGeometry() const
{
    return picture->geometry();
}

QSize ScalePictureDialog::zoomed(QSize size, double factor)
{
    return QSize(qRound(size.width() * factor), qRound(size.height() * factor));
}

void ScalePictureDialog::zoom(double factor)
{
    // Fixed sizes compound step by step, each rounded: a side of 10 stays 10, since 10.1 and 9.9
    // both round back to it.
    picture->setFixedSize(zoomed(picture->size(), factor));
}

void ScalePictureDialog::on_pushButton_zoomIn_clicked()
{
    zoom(zoomInFactor);
}

void ScalePictureDialog::on_pushButton_zoomOut_clicked()
{
    zoom(zoomOutFactor);
}

void ScalePictureDialog::on_pushButton_fill_clicked()
{
    // Setting the geometry and then fixing the size stretches the scaled contents to exactly the
    // target, back at the frame's corner.
    picture->setGeometry(0, 0, targetWidth, targetHeight);
    picture->setFixedSize(targetWidth, targetHeight);
}

void ScalePictureDialog::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    // Only the sign counts: each wheel event is one step, however far the wheel turns.
    zoom(delta > 0 ? zoomInFactor : zoomOutFactor);
    event->accept();
}

void ScalePictureDialog::on_pushButton_ok_clicked()
{
    // Writing what the frame shows over a picture that did not load would
    // replace it with a black box.
    if (image.isNull()) {
        StandardDialogs::showMessage({QMessageBox::Warning, this, tr("warning"),
                                      tr("The picture cannot be loaded, so it is left as it is."),
                                      QStringLiteral("%1: %2").arg(source, loadProblem),
                                      QMessageBox::Ok});
        return;
    }
    const QMessageBox::StandardButton answer = StandardDialogs::showMessage(
        {QMessageBox::Question, this, tr("notice"),
         tr("Clicking OK will overwrite the source file?"), source,
         QMessageBox::Yes | QMessageBox::No});
    // Any answer but Yes leaves the file and the dialog as they are.
    if (answer != QMessageBox::Yes)
        return;
    QString error;
    if (!writeFramedPicture(&error)) {
        StandardDialogs::showMessage({QMessageBox::Warning, this, tr("warning"),
                                      tr("The picture cannot be written."), error,
                                      QMessageBox::Ok});
    }
    // Closes after a failed write too, once the warning is shown.
    close();
}

bool ScalePictureDialog::writeFramedPicture(QString *error) const
{
    const QByteArray format = formatForSuffix(QFileInfo(source).suffix());
    if (format.isEmpty()) {
        *error = tr("Only png, jpg, jpeg and bmp pictures can be written: %1").arg(source);
        return false;
    }
    QPixmap framed(frame->size());
    // Only PNG keeps what the frame leaves uncovered transparent.
    framed.fill(format == "PNG" ? Qt::transparent : Qt::black);
    // Renders the frame at its size, which is the target size, with the picture where the user
    // left it.
    frame->render(&framed);

    // Encoded in memory first: the file is replaced whole or not at all.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Collects why encoding or writing failed; the message then leads with the file's path.
    QString reason;
    // Quality 100 asks the encoder for its best quality.
    if (!framed.save(&buffer, format.constData(), 100))
        reason = tr("the picture cannot be encoded");
    else if (WholeFile::write(source, bytes, &reason))
        return true;
    *error = source + QStringLiteral(": ") + reason;
    return false;
}
