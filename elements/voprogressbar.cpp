/*
 * Draws a progress bar either in three colours or from two pictures, by building a style sheet
 * from its own fields. Changes of mode or picture go through fitPictures, which fixes or releases
 * the bar's size, watches the pictures, may tell the canvas of a size mismatch, and rebuilds the
 * sheet. Picture paths are adopted into the theme the same way as for the image element. On
 * loading, the style and sensor fields are read first, the pictures are fitted quietly, and the
 * first matching reading sets the value before the binding is restored.
 */
#include "voprogressbar.h"

#include "elementcanvas.h"
#include "elementkinds.h"
#include "elementlook.h"
#include "elementpicture.h"
#include "elementrecord.h"
#include "elementsupport.h"
#include "picturefile.h"
#include "propertybrowser.h"
#include "qtvariantproperty.h"
#include "themefile.h"

#include <QPixmapCache>

using namespace ElementRecord;
using namespace ThemeRecord;

namespace {

// A style-sheet colour: always opaque, eight hexadecimal digits.
QString sheetColour(const QColor &colour)
{
    // rgb() always carries a full alpha byte, so QColor(188, 188, 188) gives "ffbcbcbc".
    return QString::number(colour.rgb(), 16);
}

// A style-sheet url() argument: quoted, so that ")", ";", "}" and blanks in
// a theme folder's path stay part of it. The style engine loads what it
// names by itself, so it only ever names a picture that may be loaded: a
// fifo would block it, a huge picture take its memory.
QString sheetUrl(const QString &path)
{
    // A path outside PictureFile's limits becomes an empty url. Backslashes are doubled before
    // quotes are escaped, so the backslash added before a quote is not doubled again: a"b becomes
    // a\"b.
    QString escaped = PictureFile::fitsLimits(path) ? path : QString();
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QStringLiteral("url(\"") + escaped + QStringLiteral("\")");
}

// Adopts the picture at path into field; true when it was taken (or
// cleared). A picture not taken leaves field as it was and is reported.
bool adoptInto(QWidget *element, QString &field, const QString &path)
{
    const ElementPicture picture = ElementPicture::adopt(path);
    picture.report(element);
    // Refused or missing pictures return false, which keeps fitPictures from showing the size
    // notice for them.
    if (picture.outcome == ElementPicture::Outcome::Cleared)
        field.clear();
    else if (picture.outcome == ElementPicture::Outcome::Adopted)
        field = picture.storedPath;
    else
        return false;
    return true;
}

// The size of the picture at a stored path; invalid without one to show.
QSize pictureSize(const QString &storedPath)
{
    // An empty path gives an invalid size, so keepSize releases the bar.
    return storedPath.isEmpty() ? QSize() : PictureFile::sizeWithinLimits(toAbsolutePath(storedPath));
}

} // namespace

voProgressBar::voProgressBar(QWidget *parent)
    : QProgressBar(parent)
    , SensorBoundElement(this)
{
    isEnable = true;
    widgetType = ProgressBarKind;
    widgetTypeName = QString::fromLatin1(metaObject()->className());
    setTextVisible(false);
    // The bar shows half full until a reading or default sets it.
    setValue(50);
}

void voProgressBar::setIsHide(bool hide)
{
    ElementRecord::markHidden(this, *this, hide);
}

void voProgressBar::setFontColor(const QColor &colour)
{
    m_fontColor = colour;
    ElementLook::setTextBrush(this, colour);
}

void voProgressBar::setDefaultPercent(int percent)
{
    // Example: 150 is dropped and the bar keeps its current value.
    if (percent < 0 || percent > 100)
        return;
    m_defaultPercent = percent;
    setValue(percent);
}

void voProgressBar::setShowPercentText(bool show)
{
    setTextVisible(show);
    m_showPercentText = show;
}

void voProgressBar::setShowType(int type)
{
    m_showType = type;
    // The page's rows depend on the mode, so the element is reselected first; fitPictures then
    // reports a foreground size mismatch right away.
    selectWidgetOnCanvas(this);
    fitPictures(true);
}

