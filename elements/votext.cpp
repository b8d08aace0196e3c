/*
 * The static text element: it is built as a label, changes its style, writes and reads its theme
 * record, and lists its editable properties. Each style setter stores the value in m_style first
 * and then paints it through ElementLook, so the stored colours survive while a transparent
 * element shows the translucent box. Loading reads the record into m_style and the private fields,
 * then finishLoading replays the setters in a fixed order before handOver gives the element to its
 * canvas. Saving writes the fields in a fixed order that ends with isEnable and returns the
 * record, so more fields can follow it.
 */
#include "votext.h"

#include "elementkinds.h"
#include "elementlook.h"
#include "elementrecord.h"
#include "elementsupport.h"
#include "propertybrowser.h"
#include "qtvariantproperty.h"

#include <QPaintEvent>

using namespace ElementRecord;
using namespace ThemeRecord;

// A new element starts transparent, enabled and of kind TextKind, offering the events pressed and
// released. The stored colours are read back from the palette, so m_style matches what the label
// shows before any setter runs.
voText::voText(QWidget *parent)
    : QLabel(parent)
{
    // Only stored here; it takes effect when initDefault or finishLoading calls applyTransparency.
    m_style.isTransparent = true;
    widgetType = TextKind;
    isEnable = true;
    widgetTypeName = QString::fromLatin1(metaObject()->className());
    signalList << QStringLiteral("pressed") << QStringLiteral("released");
    // The background role's brush is filled behind whatever paintEvent draws.
    setAutoFillBackground(true);
    m_style.fontColor = palette().color(QPalette::WindowText);
    m_style.backgroundColor = palette().color(backgroundRole());
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void voText::setIsHide(bool hide)
{
    ElementRecord::markHidden(this, *this, hide);
}

void voText::setFontColor(const QColor &colour)
{
    m_style.fontColor = colour;
    ElementLook::setTextBrush(this, colour);
}

void voText::setBackgroundColor(const QColor &colour)
{
    // The colour is painted even on a transparent element, which is why finishLoading calls
    // applyTransparency after this setter.
    m_style.backgroundColor = colour;
    ElementLook::setBackgroundBrush(this, colour);
}

// m_style.backgroundColor is left untouched either way, so turning transparency off paints the
// stored colour again.
void voText::applyTransparency(bool transparent)
{
    ElementLook::setBackgroundBrush(this, transparent ? ElementLook::translucentBox()
                                                      : m_style.backgroundColor);
}

void voText::setIsTransparent(bool transparent)
{
    m_style.isTransparent = transparent;
    applyTransparency(transparent);
    // The element is selected again after the change, which rebuilds the page.
    selectWidgetOnCanvas(this);
}

void voText::setHAlign(int hAlign)
{
    // The value is always stored, so it is saved in the record. The label is moved only for a
    // widgetType other than TextKind; for example, hAlign 1 on a plain text still shows from the
    // left.
    m_style.hAlign = hAlign;
    // A static text's record carries no alignment: the display draws its
    // bitmap from the element's top left.
    if (widgetType != TextKind)
        setAlignment(ElementLook::withHorizontal(alignment(), hAlign));
}

void voText::setVAlign(int vAlign)
{
    // Follows the same rule as setHAlign: always stored, shown only for a kind other than
    // TextKind.
    m_style.vAlign = vAlign;
    if (widgetType != TextKind)
        setAlignment(ElementLook::withVertical(alignment(), vAlign));
}

QString voText::showText() const
{
    // The label holds real line breaks, so they are turned back into the typed backslash + "n"
    // form for the property and the record.
    return ElementLook::toTypedLineBreaks(text());
}

void voText::setShowText(const QString &text)
{
    // What a theme file cannot hold is never shown as if it were kept.
    setText(ElementLook::fromTypedLineBreaks(withoutForbiddenCharacters(text)));
}

void voText::paintEvent(QPaintEvent *event)
{
    // QLabel's own painting is not called; ElementLook draws the text for the event's rect alone.
    ElementLook::paintText(this, event->rect());
}

void voText::initDefault(int number, QPoint position)
{
    initLabelDefault(number, position, tr("text"));
}

void voText::initLabelDefault(int number, QPoint position, const QString &text)
{
    // Order matters: the background is set to white first, and the colours stored at 103 and 104
    // are then read back from the palette, so they match what is shown.
    resize(80, 30);
    ElementLook::setOnlyBackground(this, Qt::white);
    setText(text);
    setObjectName(defaultName(widgetType, number));
    m_style.backgroundColor = palette().color(backgroundRole());
    m_style.fontColor = palette().color(QPalette::WindowText);
    move(position);
    show();
    // The colour is stored before this call, so a non-transparent element paints that white while
    // a transparent one shows the box.
    applyTransparency(m_style.isTransparent);
    selectWidgetOnCanvas(this);
    // The alignments are replayed from m_style, so a kind other than TextKind lines its label up
    // at once.
    setHAlign(m_style.hAlign);
    setVAlign(m_style.vAlign);
}

void voText::saveXml(QDomDocument &doc, QDomNode &parent)
{
    appendTextRecord(doc, parent);
}

QDomElement voText::appendTextRecord(QDomDocument &doc, QDomNode &parent)
{
    // The element that appendHead returns receives every field below, in this order.
    QDomElement record = appendHead(doc, parent, this, *this);
    appendFlag(doc, record, QStringLiteral("isHide"), isHide);
    // The text goes out in typed form and the font colour keeps its alpha through rgba(), while
    // the background at 126 is written with rgb().
    appendFont(doc, record, showText(), font(), m_style.fontColor.rgba());
    appendNumber(doc, record, QStringLiteral("characterSet"), m_characterSet);
    appendFlag(doc, record, QStringLiteral("isTransparent"), m_style.isTransparent);
    appendFlag(doc, record, QStringLiteral("isAutoLineBreak"), m_isAutoLineBreak);
    appendText(doc, record, QStringLiteral("backgroundColor"), colourText(m_style.backgroundColor.rgb()));
    appendNumber(doc, record, QStringLiteral("hAlign"), m_style.hAlign);
    appendNumber(doc, record, QStringLiteral("vAlign"), m_style.vAlign);
    appendFlag(doc, record, QStringLiteral("isEnable"), isEnable);
    return record;
}

void voText::loadXml(const QDomNode &node, bool fresh)
{
    const LoadedText loaded = readTextRecord(node.toElement(), fresh);
    finishLoading(loaded, loaded.read.text);
}

voText::LoadedText voText::readTextRecord(const QDomElement &record, bool fresh)
{
    LoadedText loaded;
    // The canvas that readIdentity returns is kept, so finishLoading can hand the element to it.
    loaded.canvas = readIdentity(this, *this, record, fresh);
    for (QDomElement child = record.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // The label's shared fields are claimed first. Only unclaimed children are checked for
        // characterSet and isAutoLineBreak, and any other tag is skipped.
        if (readLabelField(this, *this, m_style, loaded.read, child))
            continue;
        if (child.tagName() == QLatin1String("characterSet"))
            m_characterSet = toInt(child.text());
        else if (child.tagName() == QLatin1String("isAutoLineBreak"))
            m_isAutoLineBreak = toFlag(child.text());
    }
    return loaded;
}

void voText::finishLoading(const LoadedText &loaded, const QString &text)
{
    // The setters are replayed so the widget matches the record. The background is painted before
    // applyTransparency, so a transparent element ends up showing the box. The text comes last,
    // just before handOver.
    setFontColor(m_style.fontColor);
    setBackgroundColor(m_style.backgroundColor);
    applyTransparency(m_style.isTransparent);
    setHAlign(m_style.hAlign);
    setVAlign(m_style.vAlign);
    setShowText(text);
    handOver(this, *this, loaded.canvas, loaded.read.hidden);
}

void voText::setupProperties(PropertyBrowser *browser, QWidget *self)
{
    // Geometry is added with a null group, so it sits at the top level, while the others go under
    // the Text group. Each name must match a Q_PROPERTY of the element.
    browser->addWidgetProperty(nullptr, self, QStringLiteral("geometry"), tr("Geometry"));
    QtVariantProperty *text = browser->addGroupProperty(tr("Text"));
    browser->addWidgetProperty(text, self, QStringLiteral("showText"), tr("Show Text"));
    browser->addWidgetProperty(text, self, QStringLiteral("font"), tr("Font"));
    browser->addWidgetProperty(text, self, QStringLiteral("fontColor"), tr("Text Color"));
}
