/*
 * Shows one picture at its natural size, or the translucent box when there is none, and records
 * the stored path together with a delay. takePicture decides between three outcomes: the picture
 * is cleared, the old one is kept (when the new one is missing or refused), or the new one is
 * adopted. Each outcome except clearing watches the stored file, and pictureFileChanged rereads
 * that file when it changes. A new element asks for the picture of its path, which is empty at
 * first; loading does the same without telling the user.
 */
#include "voimage.h"

#include "elementkinds.h"
#include "elementlook.h"
#include "elementpicture.h"
#include "elementrecord.h"
#include "picturefile.h"
#include "propertybrowser.h"

#include <QPixmap>

using namespace ElementRecord;
using namespace ThemeRecord;

voImage::voImage(QWidget *parent)
    : QLabel(parent)
{
    isEnable = true;
    widgetType = ImageKind;
    widgetTypeName = QString::fromLatin1(metaObject()->className());
    // The element offers these two signal names.
    signalList << QStringLiteral("pressed") << QStringLiteral("released");
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop); // where the display puts it
    ElementLook::setOnlyBackground(this, ElementLook::translucentBox());
}

void voImage::setIsHide(bool hide)
{
    ElementRecord::markHidden(this, *this, hide);
}

void voImage::showBox()
{
    ElementLook::setOnlyBackground(this, ElementLook::translucentBox());
}

void voImage::showPicture(const QImage &picture)
{
    // The background behind a picture becomes fully see-through (alpha 0), so the box colour never
    // shows around it. keepSize fixes the element to the picture's size.
    setStyleSheet(QString());
    m_image = picture;
    setPixmap(QPixmap::fromImage(m_image));
    ElementLook::keepSize(this, m_image.size());
    QColor clear = ElementLook::translucentBox();
    clear.setAlpha(0);
    ElementLook::setOnlyBackground(this, clear);
}

void voImage::setImagePath(const QString &path)
{
    takePicture(path, true);
}

void voImage::takePicture(const QString &path, bool tellUser)
{
    const ElementPicture picture = ElementPicture::adopt(path);
    if (tellUser)
        picture.report(this);
    switch (picture.outcome) {
    // Every trace of the old picture goes, and an invalid size lets the element take any size
    // again.
    case ElementPicture::Outcome::Cleared:
        setStyleSheet(QString());
        clear();
        m_imagePath.clear();
        m_image = QImage();
        ElementLook::keepSize(this, QSize());
        showBox();
        return;
    case ElementPicture::Outcome::Missing:
    case ElementPicture::Outcome::Refused:
        // The picture shown so far stays, with its path; one that is not
        // there yet is shown once it is.
        if (m_image.isNull())
            showBox();
        // The old path is watched, not the refused one. When loadXml stored a path whose file is
        // missing, that path is watched, so the picture appears once the file exists.
        ElementPicture::watch(this, m_imagePath);
        return;
    case ElementPicture::Outcome::Adopted:
        break;
    }
    m_imagePath = picture.storedPath;
    showPicture(picture.image);
    ElementPicture::watch(this, m_imagePath);
}

void voImage::pictureFileChanged(const QString &file)
{
    // Changes to any other file, or any change while there is no path, are ignored.
    if (m_imagePath.isEmpty() || ElementPicture::fileOf(m_imagePath) != file)
        return;
    const QImage picture = PictureFile::read(file);
    if (!picture.isNull()) {
        showPicture(picture);
        return;
    }
    // An unreadable file shows the box but keeps m_imagePath, so a later change to the same file
    // can bring the picture back.
    clear();
    m_image = QImage();
    ElementLook::keepSize(this, QSize());
    showBox();
}

void voImage::initDefault(int number, QPoint position)
{
    resize(100, 100);
    // For a new element the path is empty, so this takes the empty-path case and shows the box.
    setImagePath(m_imagePath);
    setObjectName(defaultName(widgetType, number));
    move(position);
    show();
}

void voImage::saveXml(QDomDocument &doc, QDomNode &parent)
{
    QDomElement record = appendHead(doc, parent, this, *this);
    appendFlag(doc, record, QStringLiteral("isHide"), isHide);
    appendText(doc, record, QStringLiteral("imagePath"), m_imagePath);
    appendFlag(doc, record, QStringLiteral("isEnable"), isEnable);
    appendNumber(doc, record, QStringLiteral("imageDelay"), m_imageDelay);
}

void voImage::loadXml(const QDomNode &node, bool fresh)
{
    const QDomElement record = node.toElement();
    QWidget *canvas = readIdentity(this, *this, record, fresh);
    bool hidden = false;
    for (QDomElement child = record.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("geometry"))
            setGeometry(geometryOf(child));
        else if (tag == QLatin1String("imagePath"))
            m_imagePath = child.text();
        else if (tag == QLatin1String("isEnable"))
            isEnable = toFlag(child.text());
        else if (tag == QLatin1String("isHide"))
            hidden = toFlag(child.text());
        else if (tag == QLatin1String("imageDelay"))
            m_imageDelay = toUnsigned(child.text());
    }
    // A theme is opened without a word per picture; a missing one shows
    // as the box.
    takePicture(m_imagePath, false);
    handOver(this, *this, canvas, hidden);
}

void voImage::setupProperties(PropertyBrowser *browser, QWidget *self)
{
    browser->addWidgetProperty(nullptr, self, QStringLiteral("geometry"), tr("Geometry"));
    browser->addTypedProperty(nullptr, self, PropertyBrowser::pathType,
                              QStringLiteral("imagePath"), tr("Path"));
    browser->addWidgetProperty(nullptr, self, QStringLiteral("imageDelay"), tr("Image Delay(ms)"));
}
