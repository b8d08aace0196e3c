#ifndef CORVANE_VOTEXT_H
#define CORVANE_VOTEXT_H

#include "displayelement.h"
#include "elementrecord.h"
#include "widgetbase.h"

#include <QColor>
#include <QLabel>

// The static text element: a fixed text of one or more lines in a chosen font
// and colour. Authors type a line break as backslash + "n"; the label shows a
// real one and the record keeps the typed form. On the canvas a transparent
// element shows the translucent light-blue box instead of its background.
class voText : public QLabel, public widgetBase, public DisplayElement
{
    Q_OBJECT
    Q_INTERFACES(DisplayElement)
    CORVANE_WIDGETBASE_PROPERTIES
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(bool isTransparent READ isTransparent WRITE setIsTransparent)
    Q_PROPERTY(enumAlignHType hAlign READ hAlign WRITE setHAlign)
    Q_PROPERTY(enumAlignVType vAlign READ vAlign WRITE setVAlign)
    Q_PROPERTY(bool isAutoLineBreak READ isAutoLineBreak WRITE setIsAutoLineBreak)
    Q_PROPERTY(QString showText READ showText WRITE setShowText)
    Q_PROPERTY(enumCharacterSetType characterSet READ characterSet WRITE setCharacterSet)
    CORVANE_HIDE_PROPERTY

public:
    // Stored values outside the names (a record may hold 7) are kept as they
    // are, hence the fixed underlying type.
    enum enumAlignHType : int { voAlignHLeft = 0, voAlignHCenter = 1, voAlignHRight = 2 };
    Q_ENUM(enumAlignHType)
    enum enumAlignVType : int { voAlignVTop = 0, voAlignVCenter = 1, voAlignVBottom = 2 };
    Q_ENUM(enumAlignVType)
    enum enumCharacterSetType : int {
        characterSet0 = 0, characterSet1, characterSet2, characterSet3, characterSet4,
        characterSet5
    };
    Q_ENUM(enumCharacterSetType)

    explicit voText(QWidget *parent);

    // Hidden on the display (the record's isHide); shown hatched here.
    void setIsHide(bool hide);

    QColor fontColor() const { return m_style.fontColor; }
    void setFontColor(const QColor &colour);
    QColor backgroundColor() const { return m_style.backgroundColor; }
    // Stores the colour and paints it, whether or not the element is
    // transparent.
    void setBackgroundColor(const QColor &colour);
    bool isTransparent() const { return m_style.isTransparent; }
    // Repaints the background and re-selects the element, so the page is
    // rebuilt.
    void setIsTransparent(bool transparent);
    // The alignments a number shows; a static text keeps them in its record
    // and is shown from its top left, as the display draws it.
    enumAlignHType hAlign() const { return enumAlignHType(m_style.hAlign); }
    void setHAlign(int hAlign);
    enumAlignVType vAlign() const { return enumAlignVType(m_style.vAlign); }
    void setVAlign(int vAlign);
    // Kept in the record only; the label never wraps by itself.
    bool isAutoLineBreak() const { return m_isAutoLineBreak; }
    void setIsAutoLineBreak(bool lineBreak) { m_isAutoLineBreak = lineBreak; }
    // The label's text in typed form (line breaks as backslash + "n").
    // Characters a theme file cannot hold are left out.
    QString showText() const;
    void setShowText(const QString &text);
    // Kept in the record only.
    enumCharacterSetType characterSet() const { return enumCharacterSetType(m_characterSet); }
    void setCharacterSet(int characterSet) { m_characterSet = characterSet; }

    // Paints the translucent box (true) or the stored background colour.
    void applyTransparency(bool transparent);

    void initDefault(int number, QPoint position) override;
    void saveXml(QDomDocument &doc, QDomNode &parent) override;
    void loadXml(const QDomNode &node, bool fresh) override;
    void setupProperties(PropertyBrowser *browser, QWidget *self) override;

protected:
    // The text at the display's size, only the part that shows (ElementLook).
    void paintEvent(QPaintEvent *event) override;

    // What reading a record leaves for the kind to finish.
    struct LoadedText
    {
        QWidget *canvas = nullptr;
        ElementRecord::LabelRead read;
    };

    // A new element showing text, named after the kind and number.
    void initLabelDefault(int number, QPoint position, const QString &text);
    // The record up to and including isEnable; the kind appends after it.
    QDomElement appendTextRecord(QDomDocument &doc, QDomNode &parent);
    // Identity, geometry and the label's fields of a record.
    LoadedText readTextRecord(const QDomElement &record, bool fresh);
    // Applies the fields read, shows text and hands the element to its canvas.
    void finishLoading(const LoadedText &loaded, const QString &text);

    ElementRecord::LabelStyle m_style;

private:
    int m_characterSet = 0;
    bool m_isAutoLineBreak = false;
};

#endif
