#include "devicefont.h"

QFont DeviceFont::drawing(const QFont &font)
{
    QFont fixed = font;
    // Light hinting is what fontconfig gives by default, so the pixels stay
    // those of the default desktop.
    fixed.setHintingPreference(QFont::PreferVerticalHinting);
    fixed.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoSubpixelAntialias));
    return fixed;
}

QFont DeviceFont::shownAt(const QFont &font, qreal dpi)
{
    QFont shown = drawing(font);
    if (dpi > 0 && font.pointSizeF() > 0)
        shown.setPointSizeF(font.pointSizeF() * dotsPerInch / dpi);
    return shown;
}

QTextOption DeviceFont::lineOption()
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setTabStopDistance(80);
    return option;
}
