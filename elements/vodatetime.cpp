/*
 * Shows the moment read from m_clock in a date-time format the author types, and keeps that format
 * plus the colours, transparency and alignment in one LabelStyle. Every change of format goes
 * through applyFormat, which strips what a theme file cannot hold and renders the text once.
 * setDateTimeFormat also compares the display's reading before and after, so the canvas and page
 * hear only of a change in that reading. loadXml reads the record, reruns each look setter, then
 * hands the element to its canvas.
 */
#include "vodatetime.h"

#include "devicedateformat.h"
#include "elementcanvas.h"
#include "elementkinds.h"
#include "elementlook.h"
#include "elementrecord.h"
#include "elementsupport.h"
#include "propertybrowser.h"
#include "qtvariantproperty.h"

#include <QPaintEvent>

using namespace ElementRecord;
using namespace ThemeRecord;

// The colours come from the palette before setIsTransparent runs, so turning transparency off
// later has a background to restore; 1 is the centre value on both axes.
voDateTime::voDateTime(QWidget *parent)
    : QLabel(parent), m_clock(&QDateTime::currentDateTime)
{
    widgetType = DateTimeKind;
    isEnable = true;
    widgetTypeName = QString::fromLatin1(metaObject()->className());
    m_style.fontColor = palette().color(QPalette::WindowText);
    m_style.backgroundColor = palette().color(backgroundRole());
    m_dateTimeFormat = QStringLiteral("yyyy-mm-dd hh:nn:ss");
    setAutoFillBackground(true);
    setVAlign(1);
    setHAlign(1);
    setIsTransparent(true);
}

void voDateTime::setIsHide(bool hide)
{
    ElementRecord::markHidden(this, *this, hide);
}

void voDateTime::setClock(Clock clock)
{
    // A null function falls back to the local time, so m_clock stays callable; applyFormat calls
    // it without a check.
    m_clock = clock ? std::move(clock) : Clock(&QDateTime::currentDateTime);
}

QString voDateTime::dateTimeFormat() const
{
    return ElementLook::toTypedLineBreaks(m_dateTimeFormat);
}

void voDateTime::applyFormat(const QString &format)
{
    // What a theme file cannot hold is never shown as if it were kept.
    m_dateTimeFormat = ThemeRecord::withoutForbiddenCharacters(format);
    // The text is rendered once, from the moment m_clock returns now.
    setText(DeviceDateFormat::shown(m_dateTimeFormat, m_clock()));
}

void voDateTime::setDateTimeFormat(const QString &format)
{
    // The display's reading is compared, not the format text. If both the old and the new format
    // give an empty differences string, the method returns after applying, with no notice and no
    // reselection.
    const QString before = DeviceDateFormat::differences(m_dateTimeFormat);
    applyFormat(format);
    const QString differences = DeviceDateFormat::differences(m_dateTimeFormat);
    if (differences == before)
        return;
    // A notice needs both a canvas and a non-empty differences string. When the differences vanish
    // there is no notice, but the element is still reselected so that its row reads "as typed".
    if (ElementCanvas *canvas = canvasOf(findCanvasOf(this))) {
        if (!differences.isEmpty())
            canvas->showNotice(differences);
    }
    selectWidgetOnCanvas(this); // the page's reading row changes
}

QString voDateTime::displayReading() const
{
    const QString differences = DeviceDateFormat::differences(m_dateTimeFormat);
    return differences.isEmpty() ? tr("as typed") : differences;
}

void voDateTime::paintEvent(QPaintEvent *event)
{
    ElementLook::paintText(this, event->rect());
}

void voDateTime::setIsTransparent(bool transparent)
{
    // Turning transparency off reapplies the kept background colour. Turning it on clears the
    // style sheet and paints the translucent box, leaving m_style.backgroundColor for later.
    m_style.isTransparent = transparent;
    if (!transparent) {
        setBackgroundColor(m_style.backgroundColor);
        return;
    }
    setStyleSheet(QString());
    ElementLook::setBackgroundBrush(this, ElementLook::translucentBox());
}

