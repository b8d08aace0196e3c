#ifndef CORVANE_VODATETIME_H
#define CORVANE_VODATETIME_H

#include "displayelement.h"
#include "elementrecord.h"
#include "widgetbase.h"

#include <QColor>
#include <QDateTime>
#include <QLabel>

#include <functional>

// The date-time element: shows the date and time in a format the author
// types, with the tokens yyyy, mm, dd, hh, nn and ss (lower case only) and
// backslash + "n" for a line break. It shows the format as the display reads
// it (DeviceDateFormat), and its page says where that differs from what was
// typed. It runs no timer: the text is the moment at which the format was
// last applied, read from its clock.
class voDateTime : public QLabel, public widgetBase, public DisplayElement
{
    Q_OBJECT
    Q_INTERFACES(DisplayElement)
    CORVANE_WIDGETBASE_PROPERTIES
    Q_PROPERTY(QString dateTimeFormat READ dateTimeFormat WRITE setDateTimeFormat)
    Q_PROPERTY(bool isTransparent READ isTransparent WRITE setIsTransparent)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(enumAlignHType hAlign READ hAlign WRITE setHAlign)
    Q_PROPERTY(enumAlignVType vAlign READ vAlign WRITE setVAlign)
    Q_PROPERTY(QString displayReading READ displayReading)
    CORVANE_HIDE_PROPERTY

public:
    enum enumAlignHType : int { voAlignHLeft = 0, voAlignHCenter = 1, voAlignHRight = 2 };
    Q_ENUM(enumAlignHType)
    enum enumAlignVType : int { voAlignVTop = 0, voAlignVCenter = 1, voAlignVBottom = 2 };
    Q_ENUM(enumAlignVType)

    using Clock = std::function<QDateTime()>;

    explicit voDateTime(QWidget *parent);

    // Hidden on the display (the record's isHide); shown hatched here.
    void setIsHide(bool hide);

    // Where the shown moment comes from; the local time unless set.
    void setClock(Clock clock);

    // The stored format, line breaks in typed form.
    QString dateTimeFormat() const;
    // Stores the format (without the characters a theme file cannot hold) and
    // shows the clock's moment in it as the display will; where the display
    // reads it otherwise than typed, the canvas is told and the page is
    // rebuilt to say so.
    void setDateTimeFormat(const QString &format);
    // Where the display reads the format otherwise than typed; "as typed"
    // where it does not.
    QString displayReading() const;
    bool isTransparent() const { return m_style.isTransparent; }
    void setIsTransparent(bool transparent);
    QColor fontColor() const { return m_style.fontColor; }
    void setFontColor(const QColor &colour);
    QColor backgroundColor() const { return m_style.backgroundColor; }
    void setBackgroundColor(const QColor &colour);
    enumAlignHType hAlign() const { return enumAlignHType(m_style.hAlign); }
    void setHAlign(int hAlign);
    enumAlignVType vAlign() const { return enumAlignVType(m_style.vAlign); }
    void setVAlign(int vAlign);

    void initDefault(int number, QPoint position) override;
    void saveXml(QDomDocument &doc, QDomNode &parent) override;
    void loadXml(const QDomNode &node, bool fresh) override;
    void setupProperties(PropertyBrowser *browser, QWidget *self) override;

protected:
    // The text at the display's size, only the part that shows (ElementLook).
    void paintEvent(QPaintEvent *event) override;

private:
    void applyFormat(const QString &format);

    Clock m_clock;
    ElementRecord::LabelStyle m_style;
    QString m_dateTimeFormat;
};

#endif
