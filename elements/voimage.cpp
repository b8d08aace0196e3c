#include "voimage.h"

#include "elementkinds.h"
#include "elementlook.h"
#include "elementpicture.h"
#include "elementrecord.h"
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
    signalList << QStringLiteral("pressed") << QStringLiteral("released");
    setAutoFillBackground(true);
    ElementLook::setOnlyBackground(this, ElementLook::translucentBox());
}

void voImage::showBox()
{
    ElementLook::setOnlyBackground(this, ElementLook::translucentBox());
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
    case ElementPicture::Outcome::Cleared:
        setStyleSheet(QString());
        clear();
        m_imagePath.clear();
        m_image = QImage();
        showBox();
        return;
    case ElementPicture::Outcome::Missing:
    case ElementPicture::Outcome::Refused:
        // The picture shown so far stays, with its path.
        if (m_image.isNull())
            showBox();
        return;
    case ElementPicture::Outcome::Adopted:
        break;
    }
    setStyleSheet(QString());
    m_imagePath = picture.storedPath;
    m_image = picture.image;
    setPixmap(QPixmap::fromImage(m_image));
    resize(m_image.size());
    QColor clear = ElementLook::translucentBox();
    clear.setAlpha(0);
    ElementLook::setOnlyBackground(this, clear);
}

void voImage::initDefault(int number, QPoint position)
{
    resize(100, 100);
    setImagePath(m_imagePath);
    setObjectName(defaultName(widgetType, number));
    move(position);
    show();
}

void voImage::saveXml(QDomDocument &doc, QDomNode &parent)
{
    QDomElement record = appendHead(doc, parent, this, *this);
    appendFlag(doc, record, QStringLiteral("isHide"), isHidden());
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
    handOver(this, canvas, hidden);
}

void voImage::setupProperties(PropertyBrowser *browser, QWidget *self)
{
    browser->addWidgetProperty(nullptr, self, QStringLiteral("geometry"), tr("Geometry"));
    browser->addTypedProperty(nullptr, self, PropertyBrowser::pathType,
                              QStringLiteral("imagePath"), tr("Path"));
    browser->addWidgetProperty(nullptr, self, QStringLiteral("imageDelay"), tr("Image Delay(ms)"));
}