void voDateTime::setFontColor(const QColor &colour)
{
    m_style.fontColor = colour;
    ElementLook::setTextBrush(this, colour);
    update();
}

void voDateTime::setBackgroundColor(const QColor &colour)
{
    m_style.backgroundColor = colour;
    setStyleSheet(QString());
    ElementLook::setBackgroundBrush(this, colour);
    update();
}

void voDateTime::setHAlign(int hAlign)
{
    m_style.hAlign = hAlign;
    setAlignment(ElementLook::withHorizontal(alignment(), hAlign));
}

void voDateTime::setVAlign(int vAlign)
{
    m_style.vAlign = vAlign;
    setAlignment(ElementLook::withVertical(alignment(), vAlign));
}

void voDateTime::initDefault(int number, QPoint position)
{
    resize(200, 30);
    // Renders the current format for a new element. The alignment below is set on the label
    // itself, and transparency is reapplied after the resize.
    applyFormat(m_dateTimeFormat);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setIsTransparent(m_style.isTransparent);
    setObjectName(defaultName(widgetType, number));
    move(position);
    show();
}

void voDateTime::saveXml(QDomDocument &doc, QDomNode &parent)
{
    QDomElement record = appendHead(doc, parent, this, *this);
    // Colours are written through rgb(), so with alpha forced opaque.
    const QString fontColour = colourText(m_style.fontColor.rgb());
    appendFlag(doc, record, QStringLiteral("isEnable"), isEnable);
    appendFlag(doc, record, QStringLiteral("isHide"), isHide);
    appendFont(doc, record, text(), font(), m_style.fontColor.rgb());
    appendText(doc, record, QStringLiteral("fontColor"), fontColour);
    appendText(doc, record, QStringLiteral("backgroundColor"), colourText(m_style.backgroundColor.rgb()));
    appendFlag(doc, record, QStringLiteral("isTransparent"), m_style.isTransparent);
    appendText(doc, record, QStringLiteral("dateTimeFormat"), m_dateTimeFormat);
    appendNumber(doc, record, QStringLiteral("hAlign"), m_style.hAlign);
    appendNumber(doc, record, QStringLiteral("vAlign"), m_style.vAlign);
}

void voDateTime::loadXml(const QDomNode &node, bool fresh)
{
    const QDomElement record = node.toElement();
    QWidget *canvas = readIdentity(this, *this, record, fresh);
    LabelRead read;
    for (QDomElement child = record.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // readLabelField takes the shared label fields into m_style and read. Only a tag it leaves
        // is checked for dateTimeFormat; other tags are ignored.
        if (!readLabelField(this, *this, m_style, read, child)
            && child.tagName() == QLatin1String("dateTimeFormat"))
            m_dateTimeFormat = child.text();
    }
    // The setters rerun so the widget matches the record. applyFormat is used instead of
    // setDateTimeFormat, so opening shows no notice yet still strips characters.
    setFontColor(m_style.fontColor);
    setBackgroundColor(m_style.backgroundColor);
    setIsTransparent(m_style.isTransparent);
    applyFormat(m_dateTimeFormat);
    setHAlign(m_style.hAlign);
    setVAlign(m_style.vAlign);
    handOver(this, *this, canvas, read.hidden);
}

void voDateTime::setupProperties(PropertyBrowser *browser, QWidget *self)
{
    // Only horizontal alignment is offered. vAlign keeps what the record or the constructor gave
    // it.
    browser->addWidgetProperty(nullptr, self, QStringLiteral("geometry"), tr("Geometry"));
    QtVariantProperty *group = browser->addGroupProperty(tr("Date Time"));
    browser->addWidgetProperty(group, self, QStringLiteral("dateTimeFormat"), tr("Format"));
    browser->addWidgetProperty(group, self, QStringLiteral("font"), tr("Font"));
    browser->addWidgetProperty(group, self, QStringLiteral("fontColor"), tr("Text Color"));
    browser->addEnumProperty(group, self, QStringLiteral("hAlign"), tr("Horizontal alignment"),
                             ElementLook::horizontalAlignmentNames());
    browser->addWidgetProperty(group, self, QStringLiteral("displayReading"), tr("On the display"), true);
}
