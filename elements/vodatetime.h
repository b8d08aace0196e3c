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
// backslash + "n" for a line break. It runs no timer: the text is the moment
// at which the format was last applied, read from its clock.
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

public:
    enum enumAlignHType : int { voAlignHLeft = 0, voAlignHCenter = 1, voAlignHRight = 2 };
    Q_ENUM(enumAlignHType)
    enum enumAlignVType : int { voAlignVTop = 0, voAlignVCenter = 1, voAlignVBottom = 2 };
    Q_ENUM(enumAlignVType)

    using Clock = std::function<QDateTime()>;

    explicit voDateTime(QWidget *parent);

    // Where the shown moment comes from; the local time unless set.
    void setClock(Clock clock);

    // The format with its tokens replaced by moment and backslash + "n" by a
    // line break.
    static QString formatDateTime(const QString &format, const QDateTime &moment);

    // The stored format, line breaks in typed form.
    QString dateTimeFormat() const;
    // Stores the format (without the characters a theme file cannot hold) and
    // shows the clock's moment in it.
    void setDateTimeFormat(const QString &format);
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
    Clock m_clock;
    ElementRecord::LabelStyle m_style;
    QString m_dateTimeFormat;
};

#endif