void voProgressBar::setBgColor(const QColor &colour)
{
    m_bgColor = colour;
    updateStyleSheet();
}

void voProgressBar::setFgColor(const QColor &colour)
{
    m_fgColor = colour;
    updateStyleSheet();
}

void voProgressBar::setFrameColor(const QColor &colour)
{
    m_frameColor = colour;
    updateStyleSheet();
}

void voProgressBar::setBgImagePath(const QString &path)
{
    fitPictures(adoptInto(this, m_bgImagePath, path));
}

void voProgressBar::setFgImagePath(const QString &path)
{
    fitPictures(adoptInto(this, m_fgImagePath, path));
}

void voProgressBar::fitPictures(bool tellUser)
{
    // In colour mode the size is released and nothing is watched.
    if (m_showType == color) {
        ElementLook::keepSize(this, QSize());
        updateStyleSheet();
        return;
    }
    ElementLook::keepSize(this, pictureSize(m_bgImagePath));
    ElementPicture::watch(this, m_bgImagePath);
    ElementPicture::watch(this, m_fgImagePath);
    // The note compares the foreground picture with size() after keepSize, which for a valid
    // background picture is that picture's size. An empty note means there is nothing to say.
    const QString note =
        ThemeFile::foregroundSizeNote(objectName(), m_fgImagePath, pictureSize(m_fgImagePath), size());
    ElementCanvas *canvas = canvasOf(findCanvasOf(this));
    if (tellUser && canvas && !note.isEmpty())
        canvas->showNotice(note);
    updateStyleSheet();
}

void voProgressBar::pictureFileChanged(const QString &file)
{
    const auto names = [&file](const QString &storedPath) {
        return !storedPath.isEmpty() && ElementPicture::fileOf(storedPath) == file;
    };
    // Colour mode draws no pictures, so a file change matters there only in picture mode and only
    // for one of the two files.
    if (m_showType == color || !(names(m_bgImagePath) || names(m_fgImagePath)))
        return;
    // The style engine keeps pictures it loaded by name, size and second.
    QPixmapCache::clear();
    fitPictures(false);
}

void voProgressBar::updateStyleSheet()
{
    QString sheet;
    if (m_showType == color) {
        // Only the frame colour is upper-cased. Example: the default frame gives "#FFBCBCBC".
        sheet = QStringLiteral("QProgressBar {border: 1px solid #")
              + sheetColour(m_frameColor).toUpper()
              + QStringLiteral(";background-color: #") + sheetColour(m_bgColor)
              + QStringLiteral(";}QProgressBar::chunk {background-color: #")
              + sheetColour(m_fgColor) + QStringLiteral(";}");
    } else {
        // Each picture once, from the top left, as the display draws it.
        sheet = QStringLiteral("QProgressBar {border: 0;background-image: ")
              + sheetUrl(toAbsolutePath(m_bgImagePath))
              + QStringLiteral(";background-repeat: no-repeat;}QProgressBar::chunk {background-image: ")
              + sheetUrl(toAbsolutePath(m_fgImagePath)) + QStringLiteral(";background-repeat: no-repeat;}");
    }
    setStyleSheet(sheet);
}

void voProgressBar::initDefault(int number, QPoint position)
{
    // The record of a new element names the first reading of this PC even
    // before its page has been shown.
    m_binding.refreshLists();
    resize(120, 20);
    // The bar starts at 50 here; m_defaultPercent's 10 is not applied.
    setValue(50);
    setObjectName(defaultName(widgetType, number));
    // Drawn in its colours from the start, as it will be once saved and
    // opened again.
    updateStyleSheet();
    move(position);
    show();
}

