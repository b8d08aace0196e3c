#ifndef CORVANE_SCALEPICTUREDIALOG_H
#define CORVANE_SCALEPICTUREDIALOG_H

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class scaleLabel;

// Fits a picture file to a target size by hand: the picture lies in a black
// frame of the target size, the user zooms it (buttons or wheel, 1 % a step),
// drags it, or stretches it to fill the frame; "OK", once confirmed,
// overwrites the file with what the frame shows. A picture that could not be
// loaded is never overwritten. Keeps a system frame with a close button.
class ScalePictureDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ScalePictureDialog(QWidget *parent = nullptr);
    ~ScalePictureDialog() override;

    // Loads path (relative to the open theme's folder) and frames it for a
    // width x height target; the dialog takes (width + 70) x (height + 100),
    // wider where its buttons need more room to show their texts.
    void setPicture(const QString &path, int width, int height);

    // The file setPicture() loads and "OK" overwrites.
    QString sourcePath() const { return source; }
    // The picture as placed and sized in the frame.
    QRect pictureGeometry() const;

    // The size a zoom step by factor gives (each side rounded).
    static QSize zoomed(QSize size, double factor);

    static constexpr double zoomInFactor = 1.01;
    static constexpr double zoomOutFactor = 0.99;

private slots:
    void on_pushButton_zoomIn_clicked();
    void on_pushButton_zoomOut_clicked();
    void on_pushButton_ok_clicked();
    void on_pushButton_fill_clicked();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void setupForm();
    void retranslateForm();
    void zoom(double factor);
    // Renders the frame over the source file; false with *error when the
    // file was not written.
    bool writeFramedPicture(QString *error) const;

    QPushButton *pushButton_zoomIn;
    QPushButton *pushButton_zoomOut;
    QPushButton *pushButton_ok;
    QPushButton *pushButton_cancel;
    QPushButton *pushButton_fill;
    scaleLabel *picture;
    QLabel *frame;
    QImage image;
    QString loadProblem; // why image is null
    QString source;
    QWidget *buttonBar;
    int targetWidth = 0;
    int targetHeight = 0;
};

#endif
