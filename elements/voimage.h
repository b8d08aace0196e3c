#ifndef CORVANE_VOIMAGE_H
#define CORVANE_VOIMAGE_H

#include "displayelement.h"
#include "widgetbase.h"

#include <QImage>
#include <QLabel>

// The image element: shows a picture of the theme's "images" folder at its
// natural size and keeps that size, as the display draws a picture at its
// own size. Without a picture it shows the translucent light-blue box and
// takes any size.
class voImage : public QLabel, public widgetBase, public DisplayElement
{
    Q_OBJECT
    Q_INTERFACES(DisplayElement)
    CORVANE_WIDGETBASE_PROPERTIES
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath)
    Q_PROPERTY(int imageDelay READ imageDelay WRITE setImageDelay)
    CORVANE_HIDE_PROPERTY

public:
    explicit voImage(QWidget *parent);

    // Hidden on the display (the record's isHide); shown hatched here.
    void setIsHide(bool hide);

    // The picture's stored "./images/<name>" path; empty without one.
    QString imagePath() const { return m_imagePath; }
    // Takes the picture at path (copied into the theme when it lies
    // elsewhere) and resizes the element to it. An empty path drops the
    // picture; a path naming no file, a file that does not decode or cannot
    // be copied keeps the one there was, and the user is told why.
    void setImagePath(const QString &path);
    // Milliseconds, never negative.
    int imageDelay() const { return m_imageDelay; }
    void setImageDelay(int delay) { m_imageDelay = qMax(0, delay); }
    QImage image() const { return m_image; }

    void initDefault(int number, QPoint position) override;
    void saveXml(QDomDocument &doc, QDomNode &parent) override;
    void loadXml(const QDomNode &node, bool fresh) override;
    void setupProperties(PropertyBrowser *browser, QWidget *self) override;
    // Shows the picture as the file now holds it; one gone or no longer a
    // picture leaves the box (the display gets no picture then either).
    void pictureFileChanged(const QString &file) override;

private:
    void showBox();
    void showPicture(const QImage &picture);
    void takePicture(const QString &path, bool tellUser);

    int m_imageDelay = 0;
    QString m_imagePath;
    QImage m_image;
};

#endif
