#ifndef CORVANE_VOPROGRESSBAR_H
#define CORVANE_VOPROGRESSBAR_H

#include "displayelement.h"
#include "sensorboundelement.h"
#include "widgetbase.h"

#include <QColor>
#include <QProgressBar>

// The progress-bar element: a sensor reading shown as a horizontal bar whose
// frame, background and filled part are drawn in three colours or from two
// pictures, through a style sheet the element builds itself. The bar keeps
// the range 0 to 100; it shows the reading of the moment it was loaded.
// Drawn from pictures, it shows each once at its own size from the bar's top
// left, as the display draws them, and keeps its background picture's size.
class voProgressBar : public QProgressBar, public widgetBase, public DisplayElement,
                      public SensorBoundElement
{
    Q_OBJECT
    Q_INTERFACES(DisplayElement)
    CORVANE_WIDGETBASE_PROPERTIES
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(int defaultPercent READ defaultPercent WRITE setDefaultPercent)
    Q_PROPERTY(bool showPercentText READ showPercentText WRITE setShowPercentText)
    Q_PROPERTY(enumXgType showType READ showType WRITE setShowType)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor)
    Q_PROPERTY(QString bgImagePath READ bgImagePath WRITE setBgImagePath)
    Q_PROPERTY(QColor fgColor READ fgColor WRITE setFgColor)
    Q_PROPERTY(QString fgImagePath READ fgImagePath WRITE setFgImagePath)
    Q_PROPERTY(QColor frameColor READ frameColor WRITE setFrameColor)
    CORVANE_SENSORBOUND_PROPERTIES
    CORVANE_HIDE_PROPERTY

public:
    // Any stored value other than color draws from the pictures.
    enum enumXgType : int { color = 0, image = 1 };
    Q_ENUM(enumXgType)

    explicit voProgressBar(QWidget *parent);

    // Hidden on the display (the record's isHide); shown hatched here.
    void setIsHide(bool hide);

    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &colour);
    // Only 0 to 100 is taken (and shown on the bar); other values change
    // nothing.
    int defaultPercent() const { return m_defaultPercent; }
    void setDefaultPercent(int percent);
    bool showPercentText() const { return m_showPercentText; }
    void setShowPercentText(bool show);
    // Re-selects the element, so the page offers the rows of the new mode.
    enumXgType showType() const { return enumXgType(m_showType); }
    void setShowType(int type);
    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &colour);
    QColor fgColor() const { return m_fgColor; }
    void setFgColor(const QColor &colour);
    QColor frameColor() const { return m_frameColor; }
    void setFrameColor(const QColor &colour);
    // Pictures are copied into the theme as for the image element; drawn
    // from pictures, the bar keeps the background picture's size, and the
    // canvas is told when the foreground picture's size differs from it.
    // An empty path drops the picture; a path naming no file keeps the old.
    QString bgImagePath() const { return m_bgImagePath; }
    void setBgImagePath(const QString &path);
    QString fgImagePath() const { return m_fgImagePath; }
    void setFgImagePath(const QString &path);

    void updateStyleSheet();

    void initDefault(int number, QPoint position) override;
    void saveXml(QDomDocument &doc, QDomNode &parent) override;
    void loadXml(const QDomNode &node, bool fresh) override;
    void setupProperties(PropertyBrowser *browser, QWidget *self) override;
    void pictureFileChanged(const QString &file) override;

private:
    void readStyle(const QDomElement &style);
    // Drawn from pictures: keeps the background picture's size and watches
    // both; tellUser says when the foreground picture's size differs. In
    // colours the bar takes any size. Rebuilds the style sheet.
    void fitPictures(bool tellUser);

    QColor m_fontColor;
    int m_defaultPercent = 10;
    bool m_showPercentText = false;
    int m_showType = color;
    QColor m_bgColor = QColor(230, 230, 230);
    QString m_bgImagePath;
    QColor m_fgColor = QColor(6, 176, 37);
    QString m_fgImagePath;
    QColor m_frameColor = QColor(188, 188, 188);
};

#endif