void voProgressBar::saveXml(QDomDocument &doc, QDomNode &parent)
{
    QDomElement record = appendHead(doc, parent, this, *this);
    appendFlag(doc, record, QStringLiteral("isHide"), isHide);

    QDomElement style = doc.createElement(QStringLiteral("style"));
    appendNumber(doc, style, QStringLiteral("showType"), m_showType);
    // Colours are saved as rgba. These six fields are grouped in a "style" child that readStyle
    // expects.
    appendText(doc, style, QStringLiteral("bgColor"), colourText(m_bgColor.rgba()));
    appendText(doc, style, QStringLiteral("fgColor"), colourText(m_fgColor.rgba()));
    appendText(doc, style, QStringLiteral("frameColor"), colourText(m_frameColor.rgba()));
    appendText(doc, style, QStringLiteral("bgImagePath"), m_bgImagePath);
    appendText(doc, style, QStringLiteral("fgImagePath"), m_fgImagePath);
    record.appendChild(style);

    QDomElement sensor = doc.createElement(QStringLiteral("sensor"));
    m_binding.appendTo(doc, sensor);
    record.appendChild(sensor);
}

void voProgressBar::readStyle(const QDomElement &style)
{
    for (QDomElement child = style.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("showType"))
            m_showType = toInt(child.text());
        else if (tag == QLatin1String("bgColor"))
            m_bgColor = toColour(child.text());
        else if (tag == QLatin1String("fgColor"))
            m_fgColor = toColour(child.text());
        else if (tag == QLatin1String("frameColor"))
            m_frameColor = toColour(child.text());
        else if (tag == QLatin1String("bgImagePath"))
            m_bgImagePath = child.text();
        else if (tag == QLatin1String("fgImagePath"))
            m_fgImagePath = child.text();
    }
}

void voProgressBar::loadXml(const QDomNode &node, bool fresh)
{
    const QDomElement record = node.toElement();
    QWidget *canvas = readIdentity(this, *this, record, fresh);
    bool hidden = false;
    SensorFields stored;
    // If there are several "sensor" children, the last one wins. Geometry is set before
    // fitPictures, which may then fix the size to the background picture.
    for (QDomElement child = record.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("isHide"))
            hidden = toFlag(child.text());
        else if (tag == QLatin1String("geometry"))
            setGeometry(geometryOf(child));
        else if (tag == QLatin1String("style"))
            readStyle(child);
        else if (tag == QLatin1String("sensor"))
            stored = readSensor(child);
    }
    fitPictures(false); // opening says what differs
    // Match::First here, while the number element uses Match::Last. Without a value the bar keeps
    // 50.
    const std::optional<double> value = SensorBinding::currentValue(
        stored.sensorName, stored.readingName, SensorBinding::Match::First);
    if (value)
        setValue(truncatedToInt(*value));
    handOver(this, *this, canvas, hidden);
    m_binding.restore(stored);
}

void voProgressBar::setupProperties(PropertyBrowser *browser, QWidget *self)
{
    browser->addWidgetProperty(nullptr, self, QStringLiteral("geometry"), tr("Geometry"));
    browser->addEnumProperty(nullptr, self, QStringLiteral("showType"), tr("Show Type"),
                             {tr("Color"), tr("Image")});
    QtBrowserItem *lookItem = nullptr;
    // The rows built follow the mode at the moment of building, which is why setShowType reselects
    // the element. The first row of the group is collapsed.
    if (m_showType == color) {
        QtVariantProperty *colours = browser->addGroupProperty(tr("Color"));
        lookItem = browser->addWidgetProperty(colours, self, QStringLiteral("bgColor"),
                                              tr("Background Color"));
        browser->addWidgetProperty(colours, self, QStringLiteral("fgColor"),
                                   tr("Foreground Color"));
        browser->addWidgetProperty(colours, self, QStringLiteral("frameColor"),
                                   tr("Frame Color"));
    } else {
        QtVariantProperty *pictures = browser->addGroupProperty(tr("Image"));
        lookItem = browser->addTypedProperty(pictures, self, PropertyBrowser::pathType,
                                             QStringLiteral("bgImagePath"),
                                             tr("Background Image"));
        browser->addTypedProperty(pictures, self, PropertyBrowser::pathType,
                                  QStringLiteral("fgImagePath"), tr("Foreground Image"));
    }
    browser->collapseProperty(lookItem);
    QtVariantProperty *data = browser->addGroupProperty(tr("Data"));
    m_binding.addPageRows(browser, data, self);
}
