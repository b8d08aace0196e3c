#ifndef CORVANE_VOIMAGE_H
#define CORVANE_VOIMAGE_H

#include "displayelement.h"
#include "widgetbase.h"

#include <QImage>
#include <QLabel>

// The image element: shows a picture of the theme's "images" folder at its
// natural size and takes that size. Without a picture it shows the
// translucent light-blue box.
class voImage : public QLabel, public widgetBase, public DisplayElement
{
    Q_OBJECT
    Q_INTERFACES(DisplayElement)
    CORVANE_WIDGETBASE_PROPERTIES
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath)
    Q_PROPERTY(int imageDelay READ imageDelay WRITE setImageDelay)

public:
    explicit voImage(QWidget *parent);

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

private:
    void showBox();
    void takePicture(const QString &path, bool tellUser);

    int m_imageDelay = 0;
    QString m_imagePath;
    QImage m_image;
};

#endif
